/*
 * Pins down the order in which components get their lifecycle calls. Recorder components in real
 * scenes write tagged events to the shared g_events, which a case drains with Take and compares
 * with the expected list. LoadScene builds the objects, host.Frame advances one frame, and
 * activation, enabling, destruction and scene changes are placed between frames. Focus and quit
 * messages are recorded on the listening component itself.
 */
#include <string>
#include <vector>

#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

// Global, so events from OnDestroy outlive the component that logged them. SetUp clears what an
// earlier case left.
std::vector<std::string> g_events;

class Recorder : public ComponentOf<Recorder> {
 public:
  explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
  std::string tag;
  int wired = 0;
  // -1 means Awake has not run; afterwards it holds the value wired had at that moment.
  int wiredSeenInAwake = -1;
  void Awake() override {
    wiredSeenInAwake = wired;
    g_events.push_back(tag + ":Awake");
  }
  void OnEnable() override { g_events.push_back(tag + ":OnEnable"); }
  void Start() override { g_events.push_back(tag + ":Start"); }
  void Update() override { g_events.push_back(tag + ":Update"); }
  void LateUpdate() override { g_events.push_back(tag + ":LateUpdate"); }
  void OnDisable() override { g_events.push_back(tag + ":OnDisable"); }
  void OnDestroy() override { g_events.push_back(tag + ":OnDestroy"); }
};

class Spawner : public ComponentOf<Spawner> {
 public:
  void Update() override {
    if (done) return;
    // Set once and for good, so one Spawner adds one Recorder however many frames run.
    done = true;
    gameObject()->AddComponent<Recorder>("late");
  }
  bool done = false;
};

using V = std::vector<std::string>;

class Lifecycle : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    g_events.clear();
  }
  // Hands over the log and leaves it empty, so the next check sees just what happened since.
  V Take() { return std::exchange(g_events, {}); }
};

TEST_F(Lifecycle, FullOrderThroughActivationAndDestroy) {
  Recorder* r = nullptr;
  LoadScene([&](Scene& s) {
    r = s.CreateGameObject("a")->AddComponent<Recorder>();
    r->wired = 7;  // set after AddComponent, as scene wiring does
  });
  EXPECT_EQ(Take(), (V{"r:Awake", "r:OnEnable"}));
  // Awake waited until the scene callback returned: wired was set after AddComponent, yet Awake
  // saw 7.
  EXPECT_EQ(r->wiredSeenInAwake, 7);
  host.Frame();
  EXPECT_EQ(Take(), (V{"r:Start", "r:Update", "r:LateUpdate"}));
  host.Frame();
  EXPECT_EQ(Take(), (V{"r:Update", "r:LateUpdate"}));

  r->gameObject()->SetActive(false);
  host.RunFrames(2);
  EXPECT_EQ(Take(), (V{"r:OnDisable"}));
  r->gameObject()->SetActive(true);
  host.Frame();
  EXPECT_EQ(Take(), (V{"r:OnEnable", "r:Update", "r:LateUpdate"}));  // no second Awake or Start

  Ref<Recorder> ref = r;
  Destroy(r->gameObject());
  EXPECT_TRUE(ref);  // deferred to the end of the frame
  host.Frame();
  // The doomed object still gets its Update and LateUpdate in this frame; teardown follows,
  // OnDisable before OnDestroy.
  EXPECT_EQ(Take(), (V{"r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy"}));
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, InactiveParentHoldsBackChildUntilActivated) {
  GameObject* parent = nullptr;
  LoadScene([&](Scene& s) {
    parent = s.CreateGameObject("parent");
    // Deactivated before the child exists, so the child starts out inactive in its hierarchy and
    // even Awake is held back.
    parent->SetActive(false);
    s.CreateGameObject("child", parent->transform())->AddComponent<Recorder>()->tag = "child";
  });
  host.RunFrames(3);
  EXPECT_TRUE(Take().empty());
  parent->SetActive(true);
  // Activation calls Awake and OnEnable at once, with no frame needed; Start waits for the next
  // frame.
  EXPECT_EQ(Take(), (V{"child:Awake", "child:OnEnable"}));
  host.Frame();
  EXPECT_EQ(Take(), (V{"child:Start", "child:Update", "child:LateUpdate"}));
}

