#include "content/ui/InterfaceArt.h"

#include <algorithm>
#include <cmath>

#include "content/image/Maps.h"
#include "content/image/Noise.h"
#include "content/ui/Draw.h"

namespace gx::content {

namespace {

constexpr float Pi = 3.14159265f;

Image Clear(int n) { return Image(n, n, Color(0, 0, 0, 0)); }

// Vertical gradient shading with a top gloss: the look of every sprite.
std::function<Color(Color, float, float)> Glossy(float top, float bottom, float size) {
  return [=](Color c, float, float y) {
    float t = (y - top) / (bottom - top);
    Color s = Mix(c * 1.15f, c * 0.8f, t);
    if (t < 0.35f) s = Mix(s, Color(1, 1, 1, 1), 0.25f * (1 - t / 0.35f));
    (void)size;
    s.a = c.a;
    return s;
  };
}

Image ColorWheel() {
  // Hue around, saturation from the centre (white) out; transparent outside the disc. Rows run
  // from the top here and the picker flips them, which only mirrors the hue order.
  const int n = 512;
  Image img = Clear(n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float dx = (float(x) + 0.5f) / n * 2 - 1, dy = (float(y) + 0.5f) / n * 2 - 1;
      float r = std::sqrt(dx * dx + dy * dy);
      float h = std::atan2(-dy, dx) / (2 * Pi);
      if (h < 0) h += 1;
      Color c = Color::HSVToRGB(h, std::min(1.0f, r * 1.05f), 1.0f);
      c.a = std::clamp((1 - r) * n / 2, 0.0f, 1.0f);
      img.at(x, y) = c;
    }
  return img;
}

Image Brush(int kind) {
  // White shapes whose alpha is the paint's coverage.
  const int n = 128;
  Image img = Clear(n);
  float c = n / 2.0f;
  Color white(1, 1, 1, 1);
  switch (kind) {
    case 0:  // soft round
      for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
          float d = std::hypot(float(x) + 0.5f - c, float(y) + 0.5f - c) / (c - 2);
          img.at(x, y) = Color(1, 1, 1, std::clamp(1 - Smooth(0.35f, 1.0f, d), 0.0f, 1.0f));
        }
      break;
    case 1:  // hard round
      FillShape(
          img, [&](float x, float y) { return CircleSdf(x, y, c, c, c - 4); }, white);
      break;
    case 2:  // star
      FillShape(
          img, [&](float x, float y) { return StarSdf(x, y, c, c + 4, c - 4, 0.45f, 5); }, white);
      break;
    case 3:  // heart
      FillShape(
          img, [&](float x, float y) { return HeartSdf(x, y, c, c - 6, n - 20); }, white);
      break;
    case 4: {  // splat: a blob with droplets
      FillShape(
          img,
          [&](float x, float y) {
            float a = std::atan2(y - c, x - c);
            float r = c * 0.55f * (1 + 0.18f * std::sin(a * 7) + 0.08f * std::sin(a * 13 + 1));
            return std::hypot(x - c, y - c) - r;
          },
          white);
      Rng rng(77);
      for (int i = 0; i < 7; ++i) {
        float a = rng.Range(0, 2 * Pi), d = rng.Range(0.7f, 0.9f) * c, r = rng.Range(3, 8);
        FillShape(
            img, [&](float x, float y) { return CircleSdf(x, y, c + d * std::cos(a), c + d * std::sin(a), r); }, white);
      }
      break;
    }
    default:  // rounded square
      FillShape(
          img, [&](float x, float y) { return RoundRectSdf(x, y, c, c, c - 10, c - 10, 16); }, white);
  }
  return img;
}

Image CoinSprite() {
  const int n = 128;
  Image img = Clear(n);
  float c = n / 2.0f;
  FillShape(
      img, [&](float x, float y) { return CircleSdf(x, y, c, c, c - 4); }, Hex(0xe0a21a), Glossy(4, n - 4, n));
  FillShape(
      img, [&](float x, float y) { return CircleSdf(x, y, c, c, c - 16); }, Hex(0xffc93c), Glossy(16, n - 16, n));
  FillShape(
      img, [&](float x, float y) { return StarSdf(x, y, c, c + 3, 30, 0.45f, 5); }, Hex(0xfff1b0));
  return img;
}

Image GemSprite() {
  const int n = 128;
  Image img = Clear(n);
  auto gem = [](float x, float y) {
    // A cut gem outline: flat top, slanted crown, pointed bottom.
    // Table 60 wide at the top, girdle 112 wide, point at the bottom.
    float u = x - 64, v = y - 64;
    float top = -(v + 40);
    float crown = (std::fabs(u) - 30 - (v + 40)) * 0.7071f;
    float pavilion = (std::fabs(u) - 56 * (52 - v) / 66) * 0.76f;
    return std::max({top, crown, pavilion});
  };
  FillShape(img, gem, Hex(0x2fb7ff), Glossy(20, 110, n));
  // Facet lines.
  for (float fx : {-28.0f, 0.0f, 28.0f})
    FillShape(
        img,
        [&](float x, float y) {
          float d = std::fabs((x - 64 - fx * (1 - (y - 26) / 90)));
          return (y > 26 && y < 112 && gem(x, y) < -2) ? d - 1.2f : 1e9f;
        },
        Color(1, 1, 1, 0.45f));
  FillShape(
      img, [&](float x, float y) { return (gem(x, y) < -2) ? std::fabs(y - 44) - 1.2f : 1e9f; }, Color(1, 1, 1, 0.5f));
  return img;
}

Image LockSprite() {
  const int n = 128;
  Image img = Clear(n);
  Outline(
      img, [](float x, float y) { return y > 62 ? 1e9f : CircleSdf(x, y, 64, 58, 26); }, 12, Hex(0xb7b9c9));
  FillShape(
      img, [](float x, float y) { return RoundRectSdf(x, y, 64, 84, 40, 32, 10); }, Hex(0xf2b632), Glossy(52, 116, n));
  FillShape(
      img,
      [](float x, float y) { return std::min(CircleSdf(x, y, 64, 80, 8), RoundRectSdf(x, y, 64, 94, 3.5f, 12, 3)); },
      Hex(0x6b4a10));
  return img;
}

Image ButtonSprite(Color color) {
  Image img(256, 96, Color(0, 0, 0, 0));
  FillShape(
      img, [](float x, float y) { return RoundRectSdf(x, y, 128, 50, 124, 42, 40); }, color * 0.75f);
  FillShape(
      img, [](float x, float y) { return RoundRectSdf(x, y, 128, 45, 124, 41, 40); }, color, Glossy(4, 88, 96));
  return img;
}

Image PanelSprite() {
  Image img(256, 256, Color(0, 0, 0, 0));
  FillShape(
      img, [](float x, float y) { return RoundRectSdf(x, y, 128, 130, 124, 122, 36); },
      Color(0.45f, 0.3f, 0.7f, 0.35f));
  FillShape(
      img, [](float x, float y) { return RoundRectSdf(x, y, 128, 126, 122, 120, 34); }, Hex(0xfbf7ff));
  Outline(
      img, [](float x, float y) { return RoundRectSdf(x, y, 128, 126, 114, 112, 28); }, 3, Hex(0xe3d6fb));
  return img;
}

Image TabSprite(int mode) {
  // Mode tabs: play (a squished blob), create (a bottle), paint (a brush), camera.
  const int n = 128;
  Image img = Clear(n);
  static const unsigned colours[4] = {0x7be35a, 0xa46bff, 0xff8fc8, 0x5fb4ff};
  FillShape(
      img, [](float x, float y) { return CircleSdf(x, y, 64, 64, 60); }, Hex(colours[mode]), Glossy(4, 124, n));
  Color w(1, 1, 1, 1);
  switch (mode) {
    case 0:
      // A squished blob of slime with two drips.
      FillShape(
          img,
          [](float x, float y) {
            float u = (x - 64) / 40, v = (y - 62) / 26;
            float blob = (std::sqrt(u * u + v * v) - 1) * 26;
            return std::min({blob, CircleSdf(x, y, 46, 90, 8), CircleSdf(x, y, 80, 94, 7)});
          },
          w);
      FillShape(
          img, [](float x, float y) { return std::min(CircleSdf(x, y, 52, 58, 5), CircleSdf(x, y, 76, 58, 5)); },
          Hex(colours[mode]));
      break;
    case 1:
      FillShape(
          img,
          [](float x, float y) {
            return std::min(RoundRectSdf(x, y, 64, 76, 24, 26, 10), RoundRectSdf(x, y, 64, 42, 9, 12, 3));
          },
          w);
      break;
    case 2:
      FillShape(
          img,
          [](float x, float y) {
            // A diagonal brush: handle and a rounded tip.
            float u = (x - 64) * 0.7071f + (y - 64) * 0.7071f, v = -(x - 64) * 0.7071f + (y - 64) * 0.7071f;
            return std::min(RoundRectSdf(u, v, -12, 0, 30, 6, 6), CircleSdf(u, v, 26, 0, 13));
          },
          w);
      break;
    default:
      FillShape(
          img, [](float x, float y) { return RoundRectSdf(x, y, 64, 70, 36, 24, 8); }, w);
      FillShape(
          img, [](float x, float y) { return RoundRectSdf(x, y, 52, 44, 10, 5, 3); }, w);
      FillShape(
          img, [](float x, float y) { return CircleSdf(x, y, 64, 70, 14); }, Hex(colours[mode]));
      FillShape(
          img, [](float x, float y) { return CircleSdf(x, y, 64, 70, 8); }, w);
  }
  return img;
}

Image StarSprite(bool filled) {
  const int n = 128;
  Image img = Clear(n);
  auto star = [](float x, float y) { return StarSdf(x, y, 64, 68, 58, 0.48f, 5); };
  if (filled) {
    FillShape(img, star, Hex(0xffc93c), Glossy(8, 120, n));
  } else {
    FillShape(img, star, Color(0.85f, 0.82f, 0.92f, 1));
  }
  Outline(img, star, 4, filled ? Hex(0xe09a12) : Hex(0xb7b0cc));
  return img;
}

Image GiftSprite() {
  const int n = 128;
  Image img = Clear(n);
  FillShape(
      img, [](float x, float y) { return RoundRectSdf(x, y, 64, 82, 46, 38, 8); }, Hex(0xff5f8f), Glossy(44, 120, n));
  FillShape(
      img, [](float x, float y) { return RoundRectSdf(x, y, 64, 46, 52, 12, 6); }, Hex(0xff7aa3), Glossy(34, 58, n));
  FillShape(
      img, [](float x, float y) { return RoundRectSdf(x, y, 64, 80, 9, 42, 2); }, Hex(0xffe066));
  FillShape(
      img, [](float x, float y) { return std::min(CircleSdf(x, y, 48, 26, 14) + 0 * y, CircleSdf(x, y, 80, 26, 14)); },
      Hex(0xffe066));
  return img;
}

Image WheelSegment(unsigned color) {
  // One 45-degree slice of the reward wheel, pointing up, its centre at the bottom middle.
  Image img(256, 256, Color(0, 0, 0, 0));
  FillShape(
      img,
      [](float x, float y) {
        float u = x - 128, v = 250 - y;
        float r = std::hypot(u, v) - 244;
        float a = std::atan2(u, v);
        float wedge = (std::fabs(a) - Pi / 8) * std::hypot(u, v);
        return std::max(r, wedge);
      },
      Hex(color), Glossy(6, 250, 256));
  return img;
}

float CapsuleSdf(float x, float y, float ax, float ay, float bx, float by, float r) {
  const float ex = bx - ax, ey = by - ay, wx = x - ax, wy = y - ay;
  const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
  return std::hypot(wx - ex * t, wy - ey * t) - r;
}

// The tutorial's pointing hand: a white cartoon glove, index finger up, its tip at (96, 14) of the
// 256 px picture (the spot that touches the slime), with a dark outline that reads on any slime.
Image HelpHand() {
  const int n = 256;
  Image img = Clear(n);
  auto hand = [](float x, float y) {
    const float finger = CapsuleSdf(x, y, 96, 36, 96, 130, 22);
    const float palm = RoundRectSdf(x, y, 132, 170, 56, 52, 34);
    const float knuckles =
        std::min({CircleSdf(x, y, 136, 124, 20), CircleSdf(x, y, 164, 128, 19), CircleSdf(x, y, 188, 140, 16)});
    const float thumb = CapsuleSdf(x, y, 88, 176, 58, 140, 19);
    return std::min({finger, palm, knuckles, thumb});
  };
  const Color ink = Hex(0x3b2a57);
  // A soft shadow down and to the right lifts the hand off the slime.
  FillShape(
      img, [&](float x, float y) { return hand(x - 8, y - 10) - 4; }, Color(0.1f, 0.05f, 0.2f, 0.28f));
  FillShape(img, hand, Color(1, 1, 1, 1), Glossy(14, 230, n));
  // The curled fingers' creases and the nail.
  for (float cx : {150.0f, 177.0f})
    FillShape(
        img, [&](float x, float y) { return CapsuleSdf(x, y, cx, 118, cx + 2, 140, 3.5f); }, ink);
  Outline(
      img, [](float x, float y) { return RoundRectSdf(x, y, 96, 40, 11, 13, 9); }, 3, Color(0.72f, 0.68f, 0.8f, 1));
  FillShape(
      img, [](float x, float y) { return RoundRectSdf(x, y, 134, 226, 46, 14, 10); }, Hex(0xff8fc8),
      Glossy(212, 240, n));
  Outline(img, hand, 7, ink);
  Outline(
      img, [](float x, float y) { return RoundRectSdf(x, y, 134, 226, 46, 14, 10); }, 5, ink);
  return img;
}

Image WheelRim() {
  // The reward wheel's gold rim with light studs, transparent inside for the segments.
  const int n = 512;
  Image img = Clear(n);
  const float c = n / 2.0f;
  FillShape(
      img, [&](float x, float y) { return std::max(CircleSdf(x, y, c, c, c - 4), -CircleSdf(x, y, c, c, c - 34)); },
      Hex(0xf2b630), Glossy(4, n - 4, n));
  for (int k = 0; k < 16; ++k) {
    const float a = 2 * Pi * float(k) / 16, sx = c + std::sin(a) * (c - 19), sy = c - std::cos(a) * (c - 19);
    FillShape(
        img, [&](float x, float y) { return CircleSdf(x, y, sx, sy, 7); }, Hex(0xfff4c8));
  }
  return img;
}

// White pieces the interface tints: a soft rounded box (9-sliced), a disc, and the icon glyphs
// drawn on round buttons.
Image RoundedWhite() {
  Image img(128, 128, Color(0, 0, 0, 0));
  FillShape(
      img, [](float x, float y) { return RoundRectSdf(x, y, 64, 64, 62, 62, 40); }, Color(1, 1, 1, 1));
  return img;
}

Image DiscWhite() {
  Image img = Clear(128);
  FillShape(
      img, [](float x, float y) { return CircleSdf(x, y, 64, 64, 62); }, Color(1, 1, 1, 1));
  return img;
}

// A glossy round button face with a darker rim under it, white so that it takes any colour.
Image RoundButton() {
  Image img = Clear(128);
  FillShape(
      img, [](float x, float y) { return CircleSdf(x, y, 64, 67, 60); }, Color(0.72f, 0.72f, 0.72f, 1));
  FillShape(
      img, [](float x, float y) { return CircleSdf(x, y, 64, 62, 59); }, Color(1, 1, 1, 1), Glossy(3, 121, 128));
  return img;
}

Image GearIcon() {
  Image img = Clear(128);
  FillShape(
      img,
      [](float x, float y) {
        float a = std::atan2(y - 64, x - 64);
        float teeth = std::clamp(std::cos(a * 8) * 3.0f, -1.0f, 1.0f);
        float r = 42 + 9 * teeth;
        return std::max(std::hypot(x - 64, y - 64) - r, 17 - std::hypot(x - 64, y - 64));
      },
      Color(1, 1, 1, 1));
  return img;
}

Image CloseIcon() {
  Image img = Clear(128);
  FillShape(
      img,
      [](float x, float y) {
        float u = (x - 64) * 0.7071f, v = (y - 64) * 0.7071f;
        float a = RoundRectSdf(u + v, v - u, 0, 0, 44, 9, 9);
        float b = RoundRectSdf(u - v, u + v, 0, 0, 44, 9, 9);
        return std::min(a, b);
      },
      Color(1, 1, 1, 1));
  return img;
}

Image BagIcon() {
  // A shopping bag: rounded body and a handle.
  Image img = Clear(128);
  Outline(
      img, [](float x, float y) { return y > 52 ? 1e9f : CircleSdf(x, y, 64, 50, 20); }, 9, Color(1, 1, 1, 1));
  FillShape(
      img, [](float x, float y) { return RoundRectSdf(x, y, 64, 80, 38, 32, 10); }, Color(1, 1, 1, 1));
  return img;
}

Image PlayIcon() {
  Image img = Clear(128);
  FillShape(
      img,
      [](float x, float y) {
        float u = x - 54, v = std::fabs(y - 64);
        return std::max({-u - 24, (u * 0.5f + v * 0.866f) - 22});
      },
      Color(1, 1, 1, 1));
  return img;
}

Image SendIcon() {
  // A paper dart heading up and to the right: the play triangle turned, with a fold down its middle.
  Image img = Clear(128);
  FillShape(
      img,
      [](float x, float y) {
        const float c = 0.866f, s = -0.5f;
        const float px = x - 64, py = y - 64;
        const float rx = px * c - py * s + 64, ry = px * s + py * c + 64;
        const float u = rx - 58, v = std::fabs(ry - 64);
        const float dart = std::max({-u - 30, (u * 0.5f + v * 0.866f) - 26});
        const float fold = std::max({std::fabs(ry - 64) - 4, -(rx - 26), rx - 60});
        return std::max(dart, -fold);
      },
      Color(1, 1, 1, 1));
  return img;
}

Image BoltIcon() {
  Image img = Clear(128);
  FillShape(
      img,
      [](float x, float y) {
        // Two slanted slabs meeting in the middle: a lightning bolt.
        float top = std::max({RoundRectSdf(x - (y - 40) * 0.5f, y, 70, 40, 14, 30, 3), y - 66});
        float bottom = std::max({RoundRectSdf(x - (y - 88) * 0.5f, y, 58, 88, 14, 30, 3), 62 - y});
        return std::min(top, bottom);
      },
      Color(1, 1, 1, 1));
  return img;
}

Image SlidersIcon() {
  // Three tuning sliders, each a bar with its knob at a different place.
  Image img = Clear(128);
  const float knobs[3] = {44, 82, 58};
  for (int i = 0; i < 3; ++i) {
    float y = 34 + float(i) * 30.0f;
    FillShape(
        img, [=](float x, float yy) { return RoundRectSdf(x, yy, 64, y, 42, 5, 5); }, Color(1, 1, 1, 1));
    FillShape(
        img, [=](float x, float yy) { return CircleSdf(x, yy, knobs[i], y, 12); }, Color(1, 1, 1, 1));
  }
  return img;
}

Image ShareIcon() {
  // Three dots joined from the left one: the sign for sharing.
  Image img = Clear(128);
  const float dots[3][2] = {{40, 64}, {88, 34}, {88, 94}};
  auto segment = [](float x, float y, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(x - ax - t * dx, y - ay - t * dy);
  };
  FillShape(
      img,
      [&](float x, float y) {
        float d = std::min(segment(x, y, dots[0][0], dots[0][1], dots[1][0], dots[1][1]),
                           segment(x, y, dots[0][0], dots[0][1], dots[2][0], dots[2][1])) -
                  5;
        for (const auto& p : dots) d = std::min(d, CircleSdf(x, y, p[0], p[1], 15));
        return d;
      },
      Color(1, 1, 1, 1));
  return img;
}

Image HeartIcon() {
  Image img = Clear(128);
  FillShape(
      img, [](float x, float y) { return HeartSdf(x, y, 64, 58, 96); }, Color(1, 1, 1, 1));
  return img;
}

}  // namespace

