/*
 * Answers advert requests from the game's built-in cards, with no network behind them. Loads are
 * answered within the call itself, and full-screen shows are handed to ShowHouseOverlay, which
 * reports the close later. One counter, nextCard_, serves all the kinds of advert, so the cards
 * rotate across them. Only banners leave objects to look after here, in a map keyed by the
 * advert's address: LoadBanner adds the entry, SetBannerVisible switches it and DestroyAdvert
 * removes it.
 */
#include "game/startup/HouseAdverts.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Sprite.h"
#include "game/startup/HouseAdOverlay.h"
#include "game/ui/Theme.h"

namespace gx {

void HouseAdverts::Initialize(const std::string& appId) {
  Log::Info("House adverts ready" + (appId.empty() ? std::string() : " (advert app id " + appId + " not used)"));
}

void HouseAdverts::SetPartnerConsent(const std::string& partner, const std::string& setting, const std::string& value) {
  // The house adverts have no mediation partners: nothing leaves the game.
  Log::Info("House adverts: no mediation partner, " + partner + " " + setting + " = " + value + " kept in the game");
}

// The cards are part of the game: they are always ready.
void HouseAdverts::LoadInterstitial(InterstitialAd& ad) { ad.NotifyLoaded(); }
void HouseAdverts::LoadRewarded(RewardedVideoAd& ad) { ad.NotifyLoaded(); }

void HouseAdverts::ShowInterstitial(InterstitialAd& ad) {
  const float now = Time::realtimeSinceStartup();
  // A negative time means no card has shown yet, so the first is not held back. With a gap of 240,
  // a card at 100 s blocks one at 300 s and lets one at 340 s through.
  if (lastInterstitial_ >= 0 && now - lastInterstitial_ < kInterstitialGapSeconds) {
    // Too soon after the last card: passed over, as a network without a fill would.
    Log::Info("House interstitial passed over: the last one showed " +
              std::to_string(static_cast<int>(now - lastInterstitial_)) + " s ago");
    // Reported as closed although nothing was shown, so that whatever waits for the interstitial's
    // end can go on.
    ad.NotifyClosed();
    return;
  }
  lastInterstitial_ = now;
  // The overlay needs shared ownership to watch the advert weakly, so an interstitial must be held
  // by a shared_ptr before it is shown.
  auto self = std::static_pointer_cast<Advert>(ad.shared_from_this());
  if (!ShowHouseOverlay(self, false, HouseCardAt(nextCard_++))) ad.NotifyClosed();
}

void HouseAdverts::ShowRewarded(RewardedVideoAd& ad) {
  // No advert is passed because the overlay reports to Adverts::Rewarded() itself. Without a scene
  // the close is reported here, with no reward.
  if (!ShowHouseOverlay(nullptr, true, HouseCardAt(nextCard_++))) ad.NotifyClosed();
}

void HouseAdverts::LoadBanner(BannerAd& ad) {
  // A repeated load first removes the advert's old card, which would otherwise stay on screen with
  // no entry left to reach it.
  DestroyAdvert(ad);
  GameObject* go = BuildHouseBanner(HouseCardAt(nextCard_++));
  if (!go) {
    ad.NotifyFailed("No scene to show the banner in");
    return;
  }
  // The advert may have been hidden before its card existed, so the new card takes over its
  // present state.
  go->SetActive(ad.visible());
  banners_[&ad] = go;
  ad.NotifyLoaded();
}

void HouseAdverts::SetBannerVisible(BannerAd& ad, bool visible) {
  auto it = banners_.find(&ad);
  if (it != banners_.end() && it->second) it->second->SetActive(visible);
}

void HouseAdverts::DestroyAdvert(Advert& ad) {
  auto it = banners_.find(&ad);
  if (it == banners_.end()) return;
  if (it->second) Destroy(it->second.get());
  banners_.erase(it);
}

void HouseAdverts::LoadNative(NativeAdLoader& loader, const AdRequest&) {
  // With nobody listening no advert is built, and the card counter does not move on.
  if (!loader.onLoaded) return;
  const HouseCard& card = HouseCardAt(nextCard_++);
  auto ad = std::make_shared<NativeAd>();
  // The card's own picture, not the interface sheet it shares with the other sprites.
  ad->icon = Assets::Load<Texture2D>(std::string("UI/") + card.icon);
  if (!ad->icon) Log::Warning(std::string("House native advert: no picture UI/") + card.icon);
  ad->headline = card.title;
  ad->callToAction = card.action;
  ad->store = "Gloopix";
  ad->starRating = 4.8;
  // There is no network to register a part with, so each part that exists is accepted.
  ad->registerClickable = [](GameObject* part) { return part != nullptr; };
  loader.onLoaded(ad);
}

}  // namespace gx
