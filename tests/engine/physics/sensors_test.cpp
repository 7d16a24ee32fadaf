/*
 * Checks how overlapping colliders turn into enter and exit events, and where two shapes begin to
 * touch. Most tests place colliders, run a frame and compare the names that listeners wrote into a
 * shared list, so the order of events matters as well as their number. Contacts are judged from
 * the poses at each frame, and an event is told once, when a contact starts or ends. The last test
 * runs no frames and asks the overlap test directly about pairs of shapes.
 */
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Sensors.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

std::vector<std::string> g_events;

// Writes "<own object> +<other object>" on entry and "-" on exit.
class Recorder : public ComponentOf<Recorder>, public SensorListener {
 public:
  void OnSensorEnter(Collider* self, Collider* other) override {
    EXPECT_EQ(self->gameObject(), gameObject());
    g_events.push_back(name() + " +" + other->name());
  }
  void OnSensorExit(Collider*, Collider* other) override { g_events.push_back(name() + " -" + other->name()); }
};

using V = std::vector<std::string>;

class Sensing : public CoreFixture {
 protected:
  // The event list and the sensors' contacts are shared by all tests, so both are emptied before
  // the scene loads; a leftover contact could show up as an exit here.
  void SetUp() override {
    CoreFixture::SetUp();
    g_events.clear();
    Sensors::Reset();
    LoadScene([](Scene&) {});
    Physics::Install();
  }
  // Taking the list and leaving an empty one behind means a result holds just the events since the
  // last call.
  V Frame() {
    host.Frame();
    return std::exchange(g_events, {});
  }
  // The position is local to the parent if there is one. With listen off the object stays silent,
  // which keeps the expected lists to the side under test.
  template <class C>
  C* Make(const char* name, Vector3 at, bool sensor, bool listen = true, Transform* parent = nullptr) {
    GameObject* go = NewGameObject(name, parent);
    go->transform()->localPosition = at;
    auto* c = go->AddComponent<C>();
    c->isSensor = sensor;
    if (listen) go->AddComponent<Recorder>();
    return c;
  }
};

TEST_F(Sensing, WheelSegmentsEnterThePointerOncePerPass) {
  // A disc with four segment sensors at its rim turns under a fixed pointer sensor at the top.
  GameObject* disc = NewGameObject("disc");
  const char* names[] = {"seg0", "seg1", "seg2", "seg3"};
  // Angles run from the top towards +x: seg0 sits at (0, 2) and seg1 at (2, 0), so turning the
  // disc by 90° about z brings seg1 to the top.
  for (int i = 0; i < 4; ++i) {
    float a = static_cast<float>(i * 90) * Mathf::Deg2Rad;
    auto* seg = Make<BoxCollider>(names[i], {std::sin(a) * 2, std::cos(a) * 2, 0}, true, false, disc->transform());
    seg->size = {0.5f, 0.5f, 0.5f};
  }
  // Reaches from y = 2.1 to 2.7, while the segment at the top ends at 2.25, so they overlap by
  // 0.15. After 45° the nearest segments are about 1.4 to either side, well clear of it.
  auto* pointer = Make<BoxCollider>("pointer", {0, 2.4f, 0}, true);
  pointer->size = {0.2f, 0.6f, 0.2f};

  EXPECT_EQ(Frame(), (V{"pointer +seg0"}));
  EXPECT_EQ(Frame(), V{});  // still inside: no repeat
  disc->transform()->Rotate({0, 0, 45});
  EXPECT_EQ(Frame(), (V{"pointer -seg0"}));
  disc->transform()->Rotate({0, 0, 45});
  EXPECT_EQ(Frame(), (V{"pointer +seg1"}));
  // The turns add up to 360°. Segments 2 and 3 pass the pointer between frames and leave no event;
  // the exit is told before the new entry.
  disc->transform()->Rotate({0, 0, 270});  // a whole turn back to seg0 between two frames
  EXPECT_EQ(Frame(), (V{"pointer -seg1", "pointer +seg0"}));
}

