// The rating prompt: the selection count, the 1.5 s wait, later, the answers and the dormant state
// that an answer leaves behind, across a restart.
#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "game/shell/GameConfig.h"
#include "game/shell/RateGame.h"
#include "tests/game/shell/ShellFixture.h"

namespace gx::test {
namespace {

// Builds the prompt's object tree by hand, drives it through selections and button clicks, and
// lets simulated time pass to see when it appears. Start must run before anything else in a test,
// and calling it again replaces the scene and its pointers while the stored settings live on,
// which is how a restart is imitated. The blur and opened records of the base fixture show the
// effects outside the prompt.
class RatePrompt : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    // The defaults supply the package identifier that the expected store address contains.
    GameConfig::LoadFromText(GameConfig::DefaultFileText(), "test");
  }
  // The prompt as the scene holds it; the scene controller's start calls Init.
  void Start() {
    LoadScene([this](Scene& s) {
      auto obj = [&](const char* name, GameObject* parent = nullptr) {
        return s.CreateGameObject(name, parent ? parent->transform() : nullptr);
      };
      root = obj("RateGamePanel");
      RateGameParts p;
      // Created without a Button; the dormant test later fetches one from it, so the prompt's own
      // set-up has to add it.
      p.RaycastBlocker = obj("RaycastBlocker", root);
      p.mainStarsPanel = obj("RateStarsPanel", root);
      for (int i = 0; i < 5; ++i) {
        GameObject* star = obj("Star", p.mainStarsPanel);
        // Must stay the star's first child, because FilledStars looks it up by index 0.
        obj("Filled", star);
        p.starButton.push_back(star->AddComponent<Button>());
      }
      p.acceptButton = obj("RateAccept", p.mainStarsPanel)->AddComponent<Button>();
      p.laterButton = obj("RateLater", p.mainStarsPanel)->AddComponent<Button>();
      p.badFeedbadPanel = obj("FeedbackPanel", root);
      p.feedbackCloseButton = obj("FeedbackPanelClose", p.badFeedbadPanel)->AddComponent<Button>();
      parts = p;
      // The 3 is the number of selections needed before the prompt's wait begins.
      rate = AddRateGame(*root, p, 3);
    });
    host.Frame();
    rate->Init();
  }
  // Reads the state through the hierarchy, so a panel that is itself active still counts as hidden
  // when the root is off.
  bool Showing() const { return parts.mainStarsPanel->activeInHierarchy(); }
  int FilledStars() const {
    int n = 0;
    for (Button* b : parts.starButton) n += b->transform()->GetChild(0)->gameObject()->activeSelf();
    return n;
  }
  void Select(int times) {
    for (int i = 0; i < times; ++i) rate->CheckRateBox();
  }

  GameObject* root = nullptr;
  RateGameParts parts;
  RateGame* rate = nullptr;
};

TEST_F(RatePrompt, ShowsAfterTheCountAndLaterCountsAgain) {
  Start();
  Select(2);
  // Three seconds is twice the wait, so the prompt staying away shows that two selections started
  // nothing.
  host.RunSeconds(3);
  EXPECT_FALSE(Showing());
  Select(1);
  host.RunSeconds(1.4f);
  EXPECT_FALSE(Showing()) << "waits 1.5 s";
  // Brings the total to 1.55 s, just past the wait.
  host.RunSeconds(0.15f);
  ASSERT_TRUE(Showing());
  EXPECT_TRUE(parts.RaycastBlocker->activeSelf());
  EXPECT_EQ(blur, std::vector<bool>{true});
  EXPECT_EQ(FilledStars(), 0);
  EXPECT_FALSE(parts.acceptButton->interactable) << "no star chosen yet";
  // Showing the prompt clears the count, which is why three more selections are needed after the
  // later button.
  EXPECT_EQ(rate->currentSlimePlayCount, 0);

  parts.laterButton->onClick.Invoke();
  EXPECT_FALSE(Showing());
  EXPECT_FALSE(parts.RaycastBlocker->activeSelf());
  EXPECT_EQ(blur.back(), false);
  Select(2);
  host.RunSeconds(2);
  EXPECT_FALSE(Showing());
  Select(1);
  host.RunSeconds(1.6f);
  EXPECT_TRUE(Showing()) << "three more selections bring it back";
}

