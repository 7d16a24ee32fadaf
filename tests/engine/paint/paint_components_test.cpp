// The components around the paint: material copies, giving the look back, the fade and the
// one-active-tool set.
#include "engine/core/Scene.h"
#include "engine/paint/GradualFade.h"
#include "engine/paint/IsolateChild.h"
#include "engine/paint/StrokeSpacing.h"
#include "tests/engine/paint/PaintFixture.h"

namespace gx::test {
namespace {

class PaintComponentsTest : public PaintFixture {};

TEST_F(PaintComponentsTest, RemovingThePaintSetUpGivesTheOriginalLookBack) {
  // The dab makes the surface prepare itself; the next checks prove that the renderer really holds
  // a copy with the paint target in it, as otherwise there would be nothing to give back.
  Down(32, 32);
  Up(32, 32);
  auto* r = sheet->GetComponent<MeshRenderer>();
  ASSERT_NE(r->sharedMaterials[0], shared);
  EXPECT_EQ(r->sharedMaterials[0]->mainTexture().get(), texture->target());
  Destroy(sheet->GetComponent<MaterialCloner>());
  Destroy(texture);
  host.Frame();
  EXPECT_EQ(r->sharedMaterials[0], shared);
  EXPECT_EQ(shared->mainTexture(), picture);
}

TEST_F(PaintComponentsTest, ANewLookAppliedMeanwhileIsLeftAlone) {
  Down(32, 32);
  Up(32, 32);
  auto* r = sheet->GetComponent<MeshRenderer>();
  auto fresh = std::make_shared<Material>(Shader::Find("Gloopix/Unlit"));
  Destroy(sheet->GetComponent<MaterialCloner>());
  Destroy(texture);
  // Set after the Destroy calls but before the frame that completes them: the clean-up may restore
  // the old material only if the renderer still shows the copy, or it would overwrite this one.
  r->sharedMaterials = {fresh};
  host.Frame();
  EXPECT_EQ(r->sharedMaterials[0], fresh);
}

TEST_F(PaintComponentsTest, TheFadeWaitsForItsThresholdThenBlendsTowardsItsPicture) {
  Down(32, 32);
  Up(32, 32);
  auto* fade = sheet->AddComponent<GradualFade>();
  fade->paintableTexture = texture;
  fade->fadeColor = {0, 0, 1, 1};  // towards blue, over the white picture
  fade->fadeTexture = picture;
  fade->threshold = 0.5f;
  fade->speed = 1;
  // At speed 1 the amount due reaches the threshold of 0.5 after half a second and is then blended
  // in one go: red (1, 0, 0) halfway to blue (0, 0, 1) is (0.5, 0, 0.5). After 0.4 s nothing may
  // have changed; after 0.6 s exactly one such step has.
  host.RunSeconds(0.4f);
  EXPECT_TRUE(IsPaint(Painted()->GetPixel(32, 32))) << "blended before the threshold";
  host.RunSeconds(0.2f);
  const Color mid = Painted()->GetPixel(32, 32);
  EXPECT_NEAR(mid.r, 0.5f, 0.06f);
  EXPECT_NEAR(mid.b, 0.5f, 0.06f);
  // A full step at once, without waiting for the threshold. The pixel read next lies outside the
  // dab, so it shows that unpainted white turns blue as well.
  fade->FadeNow(1);
  const Color done = Painted()->GetPixel(40, 20);
  EXPECT_LT(done.r, 0.02f);
  EXPECT_GT(done.b, 0.98f);
}

// What a fade heads back to: the material's own picture, never the paint target that replaced it.
TEST_F(PaintComponentsTest, TheCanvasIsTheMaterialsOwnPictureBeforeAndAfterTheFirstDab) {
  EXPECT_FALSE(texture->isPrepared());
  EXPECT_EQ(texture->canvas(), picture);
  Down(32, 32);
  Up(32, 32);
  ASSERT_TRUE(texture->isPrepared());
  EXPECT_EQ(texture->canvas(), picture);
}

TEST_F(PaintComponentsTest, IsolateKeepsOneChildOn) {
  GameObject* set = SceneManager::ActiveScene()->CreateGameObject("Tools");
  auto* iso = set->AddComponent<IsolateChild>();
  GameObject* a = SceneManager::ActiveScene()->CreateGameObject("A", set->transform());
  GameObject* b = SceneManager::ActiveScene()->CreateGameObject("B", set->transform());
  // Children are counted from 0 in the order they were created, so 1 is B; the other overload
  // takes the child's transform.
  iso->Isolate(1);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
  iso->Isolate(a->transform());
  EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  // An index without a child is no error: it switches them all off.
  iso->Isolate(7);
  EXPECT_FALSE(a->activeSelf() || b->activeSelf());
}

TEST(StrokeSpacing, SpacesPointsEvenlyUpToTheEnd) {
  struct Case {
    Vector2 from, to;
    float step;
    int max;
    size_t count;
  } cases[] = {
      {{0, 0}, {10, 0}, 2, 64, 5},    // exact multiple
      {{0, 0}, {10, 0}, 3, 64, 4},    // last step shorter
      {{0, 0}, {100, 0}, 1, 30, 30},  // capped: spread evenly
      {{5, 5}, {5, 5}, 1, 30, 0},     // no movement
      {{0, 0}, {1, 0}, 4, 30, 1},     // shorter than a step: the end alone
  };
  // The points leave out the start and include the end. Their number is the distance over the
  // step, rounded up and capped at max: 10 by 3 gives 4, with the first point at 10 / 4 = 2.5
  // rather than at 3.
  for (const Case& c : cases) {
    auto pts = StrokeSpacing::Segment(c.from, c.to, c.step, c.max);
    ASSERT_EQ(pts.size(), c.count) << c.to.x << " step " << c.step;
    // Without movement there is no last point to read and the gap would divide by zero.
    if (pts.empty()) continue;
    EXPECT_EQ(pts.back(), c.to);
    const float gap = Vector2::Distance(c.from, c.to) / static_cast<float>(c.count);
    EXPECT_NEAR(Vector2::Distance(c.from, pts[0]), gap, 1e-4f);
  }
}

}  // namespace
}  // namespace gx::test