// What lies over a slime's icon in the selection list: the card's colour outside the bowl's
// shape, a rim and a glassy gloss. kind 0: round bowl, 1: box, 2: jar.
Image BowlFront(int kind) {
  const int n = 256;
  const float c = n / 2.0f;
  Image img = Clear(n);
  Sdf shape = [&](float x, float y) {
    if (kind == 0) return CircleSdf(x, y, c, c, 118);
    if (kind == 1) return RoundRectSdf(x, y, c, c, 118, 118, 22);
    return RoundRectSdf(x, y, c, c + 6, 112, 116, 58);
  };
  const Color card = Hex(0xfbf7ff);
  FillShape(
      img, [&](float x, float y) { return -shape(x, y); }, card);
  const Color rim = kind == 1 ? Hex(0xf6c99a) : Hex(0xffffff, 0.9f);
  Outline(img, shape, kind == 1 ? 14 : 9, rim);
  Outline(
      img, [&](float x, float y) { return shape(x, y) + 10; }, 3, Color(0.35f, 0.2f, 0.5f, 0.18f));
  // Gloss: a soft crescent at the top left.
  FillShape(
      img,
      [&](float x, float y) {
        return std::max(CircleSdf(x, y, c - 30, c - 34, 84), -CircleSdf(x, y, c - 12, c - 14, 84));
      },
      Color(1, 1, 1, 0.32f));
  FillShape(
      img, [&](float x, float y) { return CircleSdf(x, y, c - 70, c - 62, 9); }, Color(1, 1, 1, 0.7f));
  return img;
}

