// Applying slime records to the slime component, the material helpers with their graphics-level
// paths, and capturing a record back from the applied slime.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/gfx/GfxAssets.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/slimes/MaterialApply.h"
#include "game/slimes/RecordChecks.h"
#include "game/slimes/SlimeApply.h"
#include "game/slimes/SlimeCapture.h"
#include "game/slimes/SlimeLoading.h"
#include "game/slimes/SlimeStorage.h"
#include "tests/game/sim/SlimeSceneFixture.h"
#include "tests/game/slimes/SampleSlimes.h"

namespace gx::test {
namespace {

// The lines that report a mended or refused value of a slime file.
int FileComplaints(const LogCapture& log) {
  // Searching backwards from position 0 tests for the prefix alone, so lines that merely mention a
  // slime file are not counted.
  return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(),
                                        [](const LogLine& l) { return l.text.rfind("Slime file: ", 0) == 0; }));
}

// The size doubles as a mark: where one name exists at both graphics levels, the width tells which
// picture was loaded.
std::shared_ptr<Texture2D> Picture(const std::string& name, int size) {
  auto t = std::make_shared<Texture2D>(size, size);
  t->name = name;
  return t;
}

// Packaged assets put in code: a material at both levels, textures of which some exist only at one.
class ApplyTest : public SlimeSceneTest {
 protected:
  void SetUp() override {
    SlimeSceneTest::SetUp();
    // Cleared before registering and filling, so that assets cached by an earlier test cannot
    // stand in for missing ones.
    Assets::Clear();
    GfxAssets::Register();
    DataFolders::SetPackaged(Path("packaged"));
    for (const char* folder : {"Materials/", "Materials-Low/"}) {
      auto m = std::make_shared<Material>(Shader::Find("Gloopix/Slime"));
      m->name = "Jelly";
      Assets::Put<Material>(std::string(folder) + "Jelly", m);
    }
    Assets::Put<Texture2D>("Textures/Marble", Picture("Marble", 8));
    // Marble exists at both levels, 8 wide and 4 wide, while HighOnly and Detail have no low
    // version.
    Assets::Put<Texture2D>("Textures-Low/Marble", Picture("Marble", 4));
    Assets::Put<Texture2D>("Textures/HighOnly", Picture("HighOnly", 8));
    Assets::Put<Texture2D>("Textures/Detail", Picture("Detail", 8));
  }
  void TearDown() override {
    Assets::Clear();
    SlimeSceneTest::TearDown();
  }
  // A small valid material; tests change one field of it and can put any difference down to that
  // field.
  static MaterialProperties Jelly() {
    MaterialProperties m;
    m.NameOfMaterial = "Jelly";
    m.PrimaryTextureAlbedo = "Marble";
    m.Color = {0.9f, 0.3f, 0.6f, 1};
    m.Smoothness = 0.7f;
    return m;
  }
};

