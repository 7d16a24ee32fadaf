/*
 * Builds the start-up screen in code and wires it to one Intro component. Build makes that
 * component first, because the meter and box builders store their objects in its fields and point
 * their buttons at its methods. Control then runs through those handlers: the play button, the two
 * consent answers, the partner link and the permission box's OK. Three canvases set the drawing
 * order: the splash at the bottom, the boxes at 1 and the white fade at 2. The permission box must
 * exist before the step that follows consent is set up, since that step keeps a reference to it.
 */
#include "game/scenes/IntroScene.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/UIBlurEffect.h"
#include "game/startup/Intro.h"
#include "game/startup/Permisstion.h"
#include "game/startup/SplashSlime.h"
#include "game/ui/Kit.h"
#include "game/ui/SafeArea.h"

namespace gx::IntroScene {

namespace {

// Shared by the sky picture and the camera's background, so a spot the picture leaves bare shows
// the same colour.
constexpr Color kSky{0.80f, 0.66f, 1.0f, 1};

void BuildBackdrop(GameObject* canvas) {
  const ui::Theme& t = ui::theme();
  // Hangs on the canvas and not under the SafeArea node, so that node's bounds do not confine the
  // sky.
  GameObject* bg = ui::FillNode(canvas, "Backdrop", {-400, -400, -400, -400});
  ui::Picture(bg, "Sky", {.rect = {.size = {1880, 2720}}, .color = kSky});
  // Soft bubbles drifting behind the logo.
  const struct {
    // x and y place the bubble, a is its opacity. r is used as the picture's whole side, so 260
    // gives a disc 260 across, not 520.
    float x, y, r, a;
  } bubbles[] = {{-380, 700, 260, 0.18f}, {400, 520, 180, 0.16f}, {-300, -420, 200, 0.14f},
                 {360, -640, 300, 0.15f}, {80, 900, 120, 0.2f},   {-460, 80, 140, 0.12f}};
  int i = 0;
  for (const auto& b : bubbles)
    ui::Picture(bg, "Bubble" + std::to_string(i++),
                {.rect = {.pos = {b.x, b.y}, .size = {b.r, b.r}}, .sprite = "Disc", .color = {1, 1, 1, b.a}});
  (void)t;
}

void BuildSplash(GameObject* root) {
  const ui::Theme& t = ui::theme();
  ui::Label(root, "Logo",
            {.rect = {.anchor = {0.5f, 1}, .pos = {0, -360}, .size = {1000, 260}},
             .text = "Gloopix",
             .size = 190,
             .color = {1, 1, 1, 1}});
  ui::Label(root, "Tagline",
            {.rect = {.anchor = {0.5f, 1}, .pos = {0, -520}, .size = {1000, 90}},
             .text = "Squish. Stretch. Relax.",
             .size = t.bodySize + 4,
             .color = t.ink});
  // Holds the shadow and the slime as siblings: the shadow stays put when the slime's own node
  // moves or changes scale.
  GameObject* stage = ui::Node(root, "SlimeStage", {.pos = {0, 20}, .size = {700, 600}});
  ui::Picture(stage, "Shadow",
              {.rect = {.pos = {0, -230}, .size = {620, 120}},
               .sprite = "Disc",
               .color = {0.35f, 0.15f, 0.55f, 0.25f},
               .preserveAspect = false});
  // The pivot is at the bottom middle, so pos sets the slime's base: -240, close to the shadow's
  // -230. A change of scale grows or squashes it upward from there, and the face parts follow as
  // children.
  GameObject* blob = ui::Node(stage, "SplashSlime", {.pos = {0, -240}, .size = {600, 460}, .pivot = {0.5f, 0}});
  blob->AddComponent<SplashSlime>();
  // The parts are drawn in the order they are made, so the body has to come first or it would
  // cover the belly, gloss and face. Turning preserveAspect off lets the round sprite stretch into
  // an oval.
  ui::Picture(
      blob, "Body",
      {.rect = {.pos = {0, 0}, .size = {600, 460}}, .sprite = "Disc", .color = t.pink, .preserveAspect = false});
  ui::Picture(blob, "Belly",
              {.rect = {.pos = {0, -40}, .size = {470, 300}},
               .sprite = "Disc",
               .color = {1, 0.62f, 0.8f, 1},
               .preserveAspect = false});
  ui::Picture(blob, "Gloss",
              {.rect = {.pos = {-150, 120}, .size = {170, 100}},
               .sprite = "Disc",
               .color = {1, 1, 1, 0.75f},
               .preserveAspect = false});
  ui::Picture(blob, "GlossDot",
              {.rect = {.pos = {-60, 160}, .size = {50, 40}},
               .sprite = "Disc",
               .color = {1, 1, 1, 0.7f},
               .preserveAspect = false});
  for (float x : {-90.0f, 90.0f}) {
    ui::Picture(
        blob, x < 0 ? "EyeL" : "EyeR",
        {.rect = {.pos = {x, 20}, .size = {62, 78}}, .sprite = "Disc", .color = t.ink, .preserveAspect = false});
    // The spark is shifted 12 to the left in both eyes, not mirrored: the eyes at -90 and 90 get
    // theirs at -102 and 78, as if lit from one side.
    ui::Picture(blob, x < 0 ? "SparkL" : "SparkR",
                {.rect = {.pos = {x - 12, 38}, .size = {22, 22}}, .sprite = "Disc", .color = {1, 1, 1, 1}});
  }
  ui::Picture(blob, "Smile",
              {.rect = {.pos = {0, -50}, .size = {90, 40}},
               .sprite = "Disc",
               .color = {0.55f, 0.16f, 0.4f, 1},
               .preserveAspect = false});
}

void BuildMeter(GameObject* root, Intro& intro) {
  const ui::Theme& t = ui::theme();
  GameObject* meter = ui::Node(root, "LoadingMeter", {.anchor = {0.5f, 0}, .pos = {0, 300}, .size = {760, 160}});
  ui::Picture(meter, "Track",
              {.rect = {.pos = {0, 20}, .size = {760, 64}},
               .sprite = "RoundedWhite",
               .color = {1, 1, 1, 0.7f},
               .sliced = true});
  // Smaller than the track, 740 by 46 inside 760 by 64, which leaves a border of 10 at the ends
  // and 9 above and below.
  gx::Image* fill = ui::Picture(meter, "Filler",
                                {.rect = {.pos = {0, 20}, .size = {740, 46}},
                                 .sprite = "RoundedWhite",
                                 .color = t.pink,
                                 .preserveAspect = false});
  // A filled image shows only the share given by its fillAmount, here from the left edge: 0.25
  // would show the first 185 of the 740 units.
  fill->type = Image::Type::Filled;
  fill->fillMethod = Image::FillMethod::Horizontal;
  fill->fillOrigin = Image::OriginLeft;
  ui::Label(meter, "LoadingLabel",
            {.rect = {.pos = {0, -50}, .size = {700, 70}}, .text = "Loading...", .size = t.smallSize, .color = t.ink});
  // The whole meter is handed over, so switching this one object off hides the track, the filler
  // and the label together.
  intro.LoadingMeterObj = meter;
  intro.Filler = fill;

  gx::Button* play = ui::Button(root, "PlayButton",
                                {.rect = {.anchor = {0.5f, 0}, .pos = {0, 330}, .size = {560, 180}},
                                 .text = "PLAY",
                                 .tone = ui::Tone::Green,
                                 .textSize = 84});
  play->onClick.AddPersistentListener(&intro, [](Intro& i) { i.OnPlayButtonClick(); });
  // Starts hidden because it takes the meter's place: both hang from the bottom edge, at 330 and
  // 300, and would overlap if shown together.
  play->gameObject()->SetActive(false);
  intro.PlayButtonObj = play->gameObject();
}

void BuildConsentBox(GameObject* root, Intro& intro) {
  const ui::Theme& t = ui::theme();
  // Active from the start and without a close button, so the box offers no way past it but an
  // answer.
  ui::PanelShell p = ui::Panel(root, "GDPRBox",
                               {.rect = {.size = {920, 1260}},
                                .title = "Your privacy",
                                .uiBox = false,
                                .closeButton = false,
                                .startsActive = true});
  ui::Label(p.frame, "GDPRText",
            {.rect = {.anchor = {0.5f, 1}, .pos = {0, -430}, .size = {800, 440}},
             .text = "Gloopix is free thanks to adverts.\n\nMay our advertising partners show you adverts that suit "
                     "your interests?\n\nYou can change your mind at every start of the game.",
             .color = t.ink});
  gx::Button* yes = ui::Button(p.frame, "GDPRYes",
                               {.rect = {.anchor = {0.5f, 0}, .pos = {0, 500}, .size = {700, 150}},
                                .text = "Yes, personalise",
                                .tone = ui::Tone::Green});
  // Both answers go through the same method and differ only in the flag: true for personalised
  // adverts, false for general ones.
  yes->onClick.AddPersistentListener(&intro, [](Intro& i) { i.CloseGDPRBox(true); });
  gx::Button* no = ui::Button(p.frame, "GDPRNo",
                              {.rect = {.anchor = {0.5f, 0}, .pos = {0, 320}, .size = {700, 150}},
                               .text = "No, general adverts",
                               .tone = ui::Tone::Pink});
  no->onClick.AddPersistentListener(&intro, [](Intro& i) { i.CloseGDPRBox(false); });
  gx::Button* link = ui::Button(p.frame, "GDPRInfoLink",
                                {.rect = {.anchor = {0.5f, 0}, .pos = {0, 150}, .size = {700, 126}},
                                 .text = "Our advertising partners",
                                 .tone = ui::Tone::Plain,
                                 .textSize = t.smallSize});
  // Not an answer: this handler passes no consent flag, and the choice is still left to the two
  // buttons above.
  link->onClick.AddPersistentListener(&intro, [](Intro& i) { i.FollowGDPRInfoLink(); });
  intro.GDPRBox = p.root;
  intro.GDPRBoxAnimator = p.animator;
}

void BuildPermissionBox(GameObject* root, Intro& intro) {
  const ui::Theme& t = ui::theme();
  // Unlike the consent box it does not ask to start active; Build's afterConsentBox callback
  // switches it on.
  ui::PanelShell p = ui::Panel(root, "PermissionBox",
                               {.rect = {.size = {920, 900}}, .title = "Camera", .uiBox = false, .closeButton = false});
  ui::Picture(p.frame, "CameraIcon",
              {.rect = {.anchor = {0.5f, 1}, .pos = {0, -300}, .size = {200, 200}}, .sprite = "TabCamera"});
  ui::Label(p.frame, "PermissionText",
            {.rect = {.anchor = {0.5f, 1}, .pos = {0, -540}, .size = {800, 260}},
             .text = "Camera mode puts your photos on a slime.\nGloopix asks for the camera once.",
             .color = t.ink});
  gx::Button* ok = ui::Button(
      p.frame, "PermissionOk",
      {.rect = {.anchor = {0.5f, 0}, .pos = {0, 130}, .size = {600, 150}}, .text = "OK", .tone = ui::Tone::Green});
  // The box's single button, so true is the one value this scene passes.
  ok->onClick.AddPersistentListener(&intro, [](Intro& i) { i.ClosePermissionBox(true); });
  intro.PermissionBox = p.root;
  intro.PermissionBoxAnimator = p.animator;
}

}  // namespace

void Build(Scene& scene) {
  GameObject* controller = scene.CreateGameObject("Intro");
  auto* intro = controller->AddComponent<Intro>();
  controller->AddComponent<Permisstion>();

  GameObject* cam = scene.CreateGameObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->localPosition = {0, 0, -10};
  auto* c = cam->AddComponent<Camera>();
  c->orthographic = true;
  c->backgroundColor = kSky;

  GameObject* canvasObject = NewUIObject(scene, "IntroCanvas");
  canvasObject->AddComponent<Canvas>();
  BuildBackdrop(canvasObject);
  // Made after the backdrop, so the splash, meter and boxes inside it draw over the sky.
  GameObject* root = ui::FillNode(canvasObject, "SafeArea");
  root->AddComponent<ui::SafeArea>();
  BuildSplash(root);
  BuildMeter(root, *intro);
  // The boxes draw on their own canvas, which takes the blur under itself: the splash behind them
  // is interface, not scene, and is blurred with it.
  GameObject* boxes = ui::FillNode(root, "Boxes");
  auto* boxCanvas = boxes->AddComponent<Canvas>();
  // A nested canvas takes its parent's order unless this is set; without it the sortingOrder below
  // would have no effect.
  boxCanvas->overrideSorting = true;
  boxCanvas->sortingOrder = 1;
  boxCanvas->blurBehind = true;
  // Made before the consent box, which therefore lies on top should both be active.
  BuildPermissionBox(boxes, *intro);
  BuildConsentBox(boxes, *intro);
  // Copied here, after BuildPermissionBox has filled the field. Taken any earlier it would be
  // null, and the callback below would return without opening the box.
  Ref<GameObject> permission = intro->PermissionBox;
  Ref<Intro> self(intro);
  intro->afterConsentBox = [permission, self] {
    // The callback may run after the scene's objects are gone; the references then test false and
    // neither the box nor the blur is touched.
    if (!permission || !self) return;
    permission->SetActive(true);
    // Needed again because the consent answer has just faded the blur out.
    self->SetUIBlur(true);
  };

  // Placed on the main canvas, outside the safe area, so the fade can cover the screen's edges
  // too.
  GameObject* white = ui::FillNode(canvasObject, "FadeWhite", {-400, -400, -400, -400});
  auto* whiteCanvas = white->AddComponent<Canvas>();
  whiteCanvas->overrideSorting = true;
  whiteCanvas->sortingOrder = 2;  // over the boxes too
  // Touchable, so while the fade is on it takes the presses that would otherwise reach the buttons
  // beneath.
  ui::Picture(white, "White", {.rect = {.size = {1880, 2720}}, .color = {1, 1, 1, 1}, .touchable = true});
  // The picture is opaque white and would hide the splash from the first frame if left on.
  white->SetActive(false);
  intro->FadeWhite = white;

  GameObject* blur = scene.CreateGameObject("BlurComponentCamera");
  auto* effect = blur->AddComponent<UIBlurEffect>();
  // The consent box opens over the blurred splash; its answer fades the blur out.
  effect->interpolation = 1;
  intro->BlurComponentCamera = effect;
}

// Only stores Build under the scene's name; no object is created until the scene manager calls it.
void Register() { SceneManager::Register(kName, Build); }

}  // namespace gx::IntroScene
