/*
 * Builds the scene objects a native advert is laid out on and hands them to the AdvertManager's
 * fields. No advert content is filled in here: the card and its parts start out hidden, and the
 * pictures and texts are left to the manager. The headline also gets a OneLineText, which refits
 * the font size by itself when the text changes, so the code that sets the headline need not call
 * it.
 */
#include "game/startup/NativeAdCard.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/startup/AdvertManager.h"
#include "game/ui/Kit.h"

namespace gx::NativeAdCard {
namespace {

// Keeps a text on one line in its box: a longer headline gets a smaller size instead of wrapping
// into the lines under it.
class OneLineText : public ComponentOf<OneLineText> {
 public:
  // Set by Build right after the component is added. Each fit starts from this size, so a short
  // headline after a long one gets its full size back.
  float fullSize = 0;
  void LateUpdate() override {
    Text* t = gameObject()->GetComponent<Text>();
    const RectTransform* r = RectOf(gameObject());
    // Measuring is done only when the text differs from the last one fitted; a change of the box's
    // width alone does not cause a new fit.
    if (!t || !r || t->text == fitted_) return;
    fitted_ = t->text;
    // The full size must be back before the width is measured, because the scaling below takes the
    // wanted width to be the one at full size.
    t->fontSize = fullSize;
    const float width = r->rect().width, wanted = t->preferredWidth();
    // Shrinks by as much as the text is too wide, with 3% to spare: at size 40, a text wanting 600
    // in a box of 420 gets 40 * 420 / 600 * 0.97 = 27.16.
    if (wanted > width && wanted > 0) t->fontSize = fullSize * width / wanted * 0.97f;
  }

 private:
  std::string fitted_;
};

}  // namespace

GameObject* Build(GameObject* panelFrame, AdvertManager& ads) {
  const ui::Theme& t = ui::theme();
  // The card's top edge is tied to the frame's bottom edge, 24 units lower, so it hangs under the
  // panel instead of covering its contents.
  GameObject* card = ui::Node(panelFrame, "NativeAdSettingsPlaceHolder",
                              {.anchor = {0.5f, 0}, .pos = {0, -24}, .size = {900, 220}, .pivot = {0.5f, 1}});
  ui::Picture(card, "Back", {.rect = {.size = {900, 220}}, .color = {1, 1, 1, 0.96f}, .sliced = true});
  auto* icon = ui::Picture(card, "iconNative", {.rect = {.anchor = {0, 0.5f}, .pos = {110, 0}, .size = {160, 160}}});
  auto* main = ui::Picture(card, "mainTex", {.rect = {.anchor = {1, 0.5f}, .pos = {-150, 0}, .size = {240, 170}}});
  auto* choices =
      ui::Picture(card, "adChoicesLogoTex", {.rect = {.anchor = {1, 1}, .pos = {-24, -24}, .size = {40, 40}}});
  auto* headline = ui::Label(card, "headlineText",
                             {.rect = {.anchor = {0, 1}, .pos = {420, -50}, .size = {420, 70}},
                              .size = t.bodySize - 4,
                              .align = TextAnchor::MiddleLeft});
  auto* store = ui::Label(card, "storeText",
                          {.rect = {.anchor = {0, 0.5f}, .pos = {420, 0}, .size = {420, 50}},
                           .size = t.smallSize - 4,
                           .color = t.inkSoft,
                           .align = TextAnchor::MiddleLeft});
  auto* cta = ui::Label(card, "callToActionText",
                        {.rect = {.anchor = {0, 0}, .pos = {420, 50}, .size = {420, 60}},
                         .size = t.smallSize,
                         .color = t.green,
                         .align = TextAnchor::MiddleLeft});
  // Overflow keeps the headline from wrapping at the box's edge, leaving the fit to OneLineText.
  headline->horizontalOverflow = HorizontalWrapMode::Overflow;
  headline->gameObject()->AddComponent<OneLineText>()->fullSize = headline->fontSize;
  auto* box = cta->gameObject()->AddComponent<BoxCollider>();
  // Starts disabled, as the parts below start hidden: there is no advert to press yet.
  box->SetEnabled(false);
  ui::Label(
      card, "AdTag",
      {.rect = {.anchor = {0, 1}, .pos = {50, -26}, .size = {70, 40}}, .text = "Ad", .size = 28, .color = t.inkSoft});
  // The parts are hidden one by one as well as through the card, so activating the card alone
  // shows just its back and the "Ad" tag. Code that fills a part must also activate it.
  for (GameObject* go : {icon->gameObject(), main->gameObject(), choices->gameObject(), headline->gameObject(),
                         store->gameObject(), cta->gameObject()})
    go->SetActive(false);
  ads.NativeAdSettingsPlaceHolder = card;
  ads.iconNative = icon->gameObject();
  ads.mainTex = main->gameObject();
  ads.adChoicesLogoTex = choices->gameObject();
  ads.headlineText = headline->gameObject();
  ads.storeText = store->gameObject();
  ads.callToActionText = cta->gameObject();
  card->SetActive(false);
  return card;
}

}  // namespace gx::NativeAdCard
