// Procedural meshes for the decoration, coin and gem templates, and their file encoding (the
// layout is described in docs/mesh-format.md). Sizes are about one unit across, centred on the
// origin; the face meant to be seen looks toward -z, the side a slime is seen from. Triangles wind
// so that (b - a) x (c - a), the right-handed cross product, points out of the shape.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gx::content {

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint16_t> indices;  // triangles, wound as above

  // Adds a triangle, ordering its corners so that it faces `outward`.
  void Triangle(uint16_t a, uint16_t b, uint16_t c, Vector3 outward);
  // Smooth normals from the triangles (area-weighted, shared vertices).
  void ComputeNormals();
  void Transform(const Matrix4x4& m);  // positions and normals
};

std::vector<uint8_t> EncodeMesh(const Mesh& mesh);

// Surfaces of revolution around z from a profile of (radius, z) points, with `segments` around.
// `flat` duplicates vertices per face for a faceted look (gems).
Mesh Lathe(const std::vector<Vector2>& profile, int segments, bool flat);
Mesh Sphere(int segments, int rings);
Mesh Capsule(float length, float radius, int segments);
Mesh Disc(float thickness, int segments);
Mesh Coin(int segments);
Mesh Gem(int facets);
// A flat outline (counter-clockwise, star-shaped about the origin) given thickness; `puff` domes the
// front and back faces so the piece looks soft.
Mesh Extrude(const std::vector<Vector2>& outline, float thickness, float puff);
Mesh Star(int points, float innerRatio);
Mesh Heart(int steps);
Mesh Flower(int petals, int steps);

}  // namespace gx::content
