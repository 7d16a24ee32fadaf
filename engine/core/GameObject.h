// A scene object: name, tag, layer, active flag, a Transform and an ordered list of components.
// Objects are owned by their Scene; hold other objects through Ref<T>.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace gx {

class Scene;

class GameObject : public Object {
 public:
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }

  // Adds a component. Outside scene building, Awake and OnEnable run at once when the object is active.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* p = dynamic_cast<T*>(c.get()); p && !c->destroyed_) return p;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* p = dynamic_cast<T*>(c.get()); p && !c->destroyed_) out.push_back(p);
    return out;
  }
  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Adds an already made component (template copies); same lifecycle as AddComponent.
  Component* AddComponentCopy(std::unique_ptr<Component> c) { return Attach(std::move(c)); }

  // The first active object of that name in the active scene, or null.
  static GameObject* Find(std::string_view name);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Scene;
  friend class Transform;
  GameObject(Scene* scene, std::string name, std::unique_ptr<Transform> transform = nullptr);
  Component* Attach(std::unique_ptr<Component> c);
  void PropagateActive(bool wasActive);

  Scene* scene_;
  Transform* transform_ = nullptr;
  bool activeSelf_ = true;
  bool destroyQueued_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* p = GetComponent<T>()) return p;
  for (int i = 0; i < transform_->childCount(); ++i)
    if (T* p = transform_->GetChild(i)->gameObject()->GetComponentInChildren<T>(includeInactive)) return p;
  return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (T* p : GetComponents<T>()) out.push_back(p);
  for (int i = 0; i < transform_->childCount(); ++i)
    for (T* p : transform_->GetChild(i)->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(p);
  return out;
}
template <class T>
T* GameObject::GetComponentInParent() const {
  for (Transform* t = transform_; t; t = t->parent())
    if (T* p = t->gameObject()->GetComponent<T>()) return p;
  return nullptr;
}

}  // namespace gx