TEST_F(RatePrompt, ASelectionDuringTheWaitRestartsIt) {
  Start();
  Select(3);
  host.RunSeconds(1.0f);
  // The third selection starts the wait at 0 s and this fourth one restarts it at 1.0 s. At 2.0 s
  // only 1.0 s has passed, and at 2.6 s the wait is over.
  Select(1);
  host.RunSeconds(1.0f);
  EXPECT_FALSE(Showing()) << "1.5 s after the earlier selection the wait had restarted";
  host.RunSeconds(0.6f);
  EXPECT_TRUE(Showing());
}

TEST_F(RatePrompt, EveryAnswerCountsAsRatedAndOnlyFourOrMoreStarsOpenTheStore) {
  struct Case {
    int stars;
    bool store;
  } cases[] = {{1, false}, {3, false}, {4, true}, {5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    // Each case ends with isAppRated stored, which would make the next one start dormant. The blur
    // record is not cleared, so only its last entry is checked.
    Settings::DeleteAll();
    opened.clear();
    Start();
    rate->RateUsButton();
    host.RunSeconds(1.6f);
    ASSERT_TRUE(Showing());
    // Stars are numbered from 1 and the buttons from 0: a choice of 4 clicks index 3 and fills
    // four stars.
    parts.starButton[static_cast<size_t>(c.stars - 1)]->onClick.Invoke();
    EXPECT_EQ(FilledStars(), c.stars);
    EXPECT_TRUE(parts.acceptButton->interactable);
    parts.acceptButton->onClick.Invoke();
    if (c.store) {
      EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=app.gloopix.slimes"});
      EXPECT_FALSE(root->activeSelf());
    } else {
      EXPECT_TRUE(opened.empty());
      // With fewer than four stars the feedback panel replaces the stars while the root stays on;
      // closing that panel is what switches the root off.
      EXPECT_TRUE(parts.badFeedbadPanel->activeSelf());
      EXPECT_FALSE(parts.mainStarsPanel->activeSelf());
      parts.feedbackCloseButton->onClick.Invoke();
      EXPECT_FALSE(root->activeSelf());
    }
    EXPECT_EQ(blur.back(), false);

    // Saved at once: a restart finds the prompt dormant, and selections no longer bring it.
    Settings::Load();
    EXPECT_EQ(Settings::GetInt("isAppRated"), 1);
    Start();
    EXPECT_FALSE(root->activeSelf());
    // Six is twice the required count, so a prompt that still counted would have appeared.
    Select(6);
    host.RunSeconds(2);
    EXPECT_FALSE(Showing());
  }
}

TEST_F(RatePrompt, DormantRunsStillShowItThroughTheRateUsControl) {
  struct Case {
    bool rated, testing;
  } cases[] = {{true, false}, {false, true}};
  for (const Case& c : cases) {
    Settings::DeleteAll();
    // Both conditions are set before Start, since the prompt decides in its start-up whether to be
    // dormant.
    if (c.rated) Settings::SetInt("isAppRated", 1);
    testing = c.testing;
    Start();
    EXPECT_FALSE(root->activeSelf());
    rate->RateUsButton();
    host.RunSeconds(1.6f);
    EXPECT_TRUE(Showing());
    // Not rated for this run now: the blocker closes it and it stays ready.
    parts.RaycastBlocker->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(Showing());
    // An active root is what tells a closed but ready prompt from a dormant one.
    EXPECT_TRUE(root->activeSelf());
  }
}

}  // namespace
}  // namespace gx::test
