/*
 * Shows interstitials and rewarded videos through the page's adBreak function and leaves loads,
 * banners, native adverts and consent to a fallback provider. Each placement started gets an id,
 * kept in pending_, and the page's callbacks bring that id back through gloopix_ad_event to Event.
 * The closing callback either reports the advert closed or, when nothing was shown, has the
 * fallback show its own. Outside Emscripten there is just a Create that returns null.
 */
#include "engine/services/WebAdverts.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <map>

#include "engine/core/Log.h"
#endif

namespace gx::WebAdverts {

#ifndef __EMSCRIPTEN__

std::shared_ptr<AdProvider> Create(const std::string&, std::shared_ptr<AdProvider>) { return nullptr; }

#else

namespace {

// clang-format off
EM_JS(int, gx_web_has_adbreak, (), { return typeof window.adBreak === 'function' ? 1 : 0; });
// clang-format on
// kind 0: interstitial, 1: rewarded. The page's answers come back through gloopix_ad_event.
// clang-format off
EM_JS(void, gx_web_ad_break, (int id, int kind), {
  var send = function(what) { try { ccall('gloopix_ad_event', null, ['number', 'number'], [id, what]); } catch (e) {} };
  try {
    if (kind === 0) {
      window.adBreak({type: 'next', name: 'interstitial',
                      adBreakDone: function(info) { send(info && info.breakStatus === 'viewed' ? 1 : 0); }});
    } else {
      window.adBreak({type: 'reward', name: 'rewarded',
                      beforeReward: function(showAdFn) { showAdFn(); },
                      adDismissed: function() { send(3); },
                      adViewed: function() { send(2); },
                      adBreakDone: function(info) {
                        // A dismissed video was still shown, so it ends with 1 and the fallback
                        // stays out. Watched to the end, a video sends 2 and then 1: reward, then
                        // close. Dismissed, it sends 3 and then 1: close without reward. Any other
                        // status sends 0.
                        var s = info && info.breakStatus;
                        send(s === 'viewed' || s === 'dismissed' ? 1 : 0);
                      }});
    }
  } catch (e) {
    // A call that throws counts as a placement that showed nothing, so the fallback steps in.
    send(0);
  }
});
// clang-format on

class PlacementAdverts;
// The page calls back into a plain C function that has no object, so the provider is found here.
PlacementAdverts* g_active = nullptr;

class PlacementAdverts : public AdProvider {
 public:
  PlacementAdverts(std::string publisher, std::shared_ptr<AdProvider> fallback)
      : publisher_(std::move(publisher)), fallback_(std::move(fallback)) {
    g_active = this;
  }
  ~PlacementAdverts() override {
    // A newer provider may have registered itself before this one is destroyed; its entry must
    // stay.
    if (g_active == this) g_active = nullptr;
  }
  std::string name() const override { return "web placements (" + fallback_->name() + " fallback)"; }
  void Initialize(const std::string& appId) override {
    Log::Info(std::string("Web advert placements for ") + publisher_ +
              (gx_web_has_adbreak() ? "" : ": the page has no placement tag, the fallback shows"));
    fallback_->Initialize(appId);
  }
  void SetPartnerConsent(const std::string& partner, const std::string& setting, const std::string& value) override {
    fallback_->SetPartnerConsent(partner, setting, value);
  }
  // Loading is answered by the fallback even when the page will show the placement, so an advert
  // is ready when the fallback says so.
  void LoadInterstitial(InterstitialAd& ad) override { fallback_->LoadInterstitial(ad); }
  void LoadRewarded(RewardedVideoAd& ad) override { fallback_->LoadRewarded(ad); }
  void ShowInterstitial(InterstitialAd& ad) override { Break(ad, 0); }
  void ShowRewarded(RewardedVideoAd& ad) override { Break(ad, 1); }
  void LoadBanner(BannerAd& ad) override { fallback_->LoadBanner(ad); }
  void SetBannerVisible(BannerAd& ad, bool visible) override { fallback_->SetBannerVisible(ad, visible); }
  void DestroyAdvert(Advert& ad) override { fallback_->DestroyAdvert(ad); }
  void LoadNative(NativeAdLoader& loader, const AdRequest& request) override { fallback_->LoadNative(loader, request); }

  // 0: nothing shown (the fallback shows instead), 1: done, 2: reward earned, 3: dismissed early.
  void Event(int id, int what) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    std::shared_ptr<Advert> ad = it->second.ad.lock();
    const bool rewarded = it->second.rewarded;
    // Neither 2 nor 3 ends the placement: the entry stays until 0 or 1 arrives. A reward arriving
    // after that would find no entry and be dropped.
    if (what == 2) {
      if (rewarded) Adverts::Rewarded().NotifyRewardEarned();
      return;
    }
    if (what == 3) return;
    // Erased before anything is notified, so a repeated final answer is ignored and a handler may
    // start another placement. The advert and the flag were copied out above for this reason.
    pending_.erase(it);
    if (what == 0) {
      Log::Info("The web placement showed nothing: a house advert instead");
      if (rewarded)
        fallback_->ShowRewarded(Adverts::Rewarded());
      else if (auto* i = dynamic_cast<InterstitialAd*>(ad.get()))
        fallback_->ShowInterstitial(*i);
      return;
    }
    if (rewarded)
      Adverts::Rewarded().NotifyClosed();
    else if (auto* i = dynamic_cast<InterstitialAd*>(ad.get()))
      i->NotifyClosed();
  }

 private:
  struct Pending {
    // Left empty for a rewarded video, which is reached through Adverts::Rewarded(). An
    // interstitial freed before the answer locks to null and is then skipped.
    std::weak_ptr<Advert> ad;
    bool rewarded;
  };
  void Break(Advert& ad, int kind) {
    // Asked at each show, so a tag that the page loads late is still used.
    if (!gx_web_has_adbreak()) {
      if (kind == 0)
        fallback_->ShowInterstitial(static_cast<InterstitialAd&>(ad));
      else
        fallback_->ShowRewarded(static_cast<RewardedVideoAd&>(ad));
      return;
    }
    const int id = ++nextId_;
    // Stored before the page is called, because an answer can come within the call itself, as when
    // adBreak throws.
    pending_[id] = {kind == 0 ? ad.weak_from_this() : std::weak_ptr<Advert>(), kind == 1};
    gx_web_ad_break(id, kind);
  }
  std::string publisher_;
  std::shared_ptr<AdProvider> fallback_;
  std::map<int, Pending> pending_;
  int nextId_ = 0;
};

}  // namespace

std::shared_ptr<AdProvider> Create(const std::string& publisherId, std::shared_ptr<AdProvider> fallback) {
  // A fallback is required: the class calls it without checking for null.
  if (publisherId.empty() || !fallback) return nullptr;
  return std::make_shared<PlacementAdverts>(publisherId, std::move(fallback));
}

#endif

}  // namespace gx::WebAdverts

#ifdef __EMSCRIPTEN__
// Answers that arrive when no provider is registered are dropped.
extern "C" EMSCRIPTEN_KEEPALIVE void gloopix_ad_event(int id, int what) {
  if (gx::WebAdverts::g_active) gx::WebAdverts::g_active->Event(id, what);
}
#endif