TEST_F(ApplyTest, TheFixedPhysicsValuesWinOverTheRecord) {
  Slider* sliders[3] = {};
  // The sliders are linked inside the scene build, so the slime has them before its first frame.
  LoadScene([&](Scene& sc) {
    Build(sc);
    for (Slider*& sl : sliders) {
      sl = NewUIObject(sc, "Slider")->AddComponent<Slider>();
      // Leaves room for the values that are read back from the sliders below.
      sl->maxValue = 5;
    }
    slime->links.SlimeProp_ReturnForceSlider = sliders[0];
    slime->links.SlimeProp_TightnessSlider = sliders[1];
    slime->links.SlimeProp_FingerStrengthSlider = sliders[2];
  });
  host.Frame();
  SlimePhysics& s = *slime;
  SlimeProperties r = SampleSlime();
  // These values should all be overruled: the speed of 3, for instance, gives way to the 0.35 that
  // the capture test finds in force.
  r.VelocityDecay = 0.1f, r.FactorOfStretching = 0.2f, r.FactorOfRigidity = 0.3f, r.SpeedOfMovement = 3;
  r.Stickiness = 4, r.RelativeMovementConstraint = 0.5f, r.FingerPressForce = 2, r.FingerRadius = 3;
  r.FingerStrength = 5, r.reverseTriFixLevel = ReverseTriFixLevel::High;
  r.isFixedDuringDrag = false, r.BubbleIsSticky = true, r.FreqOfBubble = 0.96f;
  LogCapture log;
  SetSlime(r, s);
  // Taken after SetSlime, because applying a record starts a fresh sheet and an earlier reference
  // would not show it.
  const SlimeSheet& k = *s.sheet;
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Nun Set Default Slime"));
  // The sheet's own fixed values (their numbers: tests/game/sim/sheet_test.cpp), not the record's.
  SlimeSheet fixed;
  // Init is not needed here, as only the parameter values are compared and not the vertices.
  fixed.ApplyFixedPhysicsValues();
  for (float SlimeSheet::*value :
       {&SlimeSheet::velocityDecayFactor, &SlimeSheet::Stretchiness, &SlimeSheet::SpeedOfPhysics,
        &SlimeSheet::Tightness, &SlimeSheet::Stickiness, &SlimeSheet::RelativeMovementFactor,
        &SlimeSheet::TouchPressStrength, &SlimeSheet::TouchRadius, &SlimeSheet::TouchPower})
    EXPECT_FLOAT_EQ(k.*value, fixed.*value);
  EXPECT_EQ(k.reverseTriFixLevel, fixed.reverseTriFixLevel);
  // These follow the record.
  EXPECT_FALSE(k.FixParticleAtTouchPoint);
  // The bubble settings and the pinning during a drag are the player's choice per slime, so they
  // are not overruled.
  EXPECT_TRUE(k.PersistentBubbles);
  EXPECT_FLOAT_EQ(k.BubbleFrequency, 0.96f);
  // The sliders show the values in force, not those of the record. The finger strength slider
  // shows TouchPressStrength and not TouchPower.
  EXPECT_FLOAT_EQ(sliders[0]->value(), fixed.SpeedOfPhysics);
  EXPECT_FLOAT_EQ(sliders[1]->value(), fixed.Tightness);
  EXPECT_FLOAT_EQ(sliders[2]->value(), fixed.TouchPressStrength);
  // 40 columns by 38 rows.
  EXPECT_EQ(k.VertexCount(), 1520);  // a fresh sheet
}

TEST_F(ApplyTest, ZeroMeansNotGivenForDecayTimeAndDecorationScale) {
  SlimePhysics& s = Start();
  struct Case {
    float recordDecay, recordScale, decay, scale;
  };
  // A record value of 0 gives the defaults 0.8 and 1, while 0.3 and 2.5 pass through unchanged.
  for (Case c : {Case{0, 0, 0.8f, 1}, Case{0.3f, 2.5f, 0.3f, 2.5f}}) {
    SlimeProperties r = SampleSlime();
    r.DragSoundDecayTime = c.recordDecay;
    r.DecorationScale = c.recordScale;
    SetSlime(r, s);
    EXPECT_FLOAT_EQ(s.sheet->MovementAudioDecayTime, c.decay);
    EXPECT_FLOAT_EQ(s.DecorationSize, c.scale);
  }
}

