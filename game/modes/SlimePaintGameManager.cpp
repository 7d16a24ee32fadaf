/*
 * Runs a painting session from reset to finished picture. ResetState starts a routine that swaps
 * in the painting slime, waits, then switches on the tools and adds the components that make the
 * slime paintable. While painting, the sliders and buttons write one value to every brush, so a
 * change of tool keeps the settings. DonePainting hides the tools and bars and starts the picture,
 * which the share and gallery routines then need. Reset, picture and save each have a routine
 * handle, stopped before a new start, so a repeated request replaces the one still running.
 */
#include "game/modes/SlimePaintGameManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/paint/DecalBrush.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/PaintableSurface.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/modes/PainterTools.h"
#include "game/sim/SlimePhysics.h"

namespace gx {

void SlimePaintGameManager::Awake() {
  SavePath = DataFolders::Writable() + "/MyPaintedSlime.png";
  // The first brush stands for all of them. TakePicture gives these two values back to every brush
  // once the picture is read; without a first brush the header's defaults, 1 and 0.1, are used.
  if (!Brushes.empty() && Brushes[0]) {
    OPACITY_INITIAL_VAL = Brushes[0]->opacity;
    RADIUS_INITIAL_VAL = Brushes[0]->radius;
  }
}

void SlimePaintGameManager::OnEnable() {
  DecalBrush* first = Brushes.empty() ? nullptr : Brushes[0].get();
  // The slider takes the first brush's value without notifying and before the listener is added,
  // so opening the mode does not write that value over the other brushes.
  if (Slider* s = SliderOpacity.get()) {
    if (first) s->SetValueWithoutNotify(first->opacity);
    s->onValueChanged.AddListener([this](float v) { onOpacityChange(v); });
  }
  if (Slider* s = SliderRadius.get()) {
    if (first) s->SetValueWithoutNotify(first->radius);
    s->onValueChanged.AddListener([this](float v) { onRadiusChange(v); });
  }
}

void SlimePaintGameManager::OnDisable() {
  // Leaving the mode also drops a reset still in its wait. The listeners below hold this object's
  // pointer and OnEnable adds them again each time, so they must come off here or one slider move
  // would call the handler twice.
  StopPainting();
  if (Slider* s = SliderOpacity.get()) s->onValueChanged.RemoveAllListeners();
  if (Slider* s = SliderRadius.get()) s->onValueChanged.RemoveAllListeners();
}

void SlimePaintGameManager::onOpacityChange(float value) {
  for (auto& b : Brushes)
    if (b) b->opacity = value;
}

void SlimePaintGameManager::onRadiusChange(float value) {
  for (auto& b : Brushes)
    if (b) b->radius = value;
}

void SlimePaintGameManager::SetBrushColor(Color c) {
  for (auto& b : Brushes)
    if (b) b->color = c;
}

void SlimePaintGameManager::SetBrushShape(int n) {
  // Textures and buttons are checked against their own list sizes. An n outside both, such as -1,
  // keeps the brushes' texture and shows every button unselected.
  if (n >= 0 && n < static_cast<int>(BrushTextures.size()))
    for (auto& b : Brushes)
      if (b) b->decalTexture = BrushTextures[static_cast<size_t>(n)];
  auto tint = [](RectTransform* r, float size, Color c) {
    r->sizeDelta = {size, size};
    if (auto* img = r->gameObject()->GetComponent<Image>()) img->color = c;
    if (r->childCount() > 0)
      if (auto* icon = r->GetChild(0)->gameObject()->GetComponent<Image>()) icon->color = c;
  };
  // Every button shrinks to 140 first and the chosen one then grows to 160, so the previous choice
  // need not be remembered.
  for (auto& r : BrushRects)
    if (r) tint(r.get(), kBrushSize, BrushNotSelectedColor);
  if (n >= 0 && n < static_cast<int>(BrushRects.size()) && BrushRects[static_cast<size_t>(n)])
    tint(BrushRects[static_cast<size_t>(n)].get(), kBrushSelectedSize, BrushSelectedColor);
}

void SlimePaintGameManager::EnlargeSelectedColorButtonRing(RectTransform* ring) {
  for (auto& r : AllColorButtonRings)
    if (r) r->sizeDelta = {kRingSize, kRingSize};
  // A null ring leaves all of them at the unselected size, 180.
  if (ring) ring->sizeDelta = {kRingSelectedSize, kRingSelectedSize};
}

void SlimePaintGameManager::ToggleGeneralUIElements(bool togg) {
  for (auto& e : GeneralGameUIElements)
    if (e && e->activeInHierarchy() != togg) e->SetActive(togg);
}

void SlimePaintGameManager::ToggleGameUIElements(bool toggle) {
  for (auto& e : PainterUIElements) {
    if (!e) continue;
    // activeInHierarchy is false under a hidden parent. Hiding then leaves the element's own flag
    // alone, which is why the check below can still find it set.
    if (e->activeInHierarchy() != toggle) e->SetActive(toggle);
    // Hidden only through a parent: it comes back with the parent, and its slide-in starts over.
    if (!toggle && e->name == "ColourBar" && e->activeSelf())
      if (auto* a = e->GetComponent<Animator>()) {
        a->Play("SlimeColourBar", 0, 0);
        a->Play("SlimeColourBar", 1, 0);
      }
  }
}

void SlimePaintGameManager::ResetState() {
  StopRoutine(ResetCR);
  ResetCR = StartRoutine(Reset());
}

void SlimePaintGameManager::StopPainting() {
  // Stopping the routine comes first: a reset past its wait would otherwise switch PainterSystem
  // on after this line's successor had turned it off.
  StopRoutine(ResetCR);
  if (PainterSystem) PainterSystem->SetActive(false);
}

Routine SlimePaintGameManager::Reset() {
  SetBrushShape(0);
  SlimePhysics* slime = GM.slime();
  // The slime is changed before the wait, and the components go on after it, to the slime found
  // then.
  if (slime) slime->ChangeSlime(kPaintingSlime);
  co_await WaitForSeconds{0.1f};
  if (!AllColorButtonRings.empty()) EnlargeSelectedColorButtonRing(AllColorButtonRings[0].get());
  if (!ColorButtonColors.empty()) SetBrushColor(ColorButtonColors[0]);  // the ring shown is the colour painted
  if (DonePanel) DonePanel->SetActive(false);
  if (PainterSystem) PainterSystem->SetActive(true);
  ToggleGeneralUIElements(false);
  ToggleGameUIElements(true);
  if (PainterSystem)
    if (auto* tools = PainterSystem->GetComponent<IsolateChild>()) tools->Isolate(0);  // the first tool alone
  // Fetched again because the pointer from before the 0.1 s wait may no longer be the current
  // slime. If there is none, the routine ends here with the tools and bars already on.
  slime = GM.slime();
  if (!slime) co_return;
  GameObject* go = slime->gameObject();
  go->AddComponent<PaintableTexture>();
  go->AddComponent<MaterialCloner>();
  if (auto* surface = go->GetComponent<PaintableSurface>())
    surface->activation = PaintableSurface::Activation::OnFirstUse;
  go->AddComponent<MeshCollider>();
  // The fades follow the new paintable texture (the tools may have stayed on through a Clear).
  if (PainterSystem)
    if (auto* tools = PainterSystem->GetComponent<PainterToolSet>()) tools->CheckSlime();
  slime->ShowSliderValues();
  // Reached only with a slime present. Levels other than Low keep the material's shininess and the
  // light's intensity.
  if (SlimePhysics::Graphics_Level == GraphicsLevel::Low) {
    if (MeshRenderer* r = slime->renderer(); r && !r->sharedMaterials.empty() && r->sharedMaterials[0])
      r->sharedMaterials[0]->SetFloat("_Shininess", 0);
    if (Light* l = GM.DirectionalLight.get()) l->intensity = 0.5f;
  }
}

void SlimePaintGameManager::DonePainting() {
  if (GM.HideBanner) GM.HideBanner();
  // The header stays transparent until TakePicture has read the pixels and sets it back to 1.
  GM.SetHeaderOpacity(0);
  if (PainterSystem) PainterSystem->SetActive(false);
  ToggleGameUIElements(false);
  SetScreenShot();
}

void SlimePaintGameManager::SetScreenShot() {
  StopRoutine(PictureCR);
  PictureCR = StartRoutine(TakePicture());
}

void SlimePaintGameManager::ShareImage() {
  // Sharing and saving use the same handle and the same file, so a second tap replaces a request
  // still waiting for the file to appear.
  StopRoutine(SaveCR);
  SaveCR = StartRoutine(SaveTempImage(true));
}

void SlimePaintGameManager::SaveToGallery() {
  StopRoutine(SaveCR);
  SaveCR = StartRoutine(SaveTempImage(false));
}

}  // namespace gx
