// The slime component's creation, activation, start and tear-down, the graphics level, the
// one-second reset and slime changes.
#include "game/sim/SlimePhysics.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderScale.h"
#include "engine/gfx/Renderer.h"
#include "engine/input/Fingers.h"
#include "engine/input/Keys.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/PaintableSurface.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/Utilities.h"
#include "game/sim/SlimeSceneHooks.h"

namespace gx {

// Ties the sheet simulation to the scene, its sliders, lights and sounds, and to whatever loads
// slimes. Awake settles the graphics level and which scene objects show; Start then finds the
// sound sources and applies the last used slime, with a bare sheet as the last resort. Between
// OnEnable and OnDisable the sliders write straight into the sheet. Slime changes go through
// ChangeSlime, which tells the economy and the record hooks before the new slime is loaded.
SlimePhysics* SlimePhysics::Instance = nullptr;
GraphicsLevel SlimePhysics::Graphics_Level = GraphicsLevel::High;

// Built on the first call, so hooks can be registered during static initialisation in whatever
// order; one set serves every instance.
SlimeRecordHooks& SlimePhysics::Records() {
  static SlimeRecordHooks hooks;
  return hooks;
}

SlimePhysics::SlimePhysics()
    : sheet(std::make_unique<SlimeSheet>()), hooks_(std::make_unique<SlimeSceneHooks>(*this)) {}

// The copy gets a sheet and hooks of its own, because hooks are bound to one component. Members
// left out of the list, such as the slime's name and the decoration pieces, start fresh. The scene
// links are copied as they are and pass through the clone map in RemapRefs.
SlimePhysics::SlimePhysics(const SlimePhysics& o)
    : ComponentOf<SlimePhysics>(o),
      sheet(std::make_unique<SlimeSheet>()),
      links(o.links),
      SlimeLight(o.SlimeLight),
      DecorationObjs(o.DecorationObjs),
      DecorationMaterials(o.DecorationMaterials),
      DecorationCount(o.DecorationCount),
      DecorationSize(o.DecorationSize),
      Allow3DRotationOfDecoration(o.Allow3DRotationOfDecoration),
      hooks_(std::make_unique<SlimeSceneHooks>(*this)) {
  // Only the grid's dimensions carry over, not vertices, springs or tuning; the copy has no vertex
  // data until its own Init.
  sheet->LimitX = o.sheet->LimitX;
  sheet->LimitY = o.sheet->LimitY;
  sheet->xSize = o.sheet->xSize;
  sheet->ySize = o.sheet->ySize;
}

SlimePhysics::~SlimePhysics() {
  // Checked first so that a newer component which took over in Awake stays published.
  if (Instance == this) Instance = nullptr;
}

// A new scene link has to be listed here as well, or a clone keeps the reference it was copied
// with.
void SlimePhysics::RemapRefs(CloneMap& map) {
  for (Ref<GameObject>* r :
       {&links.HelperItems, &links.HelpFinger, &links.SlimeSelectorPanel, &links.SavePanel, &links.BowlBlockers})
    map(*r);
  map(links.PointLight);
  map(links.DirectionalLight);
  map(links.TxCamera);
  map(links.HelperAnimator);
  map(links.SlimeProp_ReturnForceSlider);
  map(links.SlimeProp_TightnessSlider);
  map(links.SlimeProp_FingerStrengthSlider);
  map(SlimeLight);
  for (auto& r : links.hiddenAtStart) map(r);
}

MeshRenderer* SlimePhysics::renderer() const { return gameObject()->GetComponent<MeshRenderer>(); }

void SlimePhysics::Awake() {
  Instance = this;
  // The level is static and outlives scene loads. A match here therefore overrides a High chosen
  // through SwitchGraphicsQuality each time the scene comes up; without a match the chosen level
  // stands.
  const std::string version = Graphics::deviceVersion();
  for (const char* old : {"ES 2.0", "ES 1.0", "ES 1.1"})
    if (version.find(old) != std::string::npos) Graphics_Level = GraphicsLevel::Low;
  // High draws the scene multisampled at the display's full resolution; a wide screen falls back
  // to half of it when frames run long (RenderScale measures them).
  if (Graphics_Level == GraphicsLevel::High) {
    // A display 1080 wide may drop to 0.5 of its resolution; one 480 wide stays at 1.0. Exactly
    // 490 does not count as wide.
    const bool wide = Display::nativeWidth() > 490;
    RenderScale::Start(4, wide ? 0.5f : 1.0f);
    links.isHalfResolutionEnabled = wide;
  } else {
    RenderScale::Stop();
  }
  if (MeshRenderer* r = renderer()) r->material();  // a private copy before anything changes it
  MainCamera = Camera::main();
  if (MainCamera) initialCameraSize = MainCamera->orthographicSize;
  for (auto& obj : links.hiddenAtStart)
    if (obj) obj->SetActive(false);
  // After the loop on purpose: the helper items end up shown even if they are also in the hidden
  // list.
  if (links.HelperItems) links.HelperItems->SetActive(true);
  if (links.SavePanel) links.SavePanel->SetActive(false);
  const bool high = Graphics_Level == GraphicsLevel::High;
  if (links.PointLight) links.PointLight->gameObject()->SetActive(high);
  if (links.DirectionalLight) links.DirectionalLight->gameObject()->SetActive(!high);
  // Follows whichever of the two lights was just switched on, so it has to use the same test.
  SlimeLight = high ? links.PointLight : links.DirectionalLight;
  if (Records().ensureFolders) Records().ensureFolders();
}

void SlimePhysics::OnEnable() {
  if (Slider* s = links.SlimeProp_ReturnForceSlider.get())
    s->onValueChanged.AddListener([this](float v) { sheet->OnSquishChange(v); });
  if (Slider* s = links.SlimeProp_TightnessSlider.get())
    s->onValueChanged.AddListener([this](float u) { sheet->OnTightnessChange(u); });
  if (Slider* s = links.SlimeProp_FingerStrengthSlider.get())
    s->onValueChanged.AddListener([this](float w) { sheet->OnFingerStrengthChange(w); });
}

// The listeners capture this component, so they must not outlast it, and enabling again would
// otherwise add a second set.
void SlimePhysics::OnDisable() {
  // Every listener code added goes, not only ours; the scene's own wiring stays.
  for (Ref<Slider>* r :
       {&links.SlimeProp_ReturnForceSlider, &links.SlimeProp_TightnessSlider, &links.SlimeProp_FingerStrengthSlider})
    if (Slider* s = r->get()) s->onValueChanged.RemoveAllListeners();
}

void SlimePhysics::ShowSliderValues() {
  if (Slider* s = links.SlimeProp_ReturnForceSlider.get()) s->SetValue(sheet->SpeedOfPhysics);
  if (Slider* s = links.SlimeProp_TightnessSlider.get()) s->SetValue(sheet->Tightness);
  if (Slider* s = links.SlimeProp_FingerStrengthSlider.get()) s->SetValue(sheet->TouchPressStrength);
}

void SlimePhysics::Start() {
  Display::SetVSyncCount(0);
  referenceFPS = 30;
  // Before ChangeSlime, which plays the start sound.
  TakeSoundSources();
  const std::string last = Settings::GetString("LastUsedSlime", "DefaultGoo");
  if (!ChangeSlime(last)) {
    Log::Warning("Unable to load file. Loading default...");
    ChangeSlime("DefaultGoo");
  }
  // Tests the sheet and not the result of ChangeSlime: with no loader registered that call reports
  // success while the sheet is still empty.
  if (sheet->VectorDataSet.empty()) {
    // Not even the default slime could be applied: the bare sheet keeps the game playable.
    Log::Warning("No slime could be applied; showing the bare sheet");
    sheet->ApplyFixedPhysicsValues();
    Init();
  }
  Settings::Save();
  if (links.BowlBlockers && Screen::height() > 0) {
    // The blockers grow as the screen gets narrower: 1080 by 1920 gives 0.9 / 0.5625 = 1.6. The
    // height check above keeps the ratio from dividing by zero.
    const float a = 0.9f / (static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()));
    links.BowlBlockers->transform()->localScale = {a, a, 1};
  }
  started_ = true;
}

