// The controller of the main scene, the one process-wide `GameManager::Instance`. It holds the
// scene's panels, labels and animators that every subsystem reaches through it, opens and closes
// the main panels with their motions, fades the blur behind them, shows the one-line message
// dialog, keeps and shows the wallet, and saves the settings store when the app loses focus or
// quits. Subsystems fill in their parts: the offer routines (GameManagerOffers.cpp), the unlock
// managers and the rating prompt in Init.
#pragma once

#include <ctime>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/common/SceneLinks.h"
#include "game/wallet/Wallet.h"

namespace gx {

class Animator;
class AudioSource;
class Camera;
class CanvasGroup;
class Image;
class Light;
class Material;
class MeshRenderer;
class ParticleEmitter;
class RateGame;
class Slider;
class SlimePhysics;
class StorePanel;
class Text;
class UIBlurEffect;
struct Sprite;

class GameManager : public ComponentOf<GameManager> {
 public:
  static GameManager* Instance;

  // Tuning values and flags.
  int firstTimeCoins = 1500;
  int firstTimeGems = 100;
  bool NoCollectablesOrOffersDuringTesting = false;
  bool AllSlimesUnlockedForTesting = false;
  bool isCreating = false;
  float BoostOfferAskWaitPeriod = 60;
  float DoubleOfferInitialAskWaitPeriod = 7;
  float GemSpawnDelay = 50;
  float CoinSpawnDelay = 20;
  int SpawnBoosterOfferPeriod = 30;
  int DoubleCoinOfferPeriod = 300;
  bool isHalfResolutionEnabled = false;
  bool BoostOfferEnabled = false;
  bool DoubleOfferEnabled = false;
  // The player's coins and gems, loaded as the controller wakes.
  Wallet wallet;

  // Running staged routines, at most one of each kind.
  RoutineHandle DoubleCoinOfferCR, BoostSpawnOfferButtonCR, SlimePhysicsRendererCR, FadeBlurCR, GenericDialogCR;
  RoutineHandle BoostCoinCR, BoostGemCR;

  // Collaborators. Components of the subsystems above the shell are held as plain components;
  // their owners cast them to their own types.
  Ref<SlimePhysics> slimePhysics;
  Ref<Component> SLPaintManager;
  // Painting mode's reset (ResetState), set by the painter panel's builder.
  std::function<void()> PainterReset;
  // Painting mode's tools switched off (StopPainting), for every way the painter panel closes.
  std::function<void()> PainterStop;
  Ref<Component> DecorativesMainScript;
  Ref<Component> CreationSlimesMainScript;
  // Builds the base and decoration lists (InitializeCrSlimes, InitializeDecos); set by the creator.
  std::function<void()> InitializeUnlockLists;
  // Re-checks both lists' unlock state (CheckUnlockedCreationSlimes, CheckUnlockedDecorations);
  // set by the creator.
  std::function<void()> RecheckUnlockLists;
  // Rebuilds the slime selection list (CreateSlimeList); set by the list's builder.
  std::function<void()> RebuildSlimeList;
  // The developer's name field committed (OnFilenameInputEndEdit) and the developer save of the
  // current slime as a packaged one (OnSave); set by the list's builder.
  std::function<void(const std::string& name)> OnFilenameInputEndEdit;
  std::function<void()> OnSave;
  // Enters creation mode (the creator's OnCreateStart); set by the scene.
  std::function<void()> StartSlimeCreation;
  Ref<gx::StorePanel> StoreManager;
  Ref<RateGame> rateGame;
  Ref<Component> FW;
  Ref<AudioSource> AudioSrc;

  // Bowl, slime and lights.
  Ref<MeshRenderer> BowlPointLight_QuadRenderer;
  std::shared_ptr<Material> BowlLightMat;
  Ref<MeshRenderer> slimePhysicsRenderer;
  Ref<GameObject> Bowl;
  Ref<Transform> BowlBlockers;
  Ref<Camera> TxCamera;
  Ref<Light> DirectionalLight;
  Ref<Light> PointLight;

  // Slime list furniture.
  Ref<Transform> PlainParent, AddSlimeParent;
  std::vector<Ref<Transform>> SlimeTypeParents;
  Ref<GameObject> SlimeListObj_Sphere, SlimeListObj_Box, SlimeListObj_Jar, SlimeBowlRack_Dual, SlimeBowlRack_Single;
  Ref<GameObject> NewSlimeBadge;
  Ref<Text> SlimeAvailableCountText;
  std::vector<std::shared_ptr<Sprite>> UnlockIcons;
  std::shared_ptr<Sprite> CoinSprite, GemSprite;

