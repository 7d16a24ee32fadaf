// Value types for positions, rotations, colours and matrices.
// Conventions: y up, +z forward (the camera looks along +z), left-handed; angles in degrees at the
// API, Euler angles applied z, then x, then y. Matrices are column-major (m[col][row]) like GL.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gx {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float, far below the rounding error of ordinary values, so it is no use as
// a general tolerance.
inline constexpr float Epsilon = 1.401298e-45f;
inline constexpr float Infinity = INFINITY;
// NaN fails both comparisons and comes back as NaN, so clamping does not filter it out.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// Uses floor instead of fmod so that negatives wrap upwards: t = -1 with length 3 gives -1 + 3 =
// 2. The clamp catches rounding that lands just outside the range.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Folds a repeat of twice the length into a triangle wave: t = 4 with length 3 stays 4 in the
// range of 6, then gives 3 - |4 - 3| = 2.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
inline float MoveTowards(float cur, float target, float maxDelta) {
  // Returning the target itself avoids overshoot and rounding drift, so callers can compare with
  // == to see that they have arrived. A negative maxDelta moves away from the target.
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + (target > cur ? maxDelta : -maxDelta);
}
// Here t is the blend fraction, not a value between from and to. The curve 3t² - 2t³ is flat at
// both ends: t = 0.25 becomes 0.15625, so going from 0 to 10 gives 1.5625.
inline float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}
// The tolerance is relative, about 0.001 at 1000. The Epsilon term makes 0 match 0, as the test is
// a strict less-than; against 0, a value such as 1e-7 is still different.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
// Critically damped approach to `target`; `velocity` carries between calls.
inline float SmoothDamp(float cur, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed = INFINITY) {
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = cur - target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance limits the speed. When the clamp bites, tgt below becomes a nearer goal
  // than target; with the default infinite maxSpeed nothing is cut.
  change = Clamp(change, -maxChange, maxChange);
  float tgt = cur - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  float out = tgt + (change + temp) * e;
  // True when the step reached or crossed the target from the side where cur started. The result
  // snaps to the target and velocity becomes 0, so the motion does not swing back.
  if ((target - cur > 0.0f) == (out > target)) {
    out = target;
    velocity = (out - target) / std::max(deltaTime, 1e-6f);
  }
  return out;
}
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. As in
// the two functions below, the result must fit in an int.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// The floor must come before the cast, which cuts towards zero: -1.5 gives -2 here, where a bare
// cast would give -1.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
}  // namespace Mathf

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Exact comparison per component, with no tolerance; use Mathf::Approximately on the components
  // for computed values.
  constexpr bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const {
    float m = magnitude();
    // Vectors of length 1e-5 or less become exact zero instead of being divided by almost nothing,
    // so the result is either unit length or zero.
    return m > 1e-5f ? *this / m : zero();
  }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

// An axis-aligned rectangle: position of its minimum corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The minimum edges are inside and the maximum edges outside, so a point on the border of two
  // adjoining rectangles belongs to just one. For (0, 0, 10, 10), point (0, 0) is in and (10, 0)
  // is out.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  // Strict comparisons: rectangles that merely share an edge do not overlap.
  constexpr bool Overlaps(const Rect& o) const { return o.x < xMax() && o.xMax() > x && o.y < yMax() && o.yMax() > y; }
  // Takes two corners, not a size: (2, 3, 10, 8) gives width 8 and height 5. Pass the smaller
  // corner first, as a negative width or height makes Contains false for every point.
  static constexpr Rect MinMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
  constexpr bool operator==(const Rect&) const = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0) {}
  constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  Vector3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }
  constexpr bool operator==(const Vector3&) const = default;
  // Explicit because it drops z; the caller has to ask for the loss.
  constexpr explicit operator Vector2() const { return {x, y}; }
  // Indexes other than 0 and 1 all select z, so there is no range check to rely on.
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // Follows the Vector2 rule of exact zero for tiny lengths. Quaternion::LookRotation depends on
  // it when it tests sqrMagnitude() == 0 to find unusable directions.
  Vector3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
  }
  void Normalize() { *this = normalized(); }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters, and swapping the arguments flips the sign. In these axes right x up = forward
  // and up x forward = right.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
    Vector3 d = target - cur;
    float m = d.magnitude();
    // Arrives exactly on the target. The m == 0 test still matters with a negative maxDelta, where
    // the first test fails and the division below would be 0 / 0.
    if (m <= maxDelta || m == 0.0f) return target;
    return cur + d / m * maxDelta;
  }
  static Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
  static Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Homogeneous coordinates for Matrix4x4: w = 1 lets the translation column act on a point, and w =
// 0 cancels it for a direction.
struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
  constexpr bool operator==(const Vector4&) const = default;
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr explicit operator Vector3() const { return {x, y, z}; }
};

