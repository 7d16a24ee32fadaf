#include <vector>

#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/core/CoreFixture.h"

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
  GameObject* go = NewGameObject("Main Camera");
  go->transform()->SetPosition({0, 1, -10});
  go->transform()->SetRotation(Quaternion::Euler(5, -10, 0));
  auto* cam = go->AddComponent<Camera>();
  for (bool ortho : {false, true}) {
    cam->orthographic = ortho;
    SphereCollider* s = Sphere({-1.5f, 0.5f, 2}, 0.25f);
    // Through the pixel where the sphere's centre is drawn the ray meets the sphere head on.
    Vector3 pixel = cam->WorldToScreenPoint(s->transform()->position());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(*cam, {pixel.x, pixel.y}, hit)) << (ortho ? "ortho" : "perspective");
    EXPECT_EQ(hit.collider, s);
    EXPECT_NEAR(Vector3::Distance(hit.point, s->transform()->position()), 0.25f, 1e-3f);
    // The screen centre looks along the camera's forward axis.
    Vector2 centre{static_cast<float>(cam->pixelWidth()) * 0.5f, static_cast<float>(cam->pixelHeight()) * 0.5f};
    ExpectNear(Physics::ScreenPointToRay(*cam, centre).direction, go->transform()->forward(), 1e-4f);
    s->gameObject()->SetActive(false);
  }
}

TEST_F(Raycasts, MeshColliderFollowsTheObjectsMeshAsItChanges) {
  GameObject* go = NewGameObject("slime");
  auto mesh = std::make_shared<Mesh>();
  std::vector<Vector3> v{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  std::vector<Vector2> uv{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::vector<int> tris{0, 2, 1, 0, 3, 2};
  mesh->SetVertices(v);
  mesh->SetUVs(uv);
  mesh->SetTriangles(tris);
  go->AddComponent<MeshFilter>(mesh);
  auto* m = go->AddComponent<MeshCollider>();  // no shape of its own: the filter's mesh
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0.5f, 0.5f, -5}, {0, 0, 1}), hit));
  EXPECT_NEAR(hit.textureCoord.x, 0.75f, 1e-5f);

  for (Vector3& p : v) p.z = 1.5f;  // the sheet is pressed back
  mesh->SetVertices(v);
  ASSERT_TRUE(Physics::Raycast(Ray({0.5f, 0.5f, -5}, {0, 0, 1}), hit));
  EXPECT_NEAR(hit.point.z, 1.5f, 1e-5f);

  // Part way through a change of vertex count: stale triangles and uvs are passed over.
  mesh->SetVertices(std::vector<Vector3>{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}});
  ASSERT_TRUE(Physics::Raycast(Ray({0.5f, -0.5f, -5}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.triangleIndex, 0);
  EXPECT_EQ(hit.textureCoord, Vector2{});
  EXPECT_FALSE(Physics::Raycast(Ray({-0.5f, 0.5f, -5}, {0, 0, 1}), hit));

  // sharedMesh wins over the filter's mesh.
  m->sharedMesh = std::make_shared<Mesh>();
  EXPECT_FALSE(Physics::Raycast(Ray({0.5f, -0.5f, -5}, {0, 0, 1}), hit));
}

}  // namespace
}  // namespace gx::test
