/*
 * Keeps the object tree and converts between local and world values. Nothing is cached: a world
 * read walks up parent_ to the root, and a world write goes through the parent's current world
 * values into the local fields. A link has two sides, the child's parent_ and the parent's
 * children_ (or the scene's root list), and SetParent changes both together.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace gx {

Transform::Transform(const Transform& o)
    : ComponentOf<Transform>(o),
      localPosition(o.localPosition),
      localRotation(o.localRotation),
      localScale(o.localScale) {}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // A cycle would make the loops that walk up parent_ run forever.
  assert((!newParent || !newParent->IsChildOf(this)) && "SetParent: an object cannot become its own descendant");
  Vector3 wp;
  Quaternion wr;
  Vector3 ws;
  // World values depend on the parent chain, so they are read before parent_ changes.
  if (worldPositionStays) {
    wp = position();
    wr = rotation();
    ws = lossyScale();
  }
  // Also taken before the links change, so PropagateActive learns the state under the old parent.
  bool wasActive = gameObject()->activeInHierarchy();
  Scene* scene = gameObject()->scene();
  if (parent_) {
    auto& c = parent_->children_;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
  } else if (scene) {
    scene->RemoveRoot(this);
  }
  parent_ = newParent;
  if (parent_)
    parent_->children_.push_back(this);
  else if (scene)
    scene->AddRoot(this);
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotation(wr);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    // World scale 6 under a parent scale of 2 gives local 3; on an axis where the parent's scale
    // is 0 the world value is kept undivided.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
  }
  gameObject()->PropagateActive(wasActive);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>* list = parent_ ? &parent_->children_ : nullptr;
  if (!list) return gameObject()->scene() ? gameObject()->scene()->RootIndex(this) : 0;
  auto it = std::find(list->begin(), list->end(), this);
  return static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    if (gameObject()->scene()) gameObject()->scene()->MoveRoot(this, index);
    return;
  }
  auto& c = parent_->children_;
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
  // The index counts positions after the removal: moving A to 1 in A B C gives B A C.
  index = std::clamp(index, 0, static_cast<int>(c.size()));
  c.insert(c.begin() + index, this);
}

// For a child, the clamp in SetSiblingIndex turns this huge index into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

Transform* Transform::Find(std::string_view childName) const {
  for (Transform* c : children_)
    if (c->gameObject()->name == childName) return c;
  return nullptr;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 m = localMatrix();
  // Ancestors multiply from the left, so a point meets its own local matrix first and the root's
  // last.
  for (const Transform* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(Vector3 p) { localPosition = parent_ ? parent_->InverseTransformPoint(p) : p; }

Quaternion Transform::rotation() const {
  Quaternion q = localRotation;
  for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation * q;
  return q;
}

void Transform::SetRotation(Quaternion q) {
  localRotation = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale;
  for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale);
  return s;
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  Vector3 d = target - position();
  // A target at the object's own position gives no direction; the rotation then stays.
  if (d.sqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(d, worldUp));
}

}  // namespace gx