  // Panels and boxes.
  Ref<GameObject> SlimeSelectorPanel, SlimePainterPanel, SlimeCreatorPanel, ColorWheel, SlimePropertiesLiveChangeBox,
      PaintingBrushLiveChangeBox, SettingsMainPanel, GiftPanel, StorePanel, BoostOfferPanel, DoubleOfferPanel,
      CreateHelpPanel;
  Ref<Slider> MixerSlider;
  Ref<GameObject> SavePanel, HelperItems, HelpFinger;
  Ref<GameObject> DevTools;  // the settings panel's developer switches, shown by a hidden gesture
  Ref<GameObject> CreationSlimeLockedPanel, DecorationLockedPanel, SlimeLockedPanelCoin, SlimeLockedPanelGem;
  Ref<GameObject> SlimeDeletePanel, BG_Bannner;
  Ref<GameObject> SharePanel;  // the play screen's share sheet: a picture of the screen, or the game's link

  // Message dialog.
  Ref<GameObject> GenericDialogBox;
  Ref<Text> GenericDialogMessage;

  // Canvases and blur.
  Ref<GameObject> MainCanvas, BlurCanvas;
  Ref<UIBlurEffect> BlurComponentCamera;
  Ref<CanvasGroup> CoinGemTopInfoHeaderBar;

  // Wallet display.
  Ref<GameObject> HeaderCoin, BottomCoinl;
  Ref<Text> Coins_Text_Main, Gems_Text_Main, Coins_Text_Main_H, Gems_Text_Main_H;
  Ref<Animator> UserCoinAnim, UserGemAnim;

  // Taken at creation.
  Ref<Animator> SlimeSelectorPanelAnim, SlimePainterPanelAnim, GiftPanelAnim;

  // Offer interface.
  Ref<GameObject> BoostOfferMainButton, GemIconBtnObj, CoinIconBtnObj, boostPanelCoinElements, boostPanelGemElements;
  Ref<Image> BoostOfferClaimTimeLeftCircularFiller;
  Ref<GameObject> DoubleOfferMainButton, DoubleOfferOnIndicator;
  Ref<ParticleEmitter> DoubleOfferPS;

  // Slime property sliders.
  Ref<Slider> SlimeProp_ReturnForceSlider, SlimeProp_TightnessSlider, SlimeProp_FingerStrengthSlider;

  // Shell.
  std::vector<Ref<GameObject>> TopLeftUIButtonsGeneral;
  Ref<GameObject> LowGraphicsButton, HighGraphicsButton;
  std::string GameStoreURL;
  std::string PrivacyPolicyURL;

  // Every reference the scene wires, once: template copies and the wiring test both use it.
  template <class Self, class V>
  static void Links(Self& s, V&& v);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;
  void RemapRefs(CloneMap& map) override;
  // Names of the links the scene left empty (the wiring check).
  std::vector<std::string> UnwiredLinks();

  // Stores both wallet counts and saves the settings store; false when the save failed.
  bool SaveGame();
  // The four wallet labels (done on every 10th frame).
  void UpdateWalletLabels();

  // Messages and blur.
  void ShowMessage(const std::string& message);
  // The message box's OK: it closes before its time.
  void DismissMessage() { messageDismissed_ = true; }
  void SetUIBlur(bool enabling);
  void SetSlimeRenderer(bool enable, float delay);

  // Panels.
  void OpenSlimeSelectorPanel();
  void CloseSlimeSelectorPanel();
  void CloseSlimeSelectorPanel_NoAnim();
  void OpenSlimeCreatorPanel();
  void CloseSlimeCreatorPanel();
  void OpenSlimePainterPanel();
  void CloseSlimePainterPanel();
  void PanelColorWheel(bool show);
  void PanelSlimePropertiesBox(bool show);
  void PanelBrushPropertiesBox(bool show);
  void PanelSettingsMain(bool show);
  void PanelGift(bool show);
  void PanelStore(bool open);
  void PanelBoosterOffer(bool show);
  void PanelDoubleOffer(bool show);
  void SetTopLeftUIButtons(bool active);

  // Closing routines (started on this controller; they are not tracked).
  static Routine ClosePanelWithAnimGeneric(Ref<GameObject> panel, bool resetTrigger);
  static Routine ClosePanelWithAnimSpecific(Ref<GameObject> panel, Ref<Animator> animator, float delay);

