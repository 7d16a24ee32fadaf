/*
 * Passes load, show and hide requests from the game's advert objects to the one provider in force,
 * which answers through the Notify methods, and these run the game's callbacks. A load is first
 * recorded, then run under a guard that turns an exception into a load failure. Full-screen
 * adverts share a cover count that holds the time scale at zero, so a provider that accepts a show
 * must later call NotifyClosed for game time to go on. Providers may answer inside the call
 * itself, so state is set before the provider is called.
 */
#include "engine/services/Adverts.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace gx {

namespace {

// Without a provider nothing can be shown: every load fails, so callers take their no-advert path.
class NoAdverts : public AdProvider {
 public:
  std::string name() const override { return "none"; }
  void Initialize(const std::string&) override {}
  void SetPartnerConsent(const std::string&, const std::string&, const std::string&) override {}
  void LoadInterstitial(InterstitialAd& ad) override { ad.NotifyFailed("No advert provider"); }
  void ShowInterstitial(InterstitialAd&) override {}
  void LoadRewarded(RewardedVideoAd& ad) override { ad.NotifyFailed("No advert provider"); }
  void ShowRewarded(RewardedVideoAd&) override {}
  void LoadBanner(BannerAd& ad) override { ad.NotifyFailed("No advert provider"); }
  void SetBannerVisible(BannerAd&, bool) override {}
  void DestroyAdvert(Advert&) override {}
  void LoadNative(NativeAdLoader& loader, const AdRequest&) override {
    if (loader.onFailedToLoad) loader.onFailedToLoad("No advert provider");
  }
};

// Made on first use and returned by reference, so that SetProvider can replace the pointer in
// place.
std::shared_ptr<AdProvider>& Current() {
  static std::shared_ptr<AdProvider> p = std::make_shared<NoAdverts>();
  return p;
}

std::vector<Adverts::RequestRecord>& Records() {
  static std::vector<Adverts::RequestRecord> r;
  return r;
}

void Record(const char* kind, const std::string& unit, const AdRequest& request) {
  auto it = request.extras.find("npa");
  Records().push_back({kind, unit, it == request.extras.end() ? "" : it->second});
  // One record is added per call, so dropping one is enough to hold the list at 200: the 201st
  // push removes the oldest.
  if (Records().size() > 200) Records().erase(Records().begin());
}

// A provider's callback runs game code; whatever it throws stays out of the frame loop.
// Answers the failure message, empty when all went well.
template <class F>
std::string Guarded(const char* what, F&& f) {
  std::string error;
  try {
    f();
  } catch (const std::exception& e) { error = e.what(); } catch (...) {
    error = "unknown error";
  }
  if (!error.empty()) Log::Error(std::string("Advert ") + what + " failed: " + error);
  return error;
}

// A full-screen advert covers the game as an advert activity covers an app on a phone: game time
// stands still until it closes.
int g_covering = 0;
float g_scaleBefore = 1;
void Cover() {
  // The first cover saves the scale; a nested one would save 0 and leave the game frozen. From
  // scale 1, two covers count to 2, the first Uncover leaves 1 and time still stopped, and the
  // second restores 1.
  if (g_covering++ == 0) {
    g_scaleBefore = Time::timeScale();
    Time::SetTimeScale(0);
  }
}
void Uncover() {
  // An unmatched call is ignored, as a negative count would make the next Cover skip its stop.
  if (g_covering == 0) return;
  if (--g_covering == 0) Time::SetTimeScale(g_scaleBefore);
}

}  // namespace

void Advert::NotifyLoaded() {
  if (destroyed_) return;
  // Set before the callback, so an onLoaded handler can call Show straight away.
  loaded_ = true;
  if (onLoaded) onLoaded();
}

void Advert::NotifyFailed(const std::string& message) {
  if (destroyed_) return;
  loaded_ = false;
  if (onFailedToLoad) onFailedToLoad(message);
}

void InterstitialAd::Load(const AdRequest& request) {
  if (destroyed_) return;
  request_ = request;
  // Cleared before the provider is asked, since it may report the result before the call returns.
  loaded_ = false;
  Record("interstitial", unitId, request);
  if (auto e = Guarded("load", [&] { Adverts::provider().LoadInterstitial(*this); }); !e.empty()) NotifyFailed(e);
}

InterstitialAd::~InterstitialAd() {
  if (showing_) Uncover();  // dropped while it covered the game: the game goes on
}

