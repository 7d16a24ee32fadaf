// The interface drawn by GL over the scene: colours, textures, glyphs and clip rectangles land on
// the pixels the batch says.
#include "engine/gfx/Display.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRender.h"
#include "engine/ui/gl/UIDrawPass.h"
#include "tests/engine/core/PackagedAssets.h"
#include "tests/engine/gfx/GfxFixture.h"

namespace gx::test {
namespace {

class UIDraw : public GfxFixture {
 protected:
  void SetUp() override {
    GfxFixture::SetUp();
    LoadScene([](Scene&) {});
    cam = MakeCamera(*SceneManager::ActiveScene());
    canvas = NewUIObject("Canvas");
    canvas->AddComponent<Canvas>()->referenceResolution = {kScreen, kScreen};  // canvas units are pixels
  }
  GameObject* Box(GameObject* parent, Rect r, Color c) {
    GameObject* go = NewUIObject("Box", parent->transform());
    RectTransform* rt = RectOf(go);
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = r.position();
    rt->sizeDelta = r.size();
    go->AddComponent<Image>()->color = c;
    return go;
  }
  // The scene, then the interface, then the screen read back.
  std::shared_ptr<Texture2D> Frame() {
    RenderTexture::SetActive(nullptr);
    cam->Render();
    UIBatch batch;
    BuildUIBatch(batch);
    UIDrawPass::Draw(batch);
    auto pic = std::make_shared<Texture2D>(kScreen, kScreen, TextureFormat::RGBA32, false);
    pic->ReadPixels(0, 0, kScreen, kScreen, 0, 0);
    return pic;
  }
  static void ExpectColor(const Texture2D& pic, int x, int y, Color want) {
    Color c = pic.GetPixel(x, y);
    EXPECT_NEAR(c.r, want.r, 0.02f) << x << "," << y;
    EXPECT_NEAR(c.g, want.g, 0.02f) << x << "," << y;
    EXPECT_NEAR(c.b, want.b, 0.02f) << x << "," << y;
  }
  Camera* cam = nullptr;
  GameObject* canvas = nullptr;
};

TEST_F(UIDraw, ColoursBlendInOrderAndClipsCut) {
  Box(canvas, {0, 0, 32, 64}, Color::red());
  GameObject* half = Box(canvas, {16, 0, 32, 32}, Color(0, 0, 1, 1));
  half->AddComponent<CanvasGroup>()->alpha = 0.5f;
  GameObject* view = Box(canvas, {40, 40, 16, 16}, Color(0, 0, 0, 0));
  view->AddComponent<RectMask2D>();
  Box(view, {-8, -8, 32, 32}, Color::green());  // larger than its clip
  auto pic = Frame();
  ExpectColor(*pic, 4, 50, Color::red());
  ExpectColor(*pic, 20, 10, Color(0.5f, 0, 0.5f));  // half-transparent blue over red
  ExpectColor(*pic, 40, 10, Color(0, 0, 0.5f));     // over the black scene
  ExpectColor(*pic, 60, 60, Color::black());
  ExpectColor(*pic, 45, 45, Color::green());
  ExpectColor(*pic, 37, 45, Color::black());  // outside the clip
  ExpectColor(*pic, 45, 58, Color::black());
}

TEST_F(UIDraw, SpritesSampleTheirTextureAndTextCoversPixels) {
  auto tex = std::make_shared<Texture2D>(2, 1, TextureFormat::RGBA32, false);
  tex->filterMode = FilterMode::Point;
  tex->SetPixel(0, 0, Color::red());
  tex->SetPixel(1, 0, Color::green());
  tex->Apply(false);
  Box(canvas, {0, 0, 32, 16}, Color::white())->GetComponent<Image>()->sprite = Sprite::Create(tex, 2, 1);
  DataFolders::SetPackaged(PackagedAssetsDir());
  Font::SetDefault(Font::Load("Fonts/Comfortaa-Regular.ttf"));
  GameObject* label = NewUIObject("Label", canvas->transform());
  RectOf(label)->Stretch(0, 24, 0, 0);
  Text* t = label->AddComponent<Text>();
  t->text = "III";
  t->fontSize = 30;
  t->color = Color::white();
  Box(canvas, {40, 0, 24, 16}, Color(0, 0, 1, 1));  // plain colour drawn with the text's atlas
  auto pic = Frame();
  ExpectColor(*pic, 50, 8, Color(0, 0, 1));
  ExpectColor(*pic, 4, 8, Color::red());
  ExpectColor(*pic, 28, 8, Color::green());
  int lit = 0;
  for (int y = 24; y < kScreen; ++y)
    for (int x = 0; x < kScreen; ++x) lit += Luma(pic->GetPixel(x, y)) > 0.5f;
  EXPECT_GT(lit, 30);  // three upright strokes of glyph coverage
  Font::SetDefault(nullptr);
}

TEST_F(UIDraw, AtHalfResolutionTheInterfaceIsDrawnAtTheWindowsOwn) {
  Display::SetResolution(kScreen / 2, kScreen / 2, true);
  // One canvas unit is half a screen pixel here and one window pixel: only the window shows it.
  Box(canvas, {20, 0, 1, 64}, Color::white());
  Display::BeginScene();
  RenderTexture::SetActive(nullptr);
  cam->Render();
  Display::Present();
  UIBatch batch;
  BuildUIBatch(batch);
  UIDrawPass::Draw(batch);
  EXPECT_EQ(Display::interfaceScale(), 2);
  auto window = std::make_shared<Texture2D>(kScreen, kScreen, TextureFormat::RGBA32, false);
  window->ReadPixels(0, 0, kScreen, kScreen, 0, 0);
  ExpectColor(*window, 20, 30, Color::white());
  ExpectColor(*window, 19, 30, Color::black());
  ExpectColor(*window, 21, 30, Color::black());
  // A screenshot is the window at its own size, the interface as sharp as on the window.
  auto shot = ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_EQ(shot->width(), kScreen);
  ASSERT_EQ(shot->height(), kScreen);
  ExpectColor(*shot, 20, 30, Color::white());
  ExpectColor(*shot, 19, 30, Color::black());
  Display::SetResolution(0, 0, false);
}

}  // namespace
}  // namespace gx::test
