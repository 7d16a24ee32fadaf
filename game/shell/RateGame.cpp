/*
 * Runs the prompt around one delayed routine. CheckRateBox counts plays and RateUsButton skips the
 * count; both stop a pending ShowRate before starting another, so two openings never overlap. A
 * star sets ratedApp through RateApplication, then AcceptRating chooses the store or the feedback
 * panel by it and saves the answer.
 */
#include "game/shell/RateGame.h"

#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/services/OpenUrl.h"
#include "game/shell/GameConfig.h"

namespace gx {

namespace {
constexpr const char* kRatedKey = "isAppRated";

void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void RateGame::SetBlur(bool on) { CallShell(shell, &ShellLinks::SetUIBlur, on); }

void RateGame::Init() {
  SetActive(mainStarsPanel, false);
  SetActive(badFeedbadPanel, false);
  // A missing key reads as 0, so a fresh install counts as not rated.
  isRated = Settings::GetInt(kRatedKey, 0) == 1;
  const bool testing = shell && shell->testingWithoutOffers && shell->testingWithoutOffers();
  if (isRated || testing) gameObject()->SetActive(false);
}

void RateGame::CheckRateBox() {
  if (!gameObject()->activeInHierarchy()) return;
  ++currentSlimePlayCount;
  // With a reminder count of 3, the first two calls end here and the third starts the prompt.
  // ShowRate sets the count back to 0, so after Later it takes three more.
  if (currentSlimePlayCount < remindRatingCount || isRated) {
    StopRoutine(ShowRateCR);
    SetActive(RaycastBlocker, false);
    SetActive(mainStarsPanel, false);
    return;
  }
  // Another call within the 1.5 second delay starts the wait afresh.
  StopRoutine(ShowRateCR);
  ShowRateCR = StartRoutine(ShowRate());
}

void RateGame::RateUsButton() {
  // The root comes on first because it may be off after an earlier answer, and routines end with
  // it. Only the field is cleared below: the saved value stays, so the next Init still reads the
  // app as rated.
  gameObject()->SetActive(true);
  isRated = false;
  StopRoutine(ShowRateCR);
  ShowRateCR = StartRoutine(ShowRate());
}

Routine RateGame::ShowRate() {
  co_await WaitForSeconds{kShowDelay};
  SetBlur(true);
  ratedApp = 0;
  currentSlimePlayCount = 0;
  RateApplication(0);
  SetActive(mainStarsPanel, true);
  SetActive(RaycastBlocker, true);
  // RateApplication only ever enables this button, so each opening has to lock it again until a
  // star is tapped.
  if (acceptButton) acceptButton->interactable = false;
}

void RateGame::RateApplication(int rate) {
  ratedApp = rate;
  if (rate >= 1 && acceptButton) acceptButton->interactable = true;
  for (size_t i = 0; i < starButton.size(); ++i) {
    if (!starButton[i]) continue;
    // A rate of 3 fills indexes 0, 1 and 2. Only the children are switched, so an empty star stays
    // on and can still be tapped.
    bool filled = static_cast<int>(i) < rate;
    Transform* t = starButton[i]->transform();
    for (int c = 0; c < t->childCount(); ++c) t->GetChild(c)->gameObject()->SetActive(filled);
  }
}

void RateGame::AcceptRating() {
  // On a low rating the blur and the blocker stay up behind the feedback panel, and closing that
  // panel takes them down.
  if (ratedApp < kStoreStars) {
    ShowBadFeedbackPanel();
  } else {
    SetBlur(false);
    SetActive(RaycastBlocker, false);
    SetActive(badFeedbadPanel, false);
    Application::OpenURL(GameConfig::StorePageAddress());
  }
  isRated = true;
  Settings::SetInt(kRatedKey, 1);
  Settings::Save();
  // Last: switching the root off ends this component's frames and routines.
  if (ratedApp >= kStoreStars) gameObject()->SetActive(false);
}

void RateGame::ShowBadFeedbackPanel() {
  SetActive(mainStarsPanel, false);
  SetActive(badFeedbadPanel, true);
}

void RateGame::CloseBadFeedbackPanel() {
  SetBlur(false);
  DisableAllElements();
  gameObject()->SetActive(false);
}

void RateGame::CloseThroughRaycastBlocker() {
  SetBlur(false);
  DisableAllElements();
  // Before an answer the root stays on, so that plays go on being counted.
  if (isRated) gameObject()->SetActive(false);
}

void RateGame::RateLater() {
  SetBlur(false);
  DisableAllElements();
}

void RateGame::DisableAllElements() {
  SetActive(mainStarsPanel, false);
  SetActive(RaycastBlocker, false);
  SetActive(badFeedbadPanel, false);
}

void RateGame::RemapRefs(CloneMap& map) {
  map(RaycastBlocker);
  for (auto& s : starButton) map(s);
  map(mainStarsPanel);
  map(acceptButton);
  map(badFeedbadPanel);
}

RateGame* AddRateGame(GameObject& root, const RateGameParts& parts, int remindRatingCount) {
  // The prompt's parts start hidden: a blocker left on would swallow every touch.
  for (GameObject* part : {parts.RaycastBlocker, parts.mainStarsPanel, parts.badFeedbadPanel})
    if (part) part->SetActive(false);
  auto* rate = root.AddComponent<RateGame>();
  rate->remindRatingCount = remindRatingCount;
  rate->RaycastBlocker = parts.RaycastBlocker;
  rate->mainStarsPanel = parts.mainStarsPanel;
  rate->acceptButton = parts.acceptButton;
  rate->badFeedbadPanel = parts.badFeedbadPanel;
  rate->shell = parts.shell;
  for (size_t i = 0; i < parts.starButton.size(); ++i) {
    Button* star = parts.starButton[i];
    // A null star still takes its slot, which keeps index i tied to rating i + 1; RateApplication
    // skips it.
    rate->starButton.emplace_back(star);
    int stars = static_cast<int>(i) + 1;
    if (star) star->onClick.AddPersistentListener(rate, [stars](RateGame& r) { r.RateApplication(stars); });
  }
  auto bind = [rate](Button* b, void (RateGame::*fn)()) {
    if (b) b->onClick.AddPersistentListener(rate, [fn](RateGame& r) { (r.*fn)(); });
  };
  bind(parts.acceptButton, &RateGame::AcceptRating);
  bind(parts.laterButton, &RateGame::RateLater);
  bind(parts.feedbackCloseButton, &RateGame::CloseBadFeedbackPanel);
  if (parts.RaycastBlocker) {
    Button* b = parts.RaycastBlocker->GetComponent<Button>();
    bind(b ? b : parts.RaycastBlocker->AddComponent<Button>(), &RateGame::CloseThroughRaycastBlocker);
  }
  return rate;
}

}  // namespace gx
