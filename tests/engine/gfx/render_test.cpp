// Image tests through the real renderer: lighting, facing, texture placement, keywords, the
// see-through slime, layers, the blur, and the camera's point conversions against what is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/LayerMask.h"
#include "engine/gfx/ScreenCapture.h"
#include "tests/engine/gfx/GfxFixture.h"

namespace gx::test {
namespace {

// Draws small scenes through the renderer and judges them by the pixels that come back. A test
// builds its camera, sheets and lights inside LoadScene, takes the picture with Shoot and reads it
// through GetPixel, Luma or Brightest; the blur test runs a whole frame and captures the screen
// instead. Expectations are thresholds or comparisons between pictures, not stored images. Layer
// names, blur settings, the draw counter and the device are static state outside the scene, so a
// test that touches them has to mind what it leaves or finds there.
class Render : public GfxFixture {
 protected:
  // Makes a new material on each call, so a keyword or property set in one run cannot leak into
  // the next, and two calls never give two pieces the same material.
  std::shared_ptr<Material> Slime(Color c = Color::white()) {
    auto m = std::make_shared<Material>(Shader::Find("Gloopix/Slime"));
    m->SetColor(c);
    return m;
  }
  // Needs no light in the scene. Several tests pass null and count on the sheet then drawing
  // bright, with a luma above 0.9 in the template test.
  std::shared_ptr<Material> Unlit(std::shared_ptr<Texture2D> t) {
    auto m = std::make_shared<Material>(Shader::Find("Gloopix/Unlit"));
    m->SetMainTexture(std::move(t));
    return m;
  }
  // The range of 20 is far more than the distance of about 2 at which the tests put the light, so
  // the sheet at the origin stays well inside it.
  Light* AddPointLight(Scene& s, Vector3 at, float intensity = 1.5f) {
    GameObject* go = s.CreateGameObject("Light");
    go->transform()->localPosition = at;
    auto* l = go->AddComponent<Light>(LightType::Point);
    l->intensity = intensity;
    l->range = 20;
    return l;
  }
};

// Puts the light in each quarter in turn and expects the brightest pixel in the same quarter. With
// the viewer on the axis, a mirrored normal, light or view direction would move it across a centre
// line.
TEST_F(Render, HighlightSitsBetweenLightAndViewer) {
  struct Case {
    Vector3 light;
    bool right, top;
  } cases[] = {{{-0.6f, -0.6f, -1}, false, false},
               {{0.6f, -0.6f, -1}, true, false},
               {{-0.6f, 0.6f, -1}, false, true},
               {{0.6f, 0.6f, -1}, true, true}};
  // A larger y in the picture means higher up: the light at y = 0.6 must give hot.y above kScreen
  // / 2.
  for (const Case& c : cases) {
    Camera* cam = nullptr;
    LoadScene([&](Scene& s) {
      cam = MakeCamera(s);
      MakeSheet(s, Slime({0.5f, 0.2f, 0.4f}));
      AddPointLight(s, c.light);
    });
    Vector2 hot = Brightest(*Shoot(*cam));
    EXPECT_EQ(hot.x > kScreen / 2, c.right) << "light at " << c.light.x << "," << c.light.y;
    EXPECT_EQ(hot.y > kScreen / 2, c.top) << "light at " << c.light.x << "," << c.light.y;
  }
}

// The light stands on the camera's side in both runs, so a dark centre in the flipped run comes
// from culling and not from a missing light.
TEST_F(Render, FrontFacesAreDrawnBackFacesCulled) {
  for (bool flip : {false, true}) {
    Camera* cam = nullptr;
    LoadScene([&](Scene& s) {
      cam = MakeCamera(s);
      GameObject* sheet = MakeSheet(s, Slime());
      // Turned round, the sheet shows the camera its back.
      if (flip) sheet->transform()->localRotation = Quaternion::Euler(0, 180, 0);
      AddPointLight(s, {0, 0, -2});
    });
    float centre = Luma(Shoot(*cam)->GetPixel(kScreen / 2, kScreen / 2));
    if (flip)
      EXPECT_LT(centre, 0.02f);
    else
      EXPECT_GT(centre, 0.3f);
  }
}

// Checks that a texture coordinate becomes coordinate * scale + offset and then wraps. For offset
// 0.25 and scale 2, the sample at 1/8 reads 0.25 + 0.25 = 0.5, where the blue texel starts, and
// the one at 3/8 reads 0.75 + 0.25 = 1, which wraps to red: "brbr".
TEST_F(Render, MainTextureOffsetAndTiling) {
  // Left texel red, right texel blue, sampled as points and repeated.
  auto tex = std::make_shared<Texture2D>(2, 1, TextureFormat::RGBA32, false);
  // Point sampling keeps the two texels from mixing; a blend would leave the samples neither
  // clearly red nor clearly blue.
  tex->filterMode = FilterMode::Point;
  tex->SetPixel(0, 0, Color::red());
  tex->SetPixel(1, 0, Color::blue());
  struct Case {
    Vector2 offset, scale;
    const char* stripes;  // colour at 1/8, 3/8, 5/8, 7/8 of the width
  } cases[] = {
      {{0, 0}, {1, 1}, "rrbb"}, {{0.5f, 0}, {1, 1}, "bbrr"}, {{0, 0}, {2, 1}, "rbrb"}, {{0.25f, 0}, {2, 1}, "brbr"}};
  for (const Case& c : cases) {
    Camera* cam = nullptr;
    std::shared_ptr<Material> m = Unlit(tex);
    m->SetMainTextureOffset(c.offset);
    m->SetMainTextureScale(c.scale);
    LoadScene([&](Scene& s) {
      cam = MakeCamera(s);
      MakeSheet(s, m);
    });
    auto pic = Shoot(*cam);
    std::string got;
    for (int i = 0; i < 4; ++i) {
      // For i = 0 to 3 this gives 1/8, 3/8, 5/8 and 7/8 of the width, the middles of four equal
      // columns.
      Color p = pic->GetPixel(kScreen * (2 * i + 1) / 8, kScreen / 2);
      // A pixel that is both or neither becomes '?', which matches no expected string, so a wrong
      // colour fails the case too.
      got += p.r > 0.5f && p.b < 0.5f ? 'r' : (p.b > 0.5f && p.r < 0.5f ? 'b' : '?');
    }
    EXPECT_EQ(got, c.stripes) << "offset " << c.offset.x << " scale " << c.scale.x;
  }
}

// Trilinear filtering reads the smaller levels, and OpenGL ES samples a texture with an incomplete
// mip chain as black. The red centre therefore shows that the texture is usable even when Apply is
// told not to update the mips.
TEST_F(Render, MipMappedTextureDrawsWhateverTheUpload) {
  for (bool updateMips : {true, false}) {
    auto tex = std::make_shared<Texture2D>(8, 8, TextureFormat::RGBA32, true);
    tex->filterMode = FilterMode::Trilinear;
    std::vector<Color> red(64, Color::red());
    tex->SetPixels(red);
    tex->Apply(updateMips);
    Camera* cam = nullptr;
    LoadScene([&](Scene& s) {
      cam = MakeCamera(s);
      MakeSheet(s, Unlit(tex));
    });
    Color c = Shoot(*cam)->GetPixel(kScreen / 2, kScreen / 2);
    EXPECT_GT(c.r, 0.9f) << "updateMipmaps " << updateMips;
  }
}

// Draws each case twice with the same properties and only the keyword changed, so a difference in
// brightness comes from the feature the keyword turns on.
TEST_F(Render, KeywordsSwitchFeatures) {
  auto black = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, false);
  std::vector<Color> px(4, Color::black());
  black->SetPixels(px);
  auto rough = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, false);
  std::vector<Color> rp(4, Color{0, 0, 0, 0});  // metallic 0, smoothness 0
  rough->SetPixels(rp);
  struct Case {
    const char* keyword;
    std::function<void(Material&)> setup;
    // Gives the direction of the change: emission adds light, while the black detail map and the
    // rough gloss map take it away.
    bool brighterWithKeyword;
    bool atHighlight;  // compare the highlight's brightness, else the mean
  } cases[] = {
      {"_EMISSION",
       [](Material& m) {
         m.SetColor("_EmissionColor", {0, 0.8f, 0, 1});
       },
       true, false},
      {"_DETAIL_MULX2", [&](Material& m) { m.SetTexture("_DetailAlbedoMap", black); }, false, false},
      {"_METALLICGLOSSMAP",
       [&](Material& m) {
         m.SetTexture("_MetallicGlossMap", rough);
         m.SetFloat("_Glossiness", 1);  // a mirror-smooth base without the map
         m.SetFloat("_Shininess", 0);   // and a coat too rough to hide it
       },
       false, true},
  };
  for (const Case& c : cases) {
    // Index 0 is the run without the keyword and index 1 the run with it. Both start at zero
    // because the mean is summed straight into them.
    float value[2] = {};
    for (int on = 0; on < 2; ++on) {
      Camera* cam = nullptr;
      auto m = Slime({0.6f, 0.3f, 0.5f});
      // Runs in both passes, before the keyword is set, so the textures and colours are in place
      // even when the feature is off.
      c.setup(*m);
      if (on) m->EnableKeyword(c.keyword);
      LoadScene([&](Scene& s) {
        cam = MakeCamera(s);
        MakeSheet(s, m);
        AddPointLight(s, {0.3f, 0.3f, -1.5f});
      });
      auto pic = Shoot(*cam);
      if (c.atHighlight) {
        // The highlight is looked up anew in each picture, so its peak is compared even if it
        // moves or spreads between the two runs.
        Vector2 hot = Brightest(*pic);
        value[on] = Luma(pic->GetPixel(static_cast<int>(hot.x), static_cast<int>(hot.y)));
      } else {
        for (Color p : pic->GetPixels()) value[on] += Luma(p);
        value[on] /= static_cast<float>(pic->GetPixels().size());
      }
    }
    if (c.brighterWithKeyword)
      EXPECT_GT(value[1], value[0] + 0.05f) << c.keyword;
    else
      EXPECT_LT(value[1], value[0] - 0.05f) << c.keyword;
  }
}

