/*
 * Runs slime creation as a chain of coroutines: an opening that moves camera, bowl and slime, then
 * the base, colour and decoration stages, each of which shows the next panel when it ends. The
 * stages share one flag, `isCreatingSlimeModeActive`; clearing it makes their loops fall through,
 * so a stage still reaches its clean-up instead of being cut off. Each stage borrows the slime's
 * settings and returns them from scope-exit code. A second snapshot, taken before the opening, is
 * dropped on done and given back on cancel or destruction.
 */
#include "game/create/SlimeCreator.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/common/Utilities.h"
#include "game/create/CreatorAnimations.h"
#include "game/create/DecorationHue.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellHooks.h"
#include "game/sim/SlimePhysics.h"
#include "game/slimes/SlimeApply.h"
#include "game/slimes/SlimeCapture.h"
#include "game/slimes/SlimeStorage.h"

namespace gx {

SlimeCreator* SlimeCreator::Instance = nullptr;

namespace {
// `t` is clamped, and callers lean on that: they pass ratios that start below 0 or run past 1 on a
// stage's last frame.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
Vector3 Lerp3(Vector3 a, Vector3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
Color LerpC(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// The spot's picture scaled by `scale` about its centre: larger values draw a smaller spot.
void SetSpotSize(Material& spot, float scale) {
  spot.SetMainTextureScale({scale, scale});
  // This offset keeps the picture's middle in place: with scale 4 it is -1.5, and 0.5 * 4 - 1.5 is
  // 0.5 again.
  spot.SetMainTextureOffset({(1 - scale) / 2, (1 - scale) / 2});
}

// Leaves `t` itself alone and goes through every level below it, also under objects it has just
// switched off; only objects named `keep` are left as they are.
void SwitchOffBelow(Transform& t, const std::string& keep) {
  for (int i = 0; i < t.childCount(); ++i) {
    Transform* c = t.GetChild(i);
    if (c->gameObject()->name != keep) c->gameObject()->SetActive(false);
    SwitchOffBelow(*c, keep);
  }
}
}  // namespace

void SlimeCreator::Awake() { Instance = this; }

void SlimeCreator::OnDestroy() {
  // Leaving the scene in the middle of creating: the slime gets its own settings back.
  if (atStart_ && slime) atStart_->GiveBack(*slime);
  atStart_.reset();
  // Another creator may have taken the pointer in its own Awake, so it is cleared only while it
  // still points here.
  if (Instance == this) Instance = nullptr;
}

void SlimeCreator::RemapRefs(CloneMap& map) {
  map(slime);
  map(gm);
}

// Developers skip the stirring by holding left Shift once the developer tools show; players never can.
bool SlimeCreator::ShortcutHeld() const {
#if defined(GLOOPIX_WEB)
  return false;
#else
  return developerToolsShown && developerToolsShown() && Input::GetKey(Key::LeftShift);
#endif
}

// Added once per frame, so a held shortcut finishes a stirring phase in a single frame: 5 covers
// both the base's 3.33 and the colour's 5 stage seconds.
float SlimeCreator::ShortcutSeconds() const { return ShortcutHeld() ? kShortcutSeconds : 0; }

// When `fingerOnSlime` is set its answer is final; the sheet's own state is not consulted even if
// it returns false.
bool SlimeCreator::Finger() const {
  if (fingerOnSlime) return fingerOnSlime();
  return slime && slime->sheet && slime->sheet->isFingerActive;
}

// A missing panel or child is passed over silently, so a misspelt name shows up only as a panel
// that fails to change.
void SlimeCreator::ShowChild(const std::string& name, bool on) const {
  if (!gm || !gm->SlimeCreatorPanel) return;
  if (Transform* t = Utilities::FindDeepChild(gm->SlimeCreatorPanel->transform(), name)) t->gameObject()->SetActive(on);
}

// The clamped value is kept even without a slider, because the colour stage reads `progress_` back
// as its mixing ratio.
void SlimeCreator::SetProgress(float v) {
  progress_ = std::clamp(v, 0.0f, 1.0f);
  if (gm && gm->MixerSlider) gm->MixerSlider->SetValueWithoutNotify(progress_);
}

void SlimeCreator::HideHelp() const {
  if (gm && gm->CreateHelpPanel) gm->CreateHelpPanel->SetActive(false);
}

// At most the titles named `titleObjName` stay on; closing with an empty name matches no named
// title and so switches them all off.
void SlimeCreator::InitCreateStirPanel(bool isActive, const std::string& titleObjName) {
  if (!gm || !gm->SlimeCreatorPanel) return;
  Transform* stir = Utilities::FindDeepChild(gm->SlimeCreatorPanel->transform(), "StirSlimePanel");
  if (!stir) return;
  stir->gameObject()->SetActive(isActive);
  if (Transform* titles = Utilities::FindDeepChild(stir, "Titles"))
    for (int i = 0; i < titles->childCount(); ++i) {
      GameObject* c = titles->GetChild(i)->gameObject();
      c->SetActive(c->name == titleObjName);
    }
}

// Opening and leaving

void SlimeCreator::OnCreateStart() {
  if (!slime) return;
  Log::Info("Creating a slime");
  if (gm) gm->isCreating = true;
  // Only the first start takes the snapshot. A second start before done or cancel would otherwise
  // record settings that a stage has already changed, and cancel would restore those.
  if (!atStart_) {
    atStart_ = BorrowedSettings::Take(*slime);
    bowlWasOn_ = gm && gm->Bowl && gm->Bowl->activeSelf();
  }
  // An opening still under way is stopped first, so two of them never drive the same camera, bowl
  // and glow.
  StopRoutine(CreateStartCR);
  CreateStartCR = StartRoutine(AnimateCameraOnSlimeCreatorMode());
}

// Plays the opening on fixed waits and switches the mode on only at its end. OnCreateCancel stops
// it through `CreateStartCR`, in which case the mode is never switched on.
Routine SlimeCreator::AnimateCameraOnSlimeCreatorMode() {
  GameManager* g = gm.get();
  Color glow = Color::white();
  float opacity = 1, written = 1;  // the material may clamp what it holds; follow what was written
  auto writeGlow = [&] {
    written = opacity;
    if (g && g->BowlLightMat) g->BowlLightMat->SetColor("_Color", Color(glow.r, glow.g, glow.b, opacity));
  };
  if (g && g->Bowl) g->Bowl->SetActive(true);
  writeGlow();
  HideCollectables();
  if (auto& hide = ShellHooks::calls().HideBanner) hide();
  if (g) {
    g->FullyHideAndStopBoostOfferButton();
    g->FullyHideDoubleCoinOffer();
    g->SetTopLeftUIButtons(false);
  }
  if (slime && slime->links.HelperItems) slime->links.HelperItems->SetActive(false);
  co_await WaitForSeconds{0.5f};
  if (g) g->CloseSlimeSelectorPanel();
  // The glow under the bowl fades out while the bowl comes into view, then back in.
  while (g && g->BowlLightMat && written >= 0.01f) {
    writeGlow();
    // The values written are 1, 0.92 and so on down to 0.04 and then -0.04, which is the first one
    // below 0.01 and ends the loop.
    opacity -= 0.08f;
    co_await WaitForSeconds{0.01f};
  }
  co_await WaitForSeconds{0.5f};
  // The camera, the bowl and the slime play their parts of the opening; whatever they moved is
  // put back where the stages expect it, also when the opening is stopped half-way.
  GameObject* bowl = g ? g->Bowl.get() : nullptr;
  GameObject* body = slime ? slime->gameObject() : nullptr;
  Camera* cam = slime ? slime->MainCamera : nullptr;
  const OpeningRig rig(cam, bowl, body);
  auto settle = ScopeExit([rig] { rig.StopAll(); });
  rig.FitScrollToScreen();
  OpeningRig::Play(cam ? cam->gameObject() : nullptr, CreatorAnimations::kCameraState);
  co_await WaitForSeconds{0.933f};
  OpeningRig::Play(bowl, CreatorAnimations::kBowlState);
  if (links.PlaySwoosh) links.PlaySwoosh();
  OpeningRig::Play(body, CreatorAnimations::kSlimeState);
  co_await WaitForSeconds{0.1f};
  // Decorations and collectables go while the slime is on its way out.
  if (body) SwitchOffBelow(*body->transform(), body->name);
  co_await WaitForSeconds{0.7f};
  // The slime's part gets 0.8 seconds from its start (0.1 + 0.7). The bowl gets 0.9 and the
  // camera, started 0.933 earlier, 1.833, so changing one wait shifts all the parts that span it.
  rig.StopSlime();
  co_await WaitForSeconds{0.1f};
  rig.StopCameraAndBowl();
  while (g && g->BowlLightMat && written <= 1) {
    writeGlow();
    opacity += 0.08f;
    co_await WaitForSeconds{0.01f};
  }
  // The loop above ends only after writing a value over 1, so the exact 1 is written once more.
  opacity = 1;
  writeGlow();
  co_await WaitForSeconds{0.1f};
  // Must be set before a stage can be chosen: with the flag off, a stage's timed loops would be
  // skipped and it would end at once.
  isCreatingSlimeModeActive = true;
  Log::Info("Creation: choose a base");
  if (g && g->SlimeCreatorPanel) {
    g->SlimeCreatorPanel->SetActive(true);
    if (auto* group = g->SlimeCreatorPanel->GetComponent<CanvasGroup>()) group->alpha = 1;
  }
  ShowChild("CreateProtoPanel", true);
  for (const char* n : {"CreateColorPanel", "CreateChildrenPanel", "CreateDonePanel"}) ShowChild(n, false);
  InitCreateStirPanel(false, "");
}

void SlimeCreator::HideCollectables() const {
  if (slime && slime->economy) slime->economy->HideCollectables();
}

// Shared by done and cancel. It leaves `atStart_` untouched, because the two callers treat that
// snapshot differently: done drops it, cancel gives it back a frame later.
void SlimeCreator::LeaveMode() {
  if (gm) {
    gm->SetTopLeftUIButtons(true);
    if (gm->Bowl) gm->Bowl->SetActive(bowlWasOn_);
  }
  if (slime) {
    slime->transform()->localPosition = {0, 0, 0};
    // A camera size of 0 or less counts as not recorded, and the camera then keeps its present
    // size.
    if (slime->MainCamera && slime->initialCameraSize > 0)
      slime->MainCamera->orthographicSize = slime->initialCameraSize;
  }
  isCreatingSlimeModeActive = false;
  stage.clear();
}

// Saves first, then leaves the mode and loads the saved slime. The mode is left even when saving
// fails; in that case nothing is selected or loaded.
void SlimeCreator::OnCreateDone() {
  if (!slime) return;
  if (gm) {
    gm->DoubleOfferButtonAvailability();
    gm->SpawnOfferMainLoopInitiate();
  }
  const CreatorLinks& hooks = links;
  const std::string name = hooks.SaveUserSlime ? hooks.SaveUserSlime() : SaveAlone();
  StopRoutine(CreateStartCR);
  StartRoutine(CloseCreatePanelAnimate());
  LeaveMode();
  atStart_.reset();  // the new slime keeps what the stages made of it
  if (name.empty()) {
    Log::Warning("The new slime could not be saved");
  } else if (hooks.SelectNewSlime) {
    hooks.SelectNewSlime(name);
  } else {
    // DelayLoadSlime reads this setting, so cancelling a later creation comes back to this slime.
    Settings::SetString("LastUsedSlime", name);
    slime->ChangeSlime(name);
  }
  if (gm) gm->isCreating = false;
}

// Writes the icon and then the slime file; `||` skips the second when the first fails. On either
// failure both paths are deleted, and "" tells OnCreateDone that nothing was saved.
std::string SlimeCreator::SaveAlone() {
  const std::string name = SlimeStorage::CreateUserFname();
  const std::string file = SlimeStorage::GetPersistentFname(name);
  const std::string icon = SlimeStorage::GetPersistentIconFname(name);
  // The icon first: a slime file is what gets listed, and it must never be listed without its icon.
  if (!slime->SaveIcon(icon) || !SlimeStorage::Save(file, CaptureSlimeProperties(*slime))) {
    Files::Delete(file);
    Files::Delete(icon);
    return "";
  }
  // Renamed only after both files are written, so a failed save leaves the slime under its old
  // name.
  slime->slimeName = name;
  return name;
}

// The cancel flag has to be set before LeaveMode ends a running stage: the decoration stage reads
// it in its clean-up to decide against showing the done panel and playing the ready sound.
void SlimeCreator::OnCreateCancel() {
  clickedCancelCreate = true;
  if (gm) {
    gm->isCreating = false;
    gm->DoubleOfferButtonAvailability();
  }
  StopRoutine(CreateStartCR);
  HideCollectables();
  // The bowl stays as play mode shows it; the mode goes off here, so a running stage ends.
  LeaveMode();
  if (auto& refresh = links.OnShowSlimeSelectionPanel) refresh();
  if (gm) gm->SpawnOfferMainLoopInitiate();
  StartRoutine(DelayLoadSlime());
}

// Restores the slime in a fixed order: the running stage's clean-up, the snapshot from before
// creation, then the slime that was last in use. Giving the snapshot back earlier would let the
// stage's clean-up overwrite it.
Routine SlimeCreator::DelayLoadSlime() {
  co_await WaitForEndOfFrame{};
  // The stopped stage has run its end by now; what it gave back was borrowed from the base, so
  // the slime's settings from before creation go on top.
  if (atStart_ && slime && !isCreatingSlimeModeActive) atStart_->GiveBack(*slime);
  atStart_.reset();
  for (int i = 0; i < 2; ++i) co_await WaitForEndOfFrame{};
  // Loads the stored choice, not the base picked during creation; "DefaultGoo" stands in when
  // nothing is stored.
  if (slime) slime->ChangeSlime(Settings::GetString("LastUsedSlime", "DefaultGoo"));
  co_await CloseCreatePanelAnimate();
}

// Fades by frames, not by time: from 1 in steps of 0.05 it takes about 20 frames. The panel takes
// no input meanwhile, and alpha goes back to 1 once it is hidden so that it is visible when next
// shown.
Routine SlimeCreator::CloseCreatePanelAnimate() {
  GameObject* panel = gm ? gm->SlimeCreatorPanel.get() : nullptr;
  if (!panel) co_return;
  CanvasGroup* group = panel->GetComponent<CanvasGroup>();
  if (!group) group = panel->AddComponent<CanvasGroup>();
  group->interactable = false;
  while (group->alpha > 0.01f) {
    co_await WaitForEndOfFrame{};
    group->alpha -= 0.05f;
  }
  panel->SetActive(false);
  group->alpha = 1;
  group->interactable = true;
}

// Base liquid

void SlimeCreator::CreateProto(const std::string& slimename, bool allowChildOverride) {
  // The order matters: the base is loaded, its hue set on top, and the stage started last, so that
  // the stage's snapshot holds the base's settings. "]Water" keeps its own hue.
  if (!slime) return;
  const bool water = slimename == "]Water";
  slime->ChangeSlime(slimename);
  if (!water) {
    slime->sheet->look.OverrideMaterialHue = true;
    slime->sheet->look.MaterialHue = kBaseHue;
    slime->sheet->look.UpdateTextureHueAndSaturation(kBaseHue, kBaseSaturation);
  }
  // Read much later, in OnCreateDecorations, where it picks how strongly the decoration's record
  // affects the slime.
  allowCreateChildOverride = allowChildOverride;
  StartRoutine(StartCreationLiquidWithAnimation(kProtoLength));
}

// Pours for 2 seconds, then needs 10 stage seconds of stirring in three equal phases. A finger
// adds 2 stage seconds per real second, so about 5 seconds of stirring finish it. `d` counts
// within a phase, `total` across all three for the bar.
Routine SlimeCreator::StartCreationLiquidWithAnimation(float duration) {
  SlimePhysics& s = *slime;
  SlimeSheet& k = *s.sheet;
  const bool dontAlterPhysics = s.slimeName == "]Water";
  const BorrowedSettings saved = BorrowedSettings::Take(s);
  const float p = saved.pitchMove, startPitch = 0.8f * p;
  const Vector3 R{0, 0, 0}, S{0, 0, kPourDepth};
  // Depths along z: the pour runs from 6.5 to F at 1.625, the second stirring phase goes on to M
  // at 0.8125, and the third ends at R, 0.
  const Vector3 F = Lerp3(S, R, kPourFill), M = Lerp3(R, F, 0.5f);
  const float P = duration / 3;
  Ref<SlimeCreator> self(this);
  Ref<SlimePhysics> slimeRef(&s);
  // Runs on every way out, including destruction of the creator or the slime, hence the two
  // checked Refs. It reads `saved` by reference and must stay declared after it, since locals are
  // destroyed in reverse order.
  auto end = ScopeExit([&, self, slimeRef] {
    Log::Info("Finalizing CreateProtoWitnAnimation");
    if (!self || !slimeRef) return;
    saved.GiveBack(*slimeRef);
    slimeRef->transform()->localPosition = R;
    InitCreateStirPanel(false, "");
    ShowChild("CreateColorPanel", true);
    slimeRef->DisableFingers();
    stage.clear();
  });
  stage = "proto";
  SetProgress(0);
  if (gm && gm->CreateHelpPanel) gm->CreateHelpPanel->SetActive(true);
  ShowChild("CreateProtoPanel", false);
  if (s.audioSlimeMove) s.audioSlimeMove->pitch = startPitch;
  k.RelativeMovementFactor = 0.06f;
  k.FixParticleAtTouchPoint = false;
  if (!dontAlterPhysics) {
    k.SpeedOfPhysics = 1;
    k.Tightness = 1;
    k.LevelOfRefraction = 1.2f;
  }
  float d = 0, total = 0;
  if (s.audioPour) s.audioPour->Play();
  while (d < kPourSeconds && isCreatingSlimeModeActive) {
    d += Time::deltaTime() + ShortcutSeconds();
    // The square root makes the pour fast at first and slow at the end: after 0.5 of 2 seconds the
    // slime is already half way, at z 4.0625.
    s.transform()->localPosition = Lerp3(S, F, std::sqrt(std::min(d / kPourSeconds, 1.0f)));
    co_await NextFrame{};
  }
  InitCreateStirPanel(true, "TextProto");
  // The shortcut counts as stirring, so the bar fills as it would under a finger.
  auto advance = [&](bool hint) {
    const bool finger = Finger();
    const float step = (finger ? kStirRate * Time::deltaTime() : 0) + ShortcutSeconds();
    d += step;
    total += step;
    if (finger && hint) HideHelp();
  };
  d = 0;
  while (d < P && isCreatingSlimeModeActive) {
    advance(true);
    SetProgress(total / duration);
    co_await NextFrame{};
  }
  d = 0;
  while (d < P && isCreatingSlimeModeActive) {
    advance(false);
    if (!dontAlterPhysics) k.LevelOfRefraction = Lerp(1.2f, saved.LevelOfRefraction, d / P);
    s.transform()->localPosition = Lerp3(F, M, EaseSigmoid(std::min(d / P, 1.0f), 10, 0.5f));
    // The pitch climbs over two phases, half of the way in each: for a normal pitch of 1 it goes
    // from 0.8 to 0.9 here and from 0.9 to 1 in the next.
    if (s.audioSlimeMove) s.audioSlimeMove->pitch = Lerp(startPitch, p, 0.5f * d / P);
    SetProgress(total / duration);
    co_await NextFrame{};
  }
  if (!dontAlterPhysics) k.LevelOfRefraction = saved.LevelOfRefraction;
  d = 0;
  while (d < P && isCreatingSlimeModeActive) {
    advance(false);
    if (!dontAlterPhysics) {
      // Stirring never slows below 0.38. A base saved at 0.2 falls from 1 to 0.38 here and gets
      // its 0.2 only from the clean-up.
      k.SpeedOfPhysics = Lerp(1, std::max(saved.SpeedOfPhysics, 0.38f), d / P);
      k.Tightness = Lerp(1, saved.Tightness, d / P);
    }
    if (s.audioSlimeMove) s.audioSlimeMove->pitch = Lerp(startPitch, p, 0.5f + 0.5f * d / P);
    s.transform()->localPosition = Lerp3(M, R, EaseSigmoid(std::min(d / P, 1.0f), 10, 0.5f));
    SetProgress(total / duration);
    co_await NextFrame{};
  }
}

// Colour

void SlimeCreator::OnCreateColor(Color c) { StartRoutine(CreateColorWithAnimation(kColorLength, c, false)); }
// The length and colour passed here go unused, as the skip branch returns before reading them.
void SlimeCreator::OnCreateColorSkip() { StartRoutine(CreateColorWithAnimation(0, Color::white(), true)); }

// Drops a coloured spot on the slime, then mixes the slime's own colour towards it in two halves
// of 5 stage seconds. The spot grows during the first half and fades out during the second, while
// the material below takes on the colour.
Routine SlimeCreator::CreateColorWithAnimation(float duration, Color switchingCol, bool skipColor) {
  if (!slime) co_return;
  SlimePhysics& s = *slime;
  SlimeSheet& k = *s.sheet;
  // Returns before the clean-up is set up, so the panel changes that normally happen there are
  // made here by hand.
  if (skipColor) {
    SetProgress(0);
    ShowChild("CreateColorPanel", false);
    HideHelp();
    InitCreateStirPanel(false, "");
    ShowChild("CreateChildrenPanel", true);
    s.DisableFingers();
    co_return;
  }
  const BorrowedSettings saved = BorrowedSettings::Take(s);
  Ref<SlimeCreator> self(this);
  Ref<SlimePhysics> slimeRef(&s);
  Ref<MeshRenderer> rendererRef(s.renderer());
  std::shared_ptr<Material> spot;
  // Only the spot this stage added is taken off: a slime loaded meanwhile keeps its own list.
  auto removeSpot = [&] {
    if (!spot || !rendererRef) return;
    auto& list = rendererRef->sharedMaterials;
    list.erase(std::remove(list.begin(), list.end(), spot), list.end());
    spot.reset();
  };
  auto end = ScopeExit([&, self, slimeRef] {
    removeSpot();
    if (!self || !slimeRef) return;
    slimeRef->sheet->RelativeMovementFactor = saved.RelativeMovementFactor;
    slimeRef->sheet->FixParticleAtTouchPoint = saved.FixParticleAtTouchPoint;
    slimeRef->sheet->SpeedOfPhysics = saved.SpeedOfPhysics;
    InitCreateStirPanel(false, "");
    ShowChild("CreateChildrenPanel", true);
    slimeRef->DisableFingers();
    stage.clear();
  });
  stage = "color";
  SetProgress(0);
  ShowChild("CreateColorPanel", false);
  if (gm && gm->CreateHelpPanel) gm->CreateHelpPanel->SetActive(true);
  MeshRenderer* r = s.renderer();
  // The clean-up is already armed, so this early return still opens the decoration panel; the
  // slime just keeps its colour.
  if (!r || r->sharedMaterials.size() != 1) {
    Log::Warning("Expected material count is 1");
    co_return;
  }
  // Held by its own pointer, so the mixing goes on in this material whatever happens to the
  // renderer's list.
  std::shared_ptr<Material> mat = r->sharedMaterials[0];
  const bool hasColor = mat && mat->HasProperty("_Color");
  if (hasColor) switchingMixCol = mat->GetColor("_Color");
  k.FixParticleAtTouchPoint = false;
  k.RelativeMovementFactor = 0.06f;
  tempMixingCol = switchingCol;
  k.SpeedOfPhysics = std::max(saved.SpeedOfPhysics, 0.38f);
  // The drop of colour lands on the slime as a second material drawn over the first.
  if (auto packaged = Assets::Load<Material>("Materials/Spot")) {
    // A copy, so that tinting and scaling the spot leave the loaded material unchanged for the
    // next colour.
    spot = std::make_shared<Material>(*packaged);
    spot->SetColor("_Color", Color(switchingCol.r, switchingCol.g, switchingCol.b, kSpotOpacity));
    r->sharedMaterials.push_back(spot);
  } else {
    Log::Warning("The colour spot could not be loaded; the colour is mixed in without it");
  }
  auto setSize = [&](float scale) {
    if (spot) SetSpotSize(*spot, scale);
  };
  auto setOpacity = [&](float a) {
    if (!spot) return;
    Color c = spot->GetColor("_Color");
    c.a = a;
    spot->SetColor("_Color", c);
  };
  auto mix = [&] {
    // Blends from the colour stored at the start, not from the current one, so frames don't add up
    // on each other. At half progress the result is the even mix of the two, and while the drop
    // lands progress is 0 and nothing changes.
    MixingLerpCol = LerpC(switchingMixCol, tempMixingCol, progress_);
    if (hasColor) mat->SetColor("_Color", MixingLerpCol);
  };
  float d = 0, total = 0;
  const float P = duration / 2;
  // A negative index turns into a huge size_t here and fails the range check below, so one
  // comparison covers both ends.
  const size_t mid = static_cast<size_t>(k.vindex(k.MidPointX, k.MidPointY));
  if (mid < k.VectorDataSet.size()) k.VectorDataSet[mid].velocity.z += kDripImpulse;
  if (s.audioDrip) s.audioDrip->Play();
  // The drop spreads out from a small splash.
  while (d < kSpotSeconds && isCreatingSlimeModeActive) {
    // The power of 0.3 makes a sudden splash: after 0.1 seconds the spot has done half of its
    // spreading, with the scale down from 20 to about 12.
    setSize(Lerp(kSpotLanding, kSpotSpread, std::pow(std::min(d / kSpotSeconds, 1.0f), 0.3f)));
    co_await NextFrame{};
    d += Time::deltaTime() + ShortcutSeconds();
    mix();
  }
  InitCreateStirPanel(true, "TextColor");
  d = 0;
  while (d < P && isCreatingSlimeModeActive) {
    // Without a finger this half still creeps on, but takes 100 seconds instead of the 2.5 it
    // needs under one.
    const float rate = Finger() ? kStirRate : kColorCreepRate;
    if (Finger()) HideHelp();
    const float step = rate * Time::deltaTime() + ShortcutSeconds();
    d += step;
    total += step;
    setSize(Lerp(kSpotSpread, kSpotStirred, EaseSigmoid(std::min(d / P, 1.0f), 3, -1)));
    // Holds 0.6 for three quarters of the phase, as the ratio is negative until then and gets
    // clamped. With P at 5 the rise starts at 3.75, passes 0.725 at 4.375 and ends at 0.85.
    setOpacity(Lerp(kSpotOpacity, kSpotStirredOpacity, (d - 0.75f * P) / (0.25f * P)));
    SetProgress(total / duration);
    mix();
    co_await NextFrame{};
  }
  co_await NextFrame{};
  co_await NextFrame{};
  d = 0;
  while (d < P && isCreatingSlimeModeActive) {
    // No creeping in this half: the colour stands still until a finger returns.
    const float step = (Finger() ? kStirRate * Time::deltaTime() : 0) + ShortcutSeconds();
    d += step;
    total += step;
    setOpacity(Lerp(kSpotStirredOpacity, 0, EaseSigmoid(std::min(d / P, 1.0f), 8, 0.3f)));
    SetProgress(total / duration);
    mix();
    co_await NextFrame{};
  }
  // Emptying `spot` makes the clean-up's second call do nothing.
  removeSpot();
}

// Decorations

void SlimeCreator::OnCreateDecorations(const std::string& childname, bool autoColor) {
  if (!slime) return;
  SlimeStorage::Retrieved got = SlimeStorage::RetrieveSlimeProperties(childname);
  if (!got.properties) {
    Log::Warning("The decoration " + childname + " could not be loaded; the slime stays as it is");
    ShowChild("CreateChildrenPanel", false);
    ShowChild("CreateDonePanel", true);
    return;
  }
  const SlimeProperties& record = *got.properties;
  SetDecorations(record, *slime);
  if (record.DecorationCount > 0) {
    // The weight of the record's speed. For a slime at 1 and a record at 0.5, 0.3 gives 0.85 and
    // 0.7 gives 0.65; for a record at 2 the blend exceeds 1 and the minimum below keeps 1.
    float w = 0.3f;
    if (allowCreateChildOverride) {
      SetSounds(record, *slime);
      w = 0.7f;
    }
    float& speed = slime->sheet->SpeedOfPhysics;
    speed = std::min(speed, Lerp(speed, record.SpeedOfMovement, w));  // a decoration only slows the slime
  }
  // One factor for all three sounds, so their pitches keep their ratios to each other.
  const float r = Random::Range(0.8f, 1.2f);
  for (AudioSource* a : {slime->audioSlimeMove, slime->audioSlimeStart, slime->audioSlimeStop})
    if (a) a->pitch *= r;
  // Started last, because the stage takes its snapshot when it begins: the new speed then counts
  // as the slime's own and survives the clean-up.
  StartRoutine(CreateDecorationsWithAnimation(kDecorationFrames, autoColor));
}

Routine SlimeCreator::CreateDecorationsWithAnimation(int frames, bool autoColor) {
  if (!slime) co_return;
  SlimePhysics& s = *slime;
  SlimeSheet& k = *s.sheet;
  // Clears a cancel left over from an earlier creation or stage, which would otherwise suppress
  // the done panel at the end of this one.
  clickedCancelCreate = false;
  const BorrowedSettings saved = BorrowedSettings::Take(s);
  Ref<SlimeCreator> self(this);
  Ref<SlimePhysics> slimeRef(&s);
  auto end = ScopeExit([&, self, slimeRef] {
    if (!self || !slimeRef) return;
    SlimeSheet& kk = *slimeRef->sheet;
    kk.RelativeMovementFactor = saved.RelativeMovementFactor;
    kk.FixParticleAtTouchPoint = saved.FixParticleAtTouchPoint;
    kk.SpeedOfPhysics = saved.SpeedOfPhysics;
    kk.TouchPressStrength = saved.TouchPressStrength;
    InitCreateStirPanel(false, "");
    if (clickedCancelCreate) {
      clickedCancelCreate = false;
    } else {
      ShowChild("CreateDonePanel", true);
      if (links.PlaySlimeReady) links.PlaySlimeReady();
    }
    slimeRef->DisableFingers();
    stage.clear();
  });
  stage = "children";
  SetProgress(0);
  InitCreateStirPanel(true, "TextChildren");
  ShowChild("CreateChildrenPanel", false);
  if (gm && gm->CreateHelpPanel) gm->CreateHelpPanel->SetActive(true);
  if (autoColor && s.DecorationMaterials) MatchDecorationHues(*s.DecorationMaterials, k.look.MaterialHue);
  k.RelativeMovementFactor = 0.01f;
  k.TouchPressStrength = 0;
  k.SpeedOfPhysics = std::max(saved.SpeedOfPhysics, 0.38f);
  k.FixParticleAtTouchPoint = false;
  // Not handed to StartRoutine but stepped by hand in the loop below, which is what ties the
  // placing of pieces to the stirring. It ends when Step returns false.
  Routine placement = s.CreateChildObjects(frames);
  float lastDrip = 0;
  for (int step = 0;; ++step) {
    if (!placement.Step()) break;
    // A new drip waits for the last one to fall silent and for more than 1.2 seconds since it
    // began, so quick steps don't stutter the sound.
    if (s.audioDrip && !s.audioDrip->isPlaying() && Time::time() - lastDrip > 1.2f) {
      s.audioDrip->pitch = Random::Range(0.8f, 1.2f);
      s.audioDrip->Play();
      lastDrip = Time::time();
    }
    while (!Finger() && !ShortcutHeld() && isCreatingSlimeModeActive) co_await NextFrame{};
    HideHelp();
    // The vertex under the newest piece gets the push at each step, also when that step added no
    // piece; a vertex outside the sheet's data is skipped.
    if (!s.children.empty()) {
      const int v = s.children.back().v;
      if (v >= 0 && static_cast<size_t>(v) < k.VectorDataSet.size())
        k.VectorDataSet[static_cast<size_t>(v)].velocity.z += kDripImpulse;
    }
    // Progress counts steps, not seconds: step 150 of 300 shows one half, and steps beyond 300 are
    // clamped to a full bar.
    SetProgress(static_cast<float>(step) / static_cast<float>(frames));
    // Once the mode is off, neither this line nor the wait for a finger yields any more, so the
    // remaining steps run through within one frame and the clean-up follows. A held shortcut does
    // the same.
    if (isCreatingSlimeModeActive && !ShortcutHeld()) co_await NextFrame{};
  }
}

}  // namespace gx
