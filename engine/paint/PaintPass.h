// The GPU side of painting: dabs drawn into a render target through a mesh laid out in texture
// space, and the fade pass that blends a target towards a picture. Nothing is read back.
#pragma once

#include <span>

#include "engine/core/Math.h"

namespace gx {
class Mesh;
class RenderTexture;
class Texture;

// One stamp of a brush, in world space. The decal lies on the plane through `center` facing
// `normal`, its up side towards `up`; paint reaches the mesh within `radius` of the centre.
struct Dab {
  Vector3 center;
  Vector3 normal{0, 0, -1};
  Vector3 up{0, 1, 0};
  float radius = 0.1f;
  Color color{1, 1, 1, 1};
  float opacity = 1;
  // Where the dab lies on the texture and how far (in uv) its paint can reach there; a negative
  // reach means unknown, and the whole texture is visited.
  Vector2 uv;
  float uvReach = -1;
};

namespace PaintPass {
// Draws the dabs, in order, into `target` where the mesh's surface lies inside them. `uvTransform`
// is the material's tiling (xy) and offset (zw); `decal` null paints round dabs. Nothing happens
// on the null device.
void DrawDabs(RenderTexture& target, Mesh& mesh, const Matrix4x4& model, Vector4 uvTransform, Texture* decal,
              std::span<const Dab> dabs);
// Blends the whole target `amount` (0..1) of the way towards `picture` × `color` (white: the colour alone).
void Fade(RenderTexture& target, Texture* picture, Color color, float amount);
// Copies `source` into `target` (white when none).
void Fill(RenderTexture& target, Texture* source);
// Most dabs one draw takes; longer lists go in several draws.
inline constexpr int kDabsPerDraw = 16;
}  // namespace PaintPass

}  // namespace gx