// Each picture is compared with one opaque reference in three ways: how much the backdrop shows,
// how bright the body is over black, and whether the highlight survives.
TEST_F(Render, SeeThroughSlimeShowsWhatLiesBehindAndKeepsItsHighlight) {
  // Behind the slime a checker of black and white squares, drawn once as it is and once inverted:
  // where the two pictures differ, the slime lets the background through.
  auto checker = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, false);
  // Hard edges between the squares make the shifted checker the exact inverse of the first;
  // filtering would add greys that are alike in both.
  checker->filterMode = FilterMode::Point;
  std::vector<Color> squares{Color::white(), Color::black(), Color::black(), Color::white()};
  checker->SetPixels(squares);
  checker->Apply();
  auto shoot = [&](bool seeThrough, float alpha, bool inverted) {
    auto slime = Slime({0.3f, 0.5f, 0.8f, alpha});
    if (seeThrough) {
      // The keyword changes what the shader puts out and the queue changes when the slime is
      // drawn: to blend, it has to come after the backdrop.
      slime->EnableKeyword("_ALPHAPREMULTIPLY_ON");
      slime->renderQueue = 3000;
    }
    auto backdrop = Unlit(checker);
    backdrop->SetMainTextureScale({4, 4});
    // The texture is two texels wide, so half a texture is one square, and in this pattern
    // neighbouring squares have opposite colours.
    backdrop->SetMainTextureOffset({inverted ? 0.5f : 0.0f, 0});  // one square along
    Camera* cam = nullptr;
    LoadScene([&](Scene& s) {
      cam = MakeCamera(s);
      MakeSheet(s, backdrop, 2.2f, 1)->transform()->localPosition = {0, 0, 1};
      MakeSheet(s, slime);
      AddPointLight(s, {0.3f, 0.3f, -1.5f});
    });
    return Shoot(*cam);
  };
  // The reference has an alpha of 0.35 but no keyword. The "opaque" case below confirms that alpha
  // alone lets nothing through.
  auto opaque = shoot(false, 0.35f, false);
  // The position is found once, in the reference, and used for every case, so a see-through
  // picture cannot pass by having its brightest pixel over a white square elsewhere.
  const Vector2 hot = Brightest(*opaque);
  auto lumaAt = [](const Texture2D& pic, Vector2 p) {
    return Luma(pic.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)));
  };
  const float highlight = lumaAt(*opaque, hot);
  // The later check asks for 0.9 of this value, which would prove little if the reference had no
  // strong highlight.
  ASSERT_GT(highlight, 0.8f);

  struct Case {
    const char* name;
    bool seeThrough;
    float alpha;
    // A body of alpha 0.35 leaves 1 - 0.35 = 0.65 of the backdrop, so swapping black for white
    // should change the luma by about that much, inside 0.45 to 0.7. The opaque cases allow half
    // of one 8-bit step on average.
    float letThrough[2];  // range of the mean difference between the two backdrops
    float overBlack[2];   // range of its brightness over the black squares, relative to the opaque one's
    bool sameAsOpaque;
  } cases[] = {
      {"opaque", false, 0.35f, {0, 0.5f / 255}, {0.99f, 1.01f}, true},
      // The body fades to about its alpha, the reflections stay on top of it.
      {"see-through", true, 0.35f, {0.45f, 0.7f}, {0.35f, 0.75f}, false},
      {"see-through at full alpha", true, 1, {0, 0.5f / 255}, {0.99f, 1.01f}, true},
  };
  for (const Case& c : cases) {
    // Both pictures share the slime, light and camera; only the backdrop is inverted.
    auto a = shoot(c.seeThrough, c.alpha, false), b = shoot(c.seeThrough, c.alpha, true);
    float letThrough = 0, overBlack = 0, opaqueLuma = 0, fromOpaque = 0;
    for (int y = 0; y < kScreen; ++y)
      for (int x = 0; x < kScreen; ++x) {
        const float la = Luma(a->GetPixel(x, y)), lb = Luma(b->GetPixel(x, y));
        letThrough += std::fabs(la - lb);
        // One of the two pictures has a black square behind this pixel, and it is the darker one,
        // so the smaller luma is the slime's own light.
        overBlack += std::min(la, lb);
        opaqueLuma += Luma(opaque->GetPixel(x, y));
        const Color d = a->GetPixel(x, y) - opaque->GetPixel(x, y);
        // Keeps the largest difference of any channel at any pixel, where a mean would hide a
        // small wrong spot. The limit of 2.5 / 255 leaves room for two 8-bit steps of rounding.
        fromOpaque = std::max({fromOpaque, std::fabs(d.r), std::fabs(d.g), std::fabs(d.b)});
      }
    letThrough /= kScreen * kScreen;
    // Both are sums over the same pixels, so their quotient is already the ratio of the means and
    // needs no division by the pixel count.
    overBlack /= opaqueLuma;
    EXPECT_GE(letThrough, c.letThrough[0]) << c.name;
    EXPECT_LE(letThrough, c.letThrough[1]) << c.name;
    EXPECT_GE(overBlack, c.overBlack[0]) << c.name;
    EXPECT_LE(overBlack, c.overBlack[1]) << c.name;
    // At full alpha the see-through mode is the opaque look: no term is lost in splitting them.
    if (c.sameAsOpaque) { EXPECT_LE(fromOpaque, 2.5f / 255) << c.name; }
    // Whatever lies behind, the highlight keeps (nearly) its full brightness: it is not faded with the body.
    EXPECT_GT(std::min(lumaAt(*a, hot), lumaAt(*b, hot)), 0.9f * highlight) << c.name;
  }
}

