#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/core/CoreFixture.h"

namespace gx::test {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class Raycasts : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    LoadScene([](Scene&) {});
  }
  SphereCollider* Sphere(Vector3 at, float radius, const char* name = "sphere") {
    GameObject* go = NewGameObject(name);
    go->transform()->SetPosition(at);
    auto* c = go->AddComponent<SphereCollider>();
    c->radius = radius;
    return c;
  }
  // A unit quad in the local xy plane facing -z, uv (0,0) at its lower left and (1,1) at its upper right.
  MeshCollider* Quad(GameObject* go) {
    auto* m = go->AddComponent<MeshCollider>();
    m->SetMesh({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}}, {0, 2, 1, 0, 3, 2},
               {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    return m;
  }
  const Ray down{{0, 0, -10}, {0, 0, 1}};
};

TEST_F(Raycasts, SphereHitPointNormalAndDistanceFollowTheTransform) {
  SphereCollider* s = Sphere({1, 2, 5}, 0.5f);
  s->transform()->localScale = {1, 3, 1};  // the largest axis scales the radius
  s->center = {0, 0, 1};                   // local centre, also scaled

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({1, 2, -10}, {0, 0, 1}), hit));
  ExpectNear(hit.point, {1, 2, 4.5f});
  ExpectNear(hit.normal, {0, 0, -1});
  EXPECT_NEAR(hit.distance, 14.5f, 1e-4f);
  EXPECT_EQ(hit.collider, s);
  EXPECT_EQ(hit.transform(), s->transform());
  EXPECT_EQ(hit.triangleIndex, -1);

  EXPECT_FALSE(Physics::Raycast(Ray({1, 2, -10}, {0, 0, 1}), hit, {.maxDistance = 14}));
  EXPECT_FALSE(Physics::Raycast(Ray({1, 4, -10}, {0, 0, 1}), hit));  // passes beside it
  EXPECT_FALSE(Physics::Raycast(Ray({1, 2, 6}, {0, 0, 1}), hit));    // starts inside
}

TEST_F(Raycasts, RotatedScaledBoxReportsTheFaceItEnters) {
  GameObject* go = NewGameObject("box");
  go->transform()->SetPosition({0, 0, 5});
  go->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
  go->transform()->localScale = {2, 1, 2};
  go->AddComponent<BoxCollider>();

  RaycastHit hit;
  // Turned 45° about y, the box shows an edge to a ray along z: its corner lies sqrt(2) in front.
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_NEAR(hit.point.z, 5 - std::sqrt(2.0f), 1e-4f);
  // Slightly left of the edge the ray enters the face whose normal points to -x and -z.
  ASSERT_TRUE(Physics::Raycast(Ray({-0.2f, 0, -10}, {0, 0, 1}), hit));
  ExpectNear(hit.normal, Vector3{-1, 0, -1}.normalized());
  EXPECT_NEAR(hit.distance, hit.point.z + 10, 1e-4f);
}