// A rotation stored as (axis * sin(half angle), cos(half angle)). The default is the identity, not
// all zeros. Unit length is expected by the rotating operator and by Slerp, but the constructors
// do not enforce it.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  constexpr bool operator==(const Quaternion&) const = default;
  // Not commutative: a * b applies b first and then a, the same order as the matrix product.
  constexpr Quaternion operator*(Quaternion q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  // Expands the quaternion into its rotation matrix and applies the three rows, which is a pure
  // rotation only at unit length. A 90 degree turn about y has wy = 1 and yy = 1, so forward
  // (0,0,1) becomes (1,0,0), right.
  constexpr Vector3 operator*(Vector3 v) const {
    float x2 = x * 2, y2 = y * 2, z2 = z * 2;
    float xx = x * x2, yy = y * y2, zz = z * z2, xy = x * y2, xz = x * z2, yz = y * z2;
    float wx = w * x2, wy = w * y2, wz = w * z2;
    return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
  }
  // The axis need not be unit length, as it is normalized here. The angle is halved because the
  // quaternion acts twice on a vector: 90 degrees about y gives (0, 0.7071, 0, 0.7071).
  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    float h = degrees * Mathf::Deg2Rad * 0.5f, s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
  }
  // Rotation about z, then x, then y (degrees).
  static Quaternion Euler(float ex, float ey, float ez) {
    // The rightmost factor acts first. eulerAngles() undoes exactly this order, so the two must
    // change together.
    return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
  }
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  Vector3 eulerAngles() const;  // each in [0, 360)
  // Equals the inverse for unit quaternions, without the division that Inverse needs to handle
  // other lengths.
  constexpr Quaternion conjugate() const { return {-x, -y, -z, w}; }
  static Quaternion Inverse(Quaternion q) {
    float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    // Dividing by the squared length makes q * Inverse(q) the identity at other lengths too; the
    // zero quaternion has no inverse and gives identity.
    return n > 0 ? Quaternion{-q.x / n, -q.y / n, -q.z / n, q.w / n} : identity();
  }
  Quaternion normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    return n > 1e-12f ? Quaternion{x / n, y / n, z / n, w / n} : identity();
  }
  // For unit quaternions this is the cosine of half the angle between the rotations. Its sign
  // depends on which of q and -q is stored, so Slerp and Angle both deal with the sign.
  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  static float Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as the same rotation, and the cap at 1 keeps rounding
    // from sending acos out of its domain.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Angles under about 0.16 degrees read as 0, because acos near 1 magnifies rounding noise.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
  }
};

struct Color32;

struct Color {
  // A default colour is fully transparent black, while the three-value constructor gives alpha 1.
  // Channels are not clamped, so they may go above 1 or below 0.
  float r = 0, g = 0, b = 0, a = 0;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  // Not the pure (1, 1, 0): green is 235/255 and blue is 4/255.
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  constexpr bool operator==(const Color&) const = default;
  // Scales alpha along with the colour channels, so halving an opaque colour also makes it half
  // transparent.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  static Color Lerp(Color x, Color y, float t) {
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // Hue, saturation and value each in 0..1.
  static void RGBToHSV(Color c, float& h, float& s, float& v);
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);
  // The weights add up to 1, so a grey maps to its own value, while pure green gives 0.587. Alpha
  // plays no part.
  float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float maxColorComponent() const { return std::max(r, std::max(g, b)); }
};

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color32&) const = default;
  static Color32 From(Color c) {
    // Clamps before the cast, since a value over 255 would wrap in a byte, and rounds to nearest:
    // 0.5 becomes 127.5 and then 128.
    auto q = [](float f) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(f) * 255.0f)); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
  }
  // Dividing by 255 maps the full byte range onto 0..1, and From() rounds the result back to the
  // same bytes.
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

struct Matrix4x4 {
  // Starts as all zeros, not identity; TRS and Perspective count on this and write just the cells
  // they need.
  float m[4][4] = {};  // m[column][row]
  static constexpr Matrix4x4 identity() {
    Matrix4x4 r;
    r.m[0][0] = r.m[1][1] = r.m[2][2] = r.m[3][3] = 1;
    return r;
  }
  // Takes row first, as in written maths, and swaps to the storage order: (2, 3) reads m[3][2],
  // the z translation.
  constexpr float operator()(int row, int col) const { return m[col][row]; }
  constexpr float& operator()(int row, int col) { return m[col][row]; }
  // With column vectors a * b applies b first, so a chain reads from right to left: projection *
  // view * model. The result goes to a separate matrix, so m = m * o works.
  constexpr Matrix4x4 operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
      for (int rr = 0; rr < 4; ++rr)
        r.m[c][rr] = m[0][rr] * o.m[c][0] + m[1][rr] * o.m[c][1] + m[2][rr] * o.m[c][2] + m[3][rr] * o.m[c][3];
    return r;
  }
  constexpr Vector4 operator*(Vector4 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z + m[3][0] * v.w,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z + m[3][1] * v.w,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z + m[3][2] * v.w,
            m[0][3] * v.x + m[1][3] * v.y + m[2][3] * v.z + m[3][3] * v.w};
  }
  Vector3 MultiplyPoint(Vector3 p) const {  // with perspective divide
    Vector4 r = *this * Vector4(p, 1.0f);
    // Skips the divide when w is 1, as for TRS matrices, and when w is 0, where there is no finite
    // point; x, y and z then come back undivided.
    return r.w != 0 && r.w != 1 ? Vector3{r.x / r.w, r.y / r.w, r.z / r.w} : Vector3{r.x, r.y, r.z};
  }
  // Ignores the bottom row, so it matches MultiplyPoint for matrices whose last row is 0, 0, 0, 1,
  // such as those from TRS. Projections with a perspective divide need MultiplyPoint.
  constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
  }
  // Leaves out the translation column, as fits directions and offsets. Scale still applies, so a
  // unit vector may not stay unit length.
  constexpr Vector3 MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
  }
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
  static Matrix4x4 Translate(Vector3 t) { return TRS(t, Quaternion::identity(), Vector3::one()); }
  static Matrix4x4 Scale(Vector3 s) { return TRS(Vector3::zero(), Quaternion::identity(), s); }
  // Camera projections to GL clip space, for a view space that looks along +z.
  static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  // Sixteen floats in a row, with element (row, col) at index col * 4 + row, so the translation
  // sits at 12, 13 and 14. The pointer is good only while this matrix lives.
  const float* data() const { return &m[0][0]; }
};

}  // namespace gx
