/*
 * Chooses the advert provider, then lets a test script drive the adverts and read the results
 * back. RunScriptCommand reaches them by two routes: the "advert" commands steer a TestAdverts
 * provider directly, while "reward", "adpress", "showads" and "banner" go through the scene's
 * AdvertManager, as the game's own code does. WriteState reads from the same two places, so a
 * script can send a command and then check the counters it moved. Both look up the provider and
 * the manager anew on each call and keep nothing between calls.
 */
#include "game/startup/AdvertSetup.h"

#include <memory>

#include "engine/core/Json.h"
#include "engine/core/Scene.h"
#include "engine/services/Adverts.h"
#include "engine/services/TestAdverts.h"
#include "engine/services/WebAdverts.h"
#include "game/shell/GameConfig.h"
#include "game/shell/GameManager.h"
#include "game/startup/AdvertManager.h"
#include "game/startup/HouseAdverts.h"

namespace gx::AdvertSetup {

// The house adverts are built first because the web provider takes them as its fallback; when
// WebAdverts::Create gives null they become the provider by themselves.
void Install() {
  auto house = std::make_shared<HouseAdverts>();
  const std::string& publisher = GameConfig::values().AdPublisherId;
  if (auto web = WebAdverts::Create(publisher, house))
    Adverts::SetProvider(web);
  else
    Adverts::SetProvider(house);
}

bool RunScriptCommand(const std::string& verb, const std::string& args) {
  AdvertManager* ads = AdvertManager::Instance;
  if (verb == "advert") {
    const std::string sub = args.substr(0, args.find(' '));
    if (sub == "test") {
      TestAdverts::Use();
      return true;
    }
    // "test" is handled above because it must work while another provider is in use; the commands
    // from here on need a TestAdverts and answer false with any other.
    auto* test = dynamic_cast<TestAdverts*>(&Adverts::provider());
    if (!test) return false;
    if (sub == "ok")
      test->answer = TestAdverts::Answer::Succeed;
    else if (sub == "never")
      test->answer = TestAdverts::Answer::Never;
    else if (sub == "fail") {
      test->answer = TestAdverts::Answer::Fail;
      const size_t sp = args.find(' ');
      // Everything after the first space is the message, inner spaces included: "fail no network"
      // reports "no network", a bare "fail" reports "No fill".
      test->failMessage = sp == std::string::npos ? "No fill" : args.substr(sp + 1);
    } else if (sub == "close")
      return test->CloseShown();
    else if (sub == "complete")
      return test->CompleteVideo();
    return true;
  }
  if (verb == "reward") {
    if (!ads) return false;
    ads->PrepareAndShowRewardedVideoType(args[0] - '0');
    return true;
  }
  if (verb == "adpress") {
    if (!ads) return false;
    ads->IncrementInterstitialCounter();
    return true;
  }
  if (verb == "showads") {
    if (!ads) return false;
    ads->showAds = args == "on";
    return true;
  }
  if (verb == "banner") {
    if (!ads) return false;
    if (args == "on")
      ads->ShowBanner();
    else
      ads->HideBanner();
    return true;
  }
  if (verb == "pushtest") {
    GameManager::TestPushLocalNotif();
    return true;
  }
  return false;
}

void WriteState(JsonWriter& w) {
  Scene* scene = SceneManager::ActiveScene();
  w.Key("scene").Value(scene ? scene->name() : std::string());
  w.Key("adverts").BeginObject();
  w.Key("provider").Value(Adverts::provider().name());
  w.Key("covering").Value(Adverts::covering());
  std::string shown;
  // The three counters are written only under a TestAdverts provider, while "shown" is written
  // with any provider and stays empty without one.
  if (auto* test = dynamic_cast<TestAdverts*>(&Adverts::provider())) {
    shown = test->shownKind();
    w.Key("interstitialsShown").Value(test->interstitialsShown);
    w.Key("videosShown").Value(test->videosShown);
    w.Key("bannersLoaded").Value(test->bannersLoaded);
  }
  w.Key("shown").Value(shown);
  const auto& requests = Adverts::requests();
  w.Key("requests").Value(static_cast<int>(requests.size()));
  w.Key("lastNpa").Value(requests.empty() ? std::string() : requests.back().npa);
  w.Key("lastKind").Value(requests.empty() ? std::string() : requests.back().kind);
  AdvertManager* ads = AdvertManager::Instance;
  // With no manager the fields are still written, as false or 0, so a reader of the state finds
  // the same keys.
  w.Key("showAds").Value(ads ? ads->showAds : false);
  w.Key("Ad_Interstitial_Counter").Value(ads ? ads->Ad_Interstitial_Counter : 0);
  w.Key("bannerVisible").Value(ads && ads->bannerView && ads->bannerView->visible());
  w.Key("rewardsGranted").BeginArray();
  for (int n : AdvertManager::rewardsGranted()) w.Value(n);
  w.EndArray();
  w.EndObject();
}

}  // namespace gx::AdvertSetup
