// The scene parts of the modes: the painter panel with its tools and done panel, the camera
// panel, and the painting tool set in the 3D scene. Each builder hangs its objects under the given
// parent and wires its controller.
#pragma once

#include "engine/core/Object.h"
#include "game/modes/ModesLinks.h"

namespace gx {
class DeviceCamera;
class GameObject;
class Scene;
class SlimePaintGameManager;
class Transform;

namespace ModesPanels {
struct Painter {
  Ref<GameObject> panel;  // "SlimePainterPanel", off at start
  Ref<SlimePaintGameManager> manager;
};
// The painter panel under `canvas`, the tool set at the scene's root; `general` are the game's
// interface objects hidden while painting.
Painter BuildPainter(Scene& scene, Transform* canvas, const ModesLinks& links, std::vector<Ref<GameObject>> general);
// The camera mode's content ("Camera") under `parent`, and the DeviceCamera on the main camera's object.
Ref<DeviceCamera> BuildCamera(Scene& scene, Transform* parent, GameObject* mainCamera, const ModesLinks& links);
}  // namespace ModesPanels
}  // namespace gx
