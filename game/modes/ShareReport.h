// The messages that tell the player how a share went.
#pragma once

#include "engine/services/ShareSheet.h"
#include "game/common/PictureTexts.h"
#include "game/modes/ModesLinks.h"

namespace gx::PictureTexts {

// The message (if any) after a picture share: none when it went through.
void ReportShare(const ModesLinks& links, ShareResult r);
}  // namespace gx::PictureTexts
