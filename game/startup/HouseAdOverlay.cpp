/*
 * Draws the house adverts from a table of cards and runs the life of a full-screen one.
 * ShowHouseOverlay builds a canvas, puts a HouseAdOverlay on it and wires the close button to
 * Close; Update runs down the time of a rewarded card, and Close reports the outcome and destroys
 * the canvas. An interstitial gets its notice through the weak pointer kept in the overlay, a
 * rewarded video through the shared Adverts::Rewarded(). The banner has no such component, so its
 * caller must show, hide and destroy it.
 */
#include "game/startup/HouseAdOverlay.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/Kit.h"

namespace gx {

namespace {

// A row can be added without other changes here, since HouseCardAt takes the count from the array.
// The native advert loads the same icon name as a texture under "UI/", so a new card needs its
// picture there too.
const HouseCard kCards[] = {
    {"Make your own slime!", "Mix a base, a colour and a decoration and keep it in your collection.", "TabCreate",
     "Create now"},
    {"Paint on your slime", "Brushes, stickers and glitter: turn any slime into art.", "TabPaint", "Start painting"},
    {"Free gems every day", "Open your daily gift and spin the wheel for coins and gems.", "Gift", "Claim gift"},
    {"Unlock rare slimes", "Galaxy, honey, glitter and more are waiting in the catalogue.", "Gem", "See slimes"},
    {"Put a photo on a slime", "Snap a picture and squish it in camera mode.", "TabCamera", "Try it"},
};

// Gives the advert a root object with a canvas of its own, or null without an active scene. The
// full-screen card passes order 1000 and the banner 500, which keeps the card above the banner.
GameObject* OverlayCanvas(const std::string& name, int order) {
  Scene* scene = SceneManager::ActiveScene();
  if (!scene) return nullptr;
  GameObject* go = NewUIObject(*scene, name);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->sortingOrder = order;
  return go;
}

// The card's face: a tinted header with the art, the title, the text and the action button.
void BuildCard(GameObject* frame, const HouseCard& card, Vector2 size, bool large) {
  const ui::Theme& t = ui::theme();
  // The header's height, from which the rows under it are measured down: in the large card 560
  // puts the title at -560 - 90 = -650 and the body at -810 from the top edge.
  const float top = large ? 560 : 300;
  ui::Picture(frame, "Header",
              {.rect = {.anchor = {0.5f, 1}, .pos = {0, -24}, .size = {size.x - 48, top}, .pivot = {0.5f, 1}},
               .color = t.lilac,
               .sliced = true});
  ui::Picture(frame, "Art",
              {.rect = {.anchor = {0.5f, 1}, .pos = {0, -24 - top / 2}, .size = {top * 0.7f, top * 0.7f}},
               .sprite = card.icon});
  ui::Label(frame, "AdTag",
            {.rect = {.anchor = {0, 1}, .pos = {90, -60}, .size = {120, 60}},
             .text = "Ad",
             .size = t.smallSize,
             .color = t.onButton});
  ui::Label(frame, "Title",
            {.rect = {.anchor = {0.5f, 1}, .pos = {0, -top - 90}, .size = {size.x - 80, 110}},
             .text = card.title,
             .size = large ? t.titleSize : t.bodySize + 6});
  if (large)
    ui::Label(frame, "Body",
              {.rect = {.anchor = {0.5f, 1}, .pos = {0, -top - 250}, .size = {size.x - 100, 160}},
               .text = card.body,
               .color = t.inkSoft});
  ui::Button(frame, "HouseAdAction",
             {.rect = {.anchor = {0.5f, 0}, .pos = {0, large ? 150.0f : 90.0f}},
              .text = card.action,
              .tone = ui::Tone::Green});
}

}  // namespace

// Wraps the index into the table, so callers can keep counting up. The second step is for negative
// values, as % keeps the sign in C++: with five cards 7 gives 2, and -1 gives (-1 + 5) % 5 = 4.
const HouseCard& HouseCardAt(int index) {
  const int n = static_cast<int>(std::size(kCards));
  return kCards[((index % n) + n) % n];
}

void HouseAdOverlay::Update() {
  // Interstitials and counts that have run out leave here, so the label is last written in the
  // frame that brings the time to 0.
  if (!rewarded || remaining <= 0) return;
  // Unscaled time keeps the count going while game time is slowed or stopped, and the clamp makes
  // it end at exactly 0, which finished() tests for.
  remaining = std::max(0.0f, remaining - Time::unscaledDeltaTime());
  // Rounding up shows 4.2 seconds left as 5 and keeps "Reward in 1" on the card until the count is
  // really over.
  if (Text* t = countdown.get())
    t->text = remaining > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(remaining))) : "Reward earned!";
}

