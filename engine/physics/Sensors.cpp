#include "engine/physics/Sensors.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace gx {

namespace {
struct Contact {
  int idA, idB;  // instance ids, idA < idB
  Ref<Collider> a, b;
  bool operator<(const Contact& o) const { return std::pair(idA, idB) < std::pair(o.idA, o.idB); }
  bool SamePair(const Contact& o) const { return idA == o.idA && idB == o.idB; }
};

std::vector<Contact>& Contacts() {
  static std::vector<Contact> c;
  return c;
}

bool MeshTouches(const MeshCollider& m, const Collider& other) {
  switch (other.shape()) {
    case Collider::Shape::Sphere: {
      WorldSphere s = static_cast<const SphereCollider&>(other).world();
      return m.AnyWorldTriangle([&](const Triangle& t) { return Overlap::SphereTriangle(s, t); });
    }
    case Collider::Shape::Box: {
      WorldBox b = static_cast<const BoxCollider&>(other).world();
      return m.AnyWorldTriangle([&](const Triangle& t) { return Overlap::BoxTriangle(b, t); });
    }
    case Collider::Shape::Mesh: return true;  // two meshes: their bounds touch, which is as far as we look
  }
  return false;
}

void Tell(Collider* self, Collider* other, bool enter) {
  // A copy of the list: a listener may add or remove components.
  std::vector<Ref<Component>> comps;
  for (auto& c : self->gameObject()->components()) comps.emplace_back(c.get());
  for (auto& r : comps) {
    Component* c = r.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    auto* l = dynamic_cast<SensorListener*>(c);
    if (!l) continue;
    if (enter)
      l->OnSensorEnter(self, other);
    else
      l->OnSensorExit(self, other);
  }
}

bool Live(const Ref<Collider>& r) { return r && r->isActiveAndEnabled(); }

// The exact test, once the bounds are known to meet.
bool ShapesTouch(const Collider& a, const Collider& b) {
  using S = Collider::Shape;
  S sa = a.shape(), sb = b.shape();
  if (sa == S::Mesh) return MeshTouches(static_cast<const MeshCollider&>(a), b);
  if (sb == S::Mesh) return MeshTouches(static_cast<const MeshCollider&>(b), a);
  if (sa == S::Sphere && sb == S::Sphere)
    return Overlap::SphereSphere(static_cast<const SphereCollider&>(a).world(),
                                 static_cast<const SphereCollider&>(b).world());
  if (sa == S::Box && sb == S::Box)
    return Overlap::BoxBox(static_cast<const BoxCollider&>(a).world(), static_cast<const BoxCollider&>(b).world());
  const Collider& sphere = sa == S::Sphere ? a : b;
  const Collider& box = sa == S::Sphere ? b : a;
  return Overlap::SphereBox(static_cast<const SphereCollider&>(sphere).world(),
                            static_cast<const BoxCollider&>(box).world());
}
}  // namespace

bool Sensors::Touching(const Collider& a, const Collider& b) {
  return a.bounds().Intersects(b.bounds()) && ShapesTouch(a, b);
}

void Sensors::Step() {
  Scene* scene = SceneManager::ActiveScene();
  std::vector<Collider*> live;
  std::vector<Bounds> box;
  if (scene)
    for (Collider* c : Collider::All())
      if (c->isActiveAndEnabled() && c->gameObject()->scene() == scene) {
        live.push_back(c);
        box.push_back(c->bounds());
      }

  std::vector<Contact> now;
  for (size_t i = 0; i < live.size(); ++i) {
    Collider* s = live[i];
    if (!s->isSensor) continue;
    for (size_t j = 0; j < live.size(); ++j) {
      Collider* o = live[j];
      if (o == s || o->gameObject() == s->gameObject()) continue;
      if (o->isSensor && j < i) continue;  // that pair was met from o's side
      if (!box[i].Intersects(box[j]) || !ShapesTouch(*s, *o)) continue;
      Collider* a = s->GetInstanceID() < o->GetInstanceID() ? s : o;
      Collider* b = a == s ? o : s;
      now.push_back({a->GetInstanceID(), b->GetInstanceID(), a, b});
    }
  }
  std::sort(now.begin(), now.end());

  std::vector<Contact> before = std::move(Contacts());
  Contacts() = now;

  auto has = [](const std::vector<Contact>& list, const Contact& c) {
    auto it = std::lower_bound(list.begin(), list.end(), c);
    return it != list.end() && it->SamePair(c);
  };
  // Exits first, so that a listener sees the old contact end before a new one begins.
  // A side still switched on hears the exit also when the other was switched off; a destroyed
  // collider ends its contacts silently.
  for (const Contact& c : before) {
    if (has(now, c) || !c.a || !c.b) continue;
    if (Live(c.a) && c.b) Tell(c.a.get(), c.b.get(), false);
    if (Live(c.b) && c.a) Tell(c.b.get(), c.a.get(), false);
  }
  // A contact that a listener ended before it was announced is forgotten, so no exit follows it.
  std::vector<std::pair<int, int>> unannounced;
  for (const Contact& c : now) {
    if (has(before, c)) continue;
    if (!Live(c.a) || !Live(c.b)) {
      unannounced.emplace_back(c.idA, c.idB);
      continue;
    }
    Tell(c.a.get(), c.b.get(), true);
    if (Live(c.a) && Live(c.b)) Tell(c.b.get(), c.a.get(), true);
  }
  std::erase_if(Contacts(), [&](const Contact& c) {
    return std::find(unannounced.begin(), unannounced.end(), std::pair(c.idA, c.idB)) != unannounced.end();
  });
}

void Sensors::Reset() { Contacts().clear(); }

}  // namespace gx
