// Position, rotation and scale of an object relative to its parent, and the parent/child tree.
// Local values are plain fields; world values are computed through the parents on demand.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gx {

class Transform : public ComponentOf<Transform> {
 public:
  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale{1, 1, 1};

  Transform() = default;
  Transform(const Transform& o);  // copies the local values, not the tree

  Transform* parent() const { return parent_; }
  // Reparents; with worldPositionStays the world position, rotation and scale are kept.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* other) const;       // true for itself too
  Transform* Find(std::string_view childName) const;  // direct child by name

  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 lossyScale() const;
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 localEulerAngles() const { return localRotation.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { localRotation = Quaternion::Euler(e); }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 right() const { return rotation() * Vector3::right(); }

  Matrix4x4 localMatrix() const { return Matrix4x4::TRS(localPosition, localRotation, localScale); }
  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }  // rotation only
  Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
  Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }  // with scale
  Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

  void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
  void Rotate(Vector3 eulerDegrees) { localRotation = localRotation * Quaternion::Euler(eulerDegrees); }
  void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

 private:
  friend class Scene;
  friend class GameObject;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace gx
