/*
 * Stands in for an advert network under a script's control. Loads are answered inside the load
 * call itself, as `answer` says, while showing an advert just counts it and remembers that it is
 * up. The game hears of the end when the script calls CloseShown or CompleteVideo, which clear
 * that memory and send the notifications.
 */
#include "engine/services/TestAdverts.h"

#include "engine/core/Log.h"

namespace gx {

void TestAdverts::Initialize(const std::string& appId) { Log::Info("Test adverts initialised for '" + appId + "'"); }

void TestAdverts::SetPartnerConsent(const std::string& partner, const std::string& setting, const std::string& value) {
  Log::Info("Test adverts: " + partner + " " + setting + " = " + value);
}

// Answer::Never matches neither branch, so the advert stays waiting for its load.
void TestAdverts::Reply(Advert& ad) {
  if (answer == Answer::Succeed)
    ad.NotifyLoaded();
  else if (answer == Answer::Fail)
    ad.NotifyFailed(failMessage);
}

void TestAdverts::LoadInterstitial(InterstitialAd& ad) { Reply(ad); }

void TestAdverts::ShowInterstitial(InterstitialAd& ad) {
  ++interstitialsShown;
  // Held weakly: an interstitial its owner frees while it is up no longer counts as shown.
  shownInterstitial_ = ad.weak_from_this();
  Log::Info("Test interstitial shown");
}

void TestAdverts::LoadRewarded(RewardedVideoAd& ad) { Reply(ad); }

void TestAdverts::ShowRewarded(RewardedVideoAd&) {
  ++videosShown;
  videoShown_ = true;
  Log::Info("Test rewarded video shown");
}

void TestAdverts::LoadBanner(BannerAd& ad) {
  ++bannersLoaded;
  Reply(ad);
}

void TestAdverts::SetBannerVisible(BannerAd&, bool) {}

void TestAdverts::DestroyAdvert(Advert& ad) {
  if (shownInterstitial_.lock().get() == &ad) shownInterstitial_.reset();
}

void TestAdverts::LoadNative(NativeAdLoader& loader, const AdRequest&) {
  if (answer == Answer::Fail) {
    if (loader.onFailedToLoad) loader.onFailedToLoad(failMessage);
  } else if (answer == Answer::Succeed && loader.onLoaded) {
    auto ad = std::make_shared<NativeAd>();
    ad->headline = "Test native advert";
    ad->callToAction = "Install";
    ad->store = "Test store";
    ad->starRating = 4.5;
    ad->registerClickable = [](GameObject*) { return true; };
    ++nativeLoaded;
    loader.onLoaded(ad);
  }
}

// An interstitial goes first: with a video up as well, the first call closes the interstitial and
// the second the video. False means nothing was up.
bool TestAdverts::CloseShown() {
  if (auto ad = std::dynamic_pointer_cast<InterstitialAd>(shownInterstitial_.lock())) {
    // Cleared before the notification, so an advert shown from within the close handler is
    // remembered and not wiped afterwards.
    shownInterstitial_.reset();
    Log::Info("Test interstitial closed");
    ad->NotifyClosed();
    return true;
  }
  if (videoShown_) {
    videoShown_ = false;
    Log::Info("Test rewarded video closed early");
    Adverts::Rewarded().NotifyClosed();
    return true;
  }
  return false;
}

bool TestAdverts::CompleteVideo() {
  if (!videoShown_) return false;
  videoShown_ = false;
  Log::Info("Test rewarded video completed");
  // The reward comes before the close, so a close handler can already tell whether it was earned.
  Adverts::Rewarded().NotifyRewardEarned();
  Adverts::Rewarded().NotifyClosed();
  return true;
}

std::string TestAdverts::shownKind() const {
  if (!shownInterstitial_.expired()) return "interstitial";
  return videoShown_ ? "rewarded" : "";
}

TestAdverts& TestAdverts::Use() {
  // A test provider already in force is returned as it is, with its counters and chosen answer
  // kept.
  if (auto* t = dynamic_cast<TestAdverts*>(&Adverts::provider())) return *t;
  auto t = std::make_shared<TestAdverts>();
  Adverts::SetProvider(t);
  return *t;
}

}  // namespace gx
