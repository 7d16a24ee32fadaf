// Natively there is no clip encoder yet: the record control stays hidden.
#include "engine/services/ClipRecorder.h"

namespace gx::ClipRecorder {
bool PlatformAvailable() { return false; }
bool PlatformStart(float) { return false; }
void PlatformStop() {}
}  // namespace gx::ClipRecorder
