#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/Celebration.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellPanels.h"
#include "game/shell/SoundManager.h"
#include "game/ui/Kit.h"
#include "game/ui/Theme.h"

namespace gx::ShellPanels {

void BuildCelebration(GameObject* root, GameManager&) {
  // Over every panel, but touches go through: a player in a hurry is never held up, and the first
  // touch lets the moment fade.
  // The controller stays on (it wakes with the scene); the moment itself is the child it switches.
  GameObject* host = ui::FillNode(root, "Celebration");
  auto* c = host->AddComponent<Celebration>();
  GameObject* overlay = ui::FillNode(host, "Moment");
  c->moment = overlay;
  auto* group = overlay->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  group->interactable = false;
  ui::Blocker(overlay, "Dim")->GetComponent<Image>()->raycastTarget = false;
  GameObject* centre = ui::Node(overlay, "Centre", {.pos = {0, 120}, .size = {600, 600}});
  c->group = group;
  const Color tints[] = {ui::theme().gold, ui::theme().pink, Color(1, 1, 1, 1), ui::theme().blue};
  for (int k = 0; k < 14; ++k) {
    Image* star = ui::Picture(
        centre, "Star" + std::to_string(k),
        {.rect = {.size = {k % 2 ? 60.0f : 90.0f, k % 2 ? 60.0f : 90.0f}}, .sprite = "Star", .color = tints[k % 4]});
    c->stars.emplace_back(star);
  }
  // The slime's bowl: a white disc whose wide rim frames the round portrait, as in the list.
  GameObject* bowl = ui::Node(centre, "CelebrationBowl", {.size = {500, 500}});
  // The colour of the bowl front's card, so that the portrait's square corners melt into it.
  ui::Picture(bowl, "Card", {.rect = {.size = {500, 500}}, .sprite = "Disc", .color = Color(0.984f, 0.969f, 1, 1)});
  GameObject* portrait = ui::SlimePortrait(bowl, "CelebrationIcon", {.size = {330, 330}});
  c->bowl = RectOf(bowl);
  c->icon = portrait->GetComponent<RawImage>();
  // What happened on a pink ribbon above, the slime's name on a white pill below.
  Image* ribbon = ui::Picture(overlay, "CelebrationRibbon",
                              {.rect = {.pos = {0, 560}, .size = {700, 150}}, .color = ui::theme().pink});
  c->title = ui::Label(ribbon->gameObject(), "CelebrationTitle",
                       {.text = " ", .size = 76, .color = Color(1, 1, 1, 1), .stretch = true});
  Image* pill = ui::Picture(overlay, "CelebrationNamePill", {.rect = {.pos = {0, -250}, .size = {760, 120}}});
  c->name = ui::Label(pill->gameObject(), "CelebrationName", {.text = " ", .size = 58, .stretch = true});
  c->playSound = [] {
    if (SoundManager* s = SoundManager::instance) s->PlaySound(s->Celebrate);
  };
  overlay->SetActive(false);
}

}  // namespace gx::ShellPanels
