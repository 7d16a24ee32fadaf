// What the sheet's frame step reaches outside the simulation, for the slime in the scene: screen
// points to the slime's local space through the main camera, the bubble visibility test, the
// tutorial overlay, the developer keys and ambient light, the material pulses, the recoloured
// texture, the riders on the surface and the mesh write.
#pragma once

#include <memory>

#include "game/sim/SimIO.h"

namespace gx {

class SlimePhysics;
class Texture2D;

class SlimeSceneHooks : public SimHooks {
 public:
  explicit SlimeSceneHooks(SlimePhysics& slime) : slime_(slime) {}

  Vector3 ScreenToLocal(Vector2 screen) override;
  bool IsBubbleSpotVisible(Vector3 localPos) override;
  void Vibrate(int milliseconds) override;
  void HideHelper() override;
  void HoldHelpAnimation() override;
  void LiftReward() override;
  void AddGoldCoins(int amount) override;
  void CalculateCoins(float velocityTotal) override;
  void DeveloperKeysAndLight() override;
  void MovementSoundUpkeep(SoundCue& move) override;
  void SetGloss(float value) override;
  void SetEmissionColor(Color value) override;
  void UploadTexture(std::span<const Color> pixels) override;
  void FollowSurface() override;
  void WriteMesh(bool uvsChanged) override;

  // The step's camera distance is measured once per frame.
  void BeginFrame();
  // Texture recolouring writes into a private copy, never into the packaged picture.
  void ForgetTextureCopy() { textureCopy_.reset(); }

 private:
  SlimePhysics& slime_;
  float cameraDistance_ = 10;
  std::shared_ptr<Texture2D> textureCopy_;
};

}  // namespace gx
