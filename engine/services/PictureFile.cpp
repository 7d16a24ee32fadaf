#include "engine/services/PictureFile.h"

#include <stb_image.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Math.h"
#include "engine/gfx/Texture.h"

namespace gx::PictureFile {
namespace {

void Say(std::string* why, const std::string& text) {
  if (why) *why = text;
}

// Box filter: each new pixel averages the source pixels it covers.
std::shared_ptr<Texture2D> ScaledDown(const Texture2D& src, int maxSide) {
  const int w = src.width(), h = src.height();
  const float k = static_cast<float>(maxSide) / static_cast<float>(std::max(w, h));
  const int nw = std::max(1, static_cast<int>(w * k + 0.5f)), nh = std::max(1, static_cast<int>(h * k + 0.5f));
  const auto& px = src.GetPixels32();
  std::vector<Color32> out(static_cast<size_t>(nw) * nh);
  for (int y = 0; y < nh; ++y) {
    const int y0 = y * h / nh, y1 = std::max(y0 + 1, (y + 1) * h / nh);
    for (int x = 0; x < nw; ++x) {
      const int x0 = x * w / nw, x1 = std::max(x0 + 1, (x + 1) * w / nw);
      uint32_t sum[4] = {0, 0, 0, 0}, n = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const Color32& c = px[static_cast<size_t>(sy) * w + sx];
          sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a, ++n;
        }
      out[static_cast<size_t>(y) * nw + x] = {static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n),
                                             static_cast<uint8_t>(sum[2] / n), static_cast<uint8_t>(sum[3] / n)};
    }
  }
  auto t = std::make_shared<Texture2D>(nw, nh, TextureFormat::RGBA32, true);
  t->SetPixels32(out);
  return t;
}

}  // namespace

std::shared_ptr<Texture2D> Decode(std::span<const uint8_t> bytes, int maxSide, std::string* why) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(kMaxFileBytes)) {
    Say(why, bytes.empty() ? "empty file" : "file too large");
    return nullptr;
  }
  int w = 0, h = 0, n = 0;
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n) || w <= 0 || h <= 0) {
    const char* reason = stbi_failure_reason();
    Say(why, std::string("not a usable picture (") + (reason ? reason : "unknown") + ")");
    return nullptr;
  }
  if (static_cast<int64_t>(w) * h > kMaxPixels) {
    Say(why, "picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is above the limit");
    return nullptr;
  }
  auto t = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, true);
  if (!t->LoadImage(bytes)) {
    Say(why, "damaged picture");
    return nullptr;
  }
  if (maxSide > 0 && std::max(t->width(), t->height()) > maxSide) t = ScaledDown(*t, maxSide);
  t->Apply();
  return t;
}

std::shared_ptr<Texture2D> Load(const std::string& path, int maxSide, std::string* why) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    Say(why, "no such file");
    return nullptr;
  }
  if (size > static_cast<uintmax_t>(kMaxFileBytes)) {
    Say(why, "file too large");
    return nullptr;
  }
  auto bytes = Files::ReadAll(path);
  if (!bytes) {
    Say(why, "unreadable file");
    return nullptr;
  }
  auto t = Decode(*bytes, maxSide, why);
  if (t) t->name = std::filesystem::path(path).stem().string();
  return t;
}

}  // namespace gx::PictureFile