// Values from a file that the sheet cannot live with: non-finite ones take the field's initial
// value, the ones behind casts and decay factors are kept in range; each mended field is named once.
TEST_F(ApplyTest, NonFiniteAndRunawayValuesAreMendedFieldByField) {
  SlimePhysics& s = Start();
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // Each case spoils one field and names the complaint expected for it. For the decay time, NaN
  // and a negative number both fall back to 0.8, while 1.5 is cut to 1. The bubble frequency 1e30
  // is cut to 1, and minus infinity becomes the initial 0. Cases without a check have only the
  // complaint and the second look to pass.
  struct Case {
    const char* field;
    std::function<void(SlimeProperties&)> spoil;
    std::function<void(const SlimePhysics&)> check;
  } cases[] = {
      {"DragSoundDecayTime", [&](SlimeProperties& r) { r.DragSoundDecayTime = nan; },
       [](const SlimePhysics& p) { EXPECT_FLOAT_EQ(p.sheet->MovementAudioDecayTime, 0.8f); }},
      {"DragSoundDecayTime", [](SlimeProperties& r) { r.DragSoundDecayTime = -3e38f; },
       [](const SlimePhysics& p) { EXPECT_FLOAT_EQ(p.sheet->MovementAudioDecayTime, 0.8f); }},
      {"DragSoundDecayTime", [](SlimeProperties& r) { r.DragSoundDecayTime = 1.5f; },
       [](const SlimePhysics& p) { EXPECT_FLOAT_EQ(p.sheet->MovementAudioDecayTime, 1); }},
      {"FreqOfBubble", [](SlimeProperties& r) { r.FreqOfBubble = 1e30f; },
       [](const SlimePhysics& p) { EXPECT_FLOAT_EQ(p.sheet->BubbleFrequency, 1); }},
      {"FreqOfBubble", [&](SlimeProperties& r) { r.FreqOfBubble = -inf; },
       [](const SlimePhysics& p) { EXPECT_FLOAT_EQ(p.sheet->BubbleFrequency, 0); }},
      {"Blinkceiling_M", [&](SlimeProperties& r) { r.Blinkceiling_M = inf; },
       [](const SlimePhysics& p) { EXPECT_FLOAT_EQ(p.sheet->look.Blinkceiling_M, 35); }},
      {"DecorationScale", [&](SlimeProperties& r) { r.DecorationScale = nan; },
       [](const SlimePhysics& p) { EXPECT_FLOAT_EQ(p.DecorationSize, 1); }},
      {"UniverseLightColor.g", [&](SlimeProperties& r) { r.UniverseLightColor.g = nan; },
       [](const SlimePhysics& p) { EXPECT_EQ(p.sheet->look.AmbientLightingColor.g, 0); }},
      {"MaterialPrimary.TextureScale.x",
       [&](SlimeProperties& r) { r.MaterialPrimary = Jelly(), r.MaterialPrimary->TextureScale.x = inf; },
       [](const SlimePhysics& p) { EXPECT_EQ(p.renderer()->sharedMaterials[0]->mainTextureScale().x, 0); }},
      {"DecorationMaterials[0].Smoothness", [&](SlimeProperties& r) { r.DecorationMaterials->at(0)->Smoothness = nan; },
       nullptr},
      {"StoppingSoundSrc.PitchToSet", [&](SlimeProperties& r) { r.StoppingSoundSrc->PitchToSet = -inf; }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // A new record each time, since SetSlime mends the record it is given and one case would
    // otherwise carry over into the next.
    SlimeProperties r = SampleSlime();
    c.spoil(r);
    LogCapture log;
    SetSlime(r, s);
    // Exactly one complaint shows both that the bad value was noticed and that the rest of the
    // sample record raises none.
    ASSERT_EQ(FileComplaints(log), 1);
    // The blank after the name keeps a longer field name with the same start from matching.
    EXPECT_TRUE(log.ContainsSubstring(std::string("Slime file: ") + c.field + " "));
    if (c.check) c.check(s);
    // A copy is checked because CheckRecordValues may change what it is given; the 0 it returns
    // means nothing was left to mend.
    SlimeProperties again = r;  // what was applied is now sound: a second look finds nothing
    EXPECT_EQ(CheckRecordValues(again), 0);
  }
}

// Names inside slime files are joined to asset folders: only bare names are looked up.
TEST_F(ApplyTest, NamesThatAreNotBareNamesLeaveTheirSlotEmpty) {
  SlimePhysics& s = Start();
  // This key is what joining the folder and the name would give. With it present, a null result
  // means the name was refused and not just that no asset was found.
  Assets::Put<Texture2D>("Textures/../Marble", Picture("Marble", 8));  // would be found if asked
  // Covers a parent folder, both kinds of slash, a bare "..", a colon, a line break, and a name of
  // 129 characters, which is over the length limit.
  const std::string refused[] = {"../Marble", "a/b", "a\\b", "..", "C:x", std::string("x\ny"), std::string(129, 'a')};
  for (const std::string& name : refused) {
    SCOPED_TRACE(name);
    {
      LogCapture log;
      EXPECT_EQ(LoadTexture(name), nullptr);
      EXPECT_EQ(log.Count(LogLevel::Warning), 1);
      // The refused name is part of the message, so a line break inside it must not start a second
      // log line.
      EXPECT_EQ(log.lines()[0].text.find('\n'), std::string::npos);  // one line, whatever the name holds
    }
    MaterialProperties m = Jelly();
    m.NameOfMaterial = name;
    SlimeProperties r = SampleSlime();
    r.MaterialPrimary = m;
    r.DecorationObj = name;
    // The same bad name sits in three places, the primary material, the decoration object and the
    // moving sound, which accounts for the 3 complaints below.
    r.MovingSoundSrc->ClipIdentifier = name;
    LogCapture log;
    SetSlime(r, s);
    // The refused material still leaves an entry in the renderer's list, holding null, so the
    // index stays valid.
    EXPECT_EQ(s.renderer()->sharedMaterials[0], nullptr);
    EXPECT_EQ(s.DecorationObjs, nullptr);
    EXPECT_EQ(s.audioSlimeMove->clip, nullptr);
    EXPECT_EQ(FileComplaints(log), 3);
  }
  // The rule is not too strict: blanks, a dot and letters outside ASCII are allowed in a bare
  // name.
  EXPECT_TRUE(Files::IsBareName("Metal \xc3\xa9 2.png"));
}

TEST(SlimeLightIntensity, LowLevelScalesByDistanceWithinBounds) {
  struct Case {
    GraphicsLevel level;
    float recorded, distance, expected;
  };
  // The high level returns the recorded value whatever the distance. At the low level even 20 at
  // distance 0 comes out as 1.5, so a light that sits on the slime still gets a finite, bounded
  // intensity.
  for (Case c : {Case{GraphicsLevel::High, 4, 10, 4}, Case{GraphicsLevel::Low, 4, 10, 0.5f},
                 Case{GraphicsLevel::Low, 1, 46, 1}, Case{GraphicsLevel::Low, 20, 0, 1.5f}})
    EXPECT_FLOAT_EQ(SlimeLightIntensity(c.recorded, c.distance, c.level), c.expected)
        << c.recorded << " at " << c.distance;
}

TEST_F(ApplyTest, TheLightTakesTheRecordsValues) {
  SlimePhysics& s = Start();
  SlimeProperties r = SampleSlime();
  // The light values are applied although the flag says there are none, and SetSlime sets the flag
  // in the caller's record.
  r.HasLightingInfo = false;
  r.IntensityOfLight = 1.25f;
  r.ColorOfLight = {1, 0.5f, 0.25f, 1};
  r.LightPosition = {1, 2, -3};
  SetSlime(r, s);
  EXPECT_TRUE(r.HasLightingInfo);
  EXPECT_FLOAT_EQ(pointLight->intensity, 1.25f);
  EXPECT_EQ(pointLight->color, Color(1, 0.5f, 0.25f, 1));
  EXPECT_EQ(pointLight->transform()->localPosition, Vector3(1, 2, -3));
}

TEST_F(ApplyTest, MaterialsAreCopiesWithTheRecordWrittenOver) {
  // Two calls with the same record must give two objects, so that changing one slime's material
  // cannot alter another's or the packaged one.
  auto a = GetSlimeMaterial(Jelly()), b = GetSlimeMaterial(Jelly());
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_NE(a, Assets::Load<Material>("Materials/Jelly"));
  EXPECT_EQ(a->color(), Color(0.9f, 0.3f, 0.6f, 1));
  // One record value can feed several shader properties: the colour also goes to _EmisColor, and
  // the smoothness to both _Shininess and _GlossMapScale. A change to the mapping must keep each
  // pair together.
  EXPECT_EQ(a->GetColor("_EmisColor"), Color(0.9f, 0.3f, 0.6f, 1));
  EXPECT_FLOAT_EQ(a->GetFloat("_Shininess"), 0.7f);
  EXPECT_FLOAT_EQ(a->GetFloat("_GlossMapScale"), 0.7f);
  EXPECT_EQ(a->mainTexture()->name, "Marble");
  // Were the record written into the cached asset, Marble would show up here and leak into each
  // later copy.
  EXPECT_FALSE(Assets::Load<Material>("Materials/Jelly")->mainTexture());  // the packaged one is untouched

  MaterialProperties missing = Jelly();
  missing.NameOfMaterial = "Nope";
  LogCapture log;
  // A material that cannot be loaded gives null and a warning, so callers have to cope with null.
  EXPECT_EQ(GetSlimeMaterial(missing), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unable to load material: Materials/Nope"));
  missing.NameOfMaterial = "";
  EXPECT_EQ(GetSlimeMaterial(missing), nullptr);
}

TEST_F(ApplyTest, KeywordsFollowTheTexturesFound) {
  struct Case {
    std::string detailAlbedo, detailNormal, metallic;
    bool emission, detailOn, metallicOn;
  };
  // Either detail texture alone turns the detail keyword on. The name Missing is given but finds
  // no texture, so its keywords stay off: what counts is the texture found, not the name in the
  // record. Emission follows the record's flag and needs no texture.
  for (const Case& c :
       {Case{"Detail", "", "", false, false, false}, Case{"", "Detail", "", true, true, false},
        Case{"", "", "HighOnly", false, false, true}, Case{"", "Missing", "Missing", false, false, false}}) {
    MaterialProperties p = Jelly();
    p.DetailTextureAlbedo = c.detailAlbedo;
    p.DetailNormalTexture = c.detailNormal;
    p.MetallicTexture = c.metallic;
    p.EmissionExists = c.emission;
    auto m = GetSlimeMaterial(p);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->IsKeywordEnabled("_DETAIL_MULX2"), c.detailOn) << c.detailAlbedo << "/" << c.detailNormal;
    EXPECT_EQ(m->IsKeywordEnabled("_METALLICGLOSSMAP"), c.metallicOn) << c.metallic;
    EXPECT_EQ(m->IsKeywordEnabled("_EMISSION"), c.emission);
  }
}

TEST_F(ApplyTest, TexturesFollowTheGraphicsLevelAndFallBack) {
  struct Case {
    GraphicsLevel level;
    std::string name;
    int expectedSize;  // 0: none
  };
  // The low level prefers its own Marble, 4 wide, and falls back to the full-size folder for
  // HighOnly, which gives 8. A name found in neither gives null.
  for (const Case& c : {Case{GraphicsLevel::High, "Marble", 8}, Case{GraphicsLevel::Low, "Marble", 4},
                        Case{GraphicsLevel::Low, "HighOnly", 8}, Case{GraphicsLevel::Low, "Missing", 0},
                        Case{GraphicsLevel::High, "", 0}}) {
    // The level is static and so shared by all slimes; the last case leaves it at High.
    SlimePhysics::Graphics_Level = c.level;
    auto t = LoadTexture(c.name);
    EXPECT_EQ(t ? t->width() : 0, c.expectedSize) << c.name;
  }
}

TEST_F(ApplyTest, TheRendererGetsOneOrTwoMaterials) {
  SlimePhysics& s = Start();
  SlimeProperties r = SampleSlime();
  r.MaterialPrimary = Jelly();
  r.MaterialSecondary.reset();
  SetSlime(r, s);
  // Without a secondary material the list has one entry and not a second, empty one.
  ASSERT_EQ(s.renderer()->sharedMaterials.size(), 1u);
  EXPECT_EQ(s.renderer()->sharedMaterials[0]->name, "Jelly");
  r.MaterialSecondary = Jelly();
  r.MaterialPrimary.reset();
  SetSlime(r, s);
  ASSERT_EQ(s.renderer()->sharedMaterials.size(), 2u);
  // The missing primary keeps its place as null, so the secondary stays at index 1 and does not
  // slip into the primary's slot.
  EXPECT_EQ(s.renderer()->sharedMaterials[0], nullptr);
  EXPECT_NE(s.renderer()->sharedMaterials[1], nullptr);
}

TEST_F(ApplyTest, CaptureGivesBackWhatWasApplied) {
  SlimePhysics& s = Start();
  SlimeProperties r = SampleSlime();
  r.MaterialPrimary = Jelly();
  r.MaterialSecondary.reset();
  // Present but empty on purpose: the capture below gives back no list at all, so this is one
  // value that does not come back as it went in.
  r.DecorationMaterials.emplace();  // an empty list is stored as none
  r.DecorationScale = 1.5f;
  r.FreqOfBubble = 0.5f;
  SetSlime(r, s);
  const SlimeProperties c = CaptureSlimeProperties(s);
  EXPECT_EQ(c.UniqueFileCode, "zumbly_code1");
  // Stops the test here if the material is missing, as the lines below read through it.
  ASSERT_TRUE(c.MaterialPrimary);
  EXPECT_EQ(c.MaterialPrimary->NameOfMaterial, "Jelly");
  EXPECT_EQ(c.MaterialPrimary->PrimaryTextureAlbedo, "Marble");
  EXPECT_EQ(c.MaterialPrimary->Color, r.MaterialPrimary->Color);
  EXPECT_FALSE(c.MaterialSecondary);
  EXPECT_FALSE(c.DecorationMaterials);
  EXPECT_FLOAT_EQ(c.DecorationScale, 1.5f);
  EXPECT_FLOAT_EQ(c.FreqOfBubble, 0.5f);
  // The sample's own speed was overruled when it was applied, so saving a captured slime writes
  // the fixed value into its file.
  EXPECT_FLOAT_EQ(c.SpeedOfMovement, 0.35f);  // the values in force, not the record's
  EXPECT_TRUE(c.HasLightingInfo);

  Material named(Shader::Find("Gloopix/Slime"));
  // The suffix marks a copy made at run time. It has to be cut off, or the saved name would match
  // no packaged material when the slime is loaded again.
  named.name = "Jelly (Instance)";
  EXPECT_EQ(CaptureMaterialProperties(&named).NameOfMaterial, "Jelly");
  // A null material is accepted and gives a record without a name but with the version filled in.
  const MaterialProperties none = CaptureMaterialProperties(nullptr);
  EXPECT_TRUE(none.NameOfMaterial.empty());
  EXPECT_EQ(none.MaterialPropertyVersion, (std::array<uint8_t, 3>{1, 4, 0}));
}

}  // namespace
}  // namespace gx::test

