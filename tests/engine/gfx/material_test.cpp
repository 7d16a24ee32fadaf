// Materials: shader defaults, private copies, keywords, texture placement, and the material file.
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/gfx/GfxAssets.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

// A material with nothing set already answers for every parameter its shader declares, with the
// shader's defaults as values. Unknown property names are reported as absent, and an unknown
// shader name finds nothing.
TEST(MaterialValues, SlimeShaderOffersEveryParameterAndKeyword) {
  auto s = Shader::Find("Gloopix/Slime");
  ASSERT_TRUE(s);
  Material m(s);
  for (const char* p :
       {"_Color", "_MainTex", "_BumpMap", "_BumpScale", "_DetailAlbedoMap", "_DetailNormalMap", "_DetailNormalMapScale",
        "_MetallicGlossMap", "_Metallic", "_Glossiness", "_GlossMapScale", "_Shininess", "_OcclusionMap",
        "_OcclusionStrength", "_ParallaxMap", "_Parallax", "_EmissionColor", "_EmisColor"})
    EXPECT_TRUE(m.HasProperty(p)) << p;
  for (const char* k : {"_DETAIL_MULX2", "_METALLICGLOSSMAP", "_EMISSION"}) EXPECT_TRUE(s->HasKeyword(k)) << k;
  EXPECT_EQ(m.color(), Color::white());
  EXPECT_FLOAT_EQ(m.GetFloat("_BumpScale"), 1.0f);
  EXPECT_FALSE(m.HasProperty("_Nothing"));
  EXPECT_FALSE(Shader::Find("Nope"));
}

TEST(MaterialValues, PrivateCopyLeavesTheOriginal) {
  auto shared = std::make_shared<Material>(Shader::Find("Gloopix/Slime"));
  shared->SetFloat("_GlossMapScale", 0.5f);
  shared->EnableKeyword("_EMISSION");
  MeshRenderer r(shared);
  // The first call to material() gives the renderer a copy of its own, and later calls return that
  // same copy. Writes through it must not reach the shared material, whose values are checked
  // again after the changes.
  Material* own = r.material();
  ASSERT_NE(own, shared.get());
  EXPECT_EQ(r.material(), own);  // one copy, made once
  own->SetFloat("_GlossMapScale", 0.9f);
  own->DisableKeyword("_EMISSION");
  own->SetMainTextureOffset({0.25f, 0.5f});
  EXPECT_FLOAT_EQ(shared->GetFloat("_GlossMapScale"), 0.5f);
  EXPECT_TRUE(shared->IsKeywordEnabled("_EMISSION"));
  EXPECT_EQ(shared->mainTextureOffset(), Vector2(0, 0));
  EXPECT_FLOAT_EQ(own->GetFloat("_GlossMapScale"), 0.9f);
  // Setting the offset leaves the scale at its default of one.
  EXPECT_EQ(own->mainTextureScale(), Vector2(1, 1));
}

// Keywords are held once and not counted: enabling twice leaves a single entry, and disabling one
// that is already off does nothing.
TEST(MaterialValues, KeywordsAreASet) {
  Material m(Shader::Find("Gloopix/Unlit"));
  m.EnableKeyword("_ADDITIVE");
  m.EnableKeyword("_ADDITIVE");
  EXPECT_EQ(m.shaderKeywords().size(), 1u);
  m.DisableKeyword("_ADDITIVE");
  m.DisableKeyword("_ADDITIVE");
  EXPECT_FALSE(m.IsKeywordEnabled("_ADDITIVE"));
}

TEST(MaterialFile, ReadsEveryKindOfEntry) {
  // The second argument names the material, and the same name appears in the parser's warnings.
  auto m = GfxAssets::ParseMaterial(
      "# a comment\n"
      "shader Gloopix/Unlit\n"
      "queue 3100\n"
      "color _Color 1 0.5 0.25   # trailing comment\n"
      "float _Glow 2.5\n"
      "vector _Wind 1 2 3 4\n"
      "keyword _ADDITIVE\n",
      "Spot");
  EXPECT_EQ(m->name, "Spot");
  EXPECT_EQ(m->shader->name(), "Gloopix/Unlit");
  EXPECT_EQ(m->effectiveRenderQueue(), 3100);
  // The file gives three numbers, so alpha becomes 1, and the text after the hash is ignored.
  EXPECT_EQ(m->color(), Color(1, 0.5f, 0.25f, 1));
  EXPECT_FLOAT_EQ(m->GetFloat("_Glow"), 2.5f);
  EXPECT_EQ(m->GetVector("_Wind"), Vector4(1, 2, 3, 4));
  EXPECT_TRUE(m->IsKeywordEnabled("_ADDITIVE"));
}