TEST_F(Render, CullingMaskLeavesOtherLayersOut) {
  // The name has to exist before GetMask looks it up in the scene below.
  LayerMask::SetLayerName(9, "Hidden");
  for (bool include : {true, false}) {
    Camera* cam = nullptr;
    LoadScene([&](Scene& s) {
      cam = MakeCamera(s);
      MakeSheet(s, Unlit(nullptr))->layer = 9;
      // The inverted mask clears only the layer of the sheet and keeps the others, so the second
      // run differs from the first by that layer alone.
      cam->cullingMask = include ? LayerMask::Everything : ~LayerMask::GetMask({"Hidden"});
    });
    float centre = Luma(Shoot(*cam)->GetPixel(kScreen / 2, kScreen / 2));
    EXPECT_EQ(centre > 0.5f, include);
  }
  LayerMask::SetLayerName(9, "");
}

// Pieces of one mesh and material go out as one instanced draw; the picture is the one that a
// draw per piece (each with its own material) makes, turned and scaled pieces included.
TEST_F(Render, PiecesOfOneMeshAndMaterialDrawAsOneInstancedDraw) {
  // Index 0 holds the run with a material per piece, index 1 the run with the shared one.
  std::shared_ptr<Texture2D> pictures[2];
  int draws[2] = {};
  for (int shared = 0; shared < 2; ++shared) {
    Camera* cam = nullptr;
    LoadScene([&](Scene& s) {
      cam = MakeCamera(s);
      AddPointLight(s, {0.3f, 0.6f, -2});
      auto mesh = Demos::MakeSheetMesh(3, 3, 0.5f, 0.5f);
      auto one = Slime({0.9f, 0.4f, 0.2f, 1});
      for (int k = 0; k < 5; ++k) {
        GameObject* go = s.CreateGameObject("Piece");
        // The pieces step from x = -0.7 to 0.7, and k % 3 - 1 puts them at heights -0.4, 0, 0.4,
        // -0.4 and 0. With their own turn and scale as well, a mixed-up instance transform shows
        // in the picture.
        go->transform()->localPosition = {-0.7f + 0.35f * static_cast<float>(k), 0.4f * static_cast<float>((k % 3) - 1),
                                          0};
        go->transform()->localRotation = Quaternion::Euler(0, 0, 20.0f * static_cast<float>(k));
        go->transform()->localScale = Vector3::one() * (0.6f + 0.2f * static_cast<float>(k));
        go->AddComponent<MeshFilter>(mesh);
        go->AddComponent<MeshRenderer>(shared ? one : Slime({0.9f, 0.4f, 0.2f, 1}));
      }
    });
    // The counter may already hold earlier draws, so only its growth across Shoot is taken.
    const int before = Renderer::drawCalls();
    pictures[shared] = Shoot(*cam);
    draws[shared] = Renderer::drawCalls() - before;
  }
  EXPECT_EQ(draws[0], 5);
  EXPECT_EQ(draws[1], 1);
  int differing = 0, lit = 0;
  for (int y = 0; y < kScreen; ++y)
    for (int x = 0; x < kScreen; ++x) {
      const Color a = pictures[0]->GetPixel(x, y), b = pictures[1]->GetPixel(x, y);
      // The comparison is made last and adds 0 or 1: a pixel counts as differing when its three
      // channel differences sum to more than 0.02, about five 8-bit steps.
      differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.02f;
      lit += Luma(a) > 0.1f;
    }
  // Two empty pictures would also agree, so at least a tenth of the screen has to be lit.
  EXPECT_GT(lit, kScreen * kScreen / 10);
  EXPECT_EQ(differing, 0);
}

