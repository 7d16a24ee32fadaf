// Template copies, deferred destroy and the transform tree.
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

// Test component with two Refs and a raw pointer, so one copy shows how each sort of reference is
// remapped. value is plain data, and awakes counts Awake calls.
class Link : public ComponentOf<Link> {
 public:
  Ref<GameObject> target;
  Ref<Link> peer;
  Transform* raw = nullptr;
  int value = 0;
  int awakes = 0;
  void Awake() override { ++awakes; }
  // Lets a copy swap references that point into the template for their counterparts in the copy. A
  // field not passed to map would go on pointing at the template.
  void RemapRefs(CloneMap& map) override {
    map(target);
    map(peer);
    map(raw);
  }
};

class Objects : public CoreFixture {};

// A transform with a field of its own, as the interface's rectangle transform is.
class WideTransform : public ComponentOf<WideTransform, Transform> {
 public:
  float width = 0;
};

TEST_F(Objects, ObjectsCanHaveTheirOwnKindOfTransformAndCopiesKeepIt) {
  // Instantiate puts its copy into the active scene, so an empty one is loaded first.
  LoadScene([](Scene&) {});
  Scene& templates = SceneManager::Templates();
  GameObject* tpl = templates.CreateGameObject("Panel", nullptr, std::make_unique<WideTransform>());
  auto* wt = dynamic_cast<WideTransform*>(tpl->transform());
  ASSERT_NE(wt, nullptr);
  // The custom transform is also what a lookup by the base type finds.
  EXPECT_EQ(tpl->GetComponent<Transform>(), wt);
  wt->width = 42;
  wt->localPosition = {1, 2, 3};
  // A child with the default transform: its copy must not turn into a WideTransform just because
  // the parent is one.
  templates.CreateGameObject("Plain", tpl->transform());

  GameObject* copy = Instantiate(tpl);
  auto* cwt = dynamic_cast<WideTransform*>(copy->transform());
  ASSERT_NE(cwt, nullptr);
  EXPECT_EQ(cwt->width, 42);
  EXPECT_EQ(cwt->localPosition, (Vector3{1, 2, 3}));
  ASSERT_EQ(cwt->childCount(), 1);
  EXPECT_EQ(dynamic_cast<WideTransform*>(cwt->GetChild(0)), nullptr);
  EXPECT_EQ(cwt->GetChild(0)->parent(), cwt);
}

TEST_F(Objects, TemplateCopyRemapsInsideReferencesAndKeepsOutsideOnes) {
  Scene& templates = SceneManager::Templates();
  GameObject* outside = nullptr;
  LoadScene([&](Scene& s) { outside = s.CreateGameObject("outside"); });

  GameObject* tpl = templates.CreateGameObject("Star");
  GameObject* child = templates.CreateGameObject("Tip", tpl->transform());
  child->transform()->localPosition = {1, 2, 3};
  child->SetActive(false);
  Link* rootLink = tpl->AddComponent<Link>();
  Link* childLink = child->AddComponent<Link>();
  // These three point inside the copied tree and must move to the copy; outside is no part of it
  // and must stay.
  rootLink->target = child;
  rootLink->peer = childLink;
  rootLink->raw = child->transform();
  rootLink->value = 5;
  childLink->target = outside;
  EXPECT_EQ(rootLink->awakes, 0);  // the template store never runs lifecycle

  GameObject* copy = Instantiate(tpl);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "Star(Clone)");
  EXPECT_EQ(copy->scene(), SceneManager::ActiveScene());
  ASSERT_EQ(copy->transform()->childCount(), 1);
  GameObject* copyChild = copy->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(copyChild->name, "Tip");
  EXPECT_FALSE(copyChild->activeSelf());
  EXPECT_EQ(copyChild->transform()->localPosition, (Vector3{1, 2, 3}));

  Link* copyLink = copy->GetComponent<Link>();
  Link* copyChildLink = copyChild->GetComponent<Link>();
  ASSERT_TRUE(copyLink && copyChildLink);
  EXPECT_NE(copyLink, rootLink);
  EXPECT_EQ(copyLink->value, 5);
  EXPECT_EQ(copyLink->target.get(), copyChild);
  EXPECT_EQ(copyLink->peer.get(), copyChildLink);
  EXPECT_EQ(copyLink->raw, copyChild->transform());
  EXPECT_EQ(copyChildLink->target.get(), outside);  // outside the copy: kept
  // The template's count was 0, so this 1 is the copy's own Awake, run before Instantiate
  // returned.
  EXPECT_EQ(copyLink->awakes, 1);
  EXPECT_EQ(copyChildLink->awakes, 0);  // inactive child: not awake yet
  EXPECT_NE(copyLink->GetInstanceID(), rootLink->GetInstanceID());
}

