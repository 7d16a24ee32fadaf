// Every packaged slime file decodes with the game's reader, and every name its record uses
// (material, texture, sound, template) exists at the path the game loads it from.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>

#include "game/slimes/SlimeFile.h"
#include "game/slimes/SlimeStorage.h"
#include "tests/content/PackagedFolder.h"

namespace gx::content::test {
namespace {

// The material's name is required, while an empty texture name means the slot is unused and is
// skipped. The checks don't stop at the first failure, so one run lists all the missing names of a
// material, with the caller's label in front.
void ExpectMaterialNamesExist(const MaterialProperties& m, const std::string& where) {
  EXPECT_TRUE(MaterialExists(m.NameOfMaterial)) << where << ": material " << m.NameOfMaterial;
  for (const std::string* t :
       {&m.PrimaryTextureAlbedo, &m.NormalTexture, &m.DetailNormalTexture, &m.AmbientOcclusionTexture, &m.HeightTexture,
        &m.DetailTextureAlbedo, &m.MetallicTexture}) {
    if (!t->empty()) { EXPECT_TRUE(TextureExists(*t)) << where << ": texture " << *t; }
  }
}

TEST(SlimeFiles, EveryFileDecodesAndNamesExistingAssets) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(AssetPath("Data"))) {
    std::string file = entry.path().filename().string();
    SCOPED_TRACE(file);
    auto bytes = ReadAsset("Data/" + file);
    // The decoder gets what follows the first six bytes, and cutting them off a shorter buffer
    // would be undefined, so the size is checked first.
    ASSERT_TRUE(bytes && bytes->size() > 6);
    // The version is read from the whole buffer, header included; only the record itself starts at
    // byte 6.
    auto header = SlimeStorage::RetrievePropertyFileVersion(*bytes, SlimeStorage::gloopixFileIdentifier);
    ASSERT_TRUE(header.version.has_value());
    EXPECT_EQ(*header.version, SlimeStorage::currentVersion);
    // Declared inside the loop so that no field of one file can stand in for one missing from the
    // next.
    SlimeProperties record;
    std::string error;
    ASSERT_TRUE(DecodeSlimeRecord(std::span(*bytes).subspan(6), record, error)) << error;
    ++count;

    EXPECT_EQ(record.UniqueFileCode, SlimeStorage::UFileCode);
    // An assertion ends the whole test, so the files after a failing one go unchecked. It is used
    // where the next lines dereference the optional.
    ASSERT_TRUE(record.MaterialPrimary.has_value());
    ExpectMaterialNamesExist(*record.MaterialPrimary, "primary");
    // The slime shows its colour as given: a channel above 1 only washes it out towards white.
    const Color c = record.MaterialPrimary->Color;
    // Only the largest of the three channels matters; exactly 1 still passes.
    EXPECT_LE(std::max({c.r, c.g, c.b}), 1.0f) << "colour " << c.r << " " << c.g << " " << c.b;
    // A slime on a see-through material must let the bowl's floor show.
    const std::string mat =
        Files::ReadText(AssetPath("Materials/" + record.MaterialPrimary->NameOfMaterial + ".mat")).value_or("");
    // An unreadable material file gives empty text and skips this check; its absence has already
    // been reported through the primary material's name.
    if (mat.find("keyword _ALPHAPREMULTIPLY_ON") != std::string::npos) {
      EXPECT_LT(record.MaterialPrimary->Color.a, 0.7f) << "see-through, but hardly";
    }
    if (record.MaterialSecondary) ExpectMaterialNamesExist(*record.MaterialSecondary, "secondary");
    // The three sounds must be present in each record, unlike the secondary material and the
    // decoration, which are checked only if the record has them.
    for (const auto* sound : {&record.MovingSoundSrc, &record.StartingSoundSrc, &record.StoppingSoundSrc}) {
      ASSERT_TRUE(sound->has_value());
      EXPECT_TRUE(ClipExists((*sound)->ClipIdentifier)) << "clip " << (*sound)->ClipIdentifier;
    }
    if (!record.DecorationObj.empty()) {
      EXPECT_TRUE(TemplateExists(record.DecorationObj)) << "template " << record.DecorationObj;
      EXPECT_GT(record.DecorationCount, 0);
      ASSERT_TRUE(record.DecorationMaterials.has_value());
      // The list is optional and so is each entry in it, hence a second presence check before the
      // dereference.
      for (const auto& m : *record.DecorationMaterials) {
        ASSERT_TRUE(m.has_value());
        ExpectMaterialNamesExist(*m, "decoration");
      }
    }
  }
  // Guards against a nearly empty folder passing: at least 41 files must have been decoded.
  EXPECT_GT(count, 40);
}

TEST(SlimeFiles, DecorationSourcesCarryPiecesAndTheCameraSlimeItsPhotoBand) {
  // Reads one record by name. The checks in here are expectations because a fatal assertion
  // returns without a value, which a lambda that returns a record can't do. If the file is absent
  // or too short, the caller gets a default record and its own checks judge that.
  auto read = [](const std::string& name) {
    SlimeProperties record;
    std::string error;
    auto bytes = ReadAsset("Data/" + name + ".slimedat");
    EXPECT_TRUE(bytes && bytes->size() > 6) << name;
    if (bytes && bytes->size() > 6) {
      EXPECT_TRUE(DecodeSlimeRecord(std::span(*bytes).subspan(6), record, error)) << name << error;
    }
    return record;
  };
  // The closing bracket is part of the file name, as in Data/)Beads.slimedat.
  for (const char* source : {")Beads", ")Stars", ")Hearts", ")Sprinkles", ")FoamBalls", ")Pearls", ")Glitter"}) {
    SlimeProperties r = read(source);
    EXPECT_FALSE(r.DecorationObj.empty()) << source;
    EXPECT_GT(r.DecorationCount, 0) << source;
    EXPECT_GT(r.DecorationScale, 0) << source;
  }
  SlimeProperties camera = read("PRIVATE_camera_slime");
  ASSERT_TRUE(camera.MaterialPrimary.has_value());
  EXPECT_FLOAT_EQ(camera.MaterialPrimary->TextureScale.y, 0.57f);
  EXPECT_FLOAT_EQ(camera.MaterialPrimary->TextureOffset.y, 0.21f);
  SlimeProperties paint = read("PRIVATE_painting_slime");
  ASSERT_TRUE(paint.MaterialPrimary.has_value());
  EXPECT_FALSE(paint.MaterialPrimary->NormalTexture.empty()) << "the canvas keeps its weave";
}

}  // namespace
}  // namespace gx::content::test