void HouseAdOverlay::Close() {
  // A second call does nothing, so one overlay sends its reward and close notices at most once.
  if (closed_) return;
  closed_ = true;
  // Null when the advert is already gone; the cast below then gives null as well, and the overlay
  // closes without a notice.
  std::shared_ptr<Advert> a = ad.lock();
  if (rewarded) {
    auto& video = Adverts::Rewarded();
    // The reward is reported before the close, so it has already gone out when the close is
    // handled.
    if (finished())
      video.NotifyRewardEarned();
    else
      Log::Info("House video closed before its end: no reward");
    video.NotifyClosed();
  } else if (auto* i = dynamic_cast<InterstitialAd*>(a.get())) {
    i->NotifyClosed();
  }
  Destroy(gameObject());
}

// Close uses the advert only for an interstitial, so a rewarded call may pass null.
HouseAdOverlay* ShowHouseOverlay(const std::shared_ptr<Advert>& ad, bool rewarded, const HouseCard& card) {
  GameObject* root = OverlayCanvas("HouseAdvert", 1000);
  if (!root) return nullptr;
  auto* overlay = root->AddComponent<HouseAdOverlay>();
  overlay->ad = ad;
  overlay->rewarded = rewarded;
  // Has to agree with the countdown label's first text below, "Reward in 5", which stands until
  // the first Update. An interstitial has no count and can be closed at once without further
  // effect.
  overlay->remaining = rewarded ? 5.0f : 0;
  GameObject* dim = ui::Blocker(root, "Dim");
  (void)dim;
  const Vector2 size{960, 1320};  // the picture, the words, the countdown and the button with no gap left over
  GameObject* frame = ui::PanelFrame(root, "Card", {.rect = {.size = size}});
  BuildCard(frame, card, size, true);
  gx::Button* close = ui::CloseButton(frame, "HouseAd");
  // The click listener holds a Ref and tests it, so a click that arrives after the overlay is gone
  // does nothing.
  const Ref<HouseAdOverlay> self(overlay);
  close->onClick.AddListener([self] {
    if (self) self->Close();
  });
  overlay->closeButton = close->gameObject();
  if (rewarded) {
    overlay->countdown = ui::Label(frame, "HouseAdCountdown",
                                   {.rect = {.anchor = {0.5f, 0}, .pos = {0, 330}, .size = {800, 90}},
                                    .text = "Reward in 5",
                                    .size = ui::theme().bodySize,
                                    .color = ui::theme().pink});
  }
  return overlay;
}

GameObject* BuildHouseBanner(const HouseCard& card) {
  GameObject* root = OverlayCanvas("HouseBanner", 500);
  if (!root) return nullptr;
  // A strip over the scene's banner backdrop at the bottom: a medium rectangle at the top would
  // cover the main screen's top buttons.
  const ui::Theme& t = ui::theme();
  // Anchor and pivot are both at the bottom centre, so the strip stays 12 units above the canvas's
  // lower edge whatever the canvas height.
  GameObject* frame = ui::PanelFrame(
      root, "BannerCard", {.rect = {.anchor = {0.5f, 0}, .pos = {0, 12}, .size = {1040, 150}, .pivot = {0.5f, 0}}});
  ui::Picture(frame, "Art", {.rect = {.anchor = {0, 0.5f}, .pos = {90, 0}, .size = {110, 110}}, .sprite = card.icon});
  ui::Label(
      frame, "AdTag",
      {.rect = {.anchor = {0, 1}, .pos = {186, -26}, .size = {60, 34}}, .text = "Ad", .size = 26, .color = t.inkSoft});
  ui::Label(frame, "Title",
            {.rect = {.anchor = {0, 0.5f}, .pos = {470, 0}, .size = {560, 90}},
             .text = card.title,
             .size = t.bodySize - 4,
             .align = TextAnchor::MiddleLeft});
  ui::Button(frame, "HouseAdAction",
             {.rect = {.anchor = {1, 0.5f}, .pos = {-150, 0}, .size = {260, 126}},
              .text = card.action,
              .tone = ui::Tone::Green,
              .textSize = 34});
  return root;
}

}  // namespace gx
