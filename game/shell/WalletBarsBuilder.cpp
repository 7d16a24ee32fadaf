/*
 * Builds the two wallet bars, each with a coin and a gem pill, and hands their texts and objects
 * to the controller. The header bar is plain. The bottom bar's icons also get animators, and a
 * small component on that bar shifts it up while the banner shows. Both bars sit in one group that
 * lets touches through.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellPanels.h"
#include "game/ui/Kit.h"

namespace gx::ShellPanels {

namespace {

// The bottom wallet rises above the advert banner while one shows, so the counters stay in sight.
class ClearOfBanner : public ComponentOf<ClearOfBanner> {
 public:
  Ref<GameObject> banner;
  float restY = 0, raisedY = 0;
  void LateUpdate() override {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    // Checked every frame, so the bar follows the banner however it is switched; with no banner it
    // stays at restY.
    const float y = banner && banner->activeSelf() ? raisedY : restY;
    if (rt && rt->anchoredPosition.y != y) rt->anchoredPosition.y = y;
  }
};

// The counter's icon bobs while "Gain" is on: income is coming in.
std::shared_ptr<const AnimatorController> GainController(const std::string& name) {
  auto idle = AnimationClip::Make("Idle", 0.2f).Scale("", {{0, {1, 1, 1}}});
  // The first and last keys are equal (scale 1, no turn), so the loop repeats without a jump.
  auto gain = AnimationClip::Make("Gain", 0.5f, true)
                  .Scale("", {{0, {1, 1, 1}}, {0.18f, {1.22f, 1.22f, 1}}, {0.5f, {1, 1, 1}}})
                  .Rotation("", {{0, {0, 0, 0}}, {0.12f, {0, 0, -10}}, {0.3f, {0, 0, 8}}, {0.5f, {0, 0, 0}}});
  auto c = std::make_shared<AnimatorController>();
  c->name = name;
  c->Bool("Gain");
  // "Gain" names both a state and the Bool that drives it: true leads from Idle to Gain, false
  // leads back.
  c->Layer()
      .State("Idle", idle.Share())
      .State("Gain", gain.Share())
      .OnBool("Idle", "Gain", true, "Gain")
      .OnBool("Gain", "Gain", false, "Idle");
  return c;
}

struct Counter {
  Text* text;
  Animator* anim;
};

// One pill: the icon overlapping its left end and the count.
Counter Pill(GameObject* bar, const std::string& textName, const std::string& icon, float x, bool animated,
             float width = 300) {
  GameObject* pill =
      ui::Node(bar, icon + "Pill", {.anchor = {0, 0.5f}, .pos = {x, 0}, .size = {width, 96}, .pivot = {0, 0.5f}});
  ui::Picture(pill, "Back", {.rect = {.size = {width, 96}}, .color = ui::theme().bar, .sliced = true});
  // The inset of 70 keeps the digits clear of the icon on the pill's left end.
  Text* t = ui::Label(
      pill, textName,
      {.text = "0", .size = 50, .align = TextAnchor::MiddleCenter, .stretch = true, .insets = {70, 0, 16, 0}});
  Image* iconImg = ui::Picture(pill, icon + "Icon",
                               {.rect = {.anchor = {0, 0.5f}, .pos = {10, 4}, .size = {110, 110}}, .sprite = icon});
  // Stays null for a pill that is not animated, as in the header bar.
  Animator* anim = nullptr;
  if (animated) {
    anim = iconImg->gameObject()->AddComponent<Animator>();
    anim->controller = GainController(icon + "Gain");
  }
  return {t, anim};
}

}  // namespace

void BuildWalletBars(GameObject* root, GameManager& gm) {
  GameObject* group = ui::FillNode(root, "CoinGemTopInfoHeaderBar");
  // The group covers the whole root, so if it took touches it would block the controls under it.
  group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  gm.CoinGemTopInfoHeaderBar = group->GetComponent<CanvasGroup>();

  GameObject* header =
      ui::Node(group, "HeaderCoin", {.anchor = {0, 1}, .pos = {40, -110}, .size = {680, 110}, .pivot = {0, 0.5f}});
  Counter hc = Pill(header, "Coins_Text_Main_H", "Coin", 40, false);
  Counter hg = Pill(header, "Gems_Text_Main_H", "Gem", 400, false);
  gm.HeaderCoin = header;
  gm.Coins_Text_Main_H = hc.text;
  gm.Gems_Text_Main_H = hg.text;

  GameObject* bottom = ui::Node(group, "BottomCoinl", {.anchor = {0.5f, 0}, .pos = {0, 110}, .size = {680, 110}});
  // Narrower pills: raised over the banner, the bar sits between the list and properties buttons.
  Counter bc = Pill(bottom, "Coins_Text_Main", "Coin", 70, true, 270);
  // At 270 wide the coin pill spans 70 to 340 and this one 390 to 660, inside the 680 of the bar.
  Counter bg = Pill(bottom, "Gems_Text_Main", "Gem", 390, true, 270);
  gm.BottomCoinl = bottom;
  gm.Coins_Text_Main = bc.text;
  gm.Gems_Text_Main = bg.text;
  gm.UserCoinAnim = bc.anim;
  gm.UserGemAnim = bg.anim;
  auto* clear = bottom->AddComponent<ClearOfBanner>();
  // Taken once, here, so the controller's BG_Bannner has to be set before this builder runs.
  clear->banner = gm.BG_Bannner;
  clear->restY = 110;
  // Gives 280: the resting height of 110 plus a lift of 170.
  clear->raisedY = 110 + 170;
  bottom->SetActive(false);  // the game opens on the list, under the header bar
}

}  // namespace gx::ShellPanels