int BrushCount() { return 6; }

std::vector<std::pair<std::string, Image>> InterfaceArt() {
  std::vector<std::pair<std::string, Image>> art;
  art.emplace_back("UI/ColorWheel.png", ColorWheel());
  for (int i = 0; i < BrushCount(); ++i) art.emplace_back("Brushes/Brush" + std::to_string(i) + ".png", Brush(i));
  art.emplace_back("UI/Coin.png", CoinSprite());
  art.emplace_back("UI/Gem.png", GemSprite());
  art.emplace_back("UI/Lock.png", LockSprite());
  art.emplace_back("UI/Button.png", ButtonSprite(Hex(0x7be35a)));
  art.emplace_back("UI/ButtonPink.png", ButtonSprite(Hex(0xff6fae)));
  art.emplace_back("UI/ButtonBlue.png", ButtonSprite(Hex(0x4fa8ff)));
  art.emplace_back("UI/Panel.png", PanelSprite());
  static const char* bowls[3] = {"BowlSphere", "BowlBox", "BowlJar"};
  for (int i = 0; i < 3; ++i) art.emplace_back(std::string("UI/") + bowls[i] + ".png", BowlFront(i));
  static const char* tabs[4] = {"TabPlay", "TabCreate", "TabPaint", "TabCamera"};
  for (int i = 0; i < 4; ++i) art.emplace_back(std::string("UI/") + tabs[i] + ".png", TabSprite(i));
  art.emplace_back("UI/Star.png", StarSprite(true));
  art.emplace_back("UI/StarEmpty.png", StarSprite(false));
  art.emplace_back("UI/Gift.png", GiftSprite());
  art.emplace_back("UI/HelpHand.png", HelpHand());
  static const unsigned segments[4] = {0xff6fae, 0xffd04a, 0x5fc8ff, 0x8be36a};
  for (int i = 0; i < 4; ++i)
    art.emplace_back("UI/WheelSegment" + std::to_string(i) + ".png", WheelSegment(segments[i]));
  art.emplace_back("UI/WheelRim.png", WheelRim());
  art.emplace_back("UI/ButtonWhite.png", ButtonSprite(Color(1, 1, 1, 1)));
  art.emplace_back("UI/RoundedWhite.png", RoundedWhite());
  art.emplace_back("UI/Disc.png", DiscWhite());
  art.emplace_back("UI/RoundButton.png", RoundButton());
  art.emplace_back("UI/IconGear.png", GearIcon());
  art.emplace_back("UI/IconClose.png", CloseIcon());
  art.emplace_back("UI/IconBag.png", BagIcon());
  art.emplace_back("UI/IconPlay.png", PlayIcon());
  art.emplace_back("UI/IconSend.png", SendIcon());
  art.emplace_back("UI/IconBolt.png", BoltIcon());
  art.emplace_back("UI/IconHeart.png", HeartIcon());
  art.emplace_back("UI/IconSliders.png", SlidersIcon());
  art.emplace_back("UI/IconShare.png", ShareIcon());
  return art;
}