TEST_F(Render, TemplatesCarryRenderersButDrawOnlyAsCopies) {
  Camera* cam = nullptr;
  // This scene holds only a camera, so a bright centre can come only from the prefab or its copy.
  LoadScene([&](Scene& s) { cam = MakeCamera(s); });
  Scene& store = SceneManager::Templates();
  store.BeginBuild();
  GameObject* prefab = MakeSheet(store, Unlit(nullptr));
  store.EndBuild();
  EXPECT_LT(Luma(Shoot(*cam)->GetPixel(kScreen / 2, kScreen / 2)), 0.1f);  // the store never draws
  GameObject* copy = Instantiate(prefab);
  ASSERT_TRUE(copy->GetComponent<MeshRenderer>());
  // Compares pointers: the copy shares the prefab's material and does not get one of its own.
  EXPECT_EQ(copy->GetComponent<MeshRenderer>()->sharedMaterial(),
            prefab->GetComponent<MeshRenderer>()->sharedMaterial());
  EXPECT_GT(Luma(Shoot(*cam)->GetPixel(kScreen / 2, kScreen / 2)), 0.9f);
  copy->GetComponent<MeshRenderer>()->SetEnabled(false);
  EXPECT_LT(Luma(Shoot(*cam)->GetPixel(kScreen / 2, kScreen / 2)), 0.1f);
}

