// One object riding on the slime sheet: a decoration piece, or a coin or gem lying on the slime.
// It keeps its spot of a grid triangle (RidingSpot) and moves its scene object there each frame.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/sim/RidingSpot.h"

namespace gx {

struct Decorative : RidingSpot {
  Ref<GameObject> go;  // the rider; empty after Destroy
  bool isGem = false;
  bool isCoin = false;
  int32_t instanceID = 0;  // identity of a coin's or gem's object
  Quaternion spin;         // SpinRotation(), made once

  Decorative() = default;
  // Scales the object by `scale` times a random 0.8 .. 1, draws its spot in the triangles at
  // `vertex` (rows `xmax` long) and turns it by its spin.
  Decorative(GameObject* object, int vertex, int xmax, float scale, bool tilts);

  // Moves the object onto the spot of the current positions (in the slime's space: riders are its
  // children), tilting it when allowed. False when the object is gone: the owner drops the entry.
  bool Follow(std::span<const Vector3> verts);
  // Destroys the object and forgets it.
  void Destroy();
};

}  // namespace gx
