// Coins and gems on a real slime: the rise and when they can be tapped, the rest and the sink, a tap
// through the ray from the screen point, the payout one by one, and a slime change.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/input/Fingers.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/economy/CollectableObj.h"
#include "game/economy/EconomyBuilder.h"
#include "game/economy/Offers.h"
#include "game/economy/RaycastCollectables.h"
#include "game/shell/GameManager.h"
#include "tests/game/economy/EconomyFixture.h"
#include "tests/game/sim/SlimeSceneFixture.h"

namespace gx::test {
namespace {

class CollectablesTest : public SlimeSceneTest {
 protected:
  void SetUp() override {
    SlimeSceneTest::SetUp();
    Clock::UseTestClock(UtcTicks(2026, 6, 1));
    Physics::Install();
  }
  void TearDown() override {
    Clock::UseRealClock();
    SlimeSceneTest::TearDown();
  }
  SlimeEconomy& Make() {
    LoadScene([this](Scene& s) {
      Build(s);
      GameObject* gm = s.CreateGameObject("GameManager");
      gm->AddComponent<GameManager>()->NoCollectablesOrOffersDuringTesting = true;
      EconomyBuilder::BuildController(s, gm);
      EconomyBuilder::BuildCollectables(s, slime->gameObject());
    });
    host.Frame();
    return *SlimeEconomy::Instance;
  }
  static CollectableObj* Of(const Ref<GameObject>& g) { return g ? g->GetComponent<CollectableObj>() : nullptr; }
  static bool Tappable(CollectableObj* c) { return c->tapTarget()->enabled(); }
  // Where a finger must touch the window to be over the coin (the slime renders at half size).
  Vector2 ScreenPoint(CollectableObj* c) {
    const Vector3 p = Camera::main()->WorldToScreenPoint(c->childActualObj->position());
    const float k = static_cast<float>(Display::nativeWidth()) / static_cast<float>(Screen::width());
    return {p.x * k, p.y * k};
  }
  void Touch(int finger, InputEvent::Type type, Vector2 at) {
    InputEvent e;
    e.type = type;
    e.finger = finger;
    e.x = at.x;
    e.y = at.y;
    Input::PushEvent(e);
  }
};

TEST_F(CollectablesTest, ACoinRisesRestsAndSinksAwayUnlessItNeverExpires) {
  SlimeEconomy& e = Make();
  e.SpawnCollectable(0, false);
  e.SpawnCollectable(0, true);
  ASSERT_EQ(e.coinsOnSlime.size(), 2u);
  CollectableObj* c = Of(e.coinsOnSlime[0]);
  CollectableObj* keeper = Of(e.coinsOnSlime[1]);
  EXPECT_EQ(slime->children.size(), 2u);
  host.RunFrames(120);  // one 0.02 step a frame: depth 3 - 2.4
  EXPECT_FALSE(Tappable(c));
  host.RunFrames(30);
  EXPECT_TRUE(Tappable(c));
  host.RunSeconds(2);
  EXPECT_EQ(c->phase, CollectableObj::Phase::Resting);
  EXPECT_FLOAT_EQ(c->childActualObj->localPosition.z, 0);
  host.RunSeconds(8.1f);
  EXPECT_EQ(c->phase, CollectableObj::Phase::Sinking);
  EXPECT_FALSE(Tappable(c));
  host.RunSeconds(3);
  ASSERT_EQ(e.coinsOnSlime.size(), 1u);
  EXPECT_EQ(Of(e.coinsOnSlime[0]), keeper);
  EXPECT_EQ(slime->children.size(), 1u);
  EXPECT_EQ(keeper->phase, CollectableObj::Phase::Resting);
}

TEST_F(CollectablesTest, ATapCollectsOnceAndPaysOneByOneSavingAtTheEnd) {
  SlimeEconomy& e = Make();
  GameManager& w = *GameManager::Instance;
  w.DoubleOfferEnabled = true;  // a collected coin pays exactly its value all the same
  e.SpawnCollectable(0, false);
  CollectableObj* c = Of(e.coinsOnSlime[0]);
  c->RewardValue = 5;
  host.RunSeconds(3);
  // Two fingers on the coin in one frame.
  Touch(1, InputEvent::Type::FingerDown, ScreenPoint(c));
  Touch(2, InputEvent::Type::FingerDown, ScreenPoint(c) + Vector2{1, 0});
  host.Frame();
  Touch(1, InputEvent::Type::FingerUp, {});
  Touch(2, InputEvent::Type::FingerUp, {});
  EXPECT_EQ(c->phase, CollectableObj::Phase::Collected);
  EXPECT_TRUE(e.coinsOnSlime.empty());
  EXPECT_TRUE(slime->children.empty());
  host.Frame();  // the lift is the slime's own reward
  const int before = w.wallet.CoinsCount();
  Ref<GameObject> flying(c->gameObject());
  int frames = 0;
  for (; w.wallet.CoinsCount() == before && frames < 600; ++frames) host.Frame();
  // Reached the counter: paying, one coin every 0.4 s; the store still holds the count from before.
  EXPECT_GT(frames, 60);
  host.RunSeconds(1);
  EXPECT_EQ(w.wallet.CoinsCount(), before + 3);
  Settings::Load();
  EXPECT_EQ(Settings::GetInt("Coins"), before);
  host.RunSeconds(1);
  EXPECT_FALSE(flying);
  EXPECT_EQ(w.wallet.CoinsCount(), before + 5);
  Settings::Load();
  EXPECT_EQ(Settings::GetInt("Coins"), before + 5);
}

TEST_F(CollectablesTest, ATouchOnAPanelOrTheInterfaceNeverCollectsTheCoinUnderIt) {
  SlimeEconomy& e = Make();
  // The gift panel (the wheel's hub lies over the bowl) and the other panels that cover the slime,
  // as the scene gives them.
  GameObject* gift = SceneManager::ActiveScene()->CreateGameObject("GiftPanel");
  GameObject* settings = SceneManager::ActiveScene()->CreateGameObject("SettingsMainPanel");
  auto* tap = GameObject::Find("RaycastCollectables")->GetComponent<RaycastCollectables>();
  tap->blockingPanels = {gift, settings};
  e.SpawnCollectable(0, true);
  CollectableObj* c = Of(e.coinsOnSlime[0]);
  host.RunSeconds(3);
  ASSERT_TRUE(Tappable(c));
  auto touch = [&] {
    Touch(1, InputEvent::Type::FingerDown, ScreenPoint(c));
    host.Frame();
    Touch(1, InputEvent::Type::FingerUp, {});
    host.Frame();
    return c->phase == CollectableObj::Phase::Collected;
  };
  for (GameObject* panel : {gift, settings}) {
    for (GameObject* p : {gift, settings}) p->SetActive(p == panel);
    EXPECT_FALSE(touch()) << panel->name;
  }
  for (GameObject* p : {gift, settings}) p->SetActive(false);
  Fingers::SetOverUITest([](Vector2) { return true; });  // a button or panel lies there
  EXPECT_FALSE(touch()) << "a touch that began on the interface";
  Fingers::SetOverUITest(nullptr);
  EXPECT_TRUE(touch()) << "with nothing over it the coin is collected";
}

TEST_F(CollectablesTest, NothingCanBeTappedWhileRisingOrSinking) {
  SlimeEconomy& e = Make();
  e.SpawnCollectable(1, false);
  CollectableObj* gem = Of(e.gemsOnSlime[0]);
  host.RunFrames(60);
  Touch(1, InputEvent::Type::FingerDown, ScreenPoint(gem));
  host.Frame();
  Touch(1, InputEvent::Type::FingerUp, {});
  host.Frame();
  EXPECT_EQ(gem->phase, CollectableObj::Phase::Rising);
  gem->DrownObj();
  host.RunFrames(2);
  Touch(1, InputEvent::Type::FingerDown, ScreenPoint(gem));
  host.Frame();
  Touch(1, InputEvent::Type::FingerUp, {});
  EXPECT_EQ(gem->phase, CollectableObj::Phase::Sinking);
  host.RunSeconds(2);
  EXPECT_TRUE(e.gemsOnSlime.empty());  // a sunk gem leaves its list as a coin leaves its own
}

TEST_F(CollectablesTest, ASlimeChangeTakesEverythingLyingOnTheSlime) {
  SlimeEconomy& e = Make();
  e.SpawnCollectable(0, true);
  e.SpawnCollectable(1, true);
  e.SpawnCollectable(0, true);
  host.RunSeconds(3);
  CollectableObj* taken = Of(e.coinsOnSlime[0]);
  taken->RewardCollectable();
  Ref<GameObject> flying(taken->gameObject()), lying(e.gemsOnSlime[0]);
  slime->ChangeSlime("Other");
  host.Frame();
  EXPECT_TRUE(e.coinsOnSlime.empty());
  EXPECT_TRUE(e.gemsOnSlime.empty());
  EXPECT_FALSE(lying);
  EXPECT_TRUE(flying);  // already collected: it keeps flying and paying
  for (const Decorative& d : slime->children) EXPECT_FALSE(d.isCoin || d.isGem);
  // The oldest of a kind sinks away on request; none of a kind: nothing happens.
  e.SpawnCollectable(0, false);
  e.SpawnCollectable(0, false);
  Ref<GameObject> oldest = e.coinsOnSlime[0], newer = e.coinsOnSlime[1];
  e.KillCollectable(1);
  e.KillCollectable(0);
  EXPECT_EQ(Of(oldest)->phase, CollectableObj::Phase::Sinking);
  host.RunFrames(5);  // it had hardly risen: gone at once
  ASSERT_EQ(e.coinsOnSlime.size(), 1u);
  EXPECT_EQ(e.coinsOnSlime[0].get(), newer.get());
  EXPECT_EQ(Of(newer)->phase, CollectableObj::Phase::Rising);
}

TEST_F(CollectablesTest, ASpawnBoostMakesAtMostFiftyAndTheRandomSpawnerKeepsToNine) {
  SlimeEconomy& e = Make();
  Offers& offers = *Offers::Instance;
  GameManager& gm = *GameManager::Instance;
  offers.SetTemporarySpawnBoost(1);
  EXPECT_TRUE(gm.BoostOfferEnabled);
  host.RunSeconds(30.5f);
  EXPECT_EQ(e.gemsOnSlime.size(), 50u);  // two a second, the last in the 25th pass; none expire
  EXPECT_TRUE(gm.BoostOfferEnabled);
  host.RunSeconds(1);
  EXPECT_FALSE(gm.BoostOfferEnabled);
  // The random coins: one about every 20 s while at most 8 lie on the slime.
  gm.NoCollectablesOrOffersDuringTesting = false;
  for (int k = 0; k < 8; ++k) e.SpawnCollectable(0, true);
  gm.CoinSpawnDelay = 3;
  Random::InitState(3);
  offers.StartRandomSpawners();
  host.RunSeconds(6.5f);
  EXPECT_EQ(e.coinsOnSlime.size(), 9u);
  size_t most = 0;  // the random coins sink away after their rest; the eight keepers stay
  for (int f = 0; f < 12 * 60; ++f) {
    host.Frame();
    most = std::max(most, e.coinsOnSlime.size());
  }
  EXPECT_EQ(most, 9u);
}

}  // namespace
}  // namespace gx::test