TEST_F(Sensing, SwitchingASensorOnInsideEntersAndOffExits) {
  auto* pointer = Make<BoxCollider>("pointer", {}, true);
  // The box reaches 0.5 along x and so does the sphere, so 0.6 apart they overlap. Both are
  // sensors with listeners, hence two events for an entry.
  Make<SphereCollider>("segment", {0.6f, 0, 0}, true);
  pointer->SetEnabled(false);
  EXPECT_EQ(Frame(), V{});
  pointer->SetEnabled(true);
  EXPECT_EQ(Frame(), (V{"pointer +segment", "segment +pointer"}));
  pointer->SetEnabled(false);
  EXPECT_EQ(Frame(), (V{"segment -pointer"}));  // the switched-off side hears nothing
  pointer->SetEnabled(true);
  EXPECT_EQ(Frame(), (V{"pointer +segment", "segment +pointer"}));
  pointer->gameObject()->SetActive(false);
  EXPECT_EQ(Frame(), (V{"segment -pointer"}));
}

TEST_F(Sensing, OnlyPairsWithASensorOnDifferentObjectsCount) {
  Make<SphereCollider>("solidA", {}, false);
  Make<SphereCollider>("solidB", {0.5f, 0, 0}, false);
  EXPECT_EQ(Frame(), V{});  // two solids never report
  // Within reach of both solids, at distances 0.5 and about 0.71 with radii adding up to 1. Two
  // volumes, two solids and two listeners a pair make the eight events below.
  auto* sensor = Make<SphereCollider>("sensor", {0, 0.5f, 0}, true);
  sensor->gameObject()->AddComponent<SphereCollider>()->isSensor = true;  // its own second volume
  // Each of the sensor's volumes meets each solid; the two volumes never meet each other.
  EXPECT_EQ(Frame(), (V{"solidA +sensor", "sensor +solidA", "solidA +sensor", "sensor +solidA", "solidB +sensor",
                        "sensor +solidB", "solidB +sensor", "sensor +solidB"}));
}

TEST_F(Sensing, AListenerMayDestroyOrSwitchOffDuringItsEvent) {
  class Collector : public ComponentOf<Collector>, public SensorListener {
   public:
    int hits = 0;
    void OnSensorEnter(Collider*, Collider* other) override {
      ++hits;
      // Switching off and destroying the other side in mid-event must neither lose the second
      // coin's entry nor count a coin twice. By the end of the second frame the hand's collider is
      // the last one left.
      other->SetEnabled(false);
      Destroy(other->gameObject());
    }
  };
  auto* s = Make<SphereCollider>("hand", {}, true, false);
  auto* collector = s->gameObject()->AddComponent<Collector>();
  Make<SphereCollider>("coinA", {0.2f, 0, 0}, false);
  Make<SphereCollider>("coinB", {-0.2f, 0, 0}, false);
  Frame();
  Frame();
  EXPECT_EQ(collector->hits, 2);
  EXPECT_EQ(Collider::All().size(), 1u);
}

TEST_F(Sensing, AContactEndedBeforeItWasAnnouncedNeverExits) {
  // On its first entry the hand switches the other coin off, before that coin's entry is told.
  class Grabber : public ComponentOf<Grabber>, public SensorListener {
   public:
    Collider* other = nullptr;
    void OnSensorEnter(Collider*, Collider*) override {
      // The pointer is cleared as it is used, so this happens on the first entry only; when coinB
      // is switched on again later, it stays on and its entry is heard.
      if (other) std::exchange(other, nullptr)->SetEnabled(false);
    }
  };
  // The test relies on coinA, made before coinB, being announced first.
  auto* hand = Make<SphereCollider>("hand", {}, true);
  Make<SphereCollider>("coinA", {0.5f, 0, 0}, false, false);
  auto* coinB = Make<SphereCollider>("coinB", {-0.5f, 0, 0}, false, false);
  hand->gameObject()->AddComponent<Grabber>()->other = coinB;
  EXPECT_EQ(Frame(), (V{"hand +coinA"}));
  EXPECT_EQ(Frame(), V{});  // no exit for an entry nobody heard
  coinB->SetEnabled(true);
  EXPECT_EQ(Frame(), (V{"hand +coinB"}));
}

