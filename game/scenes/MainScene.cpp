#include "game/scenes/MainScene.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Utilities.h"
#include "game/create/CreatorAnimations.h"
#include "game/create/CreatorPanels.h"
#include "game/create/SlimeCreator.h"
#include "game/create/UnlockList.h"
#include "game/economy/EconomyBuilder.h"
#include "game/economy/EconomyPanels.h"
#include "game/economy/Offers.h"
#include "game/modes/ModesPanels.h"
#include "game/scenes/BowlFraming.h"
#include "game/scenes/BowlMeshes.h"
#include "game/scenes/HelpFinger.h"
#include "game/scenes/HelperPacing.h"
#include "game/scenes/SlimeListSetup.h"
#include "game/scenes/SlimePropertiesBox.h"
#include "game/scenes/SlimeRecordsSetup.h"
#include "game/shell/ClipControl.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellPanels.h"
#include "game/shell/SoundManager.h"
#include "game/sim/SlimePhysics.h"
#include "game/slimes/SlimeImport.h"
#include "game/slimes/SlimeList.h"
#include "game/slimes/SlimeLoading.h"
#include "game/slimes/SlimesPanels.h"
#include "game/startup/AdvertManager.h"
#include "game/startup/NativeAdCard.h"
#include "game/startup/SlimePainterAds.h"

