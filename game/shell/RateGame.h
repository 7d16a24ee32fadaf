// The rating prompt. After a number of slime selections it shows a row of stars over a blur; four
// or more stars open the game's store page, fewer open a feedback panel. Either answer counts as
// rated ("isAppRated" = 1) and the prompt never comes back by itself; the rate-us control brings
// it back at any time. While the prompt's root object is off the prompt is dormant.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/shell/ShellLinks.h"

namespace gx {

class RateGame : public ComponentOf<RateGame> {
 public:
  static constexpr float kShowDelay = 1.5f;
  static constexpr int kStoreStars = 4;  // fewer stars open the feedback panel

  int remindRatingCount = 3;
  Ref<GameObject> RaycastBlocker;       // full-screen catcher behind the prompt
  std::vector<Ref<Button>> starButton;  // first to last; a star's children are its filled look
  Ref<GameObject> mainStarsPanel;
  Ref<Button> acceptButton;
  Ref<GameObject> badFeedbadPanel;
  ShellLinksRef shell;  // the blur and the testing flag

  int ratedApp = 0;
  int currentSlimePlayCount = 0;
  bool isRated = false;
  RoutineHandle ShowRateCR;

  void Init();
  // Each selection of an unlocked slime in the list, before the slime changes.
  void CheckRateBox();
  void RateUsButton();
  void RateApplication(int rate);
  void AcceptRating();
  void ShowBadFeedbackPanel();
  void CloseBadFeedbackPanel();
  void CloseThroughRaycastBlocker();
  void RateLater();
  void DisableAllElements();

  void RemapRefs(CloneMap& map) override;

 private:
  Routine ShowRate();
  void SetBlur(bool on);
};

// Scene wiring: puts a RateGame on `root` with the given parts, binds each star to its rating,
// the accept button, the blocker (a button is added to it when it has none), the later control
// and the feedback panel's close control. The blocker and both panels start hidden. Any part may
// be null.
struct RateGameParts {
  GameObject* RaycastBlocker = nullptr;
  std::vector<Button*> starButton;
  GameObject* mainStarsPanel = nullptr;
  Button* acceptButton = nullptr;
  GameObject* badFeedbadPanel = nullptr;
  Button* laterButton = nullptr;
  Button* feedbackCloseButton = nullptr;
  ShellLinksRef shell;
};
RateGame* AddRateGame(GameObject& root, const RateGameParts& parts, int remindRatingCount = 3);

}  // namespace gx