  // Pictures and sharing (GameManagerPictures.cpp): the game link, and the screen picture taken
  // with the main interface hidden, written on a worker thread, then shared and saved.
  void ShareGame();
  // The share sheet of the play screen: opening it closes the other boxes; it closes at once.
  void PanelShare(bool show);
  void ShareImageAndSave();
  Routine HideNShowCanvas();
  void ShareImage();
  void SaveToGallery();
  // The screen picture's file write has finished (none is running).
  bool screenPictureWritten() const;

  // Shell actions.
  void ExitGame();
  void VisitPrivacyURL();
  void onDevTestUnlockAllSlimes(bool enabled);
  // The developer tools show once revealed (five quick taps on the version line) until the scene
  // loads again; the developers' shortcuts work only then.
  bool DeveloperToolsShown() const { return DevTools && DevTools->activeSelf(); }
  // The save panel's name field committed, and its Save button (the field's text first, then the
  // developer save); both only while the developer tools show.
  void OnSaveNameCommitted(const std::string& name);
  void OnSavePanelSave(const std::string& name);
  void ShowDeveloperTools() {
    if (DevTools) DevTools->SetActive(true);
  }
  void onSetShowAds(bool enabled);
  // Posts a test push notification to this device (a test action for a control).
  static void TestPushLocalNotif();
  static std::string SendAfterText(std::time_t utcSeconds);
  void DoubleOfferButtonAvailability() {}
  void CheckSettingsGraphicsButton();

  // The rating prompt and the unlock managers are set up here before the first frame.
  void Init();

  // Offers (their routines live with the economy).
  void FullyHideAndStopBoostOfferButton();
  void SpawnOfferMainLoopInitiate();
  void FullyHideDoubleCoinOffer();

  // Whether one of the four locked panels (or, when asked, the store) is showing: the blur stays
  // on under them.
  bool IsBlurKeepingPanelShown(bool includeStore) const;
  // The message text while the dialog shows, else empty.
  std::string shownMessage() const;
  // Every panel, box and dialog of the scene (the rating prompt's parts among them), in the
  // order they draw.
  std::vector<GameObject*> Panels() const;

  // Whole hours since the stored moment under a key (the economy's time gates answer it); without
  // one every gate counts as open (23 hours) and nothing is stored.
  static std::function<int(const std::string& key)> CheckTimeDifference;
  // The economy's offer routines, filled in when its offers component on this object wakes; empty:
  // the offers are only hidden.
  struct OfferCalls {
    std::function<void()> SpawnOfferMainLoopInitiate, FullyHideAndStopBoostOfferButton, FullyHideDoubleCoinOffer;
  };
  OfferCalls offerCalls;

 private:
  Routine StartSequence();
  Routine ScreenPicture();
  Routine GenericDialog(std::string message);
  bool messageDismissed_ = false;
  bool helperHeldByBox_ = false;  // the properties box hid the help finger
  Routine SlimeRendererSwitch(bool enable, float delay);
  Routine AfterDelay(float seconds, std::function<void()> then);
  void SwitchOffUIBoxes(std::initializer_list<const GameObject*> except);
  // A panel's delayed switch-off; showing the panel again cancels it, so a panel tapped open
  // while it is closing never goes off under the player's finger.
  void ScheduleClose(GameObject* panel, Routine close);
  void CancelClose(GameObject* panel);
  // Shows a panel that may be closing: cancels the pending switch-off and restarts its opening.
  void Reopen(GameObject* panel, Animator* animator, const std::string& trigger, const std::string& openState);
  void SetBannerShown(bool shown);
  void ShowHeaderBar(bool header);