TEST_F(Objects, DestroyIsDeferredAndTakesChildren) {
  GameObject *parent = nullptr, *child = nullptr;
  LoadScene([&](Scene& s) {
    parent = s.CreateGameObject("parent");
    child = s.CreateGameObject("child", parent->transform());
  });
  Ref<GameObject> p = parent, c = child;
  Destroy(parent);
  Destroy(parent);  // twice is harmless
  EXPECT_TRUE(p && c);
  // Until the frame ends, a destroyed object can still be found by name.
  EXPECT_NE(GameObject::Find("child"), nullptr);
  host.Frame();
  EXPECT_FALSE(p);
  EXPECT_FALSE(c);
  EXPECT_EQ(GameObject::Find("child"), nullptr);
  EXPECT_EQ(SceneManager::ActiveScene()->objectCount(), 0);
}

TEST_F(Objects, DestroyedComponentLeavesItsObject) {
  Link* l = nullptr;
  LoadScene([&](Scene& s) { l = s.CreateGameObject("a")->AddComponent<Link>(); });
  GameObject* go = l->gameObject();
  Ref<Link> ref = l;
  // Destroy on a component takes that component alone; its GameObject can still be found.
  Destroy(l);
  host.Frame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Link>(), nullptr);
  EXPECT_EQ(GameObject::Find("a"), go);
}

TEST_F(Objects, TransformConversionsAndReparenting) {
  GameObject *parent = nullptr, *child = nullptr;
  LoadScene([&](Scene& s) {
    parent = s.CreateGameObject("parent");
    child = s.CreateGameObject("child");
  });
  Transform* pt = parent->transform();
  pt->localPosition = {10, 0, 0};
  pt->localRotation = Quaternion::Euler(0, 90, 0);  // +z turns to +x
  pt->localScale = {2, 2, 2};
  // Scale, then rotate, then move: (0,0,1) becomes (0,0,2), turns to (2,0,0) and lands at
  // (12,0,0).
  Vector3 w = pt->TransformPoint({0, 0, 1});
  EXPECT_NEAR(w.x, 12, 1e-5);
  EXPECT_NEAR(w.z, 0, 1e-5);
  Vector3 back = pt->InverseTransformPoint(w);
  EXPECT_NEAR(back.z, 1, 1e-5);
  // A direction takes the rotation alone; with the scale x would be 2, with the position 11.
  Vector3 d = pt->TransformDirection({0, 0, 1});
  EXPECT_NEAR(d.x, 1, 1e-5);

  child->transform()->SetPosition({12, 0, 0});
  child->transform()->SetParent(pt);  // world position stays
  EXPECT_NEAR(child->transform()->position().x, 12, 1e-5);
  // The same steps backwards: 12 - 10 leaves (2,0,0), undoing the rotation gives (0,0,2), and
  // halving gives z = 1.
  EXPECT_NEAR(child->transform()->localPosition.z, 1, 1e-5);
  // The parent scales by 2, so keeping world scale 1 means a local scale of 0.5.
  EXPECT_NEAR(child->transform()->lossyScale().x, 1, 1e-5);
  EXPECT_EQ(SceneManager::ActiveScene()->roots().size(), 1u);

  Vector3 e = Quaternion::Euler(30, 45, 60).eulerAngles();
  EXPECT_NEAR(e.x, 30, 1e-3);
  EXPECT_NEAR(e.y, 45, 1e-3);
  EXPECT_NEAR(e.z, 60, 1e-3);
}

}  // namespace
}  // namespace gx::test