void SlimePhysics::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SlimePhysics::TakeSoundSources() {
  std::vector<AudioSource*> sources = gameObject()->GetComponents<AudioSource>();
  AudioSource** slots[] = {&audioSlimeMove, &audioSlimeStart, &audioSlimeStop, &audioBubble,
                           &audioBubblePop, &audioDrip,       &audioPour};
  // The order of the components on the object decides their roles. With five sources the drip and
  // pour slots become null, which users of these pointers have to check.
  for (size_t k = 0; k < std::size(slots); ++k) *slots[k] = k < sources.size() ? sources[k] : nullptr;
  if (sources.size() < std::size(slots))
    Log::Warning("The slime has " + std::to_string(sources.size()) + " of its 7 sound sources; the others stay silent");
  slimeMoveClipName = audioSlimeMove && audioSlimeMove->clip ? audioSlimeMove->clip->name : "";
}

// With no selector panel linked, the slime counts as being in play.
bool SlimePhysics::isPlayMode() const {
  return !(links.SlimeSelectorPanel && links.SlimeSelectorPanel->activeInHierarchy());
}

// Values other than 0 and 1 keep the level but still reload the scene. The reload is what applies
// a change, since Awake reads the level.
void SlimePhysics::SwitchGraphicsQuality(int val) {
  if (val == 1) Graphics_Level = GraphicsLevel::High;
  if (val == 0) Graphics_Level = GraphicsLevel::Low;
  // A copy: loading outside a frame replaces the scene, and its name with it, at once.
  if (Scene* s = SceneManager::ActiveScene()) SceneManager::LoadScene(std::string(s->name()));
}