// The sheet is only 0.1 in size and off centre on both axes, so a swapped or flipped axis would
// read a dark pixel. Perspective is tried too because there the depth changes where a point lands.
TEST_F(Render, WorldToScreenPointLandsOnTheDrawnObject) {
  for (bool ortho : {true, false}) {
    Camera* cam = nullptr;
    Vector3 at{0.45f, -0.3f, 2};
    LoadScene([&](Scene& s) {
      cam = MakeCamera(s, 1, ortho);
      MakeSheet(s, Unlit(nullptr), 0.1f, 1)->transform()->localPosition = at;
    });
    auto pic = Shoot(*cam);
    Vector3 sp = cam->WorldToScreenPoint(at);
    EXPECT_GT(Luma(pic->GetPixel(static_cast<int>(sp.x), static_cast<int>(sp.y))), 0.5f) << "ortho " << ortho;
    // The z of a screen point is the distance along the view, not a buffer depth: from the camera
    // at z = -5 to the sheet at z = 2 is 7. ScreenToWorldPoint needs it to find the way back.
    EXPECT_NEAR(sp.z, 7.0f, 1e-4f);
    Vector3 back = cam->ScreenToWorldPoint(sp);
    EXPECT_NEAR(back.x, at.x, 1e-4f);
    EXPECT_NEAR(back.y, at.y, 1e-4f);
    EXPECT_NEAR(back.z, at.z, 1e-4f);
  }
}

