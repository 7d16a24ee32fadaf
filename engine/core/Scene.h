// A scene: owns its objects and the order of its root objects, runs their lifecycle, and applies
// destroys at the end of the frame. A scene that is not running (the template store) never calls
// lifecycle methods: its objects are only copied.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace gx {

class Scene {
 public:
  explicit Scene(std::string name, bool running = true);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  bool running() const { return running_; }

  GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
  // The same with a kind of Transform of the caller's choice (the interface's rectangle transforms).
  GameObject* CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
  std::vector<GameObject*> GetRootGameObjects() const;
  const std::vector<Transform*>& roots() const { return roots_; }
  int objectCount() const { return static_cast<int>(objects_.size()); }

  // While building, Awake/OnEnable wait; EndBuild runs them for the whole scene in hierarchy order,
  // so fields wired after AddComponent are visible in Awake.
  void BeginBuild() { ++building_; }
  void EndBuild();
  bool building() const { return building_ > 0; }

  // Queued; applied by ApplyDestroys at the end of the frame.
  void QueueDestroy(GameObject* go);
  void QueueDestroy(Component* c);
  void ApplyDestroys();

  // Components of active objects, in hierarchy order (roots in order, children depth first).
  void CollectActiveComponents(std::vector<Component*>& out) const;

  // Lifecycle entry points used by objects of this scene.
  void ActivateHierarchy(GameObject* go);    // Awake/OnEnable where due, then children
  void DeactivateHierarchy(GameObject* go);  // OnDisable where due, routines stopped
  void Activate(Component* c);
  void Deactivate(Component* c);

 private:
  friend class Transform;
  friend class GameObject;
  friend GameObject* Instantiate(const GameObject*, Transform*, Scene*);
  void AddRoot(Transform* t) { roots_.push_back(t); }
  void RemoveRoot(Transform* t);
  int RootIndex(const Transform* t) const;
  void MoveRoot(Transform* t, int index);
  void DestroyNow(GameObject* go);
  void DestroyNow(Component* c);
  GameObject* Adopt(std::unique_ptr<GameObject> go);

  std::string name_;
  bool running_;
  int building_ = 0;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
};

// Queues the destruction of an object (with its children) or a component for the end of the frame.
void Destroy(GameObject* go);
void Destroy(Component* c);

// Copies a template object with all its children and components; references inside the copy are
// remapped to the copy. The root copy is named "<name>(Clone)". Into `scene`, else the parent's scene,
// else the active scene.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, Scene* scene = nullptr);

// Loading scenes by name. Values that must survive a reload are plain statics.
namespace SceneManager {
using Builder = std::function<void(Scene&)>;
void Register(const std::string& name, Builder builder);
bool HasScene(const std::string& name);
// Replaces the active scene at the end of the current frame (at once when no frame is running).
void LoadScene(const std::string& name);
Scene* ActiveScene();
// The store of object templates (not running).
Scene& Templates();
void ApplyPendingLoad();
void SetInFrame(bool inFrame);  // set by the frame loop
void UnloadAll();
}  // namespace SceneManager

// Shorthand: a new object in the active scene.
GameObject* NewGameObject(std::string name, Transform* parent = nullptr);

}  // namespace gx