TEST_F(Sensing, ShapesTouchExactlyWhereTheyMeet) {
  auto* a = Make<SphereCollider>("a", {}, true, false);
  auto* box = Make<BoxCollider>("box", {}, true, false);
  auto* box2 = Make<BoxCollider>("box2", {}, true, false);
  auto* mesh = Make<MeshCollider>("mesh", {}, true, false);
  // A flat triangle in the z = 0 plane, corners at (0,0), (2,0), (0,2).
  mesh->SetMesh({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {0, 1, 2});
  auto* b = Make<SphereCollider>("b", {}, true, false);

  struct Case {
    const char* what;
    Collider* first;
    Collider* second;
    Vector3 pos;    // of the second
    Vector3 euler;  // of the second
    bool touching;
  };
  // The shapes are reused from case to case, so position and rotation are both set anew, or an
  // earlier tilt would carry over.
  auto place = [](Collider* c, Vector3 p, Vector3 e) {
    c->transform()->localPosition = p;
    c->transform()->localRotation = Quaternion::Euler(e);
  };
  // Most cases sit just either side of a limit. A sphere at (0.9, 0.9) is 0.4 × √2 ≈ 0.57 from the
  // box corner at (0.5, 0.5), beyond its radius of 0.5; at 0.85 it is 0.495 and touches. A box
  // turned by 45° reaches 0.71, so with the sphere's 0.5 it still touches at 1.2. The last case
  // lies clear of the slanted edge although the bounding boxes overlap.
  Case cases[] = {
      {"spheres apart", a, b, {1.01f, 0, 0}, {}, false},
      {"spheres touching", a, b, {0.99f, 0, 0}, {}, true},
      {"sphere near a box corner, outside", b, box, {0.9f, 0.9f, 0}, {}, false},
      {"sphere over a box corner", b, box, {0.85f, 0.85f, 0}, {}, true},
      {"sphere at a box face", b, box, {0.95f, 0, 0}, {}, true},
      {"turned box reaches the sphere", b, box, {1.2f, 0, 0}, {0, 0, 45}, true},
      {"turned box just off a corner", box, box2, {0.9f, 0.9f, 0}, {0, 0, 45}, false},
      {"turned box over a corner", box, box2, {0.8f, 0.8f, 0}, {0, 0, 45}, true},
      {"box tipped on two axes, clear above", box, box2, {0, 0, 1.4f}, {45, 45, 0}, false},
      {"box tipped on two axes, dipping in", box, box2, {0, 0, 1.3f}, {45, 45, 0}, true},
      {"boxes kept apart by an edge against an edge", box, box2, {-1.15f, -1.25f, 0.3f}, {45, 0, 45}, false},
      {"sphere above the triangle", b, mesh, {0.5f, 0.5f, -0.6f}, {}, false},
      {"sphere dipping into the triangle", b, mesh, {0.5f, 0.5f, -0.4f}, {}, true},
      {"sphere beside the hypotenuse", b, mesh, {1.5f, 1.5f, 0}, {}, false},
      {"box through the triangle", box, mesh, {0, 0, 0.45f}, {}, true},
      {"box off the triangle's corner", box, mesh, {-0.2f, 2.4f, 0}, {}, true},
      {"box beyond the hypotenuse", box, mesh, {1.9f, 1.9f, 0}, {0, 0, 45}, false},
  };
  for (const Case& c : cases) {
    // The first shape stays at the origin; the mesh is always the one that moves relative to it.
    place(c.first, {}, {});
    // Here the pose goes to the first shape and the mesh stays put, so coordinates can be read
    // against the triangle's own corners: z = -0.6 puts a sphere of radius 0.5 just clear of its
    // plane.
    if (c.second == mesh) {
      place(c.first, c.pos, c.euler);
      place(mesh, {}, {});
    } else {
      place(c.second, c.pos, c.euler);
    }
    // Asked both ways round, since the answer must not depend on which shape type comes first.
    EXPECT_EQ(Sensors::Touching(*c.first, *c.second), c.touching) << c.what;
    EXPECT_EQ(Sensors::Touching(*c.second, *c.first), c.touching) << c.what << " (swapped)";
  }
}

}  // namespace
}  // namespace gx::test