TEST_F(Render, BlurSoftensTheSceneByStrength) {
  // A white half and a black half: the blur spreads the edge, more at higher strength.
  LoadScene([&](Scene& s) {
    MakeCamera(s);
    // Two units wide and centred at x = 1, the sheet starts at x = 0, which puts its edge on the
    // middle column.
    MakeSheet(s, Unlit(nullptr), 2, 1)->transform()->localPosition = {1, 0, 0};
  });
  // Sets both the switch and the strength on every call, so the four measurements do not depend on
  // their order.
  auto spread = [&](bool on, float strength) {
    UIBlur::SetEnabled(on);
    UIBlur::SetStrength(strength);
    Renderer::RenderFrame();
    auto pic = ScreenCapture::CaptureScreenshotAsTexture();
    return Luma(pic->GetPixel(kScreen / 2 - 3, kScreen / 2));  // just on the black side of the edge
  };
  // The first value has full strength with the blur off, the second has the blur on with no
  // strength: either one alone must leave the edge sharp.
  float sharp = spread(false, 1), off = spread(true, 0), mild = spread(true, 0.3f), strong = spread(true, 1);
  EXPECT_LT(sharp, 0.02f);
  EXPECT_LT(off, 0.02f);
  EXPECT_GT(mild, 0.02f);
  EXPECT_GT(strong, mild);
}

// Without a device, calls still return and simply draw nothing. The scene stays loaded across the
// shutdown, so the same camera and sheet must draw again afterwards.
TEST_F(Render, NullDeviceAcceptsEverything) {
  Camera* cam = nullptr;
  LoadScene([&](Scene& s) {
    cam = MakeCamera(s);
    MakeSheet(s, Slime());
  });
  Graphics::ShutdownDevice();
  EXPECT_EQ(Graphics::deviceVersion(), "Null Device");
  Renderer::RenderFrame();
  EXPECT_EQ(Renderer::drawCalls(), 0);
  auto pic = Shoot(*cam);  // untouched: still the new picture's white
  EXPECT_EQ(pic->GetPixel(0, 0), Color::white());
  // The context is still there: every GL object is made afresh.
  Graphics::InitDevice();
  EXPECT_NE(Graphics::deviceVersion().find("OpenGL ES 3"), std::string::npos);
  Graphics::OverrideDeviceVersion("OpenGL ES 2.0 test");
  EXPECT_EQ(Graphics::deviceVersion(), "OpenGL ES 2.0 test");
  Graphics::OverrideDeviceVersion("");
  // An untouched picture would be white with a luma of 1, as above, so any other value shows that
  // the new device wrote to it.
  EXPECT_NE(Luma(Shoot(*cam)->GetPixel(kScreen / 2, kScreen / 2)), 1.0f);
  Renderer::RenderFrame();
  EXPECT_EQ(Renderer::drawCalls(), 1);
}

}  // namespace
}  // namespace gx::test
