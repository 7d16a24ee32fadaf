// The slime in the bowl shows the colour its record gives it: catalogue slimes at rest, seen through
// the main camera in the middle of the bowl on the real renderer, at both graphics levels, a photo
// or paint laid onto the slime, and a creation base poured in as its tile shows it. The gloss
// stays: a highlight, not a white disc.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture.h"
#include "engine/paint/PaintPass.h"
#include "engine/paint/PaintableTexture.h"
#include "game/create/SlimeCreator.h"
#include "game/modes/DeviceCamera.h"
#include "game/scenes/MainScene.h"
#include "game/shell/GameManager.h"
#include "game/sim/SlimePhysics.h"
#include "game/sim/SlimeSheet.h"
#include "tests/game/scenes/icons/MainSceneGfxFixture.h"

namespace gx::test {
namespace {

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }
// Hue in degrees.
float Hue(Color c) {
  const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
  if (d <= 0) return 0;
  float h = mx == c.r ? std::fmod((c.g - c.b) / d, 6.0f) : mx == c.g ? (c.b - c.r) / d + 2 : (c.r - c.g) / d + 4;
  return h < 0 ? h * 60 + 360 : h * 60;
}
float HueGap(float a, float b) {
  const float d = std::fabs(a - b);
  return std::min(d, 360 - d);
}

float Median(std::vector<float> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}
Color MedianColour(const std::vector<Color>& px) {
  std::vector<float> ch[3];
  for (Color p : px) ch[0].push_back(p.r), ch[1].push_back(p.g), ch[2].push_back(p.b);
  return {Median(ch[0]), Median(ch[1]), Median(ch[2]), 1};
}

struct Seen {
  float luminanceRatio;  // median luminance of the middle of the bowl ÷ the wanted colour's
  float hueError;        // degrees between the median colour's hue and the wanted one
  float brightest;       // luma of the brightest pixel on the slime
  float whiteShare;      // share of the slime's pixels that are all but white
};

constexpr int kW = 270, kH = 480;  // a phone's shape

class SlimeColour : public MainSceneGfxFixture {
 protected:
  void SetUp() override {
    MainSceneGfxFixture::SetUp();
    Settle();
  }
  // Play mode with nothing touching the slime: no list over it, no tutorial finger pressing it.
  void Settle() {
    slime = SlimePhysics::Instance;
    ASSERT_TRUE(slime && GameManager::Instance);
    GameManager::Instance->CloseSlimeSelectorPanel_NoAnim();
    if (slime->links.HelperItems) slime->links.HelperItems->SetActive(false);
  }
  void ShowAtRest(const std::string& name) {
    ASSERT_TRUE(slime->ChangeSlime(name));
    RestSheet();
  }
  void RestSheet() {
    for (VectorData& v : slime->sheet->VectorDataSet) v.velocity = Vector3::zero();
    slime->sheet->BubbleFrequency = 0;
    host.RunSeconds(2.0f);
  }
  Color RecordColour() const { return slime->renderer()->sharedMaterials[0]->GetColor("_Color"); }

  // The main camera's picture: the middle third of the bowl against `want`, the whole slime for
  // the highlight.
  Seen Look(Color want) {
    Camera* cam = Camera::main();
    EXPECT_TRUE(cam);
    if (!cam) return {};
    auto pic = Shoot(*cam, kW, kH);
    Vector3 c = cam->WorldToViewportPoint({0, 0, 0});
    const float bowl = (cam->WorldToViewportPoint({4.6f, 0, 0}).x - c.x) * kW;  // the bowl's inner edge
    c = {c.x * kW, c.y * kH, 0};
    std::vector<Color> middle;
    std::vector<float> lum;
    Seen s{};
    int onSlime = 0, white = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const float dx = static_cast<float>(x) - c.x, dy = static_cast<float>(y) - c.y;
        const float r = std::sqrt(dx * dx + dy * dy);
        if (r > 0.85f * bowl) continue;
        const Color p = pic->GetPixel(x, y);
        ++onSlime;
        if (std::min({p.r, p.g, p.b}) > 0.97f) ++white;
        s.brightest = std::max(s.brightest, Luma(p));
        if (r < bowl / 3) {
          middle.push_back(p);
          lum.push_back(Luminance(p));
        }
      }
    if (middle.empty()) return s;
    s.luminanceRatio = Median(lum) / Luminance(want);
    s.hueError = HueGap(Hue(MedianColour(middle)), Hue(want));
    s.whiteShare = static_cast<float>(white) / static_cast<float>(std::max(onSlime, 1));
    return s;
  }

  static void ExpectTrue(const Seen& s, const std::string& what, bool coloured = true) {
    EXPECT_GE(s.luminanceRatio, 0.55f) << what;
    EXPECT_LE(s.luminanceRatio, 1.4f) << what;  // and not washed out
    if (coloured) { EXPECT_LE(s.hueError, 12.0f) << what; }
    EXPECT_GT(s.brightest, 0.9f) << what << ": the gloss is gone";
    // A white slime is white all over; on a coloured one the white is the highlight.
    if (coloured) { EXPECT_LT(s.whiteShare, 0.12f) << what << ": the highlight is blown out"; }
  }
};