namespace gx::MainScene {

namespace {

// The bowl's inner edge: the square sheet (10 units a side) never shows past it.
constexpr float kBowlRadius = 4.6f;
constexpr Color kTableColor{0.76f, 0.69f, 0.87f, 1};
// Drawn by the main camera but left out of slime icons (the icon camera draws "Default" only).
constexpr int kOverlayLayer = 8;

std::shared_ptr<Material> Unlit(const std::string& name) {
  auto m = std::make_shared<Material>(Shader::Find("Gloopix/Unlit"));
  m->name = name;
  return m;
}

GameObject* MeshObject(Scene& scene, const std::string& name, Transform* parent, std::shared_ptr<Mesh> mesh, float z) {
  GameObject* go = scene.CreateGameObject(name, parent);
  go->transform()->localPosition = {0, 0, z};
  go->AddComponent<MeshFilter>(std::move(mesh));
  go->AddComponent<MeshRenderer>(Unlit(name));
  return go;
}

GameObject* BuildCameraAndLights(Scene& scene, SlimeSceneLinks& links) {
  GameObject* cam = scene.CreateGameObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->localPosition = {0, 0, -10};
  auto* c = cam->AddComponent<Camera>();
  c->orthographic = true;
  c->backgroundColor = kTableColor;
  cam->AddComponent<BowlFraming>()->bowlRadius = kBowlRadius + 0.55f;
  CreatorAnimations::AddSwitchedOff(*cam, CreatorAnimations::CameraController(cam->transform()->localPosition));

  GameObject* point = scene.CreateGameObject("PointLight");
  point->transform()->localPosition = {-2.4f, 3.4f, -5.5f};
  auto* pl = point->AddComponent<Light>(LightType::Point);
  pl->intensity = 1.4f;
  pl->range = 22;
  links.PointLight = pl;

  // Slimes set the light's local placement; the rig turns it to shine from the upper right, as the
  // point light does. Straight on, a light makes the flat middle of the sheet one white mirror.
  GameObject* rig = scene.CreateGameObject("DirectionalLightRig");
  rig->transform()->localRotation = Quaternion::Euler(14, -10, 0);
  GameObject* dir = scene.CreateGameObject("DirectionalLight", rig->transform());
  auto* dl = dir->AddComponent<Light>(LightType::Directional);
  dl->intensity = 1.0f;
  links.DirectionalLight = dl;
  RenderSettings::ambientLight = {0.3f, 0.28f, 0.34f, 1};
  return cam;
}

// The bowl's floor under the sheet, what a see-through slime shows: farther from the camera than the
// deepest press, inside the rim, and drawn before everything else, so an opaque slime covers it whole.
void BuildBowlFloor(Scene& scene, Transform* bowl) {
  constexpr float kBeyondDeepestPress = 3.0f;
  GameObject* floor =
      MeshObject(scene, "BowlFloor", bowl, BowlMeshes::Disc(kBowlRadius, {1, 1, 1, 1}, {0.8f, 0.76f, 0.88f, 1}, 96),
                 kBeyondDeepestPress);
  Material& m = *floor->GetComponent<MeshRenderer>()->sharedMaterial();
  m.SetMainTexture(Assets::Load<Texture2D>("Textures/BowlFloor"));
  m.SetMainTextureScale({2, 2});
  m.renderQueue = 1000;
}

// Looks straight down at the bowl with its rim and a little of the table: the slime as it sits
// in the selection list's bowls. Hidden until an icon is taken.
void BuildIconCamera(Scene& scene, SlimeSceneLinks& links) {
  GameObject* go = scene.CreateGameObject("TxCamera");
  go->transform()->localPosition = {0, 0, -10};
  auto* c = go->AddComponent<Camera>();
  c->orthographic = true;
  c->orthographicSize = kBowlRadius + 0.8f;
  c->backgroundColor = kTableColor;
  c->cullingMask = LayerMask::GetMask({"Default"});
  links.TxCamera = c;
  links.hiddenAtStart.push_back(go);
}

// Shown only while the bowl slides in at the start of creation: a ring of sparkles round the rim and
// speed streaks trailing behind it along its top and bottom. They start hidden.
void BuildScrollProps(Scene& scene, Transform* carrier) {
  GameObject* sparkles =
      MeshObject(scene, CreatorAnimations::kSparkles, carrier,
                 BowlMeshes::Sparkles(kBowlRadius + 0.9f, 14, 0.7f, {1, 1, 1, 1}, {1, 0.84f, 0.96f, 0.85f}), -1.3f);
  GameObject* streaks =
      MeshObject(scene, CreatorAnimations::kStreaks, carrier,
                 BowlMeshes::Streaks(6, kBowlRadius + 0.9f, kBowlRadius + 2.2f, 3, {1, 1, 1, 0.8f}), -1.2f);
  for (GameObject* go : {sparkles, streaks}) go->SetActive(false);
}

void BuildBowl(Scene& scene, SlimeSceneLinks& links, GameManager& gm) {
  GameObject* bowl = scene.CreateGameObject("SlimeBowl");
  gm.Bowl = bowl;
  // The bowl's first child carries everything that slides with it when creation opens.
  Transform* carrier = scene.CreateGameObject(CreatorAnimations::kCarrier, bowl->transform())->transform();
  BuildBowlFloor(scene, carrier);
  BuildScrollProps(scene, carrier);
  // Drawn over the sheet: a soft shadow inside the lip, the lip, then the table to the screen's edge.
  MeshObject(scene, "BowlShadow", carrier,
             BowlMeshes::Ring(kBowlRadius - 0.7f, kBowlRadius, {0.2f, 0.1f, 0.25f, 0}, {0.2f, 0.1f, 0.25f, 0.45f}),
             -0.9f);
  MeshObject(scene, "BowlRim", carrier,
             BowlMeshes::Ring(kBowlRadius, kBowlRadius + 0.55f, {1, 0.98f, 1, 1}, {0.84f, 0.8f, 0.9f, 1}), -1.0f);
  constexpr Color kTableFar{0.8f, 0.74f, 0.9f, 1};
  GameObject* table = MeshObject(scene, "Table", carrier,
                                 BowlMeshes::Ring(kBowlRadius + 0.55f, 30, {0.66f, 0.58f, 0.8f, 1}, kTableFar), -0.8f);
  // On past any screen's edge while the bowl is out beside it.
  MeshObject(scene, "TableFar", table->transform(), BowlMeshes::Ring(30, 120, kTableFar, kTableFar), 0);
  // The soft glow under the bowl; creation mode animates its material.
  GameObject* glow = MeshObject(scene, "BowlPointLight_Quad", bowl->transform(),
                                BowlMeshes::Disc(kBowlRadius + 2.2f, {1, 0.95f, 1, 0.35f}, {1, 0.9f, 1, 0}), 3.5f);
  glow->GetComponent<MeshRenderer>()->sharedMaterial()->renderQueue = 999;
  gm.BowlPointLight_QuadRenderer = glow->GetComponent<MeshRenderer>();
  CreatorAnimations::AddSwitchedOff(*bowl, CreatorAnimations::BowlController());

  // Beside the bowl on a portrait screen; the slime scales them to the screen's aspect.
  GameObject* blockers = scene.CreateGameObject("BowlBlockers");
  for (float side : {-1.0f, 1.0f}) {
    GameObject* b = MeshObject(scene, side < 0 ? "BlockerLeft" : "BlockerRight", blockers->transform(),
                               BowlMeshes::Disc(1.2f, {1, 1, 1, 0.16f}, {1, 1, 1, 0}), -1.1f);
    b->transform()->localPosition = {side * 2.6f, -4.2f, -1.1f};
    b->layer = kOverlayLayer;
  }
  links.BowlBlockers = blockers;
  gm.BowlBlockers = blockers->transform();
}

// The tutorial finger presses (its z-scale dips below 0.9), swipes across the bowl, lifts and
// glides back; the slime reads only its position and z-scale.
std::shared_ptr<const AnimatorController> FingerSwipeController() {
  constexpr float kLength = 2.6f;
  const Vector3 from{-1.8f, -0.9f, -2}, to{1.8f, 0.9f, -2};
  auto clip =
      AnimationClip::Make("FingerSwipe", kLength, true)
          .Position("HelpFinger", {{0, from}, {0.3f, from}, {1.45f, to}, {1.75f, to}, {kLength, from}})
          .Scale(
              "HelpFinger",
              {{0, {1, 1, 1}}, {0.3f, {1, 1, 0.75f}}, {1.45f, {1, 1, 0.75f}}, {1.75f, {1, 1, 1}}, {kLength, {1, 1, 1}}})
          .Share();
  auto controller = std::make_shared<AnimatorController>();
  controller->name = "HelperItems";
  controller->Layer().State("FingerSwipe", clip);
  return controller;
}

void BuildHelper(Scene& scene, SlimeSceneLinks& links) {
  GameObject* helper = scene.CreateGameObject("HelperItems");
  GameObject* finger = HelpFinger::Build(scene, helper->transform(), kOverlayLayer);
  auto* animator = helper->AddComponent<Animator>();
  animator->controller = FingerSwipeController();
  helper->AddComponent<HelperPacing>()->animator = animator;
  links.HelperItems = helper;
  links.HelpFinger = finger;
  links.HelperAnimator = animator;
}

void AddSoundSources(GameObject* slime) {
  // Movement, start, stop, bubble, pop, drip, pour: the record gives the first three their clips.
  const char* fixedClips[] = {nullptr, nullptr, nullptr, "Audio/Bubble", "Audio/Pop", "Audio/Drip", "Audio/Pour"};
  for (int k = 0; k < 7; ++k) {
    auto* src = slime->AddComponent<AudioSource>();
    src->loop = k == 0;
    src->outputAudioMixerGroup = SoundManager::EffectsMixer();  // muted with the other effects
    if (fixedClips[k]) src->clip = Assets::Load<AudioClip>(fixedClips[k]);
  }
}

// The interface, back to front: play controls, mode panels, the selection screen, the wallet,
// then the dialogs (the store last among them: the locked panels open it), the message on top.
void BuildInterface(Scene& scene, GameManager& gm, SoundManager* sound, SlimeSceneLinks& links) {
  GameObject* root = ShellPanels::BuildMainCanvas(NewUIObject(scene, "MainCanvas"), gm);
  ShellPanels::BuildHud(root, gm);
  gm.gameObject()->AddComponent<ClipControl>()->Build(root, gm);
  SlimePropertiesBox::Build(root, gm, links);
  CreatorPanels::BuildCreatorPanel(root, gm);
  ModesPanels::BuildPainterPanel(root, gm);
  ShellPanels::BuildSelectorPanel(root, gm);
  ShellPanels::BuildWalletBars(root, gm);
  ShellPanels::BuildSettingsPanel(root, gm, sound);
  ShellPanels::BuildSharePanel(root, gm);
  EconomyPanels::BuildGiftPanel(root, gm);
  ShellPanels::BuildOfferPanels(root, gm);
  CreatorPanels::BuildColorWheel(root, gm);
  ModesPanels::BuildBrushBox(root, gm);
  gm.SlimeDeletePanel = SlimesPanels::BuildDeletePanel(root, [g = Ref<GameManager>(&gm)](bool on) {
    if (g) g->SetUIBlur(on);
  });
  EconomyPanels::BuildLockedPanels(root, gm);
  ShellPanels::BuildStorePanel(root, gm);
  ShellPanels::BuildRatePrompt(root, gm);
  SlimesPanels::BuildImportPanel(root, *gm.gameObject()->AddComponent<SlimeImport>());
  ShellPanels::BuildMessageDialog(root, gm);
  links.SlimeSelectorPanel = gm.SlimeSelectorPanel;
  links.SavePanel = gm.SavePanel;
}

}  // namespace

void Build(Scene& scene) {
  SlimeRecordsSetup::Install();
  LayerMask::SetLayerName(kOverlayLayer, "Overlay");
  // The controller comes first: the slime component finds it when it is made.
  GameObject* controller = scene.CreateGameObject("GameManager");
  auto* gm = controller->AddComponent<GameManager>();
  gm->AudioSrc = controller->AddComponent<AudioSource>();
  gm->AudioSrc->outputAudioMixerGroup = SoundManager::EffectsMixer();
  SoundManager* sound = AddSoundManager(*scene.CreateGameObject("SoundManager"));

  SlimeSceneLinks links;
  links.vibrate = [s = Ref<SoundManager>(sound)](int ms) {
    if (s) s->Vibrate(ms);
  };
  GameObject* camera = BuildCameraAndLights(scene, links);
  BuildIconCamera(scene, links);

  GameObject* slime = scene.CreateGameObject("Slime");
  slime->AddComponent<MeshFilter>();
  slime->AddComponent<MeshRenderer>(SlimeRecordsSetup::PlaceholderMaterial());
  AddSoundSources(slime);
  CreatorAnimations::AddSwitchedOff(*slime, CreatorAnimations::SlimeController());

  BuildBowl(scene, links, *gm);
  BuildHelper(scene, links);
  BuildInterface(scene, *gm, sound, links);
  auto* physics = slime->AddComponent<SlimePhysics>();
  SlimeLoading::SendDefaultTo(physics);
  SlimeListSetup::Build(scene, slime, links, *gm);
  physics->links = links;
  gm->slimePhysics = physics;
  if (auto* clip = controller->GetComponent<ClipControl>())
    clip->ShowMessage = [g = Ref<GameManager>(gm)](const std::string& m) {
      if (g) g->ShowMessage(m);
    };
  if (auto* received = controller->GetComponent<SlimeImport>()) {
    received->slime = physics;
    received->ShowMessage = [g = Ref<GameManager>(gm)](const std::string& m) {
      if (g) g->ShowMessage(m);
    };
    received->CloseSelector = [g = Ref<GameManager>(gm)] {
      if (g) g->CloseSlimeSelectorPanel();
    };
  }
  auto* creator = slime->AddComponent<SlimeCreator>();
  creator->slime = physics;
  creator->gm = gm;
  creator->developerToolsShown = [g = Ref<GameManager>(gm)] { return g && g->DeveloperToolsShown(); };
  gm->StartSlimeCreation = [c = Ref<SlimeCreator>(creator)] {
    if (c) c->OnCreateStart();
  };
  creator->links.SaveUserSlime = [] {
    return SlimeList::Instance ? SlimeList::Instance->SaveUserSlime() : std::string();
  };
  creator->links.OnShowSlimeSelectionPanel = [] {
    if (SlimeList* list = SlimeList::Instance) list->OnShowSlimeSelectionPanel();
  };
  creator->links.SelectNewSlime = [](const std::string& name) {
    // The list rebuilds over the next frames and may not hold the new slime yet: the choice is
    // stored now, and the list chooses it (loaded from its file) as soon as its entry is made.
    Settings::SetString("LastUsedSlime", name);
    Settings::Save();
    if (SlimeList* list = SlimeList::Instance) list->SelectWhenListed(name);
  };
  creator->links.PlaySwoosh = [s = Ref<SoundManager>(sound)] {
    if (s) s->PlaySwooshSound();
  };
  creator->links.PlaySlimeReady = [s = Ref<SoundManager>(sound)] {
    if (s && s->SlimeReady) s->PlaySound(s->SlimeReady);
  };
  gm->TxCamera = links.TxCamera;
  gm->PointLight = links.PointLight;
  gm->DirectionalLight = links.DirectionalLight;
  gm->HelperItems = links.HelperItems;
  gm->HelpFinger = links.HelpFinger;
  EconomyBuilder::BuildController(scene, controller, sound);
  EconomyBuilder::BuildCollectables(
      scene, slime,
      {gm->SlimeSelectorPanel, gm->SlimeCreatorPanel, gm->SlimePainterPanel, gm->StorePanel, gm->GiftPanel,
       gm->SettingsMainPanel, gm->BoostOfferPanel, gm->DoubleOfferPanel, gm->SlimeLockedPanelCoin,
       gm->SlimeLockedPanelGem, gm->CreationSlimeLockedPanel, gm->DecorationLockedPanel, gm->SlimeDeletePanel},
      gm);
  ModesPanels::FillModeTabs(*gm, camera);

  GameObject* adverts = scene.CreateGameObject("AdvertManager");
  auto* ads = adverts->AddComponent<AdvertManager>();
  ads->GM = gm;
  ads->Slm = physics;
  ads->PlayPurchaseSound = [s = Ref<SoundManager>(sound)] {
    if (s) s->PlayPurchaseSound();
  };
  if (gm->SettingsMainPanel)
    if (Transform* frame = Utilities::FindDeepChild(gm->SettingsMainPanel->transform(), "Frame"))
      NativeAdCard::Build(frame->gameObject(), *ads);
  if (gm->SlimePainterPanel) gm->SlimePainterPanel->AddComponent<SlimePainterAds>()->GM = gm;
  // Presses that count toward an interstitial: leaving painting (either close control); choosing a
  // slime in the list counts through the list's own call.
  if (gm->SlimePainterPanel)
    for (const char* name : {"SlimePainterPanelClose", "DonePanelClose"})
      if (Button* b = Utilities::FindRootedComponent<Button>(gm->SlimePainterPanel.get(), name))
        ads->InterstitialButtons.emplace_back(b);
  // The offers' videos start their offers: the coin-gain offer, a spawn boost of coins or gems.
  ads->rewardHandlers[static_cast<size_t>(TypeOfRewardAd::DoubleGainOffer)] = [] {
    if (Offers::Instance) Offers::Instance->StartDoubleCoinsOffer();
  };
  ads->rewardHandlers[static_cast<size_t>(TypeOfRewardAd::CoinBoosterOffer)] = [] {
    if (Offers::Instance) Offers::Instance->StartCollectableBoostOffer(0);
  };
  ads->rewardHandlers[static_cast<size_t>(TypeOfRewardAd::GemBoosterOffer)] = [] {
    if (Offers::Instance) Offers::Instance->StartCollectableBoostOffer(1);
  };
  // The unlock lists start the creator's stages; a base or decoration unlocked by a video names its
  // target, then asks the advert controller for the video.
  UnlockLinks unlock = CreatorPanels::UnlockLinksOf(*gm, sound);
  Ref<SlimeCreator> c(creator);
  unlock.OnCreateProto = [c](const std::string& r) {
    if (c) c->OnCreateProto(r);
  };
  unlock.OnCreateChildren = [c](const std::string& r) {
    if (c) c->OnCreateChildren(r);
  };
  unlock.ShowRewardedVideo = [a = Ref<AdvertManager>(ads)](int purpose, const std::string& name,
                                                           std::function<void()> grant) {
    if (!a) return;
    const bool base = purpose == static_cast<int>(TypeOfRewardAd::CreateSlimeTypeUnlock);
    (base ? a->CreationSlimeToUnlock : a->DecorationToUnlock) = UnlockTarget{name, std::move(grant)};
    a->PrepareAndShowRewardedVideoType(purpose);
  };
  CreatorPanels::LinkUnlockLists(*gm, unlock);
}

void Register() { SceneManager::Register(kName, Build); }

}  // namespace gx::MainScene
