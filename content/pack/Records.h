// The slime files: every recipe written as "Data/<name>.slimedat" with the game's own slime-file
// writer.
#pragma once

#include "content/pack/Package.h"

namespace gx::content {

bool WriteSlimeRecords(Package& pkg);

}  // namespace gx::content
