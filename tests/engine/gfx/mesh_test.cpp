// Meshes: normals from the triangles, bounds, refused streams, and streaming a dynamic mesh.
#include <gtest/gtest.h>

#include "apps/demos/SheetDemo.h"
#include "engine/core/Log.h"
#include "engine/gfx/Mesh.h"
#include "tests/engine/gfx/GfxFixture.h"

namespace gx::test {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Seen from -z the sheet's triangles wind clockwise, and that order makes their normals point to
// -z, towards the viewer.
TEST(MeshNormals, ClockwiseSheetFacesTheViewer) {
  auto m = Demos::MakeSheetMesh(5, 4, 2, 1);
  m->RecalculateNormals();
  for (Vector3 n : m->normals()) ExpectNear(n, {0, 0, -1});
}

TEST(MeshNormals, SharedVertexWeightedByArea) {
  // Vertex 0 is shared by a large triangle facing -z (area 2) and a small one facing -x (area 0.125).
  Mesh m;
  std::vector<Vector3> v = {{0, 0, 0}, {0, 2, 0}, {2, 0, 0}, {0, 0.5f, 0}, {0, 0, 0.5f}};
  m.SetVertices(v);
  std::vector<int> t = {0, 1, 2, 0, 4, 3};
  m.SetTriangles(t);
  m.RecalculateNormals();
  // Vertices 1 and 4 belong to one triangle each, so they show the two face normals unmixed.
  ExpectNear(m.normals()[1], {0, 0, -1});
  ExpectNear(m.normals()[4], {-1, 0, 0});
  // Weights of 2 and 0.125 tilt the shared normal only slightly, to about (-0.06, 0, -1). Without
  // weighting it would lie halfway, near (-0.71, 0, -0.71).
  ExpectNear(m.normals()[0], Vector3(-0.125f, 0, -2).normalized());
}

TEST(MeshNormals, LooseVertexKeepsZero) {
  Mesh m;
  std::vector<Vector3> v = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {5, 5, 5}};
  m.SetVertices(v);
  std::vector<int> t = {0, 1, 2};
  m.SetTriangles(t);
  m.RecalculateNormals();
  // No triangle uses vertex 3, so its sum has no length to divide by and must stay zero.
  ExpectNear(m.normals()[3], {0, 0, 0});
}

TEST(MeshData, BoundsFollowVertices) {
  Mesh m;
  std::vector<Vector3> v = {{-1, 0, 2}, {3, -2, 0}, {0, 4, 1}};
  m.SetVertices(v);
  // SetVertices alone updates the bounds; no separate call is needed.
  ExpectNear(m.bounds().min, {-1, -2, 0});
  ExpectNear(m.bounds().max, {3, 4, 2});
  ExpectNear(m.bounds().center(), {1, 1, 1});
}

TEST(MeshData, MismatchedStreamsAndIndicesAreRefused) {
  Mesh m;
  std::vector<Vector3> v = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  m.SetVertices(v);
  LogCapture log;
  // Three faults, one warning each: two coordinates for three vertices, an index of 3 where 2 is
  // the highest, and an index count that is no multiple of three. A refused stream stays empty.
  std::vector<Vector2> uv(2);
  m.SetUVs(uv);
  EXPECT_TRUE(m.uv().empty());
  std::vector<int> bad = {0, 1, 3};
  m.SetTriangles(bad);
  EXPECT_TRUE(m.triangles().empty());
  std::vector<int> partial = {0, 1};
  m.SetTriangles(partial);
  EXPECT_TRUE(m.triangles().empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

class DynamicMesh : public GfxFixture {};

TEST_F(DynamicMesh, StreamsEveryFrameWithoutReallocating) {
  std::shared_ptr<Mesh> mesh;
  LoadScene([&](Scene& s) {
    MakeCamera(s);
    GameObject* go = MakeSheet(s, std::make_shared<Material>(Shader::Find("Gloopix/Unlit")));
    mesh = go->GetComponent<MeshFilter>()->sharedMesh;
  });
  // Marked before the first draw, so the mesh is already dynamic when its buffers are made.
  mesh->MarkDynamic();
  Renderer::RenderFrame();
  // The first frame's allocations are the baseline. Later frames change positions and normals but
  // not the vertex count, so the data fits the existing buffers.
  int first = mesh->deviceAllocations();
  EXPECT_GT(first, 0);
  std::vector<Vector3> v = mesh->vertices();
  for (int frame = 0; frame < 5; ++frame) {
    for (auto& p : v) p.z = 0.05f * static_cast<float>(frame);
    mesh->SetVertices(v);
    mesh->RecalculateNormals();
    Renderer::RenderFrame();
  }
  EXPECT_EQ(mesh->deviceAllocations(), first);
  EXPECT_EQ(Renderer::drawCalls(), 1);
}

}  // namespace
}  // namespace gx::test