TEST_F(Lifecycle, DisabledComponentStartsOnlyOnceEnabled) {
  Recorder* r = nullptr;
  LoadScene([&](Scene& s) {
    r = s.CreateGameObject("a")->AddComponent<Recorder>();
    r->SetEnabled(false);
  });
  EXPECT_EQ(Take(), (V{"r:Awake"}));  // Awake runs even when disabled
  host.RunFrames(2);
  EXPECT_TRUE(Take().empty());
  r->SetEnabled(true);
  host.Frame();
  EXPECT_EQ(Take(), (V{"r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateJoinsNextFrame) {
  LoadScene([&](Scene& s) { s.CreateGameObject("a")->AddComponent<Spawner>(); });
  host.Frame();
  // The new component wakes during this frame, but its Start, Update and LateUpdate are left for
  // the next one.
  EXPECT_EQ(Take(), (V{"late:Awake", "late:OnEnable"}));
  host.Frame();
  EXPECT_EQ(Take(), (V{"late:Start", "late:Update", "late:LateUpdate"}));
}

TEST_F(Lifecycle, UpdateOrderFollowsHierarchy) {
  LoadScene([&](Scene& s) {
    GameObject* a = s.CreateGameObject("a");
    // b gets its Recorder before a does, so the expected a, a1, b follows the tree, a parent
    // before its child and roots as created, not the order of adding components.
    s.CreateGameObject("b")->AddComponent<Recorder>()->tag = "b";
    a->AddComponent<Recorder>()->tag = "a";
    s.CreateGameObject("a1", a->transform())->AddComponent<Recorder>()->tag = "a1";
  });
  Take();
  host.Frame();
  V updates;
  for (auto& e : Take())
    if (e.ends_with(":Update")) updates.push_back(e);
  EXPECT_EQ(updates, (V{"a:Update", "a1:Update", "b:Update"}));
}

TEST_F(Lifecycle, SceneLoadReplacesObjectsAndKeepsStatics) {
  static int survivor = 0;
  LoadScene([&](Scene& s) { s.CreateGameObject("first")->AddComponent<Recorder>()->tag = "first"; });
  survivor = 42;
  SceneManager::Register("second", [](Scene& s) { s.CreateGameObject("second"); });
  host.Frame();
  Take();
  SceneManager::LoadScene("second");  // outside a frame: at once
  EXPECT_EQ(Take(), (V{"first:OnDisable", "first:OnDestroy"}));
  EXPECT_EQ(SceneManager::ActiveScene()->name(), "second");
  EXPECT_NE(GameObject::Find("second"), nullptr);
  EXPECT_EQ(GameObject::Find("first"), nullptr);
  EXPECT_EQ(survivor, 42);
}

class FocusListener : public ComponentOf<FocusListener> {
 public:
  std::vector<std::string> seen;
  void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
  void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST_F(Lifecycle, FocusAndQuitReachActiveComponentsOnly) {
  FocusListener *on = nullptr, *off = nullptr;
  LoadScene([&](Scene& s) {
    on = s.CreateGameObject("on")->AddComponent<FocusListener>();
    off = s.CreateGameObject("off")->AddComponent<FocusListener>();
    // Deactivated while the scene is built; both messages then pass it by.
    off->gameObject()->SetActive(false);
  });
  Engine::SendApplicationFocus(false);
  Engine::SendApplicationQuit();
  EXPECT_EQ(on->seen, (std::vector<std::string>{"blur", "quit"}));
  EXPECT_TRUE(off->seen.empty());
}

}  // namespace
}  // namespace gx::test