namespace gx::test {
namespace {

// Slime files in the packaged folder, loaded through the slime storage.
class LoadingTest : public ApplyTest {
 protected:
  void SetUp() override {
    // The base clears the assets and sets the packaged folder, so the loader and the files come
    // after it.
    ApplyTest::SetUp();
    SlimeLoading::Install();
    Files::CreateDirectories(Path("packaged/Data"));
    SlimeProperties goo = SampleSlime();
    goo.MaterialPrimary = Jelly();
    // The bubble frequency tells the files apart: 0.25 means the default was loaded and 0.5 means
    // Galaxy.
    goo.FreqOfBubble = 0.25f;
    // The files are written by the same storage code that later reads them, so each case covers
    // the way out and back.
    ASSERT_TRUE(SlimeStorage::Save(Path("packaged/Data/DefaultGoo.slimedat"), goo));
    goo.FreqOfBubble = 0.5f;
    ASSERT_TRUE(SlimeStorage::Save(Path("packaged/Data/Galaxy.slimedat"), goo));
    // This file exists but cannot be decoded, which takes another path, with another warning, than
    // a file that is missing.
    ASSERT_TRUE(
        Files::WriteAtomic(Path("packaged/Data/Broken.slimedat"), std::vector<uint8_t>{1, 0, 0, 1, 4, 0, 9, 9}));
  }
  void TearDown() override {
    // The request is static and would outlive the scene, so it is cleared before the base takes
    // the scene down.
    SlimeStorage::SetDefaultSlimeRequest({});
    ApplyTest::TearDown();
  }
};

TEST_F(LoadingTest, SlimesComeFromTheirFilesAndUnusableOnesGiveTheDefault) {
  struct Case {
    std::string lastUsed, shown;
    float bubbles;
    const char* warning;
  };
  // Both unusable names end with the default's name and bubble frequency; only the warning tells
  // them apart. A null warning means that none is looked for.
  for (const Case& c : {Case{"Galaxy", "Galaxy", 0.5f, nullptr},
                        Case{"Missing", "DefaultGoo", 0.25f, "Unrecognized file header/Missing File"},
                        Case{"Broken", "DefaultGoo", 0.25f, "Unable to load file. Loading default..."}}) {
    // Set before the scene is loaded, since the name is read when the slime asks for its default.
    Settings::SetString("LastUsedSlime", c.lastUsed);
    LogCapture log;
    // Each case loads a new scene, so nothing applied by the case before can pass for a result of
    // this one.
    LoadScene([this](Scene& sc) {
      Build(sc);
      SlimeLoading::SendDefaultTo(slime);
    });
    // The loaded slime is checked only after one frame has run.
    host.Frame();
    EXPECT_EQ(slime->slimeName, c.shown) << c.lastUsed;
    EXPECT_FLOAT_EQ(slime->sheet->BubbleFrequency, c.bubbles) << c.lastUsed;
    EXPECT_EQ(slime->renderer()->sharedMaterials[0]->name, "Jelly");
    if (c.warning) { EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << c.lastUsed; }
  }
  // Nothing in this fixture creates the two user folders by name, so finding them shows that the
  // loading code made them.
  EXPECT_TRUE(Files::IsDirectory(SlimeStorage::GetPersistentFilePath()));
  EXPECT_TRUE(Files::IsDirectory(SlimeStorage::GetPersistentIconPath()));
}

}  // namespace
}  // namespace gx::test
