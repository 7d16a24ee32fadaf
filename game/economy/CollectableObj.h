// A coin or gem lying on the slime. It rises out of the sheet (tappable once its visible child is
// less than 0.2 deep), glows, rests 8 s and sinks away unless it never expires. Tapped, it leaves
// the slime, shrinks, flies to its counter and pays one unit every 0.4 s, saving at the end.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/economy/SlimeEconomy.h"

namespace gx {

class Material;
class MeshRenderer;
class SphereCollider;
class Transform;

class CollectableObj : public ComponentOf<CollectableObj> {
 public:
  CollectableType type = CollectableType::Coin;
  int instanceID = 0;
  bool DontAutoKill = false;
  float temp_Z = 3;  // depth of the visible child below the surface (0: on it)
  Ref<Transform> childActualObj;
  Ref<MeshRenderer> renderer_;
  std::shared_ptr<Material> mat;
  Color glowEmissionColor{1, 0.8f, 0.3f, 1};
  float floor = 0.3f;
  float ceiling = 35;
  float speedCoefficient = 45;
  float emission = 0;
  Color finalColor;
  int RewardValue = 1;
  std::vector<Ref<GameObject>> CollectAnimationObjects;
  Ref<GameObject> trailObj;
  Vector3 targetScale{1, 1, 1};
  Vector3 targetUIGemTransform;
  RoutineHandle AutoDrownCR;

  enum class Phase { Rising, Resting, Sinking, Collected };
  Phase phase = Phase::Rising;

  void Start() override;
  void LateUpdate() override;
  void RemapRefs(CloneMap& map) override;

  void RewardCollectable();
  void DrownObj();
  void KillObject(bool destroyNow);

  SphereCollider* tapTarget() const;
  // Spherical interpolation of two position vectors (lengths blend linearly).
  static Vector3 SlerpPositions(Vector3 from, Vector3 to, float t);

 private:
  Routine Life();
  Routine SinkAway();
  Routine Collect();
  void SetDepth(float z);
  RoutineHandle lifeCR_;
};

}  // namespace gx
