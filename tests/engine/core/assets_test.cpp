/*
 * Checks the asset cache with a loader that counts its calls in `loads`, so a test can tell a
 * cached asset from one loaded afresh.
 */
#include "engine/core/Assets.h"

#include "engine/core/Log.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {
namespace {

struct Blob {
  std::string path;
};

class AssetsTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    Assets::Clear();
    Assets::RegisterLoader<Blob>([this](const std::string& p) -> std::shared_ptr<Blob> {
      ++loads;
      if (p.starts_with("missing")) return nullptr;
      return std::make_shared<Blob>(Blob{p});
    });
  }
  void TearDown() override {
    Assets::Clear();
    CoreFixture::TearDown();
  }
  int loads = 0;
};

TEST_F(AssetsTest, CachedUntilNothingHoldsIt) {
  auto a = Assets::Load<Blob>("Textures/Goo");
  auto b = Assets::Load<Blob>("Textures/Goo");
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b);
  EXPECT_EQ(loads, 1);
  Assets::UnloadUnused();
  EXPECT_EQ(Assets::cachedCount(), 1);  // still held here
  // Once both handles are gone, UnloadUnused may drop the entry; the next Load has to call the
  // loader again, which takes `loads` from 1 to 2.
  a.reset();
  b.reset();
  Assets::UnloadUnused();
  EXPECT_EQ(Assets::cachedCount(), 0);
  EXPECT_EQ(Assets::Load<Blob>("Textures/Goo")->path, "Textures/Goo");
  EXPECT_EQ(loads, 2);
}

TEST_F(AssetsTest, MissingAssetIsNullAndUnknownTypeLogs) {
  EXPECT_EQ(Assets::Load<Blob>("missing/x"), nullptr);
  LogCapture log;
  // No loader is registered for int, which is an error, whereas a Blob loader returning null
  // simply gives null.
  EXPECT_EQ(Assets::Load<int>("anything"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace gx::test