TEST(MaterialFile, BadLinesAreSkippedWithTheirNumber) {
  struct Case {
    const char* line;
    const char* warning;
  } cases[] = {
      {"shader Nope/Nothing", "Material M line 1: unknown shader 'Nope/Nothing', skipped"},
      {"float _Metallic lots", "Material M line 1: float needs a number, skipped"},
      {"color _Color 1 2", "Material M line 1: color needs 3 or 4 numbers, skipped"},
      {"sparkle _X 1", "Material M line 1: unknown entry 'sparkle', skipped"},
      {"float", "Material M line 1: 'float' without a property name, skipped"},
      {"texture _MainTex Textures/A tilt 1 1",
       "Material M line 1: texture takes 'offset X Y' and 'scale X Y', skipped"},
      {"wrap _MainTex sideways", "Material M line 1: wrap takes repeat, clamp or mirror, skipped"},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps a warning from an earlier one from passing for this one.
    LogCapture log;
    auto m = GfxAssets::ParseMaterial(c.line, "M");
    ASSERT_TRUE(m) << c.line;
    EXPECT_EQ(m->shader->name(), "Gloopix/Slime") << c.line;  // the default shader stands in
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.line;
  }
}

class MaterialLoader : public CoreFixture {
 protected:
  // Packaged data is pointed at the test's own folder, so Assets::Load finds the files written
  // there. Registering comes after Clear, so the graphics loaders are in place whatever Clear
  // drops.
  void SetUp() override {
    CoreFixture::SetUp();
    DataFolders::SetPackaged(dir_.string());
    Assets::Clear();
    GfxAssets::Register();
  }
};

TEST_F(MaterialLoader, LoadsFromBothQualityFoldersWithTextures) {
  Files::CreateDirectories(Path("Materials"));
  Files::CreateDirectories(Path("Materials-Low"));
  Files::CreateDirectories(Path("Textures"));
  // The unusual width of 4 lets the test recognise this picture after loading.
  Texture2D t(4, 2);
  ASSERT_TRUE(Files::WriteAtomic(Path("Textures/Goo.png"), t.EncodeToPNG()));
  ASSERT_TRUE(
      Files::WriteAtomic(Path("Materials/Goo.mat"),
                         std::string("shader Gloopix/Slime\ntexture _MainTex Textures/Goo offset 0.5 0 scale 2 3\n"
                                     "wrap _MainTex clamp\ntexture _BumpMap Textures/Gone\nwrap _BumpMap clamp\n")));
  ASSERT_TRUE(Files::WriteAtomic(Path("Materials-Low/Goo.mat"), std::string("float _Glossiness 0.2\n")));
  LogCapture log;
  auto high = Assets::Load<Material>("Materials/Goo");
  ASSERT_TRUE(high);
  ASSERT_TRUE(high->mainTexture());
  EXPECT_EQ(high->mainTexture()->width(), 4);
  EXPECT_EQ(high->mainTextureOffset(), Vector2(0.5f, 0));
  EXPECT_EQ(high->mainTextureScale(), Vector2(2, 3));
  // The wrap mode is kept on the texture itself, unlike offset and scale, which belong to the
  // material.
  EXPECT_EQ(high->mainTexture()->wrapMode, TextureWrapMode::Clamp);
  EXPECT_FALSE(high->GetTexture("_BumpMap"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Material Goo line 5: wrap of an empty texture slot, skipped"));
  // This warning carries no line number, unlike those for bad lines. The material loads all the
  // same, with the slot left empty.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Material Goo: texture Textures/Gone not found"));
  // The low folder is reached by its own path. Its file has no shader line, so the default shader
  // supplies _Glossiness.
  auto low = Assets::Load<Material>("Materials-Low/Goo");
  ASSERT_TRUE(low);
  EXPECT_FLOAT_EQ(low->GetFloat("_Glossiness"), 0.2f);
  // A missing file gives a null result, not a default material.
  EXPECT_FALSE(Assets::Load<Material>("Materials/Missing"));
}

}  // namespace
}  // namespace gx::test