TEST_F(Raycasts, MeshHitGivesTriangleBarycentricAndTextureCoordinate) {
  GameObject* go = NewGameObject("slime");
  go->transform()->SetPosition({10, 0, 3});
  go->transform()->localScale = {4, 2, 1};
  MeshCollider* m = Quad(go);

  struct Case {
    Vector2 local;  // point on the quad in local units
    int triangle;
  };
  for (Case c : {Case{{0.25f, -0.25f}, 0}, Case{{-0.3f, 0.4f}, 1}, Case{{-0.45f, -0.45f}, 1}}) {
    Vector3 world = go->transform()->TransformPoint({c.local.x, c.local.y, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(world + Vector3{0, 0, -7}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, m);
    EXPECT_EQ(hit.triangleIndex, c.triangle);
    ExpectNear(hit.point, world);
    EXPECT_NEAR(hit.distance, 7, 1e-4f);
    ExpectNear(hit.normal, {0, 0, -1});
    EXPECT_NEAR(hit.textureCoord.x, c.local.x + 0.5f, 1e-5f);
    EXPECT_NEAR(hit.textureCoord.y, c.local.y + 0.5f, 1e-5f);
    // The weights rebuild the hit from the triangle's corners.
    const auto& v = m->vertices();
    const auto& t = m->triangles();
    Vector3 b = hit.barycentricCoordinate;
    Vector3 p = v[t[3 * c.triangle]] * b.x + v[t[3 * c.triangle + 1]] * b.y + v[t[3 * c.triangle + 2]] * b.z;
    ExpectNear(go->transform()->TransformPoint(p), world);
  }
  // Either side of a triangle can be hit; the normal faces the ray.
  RaycastHit back;
  ASSERT_TRUE(Physics::Raycast(Ray({10, 0, 9}, {0, 0, -1}), back));
  ExpectNear(back.normal, {0, 0, 1});
  EXPECT_FALSE(Physics::Raycast(Ray({13, 0, -9}, {0, 0, 1}), back));  // beside the quad
}

TEST_F(Raycasts, DeformedMeshIsHitWhereItIsNow) {
  GameObject* go = NewGameObject("sheet");
  MeshCollider* m = Quad(go);
  std::vector<Vector3> moved = m->vertices();
  for (Vector3& v : moved) v.z = 2;
  m->SetVertices(moved);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_NEAR(hit.point.z, 2, 1e-5f);
}

TEST_F(Raycasts, NearestHitWinsWhateverTheOrder) {
  SphereCollider* far = Sphere({0, 0, 8}, 1, "far");
  GameObject* quad = NewGameObject("quad");
  quad->transform()->SetPosition({0, 0, 4});
  MeshCollider* mid = Quad(quad);
  SphereCollider* near = Sphere({0, 0, 1}, 1, "near");
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_EQ(hit.collider, near);
  near->SetEnabled(false);
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_EQ(hit.collider, mid);
  quad->SetActive(false);
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_EQ(hit.collider, far);
}

TEST_F(Raycasts, SwitchedOffFilteredAndDestroyedCollidersAreIgnored) {
  SphereCollider* s = Sphere({0, 0, 0}, 1);
  RaycastHit hit;
  s->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(down, hit));
  s->SetEnabled(true);
  EXPECT_TRUE(Physics::Raycast(down, hit));

  s->gameObject()->layer = 5;
  EXPECT_FALSE(Physics::Raycast(down, hit, {.layerMask = 1 << 4}));
  EXPECT_TRUE(Physics::Raycast(down, hit, {.layerMask = 1 << 5}));

  s->isSensor = true;
  EXPECT_TRUE(Physics::Raycast(down, hit));
  EXPECT_FALSE(Physics::Raycast(down, hit, {.hitSensors = false}));

  Destroy(s->gameObject());
  host.Frame();
  EXPECT_FALSE(Physics::Raycast(down, hit));
}

TEST_F(Raycasts, TemplatesAreNotHitButTheirCopiesAre) {
  GameObject* tpl = SceneManager::Templates().CreateGameObject("Coin");
  tpl->AddComponent<SphereCollider>()->radius = 2;
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast(down, hit));
  GameObject* copy = Instantiate(tpl);
  ASSERT_TRUE(Physics::Raycast(down, hit));
  EXPECT_EQ(hit.collider->gameObject(), copy);
  EXPECT_NEAR(hit.distance, 8, 1e-4f);  // the copy kept the radius
}

TEST_F(Raycasts, BadMeshDataIsDroppedWithAWarning) {
  LogCapture log;
  auto* m = NewGameObject("broken")->AddComponent<MeshCollider>();
  m->SetMesh({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}}, {0, 2, 1, 0, 7, 1, 2}, {{0, 0}});
  EXPECT_EQ(m->triangleCount(), 1);
  EXPECT_TRUE(m->uv().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, -1}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.textureCoord, Vector2{});
  m->SetVertices({{0, 0, 0}});  // wrong count: the old shape stays
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  EXPECT_TRUE(Physics::Raycast(Ray({0, 0, -1}, {0, 0, 1}), hit));
}

TEST_F(Raycasts, ScreenPointRayThroughACameraFindsWhatIsDrawnThere) {
  // A camera at (0, 1, -10) turned a little, looking along its +z.
  Vector3 camPos{0, 1, -10};
  Quaternion camRot = Quaternion::Euler(5, -10, 0);
  Matrix4x4 view = Matrix4x4::TRS(camPos, camRot, Vector3::one()).inverse();
  Vector2 screen{540, 960};
  for (bool ortho : {false, true}) {
    Matrix4x4 proj = ortho ? Matrix4x4::Ortho(-3, 3, -5, 5, 0.3f, 100) : Matrix4x4::Perspective(60, 540.0f / 960, 0.3f, 100);
    Matrix4x4 vp = proj * view;
    SphereCollider* s = Sphere({-1.5f, 0.5f, 2}, 0.25f);
    // Where the sphere's centre is drawn: through that pixel the ray meets the sphere head on.
    Vector3 ndc = vp.MultiplyPoint(s->transform()->position());
    Vector2 pixel{(ndc.x + 1) * 0.5f * screen.x, (ndc.y + 1) * 0.5f * screen.y};
    Ray ray = ScreenPointToRay(vp, pixel, screen);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit)) << (ortho ? "ortho" : "perspective");
    EXPECT_EQ(hit.collider, s);
    EXPECT_NEAR(Vector3::Distance(hit.point, s->transform()->position()), 0.25f, 1e-3f);
    // The screen centre looks along the camera's forward axis.
    ExpectNear(ScreenPointToRay(vp, screen * 0.5f, screen).direction, camRot * Vector3::forward(), 1e-4f);
    s->gameObject()->SetActive(false);
  }
}

}  // namespace
}  // namespace gx::test