namespace {
// Transparent pixels take the colour of their drawn neighbours (alpha stays 0), a few pixels out:
// filtering then blends edges with their own colour instead of the black of empty pixels, which
// would show as dark seams.
void BleedColour(Image& img, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    Image src = img;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        if (src.at(x, y).a > 0 || (src.at(x, y).r + src.at(x, y).g + src.at(x, y).b) > 0) continue;
        float r = 0, g = 0, b = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= img.width || ny >= img.height) continue;
            const Color& c = src.at(nx, ny);
            if (c.a <= 0 && c.r + c.g + c.b <= 0) continue;
            r += c.r, g += c.g, b += c.b, n += 1;
          }
        if (n > 0) img.at(x, y) = Color(r / n, g / n, b / n, 0);
      }
  }
}
}  // namespace

Atlas KitAtlas(const std::vector<std::pair<std::string, Image>>& art) {
  // Rows of pictures, tallest first, with a transparent gap so that no neighbour bleeds in.
  constexpr int kSize = 1024, kGap = 8;
  std::vector<std::pair<std::string, const Image*>> items;
  for (const auto& [path, image] : art) {
    if (!path.starts_with("UI/") || path == "UI/ColorWheel.png") continue;  // the picker reads the wheel's own pixels
    std::string name = path.substr(3, path.size() - 7);
    if (name == "Button" || name == "ButtonPink" || name == "ButtonBlue") continue;  // the kit tints the white one
    if (image.width > 256 || image.height > 256) continue;  // big pictures keep a texture of their own
    items.emplace_back(name, &image);
  }
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return a.second->height > b.second->height; });
  Atlas atlas{Image(kSize, kSize, Color(0, 0, 0, 0)), ""};
  int x = kGap, y = kGap, rowHeight = 0;
  for (const auto& [name, img] : items) {
    if (x + img->width + kGap > kSize) x = kGap, y += rowHeight + kGap, rowHeight = 0;
    if (y + img->height + kGap > kSize) continue;  // full: this one loads as a picture of its own
    for (int py = 0; py < img->height; ++py)
      for (int px = 0; px < img->width; ++px) atlas.picture.at(x + px, y + py) = img->at(px, py);
    atlas.index += name + " " + std::to_string(x) + " " + std::to_string(kSize - y - img->height) + " " +
                   std::to_string(img->width) + " " + std::to_string(img->height) + "\n";
    x += img->width + kGap;
    rowHeight = std::max(rowHeight, img->height);
  }
  BleedColour(atlas.picture, 3);
  return atlas;
}

}  // namespace gx::content
