/*
 * Builds scene objects, keeps their active state in step with the scene, and searches the active
 * scene by name or tag. An object counts as active when its own flag and those of its ancestors
 * are all set. Changes of that combined state, and components added to an active object, are
 * reported to the scene only while it runs and is not being built.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace gx {

GameObject::GameObject(Scene* scene, std::string n, std::unique_ptr<Transform> t) : name(std::move(n)), scene_(scene) {
  if (!t) t = std::make_unique<Transform>();
  t->gameObject_ = this;
  transform_ = t.get();
  // The list owns the transform as its first component, and transform_ only borrows it.
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = transform_; t; t = t->parent())
    if (!t->gameObject()->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Taken before the flag changes, because PropagateActive compares before with after. Under an
  // inactive parent both are false, so nothing but the flag changes.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  PropagateActive(was);
}

void GameObject::PropagateActive(bool wasActive) {
  bool now = activeInHierarchy();
  if (now == wasActive || !scene_ || !scene_->running() || scene_->building()) return;
  if (now)
    scene_->ActivateHierarchy(this);
  else
    scene_->DeactivateHierarchy(this);
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  if (scene_ && scene_->running() && !scene_->building() && activeInHierarchy()) scene_->Activate(raw);
  return raw;
}

GameObject* GameObject::Find(std::string_view n) {
  Scene* s = SceneManager::ActiveScene();
  if (!s) return nullptr;
  std::vector<Component*> comps;
  GameObject* found = nullptr;
  std::function<void(Transform*)> walk = [&](Transform* t) {
    // Skipping an inactive object skips its whole subtree, so no climb through the parents is
    // needed.
    if (found || !t->gameObject()->activeSelf()) return;
    if (t->gameObject()->name == n) {
      found = t->gameObject();
      return;
    }
    for (Transform* c : t->children()) walk(c);
  };
  for (Transform* r : s->roots()) walk(r);
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
  std::vector<GameObject*> out;
  Scene* s = SceneManager::ActiveScene();
  if (!s) return out;
  std::function<void(Transform*)> walk = [&](Transform* tr) {
    if (!tr->gameObject()->activeSelf()) return;
    if (tr->gameObject()->tag == t) out.push_back(tr->gameObject());
    for (Transform* c : tr->children()) walk(c);
  };
  for (Transform* r : s->roots()) walk(r);
  return out;
}

}  // namespace gx
