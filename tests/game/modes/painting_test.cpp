// Painting mode: the brushes kept in step, the shape and colour buttons, the bars hidden for a
// stroke, the reset that makes the slime paintable (and the slime change that strips it), and the
// finished picture with its share and gallery save.
#include "engine/core/Files.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Material.h"
#include "engine/paint/DecalBrush.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/PaintableSurface.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/modes/GetSlimePaintManager.h"
#include "game/modes/PainterTools.h"
#include "game/modes/SlimePaintGameManager.h"
#include "tests/game/modes/ModesFixture.h"

namespace gx::test {
namespace {

// Builds a small painting scene with two brushes, six shapes, six colour rings and two sliders,
// then works the controller through its public calls and through touch input. StartPainting comes
// first in the tests, and those that need a paintable slime then call ResetState and let 0.12 s
// pass, because the paint parts are added 0.1 s after the reset. Results are read from the
// brushes, the slime's components, the panels' active flags and the fixture's recorded messages.
class PaintingModeTest : public ModesFixture {
 protected:
  void StartPainting() {
    // One test calls this twice. Without the clear, brushes[0] would still be the first scene's
    // brush and the new controller would be handed old pointers.
    brushes.clear();
    StartWith([this](Scene& s) {
      general = s.CreateGameObject("General");
      bars = s.CreateGameObject("ToolBars");
      done = s.CreateGameObject("DonePanel");
      // Starts hidden, so finding it active later shows that the finished picture opened it.
      done->SetActive(false);
      tools = s.CreateGameObject("PainterSystem");
      tools->AddComponent<PainterToolSet>();
      for (int i = 0; i < 2; ++i) {
        GameObject* t = s.CreateGameObject("Tool" + std::to_string(i), tools->transform());
        brushes.push_back(t->AddComponent<DecalBrush>());
      }
      // Only the first brush gets these values. The controller takes its initial opacity and the
      // slider position from it, so 0.8 turning up elsewhere is known to come from here.
      brushes[0]->opacity = 0.8f;
      brushes[0]->radius = 0.3f;
      GameObject* mgr = s.CreateGameObject("Painter");
      pm = mgr->AddComponent<SlimePaintGameManager>();
      pm->GM = Links();
      pm->GeneralGameUIElements = {general};
      pm->PainterUIElements = {bars};
      pm->PainterSystem = tools;
      pm->DonePanel = done;
      for (auto* b : brushes) pm->Brushes.push_back(b);
      // Texture, button and ring i belong together by index. Each texture is a separate object, so
      // comparing pointers is enough to tell the shapes apart. The icon is the button's first
      // child, where the tint check looks for it.
      for (int i = 0; i < 6; ++i) {
        pm->BrushTextures.push_back(std::make_shared<Texture2D>(4, 4));
        GameObject* b = NewUIObject(s, "Brush" + std::to_string(i));
        b->AddComponent<Image>();
        GameObject* icon = NewUIObject(s, "Icon", b->transform());
        icon->AddComponent<Image>();
        pm->BrushRects.push_back(b->GetComponent<RectTransform>());
        GameObject* ring = NewUIObject(s, "Ring" + std::to_string(i));
        pm->AllColorButtonRings.push_back(ring->GetComponent<RectTransform>());
      }
      opacity = NewUIObject(s, "Opacity")->AddComponent<Slider>();
      radius = NewUIObject(s, "Radius")->AddComponent<Slider>();
      pm->SliderOpacity = opacity;
      pm->SliderRadius = radius;
    });
  }
  static GameObject* NewUIObject(Scene& s, const std::string& name, Transform* parent = nullptr) {
    return s.CreateGameObject(name, parent, std::make_unique<RectTransform>());
  }
  bool HasPaintSetUp() const {
    GameObject* go = slime->gameObject();
    return go->GetComponent<PaintableTexture>() && go->GetComponent<MaterialCloner>() &&
           go->GetComponent<PaintableSurface>() && go->GetComponent<MeshCollider>();
  }
  // Not the opposite of HasPaintSetUp: a slime with one to three of the four parts fails that
  // check yet passes this one, so a half-finished strip is caught.
  bool HasAnyPaintPart() const {
    GameObject* go = slime->gameObject();
    return go->GetComponent<PaintableTexture>() || go->GetComponent<MaterialCloner>() ||
           go->GetComponent<PaintableSurface>() || go->GetComponent<MeshCollider>();
  }

