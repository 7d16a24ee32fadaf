// Vertex normals of a triangle mesh on plain buffers: each triangle adds its unnormalised face
// normal (so larger triangles weigh more) to its three vertices, which are shared between
// triangles. The slime's sheet then turns every normal toward the viewer (-z). The sheet steps
// with GridNormals, which gives the same bits four vertices at a time; this is its reference.
#pragma once

#include <span>

#include "engine/core/Math.h"

namespace gx {

void ComputeVertexNormals(std::span<const Vector3> positions, std::span<const int> tris, std::span<Vector3> normals);

// Normals with z > 0 become (x, y, -z), normalised.
void FaceNormalsToViewer(std::span<Vector3> normals);

}  // namespace gx
