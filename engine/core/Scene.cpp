/*
 * Owns the objects of a scene and drives their lifecycle from creation to destruction. Objects are
 * held in one flat list, while the hierarchy is kept as raw Transform pointers, with the
 * parentless ones in the root list. Activation walks down from an object once no build is open;
 * destruction is queued and carried out by ApplyDestroys. Instantiate copies a tree inside a build
 * of its own, so that references are remapped before the first Awake of the copy.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <map>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"

namespace gx {

Scene::Scene(std::string name, bool running) : name_(std::move(name)), running_(running) {}

Scene::~Scene() {
  // Tear down in reverse hierarchy order; lifecycle calls only for a running scene.
  std::vector<Transform*> roots = roots_;
  // Walks a copy, because DestroyNow takes each root out of roots_.
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) DestroyNow((*it)->gameObject());
  objects_.clear();
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> go) {
  GameObject* raw = go.get();
  // The returned pointer stays valid when the vector grows, since only the unique_ptrs move.
  objects_.push_back(std::move(go));
  return raw;
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent) {
  return CreateGameObject(std::move(name), parent, nullptr);
}

GameObject* Scene::CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
  GameObject* go = Adopt(std::unique_ptr<GameObject>(new GameObject(this, std::move(name), std::move(transform))));
  if (parent) {
    assert(parent->gameObject()->scene() == this && "CreateGameObject: the parent belongs to another scene");
    // Linked to the parent before the activation below, which depends on the state of the whole
    // parent chain.
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
  } else {
    roots_.push_back(go->transform_);
  }
  if (running_ && !building() && go->activeInHierarchy()) ActivateHierarchy(go);
  return go;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (Transform* t : roots_) out.push_back(t->gameObject());
  return out;
}

void Scene::RemoveRoot(Transform* t) { roots_.erase(std::remove(roots_.begin(), roots_.end(), t), roots_.end()); }

// Gives the number of roots when `t` is not a root.
int Scene::RootIndex(const Transform* t) const {
  auto it = std::find(roots_.begin(), roots_.end(), t);
  return static_cast<int>(it - roots_.begin());
}

void Scene::MoveRoot(Transform* t, int index) {
  RemoveRoot(t);
  // Clamped after the removal, so the index counts among the remaining roots: with A, B, C, moving
  // A to 1 gives B, A, C, and moving it to 5 gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, t);
}

void Scene::EndBuild() {
  // Builds nest, and only the outermost end activates. A surplus call returns before the counter
  // could go below zero.
  if (building_ == 0 || --building_ > 0 || !running_) return;
  std::vector<Transform*> roots = roots_;
  for (Transform* r : roots)
    if (r->gameObject()->activeSelf()) ActivateHierarchy(r->gameObject());
}

void Scene::Activate(Component* c) {
  if (c->destroyed_ || !running_ || building()) return;
  if (!c->awoken_) {
    // Set before the call, so that an activation started from within Awake doesn't run it a second
    // time.
    c->awoken_ = true;
    c->Awake();
  }
  // Tested after Awake, which may have disabled the component or switched its object off. Awake
  // itself runs for disabled components too.
  if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_ && c->gameObject_->activeInHierarchy()) {
    c->enabledCalled_ = true;
    c->OnEnable();
  }
}

void Scene::Deactivate(Component* c) {
  // Pairs each OnDisable with an earlier OnEnable. awoken_ stays set, so a later activation brings
  // OnEnable but no second Awake.
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    c->OnDisable();
  }
  c->StopAllRoutines();
}

void Scene::ActivateHierarchy(GameObject* go) {
  if (!go->activeInHierarchy()) return;
  // Index loops: Awake may add components or children.
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Activate(go->components_[i].get());
    if (!go->activeInHierarchy()) return;  // an Awake switched it off again
  }
  // Taken after the components ran, so children their Awake added are included; the copy keeps the
  // loop steady if a child's Awake changes the list.
  std::vector<Transform*> kids = go->transform_->children_;
  for (Transform* k : kids)
    if (k->gameObject()->activeSelf_) ActivateHierarchy(k->gameObject());
}

void Scene::DeactivateHierarchy(GameObject* go) {
  for (size_t i = 0; i < go->components_.size(); ++i) Deactivate(go->components_[i].get());
  // A child that is switched off itself was already inactive, and so was everything below it.
  std::vector<Transform*> kids = go->transform_->children_;
  for (Transform* k : kids)
    if (k->gameObject()->activeSelf_) DeactivateHierarchy(k->gameObject());
}

void Scene::CollectActiveComponents(std::vector<Component*>& out) const {
  // Pushed in reverse so that the first is popped first: roots A and B, with C and D under A, come
  // out as A, C, D, B. An inactive object is dropped with its subtree, because its children are
  // never pushed. Disabled components are included, and `out` is appended to, not cleared.
  std::vector<Transform*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    GameObject* go = t->gameObject();
    if (!go->activeSelf_) continue;
    for (auto& c : go->components_)
      if (!c->destroyed_) out.push_back(c.get());
    for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it) stack.push_back(*it);
  }
}

void Scene::QueueDestroy(GameObject* go) {
  if (!go || go->destroyQueued_) return;
  go->destroyQueued_ = true;
  destroyObjects_.push_back(go);
}

void Scene::QueueDestroy(Component* c) {
  if (!c) return;
  if (dynamic_cast<Transform*>(c)) {
    Log::Error("Destroying a Transform alone is not allowed; destroy its GameObject instead");
    return;
  }
  // Queuing a component twice is harmless: the second Ref tests false once the first has been
  // applied.
  destroyComponents_.push_back(c);
}

void Scene::ApplyDestroys() {
  // Destroys may queue further destroys (OnDestroy); loop until none are left.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    // Moved out first, since OnDisable and OnDestroy may queue more while the loop runs. An entry
    // that went with its parent earlier in the pass shows up as an empty Ref and is skipped.
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& r : comps)
      if (Component* c = r.get()) DestroyNow(c);
    auto objs = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& r : objs)
      if (GameObject* g = r.get()) DestroyNow(g);
  }
}

void Scene::DestroyNow(Component* c) {
  if (c->destroyed_) return;
  if (running_ && c->gameObject_->activeInHierarchy())
    Deactivate(c);
  else
    c->StopAllRoutines();
  // Set before OnDestroy, so that neither Activate nor another DestroyNow acts on the component
  // from inside it.
  c->destroyed_ = true;
  if (running_ && c->awoken_) c->OnDestroy();
  auto& list = c->gameObject_->components_;
  // Searched only now, because the calls above may have changed the list. The erase deletes `c`.
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
}

void Scene::DestroyNow(GameObject* go) {
  // Collect the subtree first; lifecycle calls must not see a half-removed tree.
  std::vector<GameObject*> doomed;
  // Parents come before their children, and siblings in reverse: A with children B and C gives A,
  // C, B.
  std::vector<Transform*> stack{go->transform_};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    doomed.push_back(t->gameObject());
    for (Transform* k : t->children_) stack.push_back(k);
  }
  // The whole subtree gets OnDisable before any of it gets OnDestroy, so OnDestroy finds the other
  // doomed objects disabled but still present.
  for (GameObject* g : doomed) {
    bool active = g->activeInHierarchy();
    for (auto& c : g->components_) {
      if (running_ && active)
        Deactivate(c.get());
      else
        c->StopAllRoutines();
    }
  }
  for (GameObject* g : doomed)
    for (auto& c : g->components_) {
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      if (running_ && c->awoken_) c->OnDestroy();
    }
  // Only the top is unlinked; the links below it vanish with the objects themselves.
  Transform* t = go->transform_;
  if (t->parent_) {
    auto& sib = t->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), t), sib.end());
  } else {
    RemoveRoot(t);
  }
  std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& p) {
    return std::find(doomed.begin(), doomed.end(), p.get()) != doomed.end();
  });
}

void Destroy(GameObject* go) {
  if (go && go->scene()) go->scene()->QueueDestroy(go);
}

void Destroy(Component* c) {
  if (c && c->gameObject() && c->gameObject()->scene()) c->gameObject()->scene()->QueueDestroy(c);
}

namespace {
// Needs an open build on `scene`, or objects would awake half copied. Records each original with
// its copy in `map`, and the copied components in `copies` for the remapping that follows.
GameObject* CopyTree(Scene& scene, const GameObject* src, Transform* parent, CloneMap& map,
                     std::vector<Component*>& copies) {
  const Transform* st = src->transform();
  // Cloning keeps the kind of transform and its own fields; the tree is rebuilt below.
  std::unique_ptr<Transform> tcopy(static_cast<Transform*>(st->Clone().release()));
  GameObject* go = scene.CreateGameObject(src->name, parent, std::move(tcopy));
  go->tag = src->tag;
  go->layer = src->layer;
  go->SetActive(src->activeSelf());
  Transform* t = go->transform();
  map.Add(src, go);
  map.Add(st, t);
  for (auto& c : src->components()) {
    // The transform was cloned above and is already in the new object.
    if (c.get() == st) continue;
    std::unique_ptr<Component> copy = c->Clone();
    map.Add(c.get(), copy.get());
    copies.push_back(copy.get());
    go->AddComponentCopy(std::move(copy));
  }
  for (Transform* k : st->children()) CopyTree(scene, k->gameObject(), t, map, copies);
  return go;
}
}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, Scene* scene) {
  if (!original) {
    Log::Error("Instantiate: the template is missing");
    return nullptr;
  }
  if (!scene) scene = parent ? parent->gameObject()->scene() : SceneManager::ActiveScene();
  if (!scene) return nullptr;
  CloneMap map;
  std::vector<Component*> copies;
  scene->BeginBuild();
  GameObject* root = CopyTree(*scene, original, parent, map, copies);
  root->name = original->name + "(Clone)";
  // Waits until the whole tree is copied, since a component may refer to an object that comes
  // later in the walk.
  for (Component* c : copies) c->RemapRefs(map);
  // Inside a scene build the counter goes from 1 to 2 and back to 1, so the copy stays asleep
  // until the EndBuild of that scene reaches it.
  scene->building_--;  // not EndBuild: only the copy is activated, not the whole scene
  if (scene->running() && !scene->building() && root->activeInHierarchy()) scene->ActivateHierarchy(root);
  return root;
}

GameObject* NewGameObject(std::string name, Transform* parent) {
  Scene* s = parent ? parent->gameObject()->scene() : SceneManager::ActiveScene();
  assert(s && "NewGameObject: no active scene; load one with SceneManager::LoadScene first");
  return s->CreateGameObject(std::move(name), parent);
}

}  // namespace gx
