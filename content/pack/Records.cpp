#include "content/pack/Records.h"

namespace gx::content {

// Filled in once the slime-file writer is available to link.
bool WriteSlimeRecords(Package&) { return true; }

}  // namespace gx::content
