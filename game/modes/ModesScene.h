// The modes' part of the main scene: the mode tabs over the selection screen's contents, the
// camera mode's content, and the painter panel.
#pragma once

#include "engine/core/Object.h"
#include "game/modes/ModesPanels.h"

namespace gx {
class GameObject;
class ModesManagerUI;
class Scene;

namespace ModesScene {
struct Parts {
  Ref<ModesManagerUI> modes;
  ModesPanels::Painter painter;
  Ref<DeviceCamera> camera;
};
// Builds them under a canvas of their own; `links` reach the scene controller.
Parts Build(Scene& scene, GameObject* mainCamera, const ModesLinks& links);
// Opens painting: the painter panel on, the reset started.
void OpenPainter(const Parts& parts);
}  // namespace ModesScene
}  // namespace gx
