/*
 * Holds the longer rotation, colour and matrix routines behind the inline types in Math.h. They
 * are pure functions of their inputs with no shared state. The rotation code converts between
 * quaternions, Euler angles and direction vectors, and leans on normalized() returning exact zero
 * or identity for degenerate input. The matrix builders fill cells by column, or through the (row,
 * col) accessor, and inverse() works on the same 16 floats as a flat array.
 */
#include "engine/core/Math.h"

namespace gx {

namespace {
// Maps an angle to [0, 360): -90 gives 270, since fmod keeps the sign. The last test is needed
// because a tiny negative such as -1e-6 plus 360 rounds to exactly 360.
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r = 0.0f;
  return r;
}
}  // namespace

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  Quaternion q = normalized();
  float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  float ex, ey, ez;
  // Within about 0.26 degrees of straight up or down, y and z turn about the same axis and can't
  // be told apart. The whole turn goes into y and z becomes 0. Sines rounded past 1 also land
  // here, away from asin.
  if (std::fabs(sinX) >= 0.99999f) {
    ex = std::copysign(Mathf::PI / 2.0f, sinX);
    ey = 2.0f * std::atan2(q.y, q.w);
    ez = 0.0f;
  } else {
    ex = std::asin(sinX);
    ey = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    ez = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  }
  return {Wrap360(ex * Mathf::Rad2Deg), Wrap360(ey * Mathf::Rad2Deg), Wrap360(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float d = Dot(a, b);
  // q and -q are the same rotation; flipping b makes the blend take the shorter way round.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Nearly equal rotations would divide by a sine close to 0, so they blend linearly and
  // renormalize. This also keeps a dot rounded above 1 out of acos.
  if (d > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
  }
  float th = std::acos(d), s = std::sin(th);
  // The weights keep unit length only for unit inputs; this path does not renormalize.
  float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0) return identity();
  Vector3 r = Vector3::Cross(up, f).normalized();
  // An `up` parallel to forward gives a zero cross product, so +z stands in for it; if forward
  // lies along z as well, the x axis is taken as right.
  if (r.sqrMagnitude() == 0) r = Vector3::Cross(Vector3::forward(), f).normalized();
  if (r.sqrMagnitude() == 0) r = Vector3::right();
  Vector3 u = Vector3::Cross(f, r);
  // Columns r, u, f form the rotation matrix.
  float trace = r.x + u.y + f.z;
  Quaternion q;
  // Each branch divides by four times one quaternion component, chosen to be well away from 0.
  // Looking along -z with y up gives r = (-1,0,0), u = (0,1,0) and trace -1, so the u.y branch
  // runs with s = 4 and yields (0,1,0,0), a half turn about y.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  } else if (r.x > u.y && r.x > f.z) {
    float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
    q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (u.y > f.z) {
    float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
    q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
  }
  return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.normalized(), b = to.normalized();
  float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-6f) return identity();
  // Opposite vectors have no unique axis, so one perpendicular to a is picked; y replaces x when a
  // itself lies along x.
  if (d <= -1.0f + 1e-6f) {
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // The cross product has length sin and 1 + d is 1 + cos, which normalize to the sine and cosine
  // of the half angle. A zero input gives (0,0,0,1), the identity.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
  float mx = std::max(c.r, std::max(c.g, c.b));
  float mn = std::min(c.r, std::min(c.g, c.b));
  float d = mx - mn;
  v = mx;
  s = mx > 0 ? d / mx : 0.0f;
  // Greys have no hue; returning 0 here also avoids dividing by d = 0 below.
  if (d <= 0) {
    h = 0;
    return;
  }
  if (mx == c.r)
    h = (c.g - c.b) / d;
  else if (mx == c.g)
    h = 2.0f + (c.b - c.r) / d;
  else
    h = 4.0f + (c.r - c.g) / d;
  h /= 6.0f;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which wraps
  // to 0.917.
  if (h < 0) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  if (s == 0) return {v, v, v, 1};
  // Hue wraps, so 1.25 acts as 0.25 and -0.25 as 0.75. A tiny negative can round up to 1, and the
  // % 6 below then brings sector 6 back to 0.
  h = h - std::floor(h);
  float hh = h * 6.0f;
  int i = static_cast<int>(std::floor(hh)) % 6;
  float f = hh - std::floor(hh);
  float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  Color c;
  switch (i) {
    case 0: c = {v, t, p, 1}; break;
    case 1: c = {q, v, p, 1}; break;
    case 2: c = {p, v, t, 1}; break;
    case 3: c = {p, q, v, 1}; break;
    case 4: c = {t, p, v, 1}; break;
    default: c = {v, p, q, 1}; break;
  }
  if (!hdr) c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), 1};
  return c;
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  Matrix4x4 r;
  // The columns are the scaled axes after rotation, so a point is scaled, then rotated, then
  // moved.
  Vector3 cx = q * Vector3{s.x, 0, 0}, cy = q * Vector3{0, s.y, 0}, cz = q * Vector3{0, 0, s.z};
  r.m[0][0] = cx.x;
  r.m[0][1] = cx.y;
  r.m[0][2] = cx.z;
  r.m[1][0] = cy.x;
  r.m[1][1] = cy.y;
  r.m[1][2] = cy.z;
  r.m[2][0] = cz.x;
  r.m[2][1] = cz.y;
  r.m[2][2] = cz.z;
  r.m[3][0] = t.x;
  r.m[3][1] = t.y;
  r.m[3][2] = t.z;
  r.m[3][3] = 1;
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovY, float aspect, float n, float f) {
  Matrix4x4 r;
  float c = 1.0f / std::tan(fovY * Mathf::Deg2Rad * 0.5f);
  r(0, 0) = c / aspect;
  r(1, 1) = c;
  r(2, 2) = (f + n) / (f - n);
  r(2, 3) = -2.0f * f * n / (f - n);
  // Copies view z into w for the perspective divide. With n = 1 and f = 3 the z row is 2z - 3, so
  // z = 1 gives -1/1 = -1 and z = 3 gives 3/3 = 1.
  r(3, 2) = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float l, float rt, float b, float t, float n, float f) {
  Matrix4x4 r = identity();
  r(0, 0) = 2.0f / (rt - l);
  r(1, 1) = 2.0f / (t - b);
  // Positive because the view looks along +z: n maps to -1 and f to 1, with no divide as w stays
  // 1.
  r(2, 2) = 2.0f / (f - n);
  r(0, 3) = -(rt + l) / (rt - l);
  r(1, 3) = -(t + b) / (t - b);
  r(2, 3) = -(f + n) / (f - n);
  return r;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int rr = 0; rr < 4; ++rr) r.m[c][rr] = m[rr][c];
  return r;
}

// Cofactor method: inv gets the transposed cofactors, which are then divided by the determinant.
// The same formulas serve row or column storage, because transposing the input just transposes the
// result.
Matrix4x4 Matrix4x4::inverse() const {
  const float* a = data();
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] -
           a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] +
           a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] -
           a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] +
            a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
            a[8] * a[2] * a[5];
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 r;
  // Tests for exact zero; a nearly singular matrix is still divided and can give huge values.
  if (det == 0) return identity();
  det = 1.0f / det;
  float* o = &r.m[0][0];
  for (int i = 0; i < 16; ++i) o[i] = inv[i] * det;
  return r;
}

}  // namespace gx
