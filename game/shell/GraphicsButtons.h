// The settings panel's pair of graphics buttons: each offers the other render level, so only one
// shows at a time; pressing it switches the slime's level (which reloads the scene, and brings the
// player back to the settings panel).
#pragma once

#include "engine/core/GameObject.h"

namespace gx::GraphicsButtons {
// At High the Low button shows and the High one hides; otherwise the reverse.
void CheckSettingsGraphicsButton(GameObject* LowGraphicsButton, GameObject* HighGraphicsButton);
// Binds the buttons' clicks to the level switch (Low button: 0, High button: 1).
void Wire(GameObject* LowGraphicsButton, GameObject* HighGraphicsButton);
// True once after a switch: the reloaded scene opens on the settings panel, where the player was,
// instead of the slime list.
bool TakeReturnToSettings();
}  // namespace gx::GraphicsButtons
