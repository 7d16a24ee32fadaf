/*
 * Carries the frame step's requests into the scene and its results back out, through the slime
 * component held by reference. BeginFrame caches the camera distance that ScreenToLocal uses to
 * place a touch, so it has to run before the frame's first finger is converted. Vibration, coins
 * and the tutorial overlay are optional links, and a call whose link is empty does nothing. Mesh,
 * texture and material writes go to whatever the renderer holds at that moment.
 */
#include "game/sim/SlimeSceneHooks.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Texture.h"
#include "engine/input/Fingers.h"
#include "engine/input/Keys.h"
#include "game/common/GuiHelpers.h"
#include "game/sim/SlimePhysics.h"

namespace gx {

// Without a main camera the last distance stays in force, which is 10 until the first measurement.
void SlimeSceneHooks::BeginFrame() {
  const Camera* cam = slime_.MainCamera;
  if (cam) cameraDistance_ = Vector3::Distance(slime_.transform()->position(), cam->transform()->position());
}

Vector3 SlimeSceneHooks::ScreenToLocal(Vector2 screen) {
  return slime_.transform()->InverseTransformPoint(Fingers::ScreenToWorld(screen, cameraDistance_));
}

// Viewport coordinates run from 0 to 1 across the picture, so a spot at x = 1.2 is refused before
// the GUI is asked. Without a camera no spot counts as visible.
bool SlimeSceneHooks::IsBubbleSpotVisible(Vector3 localPos) {
  const Camera* cam = slime_.MainCamera;
  if (!cam) return false;
  const Vector3 v = cam->WorldToViewportPoint(slime_.transform()->TransformPoint(localPos));
  if (v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1) return false;
  return !Utilities::IsWorldVectorOverGUI(slime_.transform()->TransformPoint(localPos));
}

void SlimeSceneHooks::Vibrate(int milliseconds) {
  if (slime_.links.vibrate) slime_.links.vibrate(milliseconds);
}

void SlimeSceneHooks::HideHelper() {
  if (slime_.links.HelperItems) slime_.links.HelperItems->SetActive(false);
}

void SlimeSceneHooks::HoldHelpAnimation() {
  const auto& helper = slime_.links.HelperItems;
  // An overlay that is active itself but sits under a hidden parent also ends here.
  if (!helper || !helper->activeInHierarchy()) return;
  if (Animator* a = slime_.links.HelperAnimator.get()) a->Play("FingerSwipe", 0, 0);
}

void SlimeSceneHooks::LiftReward() {
  if (slime_.economy) slime_.economy->LiftReward();
}

void SlimeSceneHooks::AddGoldCoins(int amount) {
  if (slime_.economy) slime_.economy->AddGoldCoins(amount);
}

void SlimeSceneHooks::CalculateCoins(float velocityTotal) {
  if (slime_.economy) slime_.economy->CalculateCoins(velocityTotal);
}

void SlimeSceneHooks::DeveloperKeysAndLight() {
  if (Keys::Pressed(Key::Tab) && slime_.links.SavePanel)
    slime_.links.SavePanel->SetActive(!slime_.links.SavePanel->activeSelf());
  const Color ambient = slime_.sheet->look.AmbientLightingColor;
  // The ambient light is one global setting, so it is written only when the slime's colour differs
  // from it.
  if (!(RenderSettings::ambientLight == ambient)) RenderSettings::ambientLight = ambient;
}

void SlimeSceneHooks::MovementSoundUpkeep(SoundCue& move) {
  AudioSource* src = slime_.audioSlimeMove;
  if (!src || !src->clip) return;
  // Remembering the new name makes the stop happen once per clip change, not on every call.
  if (src->clip->name != slime_.slimeMoveClipName) {
    move.Stop();
    slime_.slimeMoveClipName = src->clip->name;
  }
}

void SlimeSceneHooks::SetGloss(float value) {
  if (MeshRenderer* r = slime_.renderer())
    if (auto m = r->sharedMaterial()) m->SetFloat("_GlossMapScale", value);
}

void SlimeSceneHooks::SetEmissionColor(Color value) {
  if (MeshRenderer* r = slime_.renderer())
    if (auto m = r->sharedMaterial()) m->SetColor("_EmissionColor", value);
}

void SlimeSceneHooks::UploadTexture(std::span<const Color> pixels) {
  MeshRenderer* r = slime_.renderer();
  auto m = r ? r->sharedMaterial() : nullptr;
  if (!m) return;
  auto tex = std::dynamic_pointer_cast<Texture2D>(m->mainTexture());
  if (!tex) return;
  // After the first upload the material already holds the copy, so later calls reuse it. A slime
  // that brings another picture fails this comparison and gets a fresh copy of matching size and
  // format.
  if (tex != textureCopy_) {
    // Other slimes and the icon camera share the packaged picture.
    textureCopy_ = std::make_shared<Texture2D>(tex->width(), tex->height(), tex->format(), tex->mipChain());
    textureCopy_->name = tex->name;
    m->SetMainTexture(textureCopy_);
  }
  // The copy takes exactly one colour per texel, so a 256 × 256 picture accepts 65,536 pixels and
  // any other count is dropped.
  if (pixels.size() != static_cast<size_t>(textureCopy_->width()) * textureCopy_->height()) return;
  textureCopy_->SetPixels(pixels);
  textureCopy_->Apply();
}

void SlimeSceneHooks::FollowSurface() { slime_.UpdateChildren(); }

// The newPos pointer moves between two buffers at each swap, so it is followed anew on every call
// and must not be cached. Texture coordinates are sent only when the refraction pass rewrote them.
void SlimeSceneHooks::WriteMesh(bool uvsChanged) {
  Mesh* mesh = slime_.mesh();
  if (!mesh) return;
  mesh->SetVertices(*slime_.sheet->newPos);
  mesh->SetNormals(slime_.sheet->normals);
  if (uvsChanged) mesh->SetUVs(slime_.sheet->AllUVs);
}

}  // namespace gx
