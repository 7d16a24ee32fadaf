// Whether the cameras would draw anything visibly different from the last drawn frame: cameras,
// lights, the ambient light, the blur, pictures and materials must match exactly; object placements
// and the contents of changing meshes may have crept by less than a hair (a sheet settling back to
// rest moves by ever smaller amounts for a long time) since they were last drawn.
#pragma once

namespace gx::SceneChange {
// Compares the scene as it is now with the one last remembered.
bool Differs();
// This frame is drawn: what Differs looked at becomes the reference.
void Remember();
}  // namespace gx::SceneChange
