// The start-up scene's controller: records the consent default, sets up push notifications and the
// advert service, loads the start-up interstitial and fills the loading meter; after five seconds it
// offers the play button, which shows the interstitial, fades to white and loads "Main". It also
// answers the consent box ("AdmobPersonalizedAds"), the permission box and the partner link.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace gx {

class Animator;
class Image;
class InterstitialAd;
class UIBlurEffect;

class Intro : public ComponentOf<Intro> {
 public:
  static constexpr const char* kMainScene = "Main";
  static constexpr float kBoxCloseSeconds = 0.41666f;
  static constexpr float kBlurStep = 0.13f;

  std::string ads_app_ID;
  std::string adUnitID_interstitial;
  std::shared_ptr<InterstitialAd> loadInterstitial;
  RoutineHandle FadeBlurCR;
  Ref<UIBlurEffect> BlurComponentCamera;
  Ref<Image> Filler;
  Ref<GameObject> PermissionBox, GDPRBox;
  Ref<Animator> PermissionBoxAnimator, GDPRBoxAnimator;
  bool continueLoading = false;
  bool testingPermissionBox = false;  // not read
  std::string PushAppID;
  std::string GDPR_Info_URL;
  Ref<GameObject> LoadingMeterObj, PlayButtonObj, FadeWhite;
  // Scene wiring: what follows the consent box (the permission box).
  std::function<void()> afterConsentBox;

  void Awake() override;
  void Start() override;
  void Update() override;

  void OnPlayButtonClick();
  void FinalLoadScene();
  void SetLoadingPlayButton();
  void RequestLoadInterstitial();
  void HandleOnAdClosed_Interstitial();
  void HandleOnAdFailedToLoad_Interstitial(const std::string& message);
  void HandleNotificationOpened(const std::string& result);
  void CloseGDPRBox(bool saidYes);
  void ClosePermissionBox(bool saidYes);
  void FollowGDPRInfoLink();
  void SetUIBlur(bool enabling);

  // How many times the scene asked for "Main" (tests).
  int mainLoadsRequested() const { return mainLoads_; }

 private:
  Routine StartSequence();
  Routine FinalLoad();
  Routine CloseBox(Ref<GameObject> box, Ref<Animator> animator, int consent);
  Routine FadeBlur(bool towardsOne);
  void LoadMain();
  RoutineHandle finalCR_, boxCR_;
  int mainLoads_ = 0;
};

}  // namespace gx