void InterstitialAd::Show() {
  if (!IsLoaded() || showing_) return;
  const auto keep = weak_from_this().lock();  // a close inside the provider's show may drop the last owner
  // Must precede the provider's show: NotifyClosed ignores an advert that isn't showing, so a
  // close reported within that call would be lost and time would stay stopped.
  showing_ = true;
  loaded_ = false;  // an interstitial shows once
  Cover();
  // A show that throws counts as closed, so time restarts and onClosed runs. If the provider had
  // already reported the close, the second one does nothing.
  if (!Guarded("show", [&] { Adverts::provider().ShowInterstitial(*this); }).empty()) NotifyClosed();
}

void InterstitialAd::NotifyClosed() {
  if (!showing_) return;
  // Cleared first, so a repeated close can't uncover twice and an onClosed handler may load and
  // show again.
  showing_ = false;
  Uncover();
  if (onClosed) onClosed();
}

void InterstitialAd::Destroy() {
  if (destroyed_) return;
  if (showing_) {  // gone without a close event
    showing_ = false;
    Uncover();
  }
  destroyed_ = true;
  loaded_ = false;
  Adverts::provider().DestroyAdvert(*this);
}

void RewardedVideoAd::Load(const AdRequest& request, const std::string& unitId) {
  request_ = request;
  // The base class's unitId is empty and const for this object, so the unit of the latest load is
  // kept here.
  unit_ = unitId;
  loaded_ = false;
  Record("rewarded", unitId, request);
  if (auto e = Guarded("load", [&] { Adverts::provider().LoadRewarded(*this); }); !e.empty()) NotifyFailed(e);
}

void RewardedVideoAd::Show() {
  if (!IsLoaded() || showing_) return;
  showing_ = true;
  paid_ = false;
  loaded_ = false;
  Cover();
  if (!Guarded("show", [&] { Adverts::provider().ShowRewarded(*this); }).empty()) NotifyClosed();
}

void RewardedVideoAd::NotifyRewardEarned() {
  // The reward has to arrive before NotifyClosed, which ends the showing state; a later or second
  // one is dropped.
  if (!showing_ || paid_) return;
  paid_ = true;
  if (onRewardEarned) onRewardEarned();
}

void RewardedVideoAd::NotifyClosed() {
  if (!showing_) return;
  showing_ = false;
  Uncover();
  if (onClosed) onClosed();
}

void BannerAd::Load(const AdRequest& request) {
  if (destroyed_) return;
  request_ = request;
  visible_ = true;  // a loaded banner shows at once, as the networks' banners do
  Record("banner", unitId, request);
  if (auto e = Guarded("load", [&] { Adverts::provider().LoadBanner(*this); }); !e.empty()) NotifyFailed(e);
}

void BannerAd::Hide() {
  if (destroyed_ || !visible_) return;
  visible_ = false;
  Adverts::provider().SetBannerVisible(*this, false);
}

void BannerAd::Show() {
  if (destroyed_ || visible_) return;
  visible_ = true;
  Adverts::provider().SetBannerVisible(*this, true);
}

void BannerAd::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  visible_ = false;
  Adverts::provider().DestroyAdvert(*this);
}

void NativeAdLoader::Load(const AdRequest& request) {
  Record("native", unitId, request);
  // A loader keeps no loaded state, so a thrown error goes directly to its failure callback.
  if (auto e = Guarded("load", [&] { Adverts::provider().LoadNative(*this, request); }); !e.empty())
    if (onFailedToLoad) onFailedToLoad(e);
}

namespace Adverts {

// The reference lasts while that provider is in force; sharedProvider gives a pointer that keeps
// it alive across SetProvider.
AdProvider& provider() { return *Current(); }
std::shared_ptr<AdProvider> sharedProvider() { return Current(); }

void SetProvider(std::shared_ptr<AdProvider> p) {
  // Null brings back the fallback, so provider() has an object to dereference.
  Current() = p ? std::move(p) : std::make_shared<NoAdverts>();
  Log::Info("Adverts: " + Current()->name() + " provider");
}

RewardedVideoAd& Rewarded() {
  static RewardedVideoAd video;
  return video;
}

const std::vector<RequestRecord>& requests() { return Records(); }
bool covering() { return g_covering > 0; }
void ClearRecords() { Records().clear(); }

}  // namespace Adverts

}  // namespace gx