  SlimePaintGameManager* pm = nullptr;
  GameObject *general = nullptr, *bars = nullptr, *done = nullptr, *tools = nullptr;
  std::vector<DecalBrush*> brushes;
  Slider *opacity = nullptr, *radius = nullptr;
};

TEST_F(PaintingModeTest, SlidersShapesAndRingsSetEveryBrush) {
  StartPainting();
  EXPECT_EQ(pm->SavePath, DataFolders::Writable() + "/MyPaintedSlime.png");
  EXPECT_FLOAT_EQ(pm->OPACITY_INITIAL_VAL, 0.8f);
  EXPECT_FLOAT_EQ(opacity->value(), 0.8f) << "the sliders show the first brush";
  opacity->SetValue(0.4f);
  radius->SetValue(0.7f);
  for (auto* b : brushes) {
    EXPECT_FLOAT_EQ(b->opacity, 0.4f);
    EXPECT_FLOAT_EQ(b->radius, 0.7f);
  }
  // Covers both ends of the list and jumps between them, so each pass also shows that the button
  // enlarged before has shrunk back to 140.
  for (int n : {3, 0, 5}) {
    pm->SetBrushShape(n);
    int large = 0;
    for (size_t i = 0; i < pm->BrushRects.size(); ++i) {
      RectTransform* r = pm->BrushRects[i].get();
      const bool selected = static_cast<int>(i) == n;
      large += r->sizeDelta.x == 160;
      EXPECT_EQ(r->sizeDelta, selected ? Vector2(160, 160) : Vector2(140, 140));
      const Color tint = selected ? pm->BrushSelectedColor : pm->BrushNotSelectedColor;
      EXPECT_EQ(r->gameObject()->GetComponent<Image>()->color, tint);
      EXPECT_EQ(r->GetChild(0)->gameObject()->GetComponent<Image>()->color, tint);
    }
    // The loop above would pass without checking anything if the list were empty. A count of
    // exactly one rules that out.
    EXPECT_EQ(large, 1);
    for (auto* b : brushes) EXPECT_EQ(b->decalTexture, pm->BrushTextures[static_cast<size_t>(n)]);
  }
  pm->EnlargeSelectedColorButtonRing(pm->AllColorButtonRings[2].get());
  for (size_t i = 0; i < pm->AllColorButtonRings.size(); ++i)
    EXPECT_EQ(pm->AllColorButtonRings[i]->sizeDelta.x, i == 2 ? 250 : 180);
  // Both brushes are at 0.4 from the slider above. Moving it to 0.1 must not reach them while the
  // controller is inactive.
  pm->gameObject()->SetActive(false);
  opacity->SetValue(0.1f);
  EXPECT_FLOAT_EQ(brushes[0]->opacity, 0.4f) << "an inactive controller leaves the brushes alone";
}

TEST_F(PaintingModeTest, ResetMakesTheSlimePaintableAndASlimeChangeStripsIt) {
  StartPainting();
  pm->ResetState();
  // Just past the 0.1 s delay; checked right after the call, the paint parts would not be there
  // yet.
  host.RunSeconds(0.12f);
  EXPECT_EQ(slime->slimeName, "PRIVATE_painting_slime");
  EXPECT_TRUE(HasPaintSetUp());
  EXPECT_EQ(slime->gameObject()->GetComponent<PaintableSurface>()->activation,
            PaintableSurface::Activation::OnFirstUse);
  EXPECT_TRUE(tools->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_FALSE(tools->transform()->GetChild(1)->gameObject()->activeSelf());
  EXPECT_FALSE(general->activeSelf());
  EXPECT_TRUE(bars->activeSelf());
  EXPECT_EQ(pm->AllColorButtonRings[0]->sizeDelta.x, 250);

  // The painting slime again: stripped first, made paintable again 0.1 s later.
  pm->ResetState();
  // One frame is enough for the strip to take effect but too short for the delayed set-up, so the
  // slime is seen bare in between.
  host.Frame();
  EXPECT_FALSE(HasAnyPaintPart());
  host.RunSeconds(0.12f);
  EXPECT_TRUE(HasPaintSetUp());
  // HasPaintSetUp would also accept two sets of parts. The count shows that the second reset
  // replaced the first set and did not add to it.
  EXPECT_EQ(slime->gameObject()->GetComponents<PaintableTexture>().size(), 1u);

  slime->ChangeSlime("DefaultGoo");
  host.Frame();
  EXPECT_FALSE(HasAnyPaintPart());
}

TEST_F(PaintingModeTest, TheLowGraphicsLevelDimsShineAndLight) {
  for (GraphicsLevel level : {GraphicsLevel::High, GraphicsLevel::Low}) {
    // Set before the scene is built and the reset runs. The level is static, so it carries over
    // into the new scene.
    SlimePhysics::Graphics_Level = level;
    StartPainting();
    // Known starting values let one check serve both levels: High must leave 0.9 and 1 as they
    // are, Low must bring them to 0 and 0.5.
    slime->renderer()->sharedMaterials[0]->SetFloat("_Shininess", 0.9f);
    directionalLight->intensity = 1;
    pm->ResetState();
    host.RunSeconds(0.12f);
    const bool low = level == GraphicsLevel::Low;
    EXPECT_FLOAT_EQ(slime->renderer()->sharedMaterials[0]->GetFloat("_Shininess"), low ? 0 : 0.9f);
    EXPECT_FLOAT_EQ(directionalLight->intensity, low ? 0.5f : 1.0f);
  }
}

TEST_F(PaintingModeTest, AStrokeHidesTheBarsForItsDuration) {
  Physics::Install();
  StartPainting();
  pm->ResetState();
  host.RunSeconds(0.12f);
  // Tool 0 is the one the reset leaves active, so the stroke components go on it.
  GameObject* tool = tools->transform()->GetChild(0)->gameObject();
  tool->AddComponent<GetSlimePaintManager>()->SlimePaintManager = pm;
  tool->AddComponent<SlimeDragPainter>();
  host.Frame();
  // Casting before the division keeps the half of an odd size: a width of 271 gives 135.5, not
  // 135.
  const Vector2 centre = {static_cast<float>(Screen::width()) / 2.0f, static_cast<float>(Screen::height()) / 2.0f};
  // Events are only queued here and take effect in the next frame. The three events share finger
  // 1, which makes them one stroke.
  Input::PushEvent({.type = InputEvent::Type::FingerDown, .finger = 1, .x = centre.x, .y = centre.y});
  host.Frame();
  EXPECT_FALSE(bars->activeSelf());
  Input::PushEvent({.type = InputEvent::Type::FingerMove, .finger = 1, .x = centre.x + 40, .y = centre.y});
  // Several frames pass with the finger down, so the bars must stay hidden for the whole stroke
  // and not just in the frame it began.
  host.RunFrames(3);
  EXPECT_FALSE(bars->activeSelf());
  Input::PushEvent({.type = InputEvent::Type::FingerUp, .finger = 1, .x = centre.x + 40, .y = centre.y});
  host.Frame();
  EXPECT_TRUE(bars->activeSelf());
}

TEST_F(PaintingModeTest, DoneTakesThePictureThenSharesOrSavesIt) {
  StartPainting();
  pm->ResetState();
  host.RunSeconds(0.12f);
  // Opacity and shape are moved off their initial values so that the checks after the picture can
  // tell a real restore from values that never changed.
  opacity->SetValue(0.2f);
  pm->SetBrushShape(4);
  pm->DonePainting();
  EXPECT_EQ(bannerHidden, 1);
  // Checked before any frame runs: the banner and tools must be gone before the picture is taken.
  EXPECT_FALSE(tools->activeSelf());
  host.RunFrames(2);
  ASSERT_NE(pm->screenShot, nullptr);
  EXPECT_EQ(pm->screenShot->width(), Display::nativeWidth()) << "the window's size, not the lower render size";
  EXPECT_EQ(pm->screenShot->height(), Display::nativeHeight());
  EXPECT_EQ(pm->screenShot->format(), TextureFormat::RGB24);
  EXPECT_TRUE(done->activeSelf());
  EXPECT_TRUE(general->activeSelf());
  // The second brush never had 0.8 set directly, so this shows that the restore reaches every
  // brush and not only the first.
  EXPECT_FLOAT_EQ(brushes[1]->opacity, pm->OPACITY_INITIAL_VAL);
  EXPECT_EQ(brushes[1]->decalTexture, pm->BrushTextures[0]);

  // The answer must be queued before the save that uses it.
  Gallery::QueueTestAnswer(true);
  pm->SaveToGallery();
  host.RunFrames(3);
  EXPECT_TRUE(Files::Exists(pm->SavePath));
  // Has to stop the test on failure, because back() on an empty vector is undefined.
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "Picture saved to gallery");

  Gallery::QueueTestAnswer(false);
  pm->SaveToGallery();
  host.RunFrames(3);
  // The success text was the last message before this save, so the check also fails if a refused
  // save says nothing at all.
  EXPECT_NE(messages.back(), "Picture saved to gallery");

  ShareSheet::QueueTestAnswer(ShareResult::Failed);
  pm->ShareImage();
  host.RunFrames(3);
  ASSERT_TRUE(ShareSheet::lastRequest());
  EXPECT_EQ(ShareSheet::lastRequest()->filePath, pm->SavePath);
  EXPECT_EQ(ShareSheet::lastRequest()->title, "Gloopix time");
  EXPECT_EQ(ShareSheet::lastRequest()->text, "Just created this painted slime!");
  EXPECT_EQ(messages.back(), "The picture could not be shared");
  EXPECT_TRUE(Files::Exists(pm->SavePath)) << "the picture file stays";
}

}  // namespace
}  // namespace gx::test
