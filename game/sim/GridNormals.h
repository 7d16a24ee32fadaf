// The sheet's vertex normals, four vertices at a time: the sheet's triangles
// follow the grid (each cell split into (a, a+up, a+up+1) and (a+up+1, a+1, a)), so each vertex
// gathers the faces of its four cells instead of every triangle adding to three vertices. A vertex
// meets its faces in triangle order, the sums start from zero as there, and a missing cell adds
// +0, which leaves any such sum unchanged: the same bits as ComputeVertexNormals.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace gx {

class GridNormals {
 public:
  void Resize(int limitX, int limitY);
  // Normalised, not yet turned toward the viewer.
  void Compute(std::span<const Vector3> positions, std::span<Vector3> normals);

 private:
  int limitX_ = 0, limitY_ = 0, width_ = 0;  // width_: cells per row plus a zero cell each side
  // The two faces of each cell, one component per buffer, with a border of zero cells.
  std::vector<float> lowX_, lowY_, lowZ_, highX_, highY_, highZ_;
};

}  // namespace gx
