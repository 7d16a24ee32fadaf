// Painting mode: the painting slime in the bowl, the brushes kept in step from the sliders, the
// shape and colour buttons, the tool bars hidden while a stroke is drawn, the reset that makes the
// slime paintable, and the finished picture with its share and gallery save.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/modes/ModesLinks.h"

namespace gx {
class AudioClip;
class DecalBrush;
class Image;
class RectTransform;
class Slider;
class Texture;
class Texture2D;

class SlimePaintGameManager : public ComponentOf<SlimePaintGameManager> {
 public:
  static inline const std::string kPaintingSlime = "PRIVATE_painting_slime";
  static constexpr float kBrushSize = 140, kBrushSelectedSize = 160;
  static constexpr float kRingSize = 180, kRingSelectedSize = 250;

  ModesLinks GM;
  std::vector<Ref<GameObject>> GeneralGameUIElements;
  std::vector<Ref<GameObject>> PainterUIElements;
  Ref<GameObject> PainterSystem;
  Ref<GameObject> DonePanel;
  Ref<Image> Screenshot;
  std::shared_ptr<AudioClip> ScreenshotSound, WinSound;
  std::vector<Ref<RectTransform>> AllColorButtonRings;
  // The colour of each ring's button, in the same order: the reset paints with the first.
  std::vector<Color> ColorButtonColors;
  std::vector<Ref<DecalBrush>> Brushes;
  std::vector<std::shared_ptr<Texture>> BrushTextures;
  Ref<Slider> SliderOpacity, SliderRadius;
  float OPACITY_INITIAL_VAL = 1, RADIUS_INITIAL_VAL = 0.1f;
  Color BrushSelectedColor{1, 1, 1, 1};
  Color BrushNotSelectedColor{1, 1, 1, 0.55f};
  std::vector<Ref<RectTransform>> BrushRects;
  std::shared_ptr<Texture2D> screenShot;
  std::string SavePath;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void onOpacityChange(float value);
  void onRadiusChange(float value);
  void SetBrushShape(int brushIdentifierNumber);
  void EnlargeSelectedColorButtonRing(RectTransform* Rect);
  // Every brush takes this colour (the colour buttons).
  void SetBrushColor(Color c);
  void ToggleGeneralUIElements(bool togg);
  void ToggleGameUIElements(bool toggle);
  void RaycastSlime_OnPress() { ToggleGameUIElements(false); }
  void RaycastSlime_OnRelease() { ToggleGameUIElements(true); }
  void ResetState();
  // Every way out of painting: the tools go off (a finger on the slime no longer paints) and a
  // pending reset is dropped, so it cannot switch them on again.
  void StopPainting();
  void DonePainting();
  void SetScreenShot();
  void ShareImage();
  void SaveToGallery();

  RoutineHandle ResetCR, PictureCR, SaveCR;

 private:
  Routine Reset();
  Routine TakePicture();
  Routine SaveTempImage(bool share);
};

}  // namespace gx
