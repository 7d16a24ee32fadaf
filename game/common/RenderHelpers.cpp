/*
 * Draws into a temporary render texture and reads the result back into a picture whose pixels the
 * program can access. Both helpers borrow the active render target, and one also the camera's mask
 * and target, and restore them before returning. A texture that is already readable skips the
 * drawing.
 */
#include "game/common/RenderHelpers.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/gfx/Blit.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture.h"

namespace gx::Utilities {

namespace {
constexpr int kPictureAntiAliasing = 4;
}

std::shared_ptr<Texture2D> RenderToTexture(Camera& cam, int width, int height,
                                           const std::optional<std::vector<std::string>>& layerNames,
                                           std::shared_ptr<Texture2D> resTx) {
  if (!resTx) {
    resTx = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32, false);
  } else if (resTx->width() != width || resTx->height() != height) {
    Log::Error("resTx dimensions differ from specified width / height");
    return nullptr;
  }
  // Saved only after the size check, so a refused picture leaves the camera untouched.
  int mask = cam.cullingMask;
  if (layerNames) cam.cullingMask = LayerMask::GetMask(*layerNames);
  // Smooth edges cost little at picture sizes (icons are 256 px).
  auto target = RenderTexture::GetTemporary(width, height, 24, kPictureAntiAliasing);
  // The camera's own target comes back too (clearing it would lose one it already had).
  std::shared_ptr<RenderTexture> camTarget = cam.targetTexture;
  cam.targetTexture = target;
  cam.Render();
  cam.targetTexture = camTarget;
  cam.cullingMask = mask;

  RenderTexture* was = RenderTexture::active();
  // ReadPixels names no source: it reads the active target, which must therefore be set first and
  // put back before the temporary one is released.
  RenderTexture::SetActive(target.get());
  resTx->ReadPixels(0, 0, width, height, 0, 0);
  resTx->Apply();
  RenderTexture::SetActive(was);
  RenderTexture::ReleaseTemporary(target);
  return resTx;
}

std::shared_ptr<Texture2D> TextureToReadable(Texture& texture) {
  auto copy = std::make_shared<Texture2D>(texture.width(), texture.height(), TextureFormat::RGBA32, false);
  copy->name = texture.name;
  if (auto* t2 = dynamic_cast<Texture2D*>(&texture); t2 && t2->isReadable()) {
    // Its pixels are already on this side: an exact copy, with or without a device.
    copy->SetPixels32(t2->GetPixels32());
  } else {
    // A flat copy needs no depth buffer, hence 0 where the camera render asks for 24 bits.
    auto target = RenderTexture::GetTemporary(texture.width(), texture.height(), 0);
    Graphics::Blit(texture, target.get());
    RenderTexture* was = RenderTexture::active();
    RenderTexture::SetActive(target.get());
    copy->ReadPixels(0, 0, texture.width(), texture.height(), 0, 0);
    RenderTexture::SetActive(was);
    RenderTexture::ReleaseTemporary(target);
  }
  copy->Apply();
  return copy;
}

}  // namespace gx::Utilities
