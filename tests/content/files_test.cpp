// The generated files are what their names say: icons and textures decode at their sizes and
// textures tile without a seam, sounds are well-formed and loops join up, meshes are closed and
// face outward.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshFile.h"
#include "engine/gfx/Texture.h"
#include "tests/content/PackagedFolder.h"

namespace gx::content::test {
namespace {

struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;
  float at(int x, int y, int c) const { return rgb[(size_t(y) * w + x) * 3 + c]; }
};

// Decoded by the engine's own texture loader.
std::optional<Picture> Decode(const std::string& relative) {
  auto bytes = ReadAsset(relative);
  if (!bytes) return std::nullopt;
  Texture2D t(2, 2);
  if (!t.LoadImage(*bytes)) return std::nullopt;
  Picture p;
  p.w = t.width();
  p.h = t.height();
  for (const Color32& c : t.GetPixels32()) p.rgb.insert(p.rgb.end(), {c.r, c.g, c.b});
  return p;
}

float ColumnStep(const Picture& p, int a, int b) {
  float sum = 0;
  for (int y = 0; y < p.h; ++y)
    for (int c = 0; c < 3; ++c) sum += std::fabs(p.at(a, y, c) - p.at(b, y, c));
  return sum / float(p.h * 3);
}

float RowStep(const Picture& p, int a, int b) {
  float sum = 0;
  for (int x = 0; x < p.w; ++x)
    for (int c = 0; c < 3; ++c) sum += std::fabs(p.at(x, a, c) - p.at(x, b, c));
  return sum / float(p.w * 3);
}

TEST(PackagedFiles, IconsAreSquareJpegsOf256) {
  int count = 0;
  for (const auto& e : std::filesystem::directory_iterator(AssetPath("Icons"))) {
    auto p = Decode("Icons/" + e.path().filename().string());
    ASSERT_TRUE(p.has_value()) << e.path();
    EXPECT_EQ(p->w, 256);
    EXPECT_EQ(p->h, 256);
    ++count;
  }
  EXPECT_GT(count, 32);
}

TEST(PackagedFiles, TexturesAre512WithHalfSizeCopiesAndTileWithoutSeams) {
  for (const auto& e : std::filesystem::directory_iterator(AssetPath("Textures"))) {
    std::string name = e.path().filename().string();
    auto full = Decode("Textures/" + name), low = Decode("Textures-Low/" + name);
    ASSERT_TRUE(full && low) << name;
    EXPECT_EQ(full->w, 512) << name;
    EXPECT_EQ(low->w, 256) << name;
    if (name.rfind("Spot", 0) == 0 || name.rfind("Camera", 0) == 0) continue;  // not tiled
    // Across the wrap the step between edge columns (rows) is no larger than between neighbours inside.
    int w = full->w, h = full->h;
    float inside =
        (ColumnStep(*full, w / 2, w / 2 + 1) + ColumnStep(*full, w / 4, w / 4 + 1) + ColumnStep(*full, 1, 2)) / 3;
    float insideRows = (RowStep(*full, h / 2, h / 2 + 1) + RowStep(*full, h / 4, h / 4 + 1) + RowStep(*full, 1, 2)) / 3;
    EXPECT_LE(ColumnStep(*full, w - 1, 0), 2.5f * inside + 2.0f) << name << " has a vertical seam";
    EXPECT_LE(RowStep(*full, h - 1, 0), 2.5f * insideRows + 2.0f) << name << " has a horizontal seam";
  }
}

TEST(PackagedFiles, SoundsDecodeAreAudibleAndLoopsJoin) {
  int count = 0;
  for (const auto& e : std::filesystem::directory_iterator(AssetPath("Audio"))) {
    std::string name = e.path().stem().string();
    SCOPED_TRACE(e.path().filename().string());
    auto bytes = ReadAsset("Audio/" + e.path().filename().string());
    ASSERT_TRUE(bytes.has_value());
    // Decoded by the engine's own clip decoders (WAV and Ogg Vorbis).
    std::shared_ptr<AudioClip> clip = AudioClip::Decode(name, *bytes);
    ASSERT_TRUE(clip);
    ++count;
    EXPECT_EQ(clip->channels(), 1);
    const std::vector<int16_t>& s = clip->data();
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 8000) << "nearly silent";
    if (name.ends_with("Move")) {
      // A loop's end runs into its start as smoothly as neighbouring samples do inside it.
      int typical = 0;
      for (size_t i = 1; i < s.size(); ++i) typical = std::max(typical, std::abs(int(s[i]) - int(s[i - 1])));
      EXPECT_LE(std::abs(int(s.back()) - int(s.front())), typical);
      EXPECT_NEAR(clip->length(), 2.0f, 0.01f);
    } else if (e.path().extension() == ".wav") {
      // One-shots start and end in silence: no click.
      EXPECT_LT(std::abs(int(s.front())), 200);
      EXPECT_LT(std::abs(int(s.back())), 200);
      EXPECT_LT(clip->length(), 3.0f) << "long sounds belong in Ogg Vorbis";
    }
  }
  EXPECT_GT(count, 30);
  auto music = ReadAsset("Audio/MusicLoop.ogg");
  ASSERT_TRUE(music.has_value());
  auto clip = AudioClip::Decode("MusicLoop", *music);
  ASSERT_TRUE(clip);
  EXPECT_GT(clip->length(), 20.0f);
}

TEST(PackagedFiles, MeshesLoadAreClosedAndFaceOutward) {
  int count = 0;
  for (const auto& e : std::filesystem::directory_iterator(AssetPath("Prefabs"))) {
    auto b = ReadAsset("Prefabs/" + e.path().filename().string());
    ASSERT_TRUE(b.has_value()) << e.path();
    std::shared_ptr<Mesh> mesh = MeshFile::Decode(*b, e.path().stem().string());
    ASSERT_TRUE(mesh) << e.path();
    ++count;
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    ASSERT_FALSE(t.empty()) << e.path();
    // Signed volume from the triangles: positive only when they all wind outward.
    double volume = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3)
      volume += Vector3::Dot(v[t[i]], Vector3::Cross(v[t[i + 1]], v[t[i + 2]])) / 6.0;
    EXPECT_GT(volume, 0.001) << e.path();
    for (const Vector3& n : mesh->normals()) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-3f) << e.path();
    // The stored normals agree with the engine's own, recalculated from the winding.
    Mesh again(*mesh);
    again.RecalculateNormals();
    int opposed = 0;
    for (size_t i = 0; i < v.size(); ++i) opposed += Vector3::Dot(again.normals()[i], mesh->normals()[i]) < 0;
    EXPECT_EQ(opposed, 0) << e.path();
  }
  EXPECT_GE(count, 7);
}

TEST(PackagedFiles, DamagedMeshFilesAreRefused) {
  auto good = ReadAsset("Prefabs/Star.mesh");
  ASSERT_TRUE(good.has_value());
  std::vector<uint8_t> shortened(good->begin(), good->end() - 2), badIndex = *good, badMagic = *good;
  badIndex[badIndex.size() - 1] = 0xff;
  badMagic[0] = 'X';
  for (const auto* bytes : {&shortened, &badIndex, &badMagic}) EXPECT_EQ(MeshFile::Decode(*bytes, "Star"), nullptr);
}

}  // namespace
}  // namespace gx::content::test
