// Camera-facing quads for an emitter's particles: four vertices per particle (uv 0..1 over the
// quad, the particle's current colour) and two triangles, farthest particle first so that
// transparent blending layers them correctly. Positions are in world space.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace gx {

class ParticleEmitter;

struct ParticleVertex {
  Vector3 position;
  Vector2 uv;
  Color32 color;
};

struct ParticleQuads {
  std::vector<ParticleVertex> vertices;
  std::vector<uint32_t> indices;
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

// Appends the emitter's particles as seen by a camera at `cameraPosition` whose rotation is
// `cameraRotation` (its right and up axes span the quads).
void AppendParticleQuads(const ParticleEmitter& emitter, Vector3 cameraPosition, Quaternion cameraRotation,
                         ParticleQuads& out);

}  // namespace gx
