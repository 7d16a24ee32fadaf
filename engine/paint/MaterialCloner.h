// Gives the object's renderer private copies of its materials, so that paint never reaches a
// material other objects share. Removing it puts the originals back unless a new look has
// replaced the copies meanwhile.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace gx {
class Material;

class MaterialCloner : public ComponentOf<MaterialCloner> {
 public:
  MaterialCloner() = default;
  MaterialCloner(const MaterialCloner& o) : ComponentOf<MaterialCloner>(o) {}  // clones anew

  void Awake() override { EnsureCloned(); }
  void OnDestroy() override;
  void EnsureCloned();
  bool isCloned() const { return !clones_.empty(); }

 private:
  std::vector<std::shared_ptr<Material>> originals_, clones_;
};

}  // namespace gx
