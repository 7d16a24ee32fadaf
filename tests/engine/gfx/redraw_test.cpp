// Frames are drawn only when the picture would change: placements and changing meshes within half
// a pixel of the last drawn frame do not count, but creeping past it does; materials beyond a
// step too small to see, pictures and requests always do.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Redraw.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

class RedrawTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    Renderer::Install();
    LoadScene([this](Scene& scene) {
      scene.CreateGameObject("Camera")->AddComponent<Camera>();
      piece = scene.CreateGameObject("Piece");
      mesh = std::make_shared<Mesh>();
      mesh->SetVertices(corners);
      mesh->SetTriangles(std::vector<int>{0, 1, 2});
      piece->AddComponent<MeshFilter>(mesh);
      material = std::make_shared<Material>(Shader::Find("Gloopix/Unlit"));
      piece->AddComponent<MeshRenderer>(material);
    });
    Redraw::Request();
    host.Frame();
  }
  // Whether the next frame is drawn.
  bool NextDrawn() {
    host.Frame();
    return Redraw::drawing();
  }

  std::vector<Vector3> corners{{0, 0, 1}, {0, 1, 1}, {1, 0, 1}};
  GameObject* piece = nullptr;
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
};

TEST_F(RedrawTest, AStillSceneIsDrawnOnceAndThenShownAgain) {
  EXPECT_TRUE(Redraw::drawing());
  EXPECT_FALSE(NextDrawn());
  EXPECT_FALSE(NextDrawn());
  EXPECT_EQ(Redraw::skippedInARow(), 2);
  Redraw::Request();
  EXPECT_TRUE(NextDrawn());
}

TEST_F(RedrawTest, ACreepCountsOnceItAddsUpToHalfAPixelWhereverThePieceIs) {
  // A fifth of a pixel a frame, near the camera and far from it: the third step is past half a
  // pixel from the last drawn place.
  for (float depth : {3.0f, 40.0f}) {
    piece->transform()->localPosition = {0, 0, depth};
    Redraw::Request();
    host.Frame();
    const Camera& cam = *Camera::allCameras().front();
    const Vector3 at = piece->transform()->position();
    const float perUnit = (cam.WorldToScreenPoint(at + Vector3(0.01f, 0, 0)).x - cam.WorldToScreenPoint(at).x) / 0.01f;
    ASSERT_GT(perUnit, 0);
    std::vector<bool> drawn;
    for (int i = 0; i < 6; ++i) {
      piece->transform()->localPosition += Vector3(0.2f / perUnit, 0, 0);
      drawn.push_back(NextDrawn());
    }
    EXPECT_EQ(drawn, (std::vector<bool>{false, false, true, false, false, true})) << "at depth " << depth;
  }
}

TEST_F(RedrawTest, MeshContentsCountBeyondAHair) {
  mesh->SetVertices(corners);  // the same values again
  EXPECT_FALSE(NextDrawn());
  corners[1].z += 0.0002f;
  mesh->SetVertices(corners);
  EXPECT_FALSE(NextDrawn());
  corners[1].z += 0.01f;
  mesh->SetVertices(corners);
  EXPECT_TRUE(NextDrawn());
  mesh->SetColors(std::vector<Color>(3, Color(1, 0, 0, 1)));  // colours count exactly
  EXPECT_TRUE(NextDrawn());
  EXPECT_FALSE(NextDrawn());
}

TEST_F(RedrawTest, MaterialsBeyondAnInvisibleStepPicturesAndSwitchingOffCount) {
  material->SetFloat("_Any", 0.5f);
  EXPECT_TRUE(NextDrawn());
  material->SetFloat("_Any", 0.50001f);
  EXPECT_FALSE(NextDrawn());
  material->SetColor(Color(1, 1, 1, 0.9999f));  // a fraction of an 8-bit level
  EXPECT_FALSE(NextDrawn());
  material->SetColor(Color(1, 1, 1, 0.996f));  // one level
  EXPECT_TRUE(NextDrawn());
  auto picture = std::make_shared<Texture2D>(2, 2);
  material->SetMainTexture(picture);
  EXPECT_TRUE(NextDrawn());
  picture->SetPixel(0, 0, Color(0, 0, 0, 1));
  EXPECT_TRUE(NextDrawn());
  EXPECT_FALSE(NextDrawn());
  piece->SetActive(false);
  EXPECT_TRUE(NextDrawn());
  EXPECT_FALSE(NextDrawn());
}

}  // namespace
}  // namespace gx::test
