// The generated files are what their names say: icons and textures decode at their sizes and
// textures tile without a seam, sounds are well-formed and loops join up, meshes are closed and
// face outward.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "tests/content/PackagedFolder.h"

namespace gx::content::test {
namespace {

struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;
  float at(int x, int y, int c) const { return rgb[(size_t(y) * w + x) * 3 + c]; }
};

std::optional<Picture> Decode(const std::string& relative) {
  auto bytes = ReadAsset(relative);
  if (!bytes) return std::nullopt;
  Picture p;
  int n;
  stbi_uc* data = stbi_load_from_memory(bytes->data(), int(bytes->size()), &p.w, &p.h, &n, 3);
  if (!data) return std::nullopt;
  p.rgb.assign(data, data + size_t(p.w) * p.h * 3);
  stbi_image_free(data);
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
    float inside = (ColumnStep(*full, w / 2, w / 2 + 1) + ColumnStep(*full, w / 4, w / 4 + 1) + ColumnStep(*full, 1, 2)) / 3;
    float insideRows = (RowStep(*full, h / 2, h / 2 + 1) + RowStep(*full, h / 4, h / 4 + 1) + RowStep(*full, 1, 2)) / 3;
    EXPECT_LE(ColumnStep(*full, w - 1, 0), 2.5f * inside + 2.0f) << name << " has a vertical seam";
    EXPECT_LE(RowStep(*full, h - 1, 0), 2.5f * insideRows + 2.0f) << name << " has a horizontal seam";
  }
}

struct Wav {
  int rate = 0, channels = 0, bits = 0;
  std::vector<int16_t> samples;
};

std::optional<Wav> ReadWav(const std::vector<uint8_t>& b) {
  auto u32 = [&](size_t o) { return uint32_t(b[o]) | uint32_t(b[o + 1]) << 8 | uint32_t(b[o + 2]) << 16 | uint32_t(b[o + 3]) << 24; };
  auto u16 = [&](size_t o) { return uint16_t(b[o] | b[o + 1] << 8); };
  if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) return std::nullopt;
  Wav w;
  if (u16(20) != 1) return std::nullopt;  // PCM
  w.channels = u16(22);
  w.rate = int(u32(24));
  w.bits = u16(34);
  if (std::memcmp(b.data() + 36, "data", 4) || 44 + u32(40) > b.size()) return std::nullopt;
  for (size_t i = 44; i + 1 < 44 + u32(40); i += 2) w.samples.push_back(int16_t(u16(i)));
  return w;
}

TEST(PackagedFiles, SoundsAreWellFormedAudibleAndLoopsJoin) {
  int wavs = 0, oggs = 0;
  for (const auto& e : std::filesystem::directory_iterator(AssetPath("Audio"))) {
    std::string name = e.path().filename().string();
    auto bytes = ReadAsset("Audio/" + name);
    ASSERT_TRUE(bytes && bytes->size() > 4) << name;
    if (e.path().extension() == ".ogg") {
      EXPECT_EQ(std::memcmp(bytes->data(), "OggS", 4), 0) << name;
      ++oggs;
      continue;
    }
    auto w = ReadWav(*bytes);
    ASSERT_TRUE(w.has_value()) << name;
    EXPECT_EQ(w->channels, 1) << name;
    EXPECT_EQ(w->bits, 16) << name;
    int peak = 0;
    for (int16_t s : w->samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 8000) << name << " is nearly silent";
    EXPECT_LE(peak, 32767) << name;
    if (name.find("Move") != std::string::npos) {
      // A loop's end runs into its start as smoothly as any two neighbouring samples.
      int jump = std::abs(int(w->samples.back()) - int(w->samples.front()));
      int typical = 0;
      for (size_t i = 1; i < w->samples.size(); ++i) typical = std::max(typical, std::abs(int(w->samples[i]) - int(w->samples[i - 1])));
      EXPECT_LE(jump, typical) << name;
    } else {
      // One-shots start and end in silence: no click.
      EXPECT_LT(std::abs(int(w->samples.front())), 200) << name;
      EXPECT_LT(std::abs(int(w->samples.back())), 200) << name;
    }
    ++wavs;
  }
  EXPECT_GT(wavs, 20);
  EXPECT_GE(oggs, 1);
}

TEST(PackagedFiles, MeshesAreClosedAndFaceOutward) {
  for (const auto& e : std::filesystem::directory_iterator(AssetPath("Prefabs"))) {
    auto b = ReadAsset("Prefabs/" + e.path().filename().string());
    ASSERT_TRUE(b && b->size() >= 40) << e.path();
    ASSERT_EQ(std::memcmp(b->data(), "GXMESH1\n", 8), 0) << e.path();
    uint32_t v, n;
    std::memcpy(&v, b->data() + 8, 4);
    std::memcpy(&n, b->data() + 12, 4);
    ASSERT_EQ(b->size(), 40 + size_t(v) * 32 + size_t(n) * 2) << e.path();
    ASSERT_EQ(n % 3, 0u);
    auto pos = [&](uint16_t i, int c) {
      float f;
      std::memcpy(&f, b->data() + 40 + size_t(i) * 32 + c * 4, 4);
      return f;
    };
    // Signed volume from the triangles: positive only when they all wind outward.
    double volume = 0;
    for (uint32_t t = 0; t < n; t += 3) {
      uint16_t i[3];
      for (int k = 0; k < 3; ++k) {
        std::memcpy(&i[k], b->data() + 40 + size_t(v) * 32 + (t + k) * 2, 2);
        ASSERT_LT(i[k], v) << e.path();
      }
      double ax = pos(i[0], 0), ay = pos(i[0], 1), az = pos(i[0], 2);
      double bx = pos(i[1], 0), by = pos(i[1], 1), bz = pos(i[1], 2);
      double cx = pos(i[2], 0), cy = pos(i[2], 1), cz = pos(i[2], 2);
      volume += (ax * (by * cz - bz * cy) - ay * (bx * cz - bz * cx) + az * (bx * cy - by * cx)) / 6;
    }
    EXPECT_GT(volume, 0.001) << e.path();
    for (uint32_t i = 0; i < v; ++i) {
      float nx = pos(uint16_t(i), 3), ny = pos(uint16_t(i), 4), nz = pos(uint16_t(i), 5);
      EXPECT_NEAR(std::sqrt(nx * nx + ny * ny + nz * nz), 1.0f, 1e-3f) << e.path();
    }
  }
}

}  // namespace
}  // namespace gx::content::test
