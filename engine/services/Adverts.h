// The advertising service: banner, interstitial, rewarded video and native adverts behind one
// provider. The game makes advert objects for unit ids, subscribes to their events and loads them
// with a request; the provider in force decides what is shown. Providers: the game's own house
// adverts (set by the game), the web's advert placements, and the scripted test provider.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace gx {

class Texture2D;
class GameObject;

struct AdRequest {
  std::map<std::string, std::string> extras;  // "npa": "1" asks for non-personalised adverts
};

enum class AdSize { MediumRectangle, Banner };
enum class AdPosition { Top, Bottom };

class AdProvider;

// What every advert shares: its unit id, loaded state and the failure event.
class Advert : public std::enable_shared_from_this<Advert> {
 public:
  explicit Advert(std::string unitId) : unitId(std::move(unitId)) {}
  virtual ~Advert() = default;
  const std::string unitId;
  std::function<void()> onLoaded;
  std::function<void(const std::string& message)> onFailedToLoad;
  bool IsLoaded() const { return loaded_ && !destroyed_; }
  bool destroyed() const { return destroyed_; }
  const AdRequest& lastRequest() const { return request_; }

  // For providers.
  void NotifyLoaded();
  void NotifyFailed(const std::string& message);

 protected:
  friend class AdProvider;
  bool loaded_ = false, destroyed_ = false;
  AdRequest request_;
};

class InterstitialAd : public Advert {
 public:
  using Advert::Advert;
  ~InterstitialAd() override;
  std::function<void()> onClosed;
  void Load(const AdRequest& request);
  void Show();
  void Destroy();
  bool showing() const { return showing_; }
  void NotifyClosed();  // for providers

 private:
  bool showing_ = false;
};

// The one rewarded-video object of the service. A video pays at most once, and only when it ran
// to its end; closing always comes after the reward.
class RewardedVideoAd : public Advert {
 public:
  RewardedVideoAd() : Advert("") {}
  std::function<void()> onRewardEarned;
  std::function<void()> onClosed;
  void Load(const AdRequest& request, const std::string& unitId);
  void Show();
  bool showing() const { return showing_; }
  const std::string& loadedUnit() const { return unit_; }
  void NotifyRewardEarned();  // for providers; ignored unless a video shows and has not paid
  void NotifyClosed();

 private:
  bool showing_ = false, paid_ = false;
  std::string unit_;
};

class BannerAd : public Advert {
 public:
  BannerAd(std::string unitId, AdSize size, AdPosition position)
      : Advert(std::move(unitId)), size(size), position(position) {}
  const AdSize size;
  const AdPosition position;
  void Load(const AdRequest& request);
  void Hide();
  void Show();
  void Destroy();
  bool visible() const { return visible_ && !destroyed_; }

 private:
  bool visible_ = false;
};

// A native advert: its parts for the game to lay out on its own objects.
struct NativeAd {
  std::shared_ptr<Texture2D> icon, adChoicesLogo;
  std::vector<std::shared_ptr<Texture2D>> images;
  std::string callToAction, headline, store;
  double starRating = 0;
  // Registers an object as a tap target of the advert; false when the provider refuses it.
  std::function<bool(GameObject* part)> registerClickable;
};

class NativeAdLoader {
 public:
  explicit NativeAdLoader(std::string unitId) : unitId(std::move(unitId)) {}
  const std::string unitId;
  std::function<void(std::shared_ptr<NativeAd>)> onLoaded;
  std::function<void(const std::string& message)> onFailedToLoad;
  void Load(const AdRequest& request);
};

class AdProvider {
 public:
  virtual ~AdProvider() = default;
  virtual std::string name() const = 0;
  virtual void Initialize(const std::string& appId) = 0;
  // The consent a mediation partner is given; providers without partners only log it.
  virtual void SetPartnerConsent(const std::string& partner, const std::string& setting, const std::string& value) = 0;
  virtual void LoadInterstitial(InterstitialAd& ad) = 0;
  virtual void ShowInterstitial(InterstitialAd& ad) = 0;
  virtual void LoadRewarded(RewardedVideoAd& ad) = 0;
  virtual void ShowRewarded(RewardedVideoAd& ad) = 0;
  virtual void LoadBanner(BannerAd& ad) = 0;
  virtual void SetBannerVisible(BannerAd& ad, bool visible) = 0;
  virtual void DestroyAdvert(Advert& ad) = 0;
  virtual void LoadNative(NativeAdLoader& loader, const AdRequest& request) = 0;

 protected:
  static void SetLoaded(Advert& ad, bool loaded) { ad.loaded_ = loaded; }
};

namespace Adverts {
// The provider in force (never null: without one, every load fails with a message).
AdProvider& provider();
void SetProvider(std::shared_ptr<AdProvider> provider);
std::shared_ptr<AdProvider> sharedProvider();
// The service's single rewarded-video object.
RewardedVideoAd& Rewarded();
// What the game's requests asked for, newest last, for tests and the state file.
struct RequestRecord {
  std::string kind, unitId, npa;  // npa empty: the request had no such extra
};
const std::vector<RequestRecord>& requests();
void ClearRecords();
// A full-screen advert shows (game time stands still meanwhile).
bool covering();
}  // namespace Adverts

}  // namespace gx