void SlimePhysics::OnHideUnity(bool isGameShown) { Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

void SlimePhysics::ResetSlimePhysicsButtonCall() {
  // Stopping comes first, so the old run's end step clears the flag before the new run raises it,
  // and a repeated press gets a full second.
  StopRoutine(ResetSlimeCR);
  ResetSlimeCR = StartRoutine(ResetSlime());
}

Routine SlimePhysics::ResetSlime() {
  // While this is set, each play step forces the physics speed to 1 and keeps the sheet from
  // settling or resting.
  sheet->isResettingPhysics = true;
  // The end step runs on every way out: the second passing, a stop, the component going away.
  struct EndStep {
    SlimePhysics* slime;
    ~EndStep() {
      if (slime->sheet) slime->sheet->isResettingPhysics = false;
    }
  } end{this};
  co_await WaitForSeconds{1};
}

void SlimePhysics::OnResetSlimephysics() { sheet->OnResetSlimephysics(Keys::Held(Key::R)); }

void SlimePhysics::DisableFingers() {
  // BuildFrameInput copies this flag to the sheet's finger records. Fingers that land later are
  // not marked.
  for (Finger& f : Fingers::current()) f.startedOverUI = true;
}

// Must run before ChangeSlime replaces the name, because it tests the slime being left and strips
// the painting components from it.
void SlimePhysics::CheckPaintSlime() {
  if (slimeName != "PRIVATE_painting_slime") return;
  GameObject* go = gameObject();
  if (auto* c = go->GetComponent<PaintableTexture>()) Destroy(c);
  if (auto* c = go->GetComponent<MaterialCloner>()) Destroy(c);
  if (auto* c = go->GetComponent<PaintableSurface>()) Destroy(c);
  if (auto* c = go->GetComponent<MeshCollider>()) Destroy(c);
}

void SlimePhysics::ChangeSlimePublic(const Text& label) { ChangeSlime(label.text); }

bool SlimePhysics::ChangeSlime(const std::string& name) {
  CheckPaintSlime();
  if (economy) economy->OnChangeSlime();
  if (Records().slimeChanging) Records().slimeChanging();
  // Set before loading and kept if loading fails, so it holds the last name asked for, not
  // necessarily the look on screen.
  slimeName = name;
  // A file that cannot be decoded leaves the previous look (its error is already in the log).
  const bool applied = !Records().loadSlime || Records().loadSlime(*this, name);
  if (audioSlimeStart) audioSlimeStart->Play();
  return applied;
}

}  // namespace gx
