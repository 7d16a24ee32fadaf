// Icons of the current slime, taken through the scene's icon camera.
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Texture.h"
#include "game/common/RenderHelpers.h"
#include "game/sim/SlimePhysics.h"

namespace gx {

namespace {
constexpr int kIconSize = 256;
}

std::shared_ptr<Texture2D> SlimePhysics::TakeIcon() {
  Camera* cam = links.TxCamera.get();
  if (!cam) {
    Log::Warning("No icon camera in the scene: the slime's icon cannot be taken");
    return nullptr;
  }
  // The camera is switched on just for this one render and off again before returning, so it does
  // not draw in ordinary frames.
  cam->gameObject()->SetActive(true);
  auto icon = Utilities::RenderToTexture(*cam, kIconSize, kIconSize, std::vector<std::string>{"Default"});
  cam->gameObject()->SetActive(false);
  return icon;
}

// The picture is encoded in memory and handed to the file writer whole. A null icon has to leave
// before the encoding; TakeIcon has already logged the reason.
bool SlimePhysics::SaveIcon(const std::string& path) {
  auto icon = TakeIcon();
  if (!icon) return false;
  if (!Files::WriteAtomic(path, icon->EncodeToJPG())) {
    Log::Warning("Unable to write the icon file " + path);
    return false;
  }
  return true;
}

}  // namespace gx
