/*
 * Lays out the rating prompt under one full-size node, gathers the widgets in a RateGameParts and
 * hands them to AddRateGame, which hides the panels and binds the buttons. The GameManager keeps
 * the component that comes back.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/GameManager.h"
#include "game/shell/RateGame.h"
#include "game/shell/ShellPanels.h"
#include "game/ui/Kit.h"
#include "game/ui/PanelMotion.h"

namespace gx::ShellPanels {

void BuildRatePrompt(GameObject* root, GameManager& gm) {
  GameObject* prompt = ui::FillNode(root, "RateGamePrompt");
  RateGameParts parts;
  // Made before the two panels, so it lies behind them and their buttons get the taps first.
  parts.RaycastBlocker = ui::Blocker(prompt, "RaycastBlocker");

  GameObject* stars =
      ui::PanelFrame(prompt, "mainStarsPanel", {.rect = {.size = {900, 820}}, .title = "Enjoying Gloopix?"});
  ui::AddMotion(stars, ui::PopController());
  ui::Label(stars, "RateText",
            {.rect = {.anchor = {0.5f, 1}, .pos = {0, -220}, .size = {760, 110}},
             .text = "Tap a star to rate your slime toy",
             .color = ui::theme().inkSoft});
  // The stars step by 150 around the centre: i = 0 stands at -300, i = 2 at 0 and i = 4 at 300.
  // They must be pushed from left to right, because AddRateGame turns the index into the rating.
  for (int i = 0; i < 5; ++i) {
    // A star is its empty look with the filled look as its children.
    auto* star = ui::IconButton(
        stars, "RateStar" + std::to_string(i + 1),
        {.rect = {.anchor = {0.5f, 0.5f}, .pos = {static_cast<float>(i - 2) * 150.0f, -10}, .size = {140, 140}},
         .icon = "StarEmpty",
         .plainIcon = true});
    ui::Picture(star->gameObject(), "Filled", {.rect = {.size = {140, 140}}, .sprite = "Star"});
    parts.starButton.push_back(star);
  }
  parts.acceptButton = ui::Button(
      stars, "AcceptRatingButton",
      {.rect = {.anchor = {0.5f, 0}, .pos = {190, 130}, .size = {340, 150}}, .text = "Rate", .tone = ui::Tone::Green});
  // At -190 and 190 the two buttons, each 340 wide, stand 40 apart.
  parts.laterButton = ui::Button(stars, "RateLaterButton",
                                 {.rect = {.anchor = {0.5f, 0}, .pos = {-190, 130}, .size = {340, 150}},
                                  .text = "Later",
                                  .tone = ui::Tone::Plain});
  parts.mainStarsPanel = stars;

  GameObject* feedback =
      ui::PanelFrame(prompt, "badFeedbadPanel", {.rect = {.size = {900, 700}}, .title = "Thank you!"});
  ui::AddMotion(feedback, ui::PopController());
  ui::Label(feedback, "FeedbackText",
            {.rect = {.anchor = {0.5f, 0.5f}, .pos = {0, 20}, .size = {760, 220}},
             .text = "We read every note. Tell us what would make your slime even squishier!"});
  ui::Picture(feedback, "FeedbackHeart",
              {.rect = {.anchor = {0.5f, 0.5f}, .pos = {0, -190}, .size = {150, 150}},
               .sprite = "IconHeart",
               .color = ui::theme().pink});
  parts.feedbackCloseButton = ui::CloseButton(feedback, "RateFeedbackPanel");
  parts.badFeedbadPanel = feedback;

  // Comes last, since AddRateGame binds only the parts filled in by now. The reminder count is
  // left at its default of 3.
  gm.rateGame = AddRateGame(*prompt, parts);
}

}  // namespace gx::ShellPanels