  std::map<const GameObject*, RoutineHandle> pendingClose_;
};

template <class Self, class V>
void GameManager::Links(Self& s, V&& v) {
  v("slimePhysics", s.slimePhysics);
  v("StoreManager", s.StoreManager);
  v("AudioSrc", s.AudioSrc);
  v("BowlPointLight_QuadRenderer", s.BowlPointLight_QuadRenderer);
  v("slimePhysicsRenderer", s.slimePhysicsRenderer);
  v("Bowl", s.Bowl);
  v("BowlBlockers", s.BowlBlockers);
  v("TxCamera", s.TxCamera);
  v("DirectionalLight", s.DirectionalLight);
  v("PointLight", s.PointLight);
  v("PlainParent", s.PlainParent);
  v("AddSlimeParent", s.AddSlimeParent);
  v("SlimeTypeParents", s.SlimeTypeParents);
  v("SlimeAvailableCountText", s.SlimeAvailableCountText);
  v("SlimeSelectorPanel", s.SlimeSelectorPanel);
  v("SlimePainterPanel", s.SlimePainterPanel);
  v("SlimeCreatorPanel", s.SlimeCreatorPanel);
  v("ColorWheel", s.ColorWheel);
  v("SlimePropertiesLiveChangeBox", s.SlimePropertiesLiveChangeBox);
  v("PaintingBrushLiveChangeBox", s.PaintingBrushLiveChangeBox);
  v("SettingsMainPanel", s.SettingsMainPanel);
  v("GiftPanel", s.GiftPanel);
  v("StorePanel", s.StorePanel);
  v("BoostOfferPanel", s.BoostOfferPanel);
  v("DoubleOfferPanel", s.DoubleOfferPanel);
  v("SavePanel", s.SavePanel);
  v("DevTools", s.DevTools);
  v("HelperItems", s.HelperItems);
  v("HelpFinger", s.HelpFinger);
  v("CreationSlimeLockedPanel", s.CreationSlimeLockedPanel);
  v("DecorationLockedPanel", s.DecorationLockedPanel);
  v("SlimeLockedPanelCoin", s.SlimeLockedPanelCoin);
  v("SlimeLockedPanelGem", s.SlimeLockedPanelGem);
  v("SlimeDeletePanel", s.SlimeDeletePanel);
  v("BG_Bannner", s.BG_Bannner);
  v("SharePanel", s.SharePanel);
  v("GenericDialogBox", s.GenericDialogBox);
  v("GenericDialogMessage", s.GenericDialogMessage);
  v("MainCanvas", s.MainCanvas);
  v("BlurComponentCamera", s.BlurComponentCamera);
  v("CoinGemTopInfoHeaderBar", s.CoinGemTopInfoHeaderBar);
  v("HeaderCoin", s.HeaderCoin);
  v("BottomCoinl", s.BottomCoinl);
  v("Coins_Text_Main", s.Coins_Text_Main);
  v("Gems_Text_Main", s.Gems_Text_Main);
  v("Coins_Text_Main_H", s.Coins_Text_Main_H);
  v("Gems_Text_Main_H", s.Gems_Text_Main_H);
  v("UserCoinAnim", s.UserCoinAnim);
  v("UserGemAnim", s.UserGemAnim);
  v("BoostOfferMainButton", s.BoostOfferMainButton);
  v("DoubleOfferMainButton", s.DoubleOfferMainButton);
  v("DoubleOfferOnIndicator", s.DoubleOfferOnIndicator);
  v("SlimeProp_ReturnForceSlider", s.SlimeProp_ReturnForceSlider);
  v("SlimeProp_TightnessSlider", s.SlimeProp_TightnessSlider);
  v("SlimeProp_FingerStrengthSlider", s.SlimeProp_FingerStrengthSlider);
  v("TopLeftUIButtonsGeneral", s.TopLeftUIButtonsGeneral);
  v("LowGraphicsButton", s.LowGraphicsButton);
  v("HighGraphicsButton", s.HighGraphicsButton);
  v("rateGame", s.rateGame);
  // Wired by the subsystems that own them, after the controller's own builders.
  v("SLPaintManager", s.SLPaintManager);
  v("DecorativesMainScript", s.DecorativesMainScript);
  v("CreationSlimesMainScript", s.CreationSlimesMainScript);
  v("FW", s.FW);
  v("BlurCanvas", s.BlurCanvas);
  v("SlimeListObj_Sphere", s.SlimeListObj_Sphere);
  v("SlimeListObj_Box", s.SlimeListObj_Box);
  v("SlimeListObj_Jar", s.SlimeListObj_Jar);
  v("SlimeBowlRack_Dual", s.SlimeBowlRack_Dual);
  v("SlimeBowlRack_Single", s.SlimeBowlRack_Single);
  v("NewSlimeBadge", s.NewSlimeBadge);
  v("CreateHelpPanel", s.CreateHelpPanel);
  v("MixerSlider", s.MixerSlider);
  v("GemIconBtnObj", s.GemIconBtnObj);
  v("CoinIconBtnObj", s.CoinIconBtnObj);
  v("boostPanelCoinElements", s.boostPanelCoinElements);
  v("boostPanelGemElements", s.boostPanelGemElements);
  v("BoostOfferClaimTimeLeftCircularFiller", s.BoostOfferClaimTimeLeftCircularFiller);
  v("DoubleOfferPS", s.DoubleOfferPS);
}

}  // namespace gx