// Opaque slimes of four colours and a see-through one, at both graphics levels.
TEST_F(SlimeColour, CatalogueSlimesShowTheirRecordColourAtBothLevels) {
  const struct {
    const char* name;
    bool coloured;  // white and clear slimes have no hue worth comparing
  } slimes[] = {{"BubblegumPink", true}, {"MintJelly", true},   {"LemonDrop", true},
                {"OceanBlue", true},     {"CloudWhite", false}, {"CrystalClear", false}};
  for (GraphicsLevel level : {GraphicsLevel::High, GraphicsLevel::Low}) {
    if (level != SlimePhysics::Graphics_Level) {
      slime->SwitchGraphicsQuality(level == GraphicsLevel::High ? 1 : 0);
      for (int i = 0; i < 5; ++i) host.Frame();
      Settle();
    }
    const std::string at = level == GraphicsLevel::High ? " (High)" : " (Low)";
    for (const auto& s : slimes) {
      ShowAtRest(s.name);
      const Seen seen = Look(RecordColour());
      ExpectTrue(seen, s.name + at, s.coloured);
      std::printf("%s%s: luminance %.2f, hue off by %.1f°, brightest %.2f, white %.3f\n", s.name, at.c_str(),
                  seen.luminanceRatio, seen.hueError, seen.brightest, seen.whiteShare);
    }
  }
  SlimePhysics::Graphics_Level = GraphicsLevel::High;
}

std::shared_ptr<Texture2D> Solid(Color c) {
  auto t = std::make_shared<Texture2D>(8, 8, TextureFormat::RGBA32, false);
  t->SetPixels(std::vector<Color>(64, c));
  t->Apply();
  return t;
}

// A photo of one colour on the camera slime, the way camera mode lays it on.
TEST_F(SlimeColour, APhotoKeepsItsColours) {
  Camera* main = Camera::main();
  ASSERT_TRUE(main);
  auto* device = main->gameObject()->GetComponent<DeviceCamera>();
  ASSERT_TRUE(device);
  for (Color photo : {Color(1.0f, 0.85f, 0.2f, 1), Color(0.3f, 0.6f, 1.0f, 1)}) {
    device->StopRoutine(device->ResetToCameraSlimeCR);
    device->ResetToCameraSlimeCR = device->StartRoutine(device->ResetWithDelay(Solid(photo)));
    host.RunSeconds(0.5f);
    Settle();
    ASSERT_EQ(slime->slimeName, "PRIVATE_camera_slime");
    RestSheet();
    ExpectTrue(Look(photo), "photo");
  }
}

// Yellow paint over the whole painting slime reads as yellow, not mustard.
TEST_F(SlimeColour, PaintKeepsItsColour) {
  GameManager::Instance->OpenSlimePainterPanel();
  host.RunSeconds(0.3f);
  slime = SlimePhysics::Instance;
  ASSERT_EQ(slime->slimeName, "PRIVATE_painting_slime");
  auto* texture = slime->gameObject()->GetComponent<PaintableTexture>();
  ASSERT_TRUE(texture && texture->Prepare());
  const Color yellow(1.0f, 0.87f, 0.15f, 1);
  auto paint = Solid(yellow);
  PaintPass::Fill(*texture->target(), paint.get());
  if (slime->links.HelperItems) slime->links.HelperItems->SetActive(false);
  // The painter's tools cover the screen's top and bottom, not the middle of the bowl.
  RestSheet();
  ExpectTrue(Look(yellow), "paint");
}

// What a creation base's tile shows of its slime: the median of the middle of the packaged picture.
Color TileColour(const std::string& base) {
  auto tile = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, false);
  const auto bytes = Files::ReadAll(PackagedAssetsDir() + "/UI/Bases/" + base + ".png");
  EXPECT_TRUE(bytes && tile->LoadImage(*bytes)) << base;
  if (!bytes) return {};
  const float cx = static_cast<float>(tile->width()) / 2.0f, cy = static_cast<float>(tile->height()) / 2.0f,
              r = static_cast<float>(tile->width()) * 0.47f / 3;
  std::vector<Color> middle;
  for (int y = 0; y < tile->height(); ++y)
    for (int x = 0; x < tile->width(); ++x)
      if (std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) < r)
        middle.push_back(tile->GetPixel(x, y));
  return MedianColour(middle);
}

// Tapping a base's tile pours in the slime the tile shows, in the colour its record has.
TEST_F(SlimeColour, CreationBasesPourInTheColourOfTheirTiles) {
  SlimeCreator* creator = SlimeCreator::Instance;
  ASSERT_TRUE(creator);
  creator->fingerOnSlime = [] { return true; };  // stirred until the stage ends
  creator->OnCreateStart();
  for (int i = 0; i < 600 && !creator->isCreatingSlimeModeActive; ++i) host.Frame();
  ASSERT_TRUE(creator->isCreatingSlimeModeActive);
  for (const char* base : {"Jelly", "Glossy", "Butter", "Foam", "Glow"}) {
    creator->OnCreateProto(std::string("]") + base);
    for (int i = 0; i < 1200 && !creator->stage.empty(); ++i) host.Frame();
    ASSERT_TRUE(creator->stage.empty()) << base << ": the pouring did not end";
    if (slime->links.HelperItems) slime->links.HelperItems->SetActive(false);
    RestSheet();
    const Color tile = TileColour(base);
    const Seen asTile = Look(tile);
    EXPECT_GE(asTile.luminanceRatio, 0.8f) << base;
    EXPECT_LE(asTile.luminanceRatio, 1.25f) << base;
    EXPECT_LE(asTile.hueError, 12.0f) << base;
    const Seen asRecord = Look(RecordColour());
    ExpectTrue(asRecord, base);
    std::printf(
        "%s: tile (%.2f %.2f %.2f), to the tile luminance %.2f hue %.1f°, to the record luminance %.2f hue %.1f°\n",
        base, tile.r, tile.g, tile.b, asTile.luminanceRatio, asTile.hueError, asRecord.luminanceRatio,
        asRecord.hueError);
  }
}

}  // namespace
}  // namespace gx::test
