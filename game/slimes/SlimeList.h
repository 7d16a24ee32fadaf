// The slime selection list: built in stages from the user slimes of the writable "Data/" folder
// and the packaged catalogue, one bowl per slime in its category's racks; choosing, the new-slime
// badge, jumping to a category, and saving and deleting user slimes. It sits on the slime's object
// and changes the slime through `SlimePhysics`.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/slimes/ListPlacement.h"
#include "game/slimes/SlimeUIElement.h"

namespace gx {

class Animator;
class FileRequest;
class ScrollRect;
class SlimePhysics;
class Text;
struct Sprite;

// Scene objects of the list, set by the scene builder.
struct SlimeListLinks {
  Ref<GameObject> AddSlimeParent;                 // user slimes; its first child (the "make a slime" entry) stays
  Ref<GameObject> PlainParent;                    // the scrolled content holding every container
  std::vector<Ref<GameObject>> SlimeTypeParents;  // one container per category
  Ref<GameObject> SlimeBowlRack_Single, SlimeBowlRack_Dual;
  Ref<GameObject> SlimeListObj_Sphere, SlimeListObj_Box, SlimeListObj_Jar;
  std::vector<std::shared_ptr<Sprite>> UnlockIcons;  // [0] coin buy button, [2] gem buy button
  std::shared_ptr<Sprite> CoinSprite, GemSprite;
  Ref<GameObject> NewSlimeBadge;
  Ref<Text> SlimeAvailableCountText;
  Ref<Animator> NewSlimeBadgeAnimator;
  Ref<GameObject> SlimeDeletePanel;
  Ref<GameObject> EmptyListNote;  // shown when the catalogue could not be read
};

// What the list asks of the scene controller, the wallet and the sounds; empty ones are skipped.
struct SlimeListServices {
  std::function<void(int64_t)> AddGoldCoins;
  std::function<void(bool)> SetUIBlur;
  std::function<void(const std::string&)> ShowMessage;
  std::function<void()> PlayTapSound, PlayBackSound;
  std::function<void()> CheckRateBox;
  std::function<void()> CountInterstitialPress;  // choosing a slime counts toward an interstitial
  std::function<void()> CloseCreationPanel;
  std::function<void(const SlimeUIElement&)> OnLockedSlimeClick;
  std::function<bool()> IsCurrencyActive;       // the wallet's switch; off: every slime is free
  std::function<bool()> AllUnlockedForTesting;  // the scene controller's testing switch
  std::function<std::string()> GameAddress;     // the web game a sent slime's link opens
};

class SlimeList : public ComponentOf<SlimeList> {
 public:
  static SlimeList* Instance;

  SlimeListLinks links;
  SlimeListServices services;
  bool AllSlimesUnlockedForTesting = false;  // also on while the scene controller's switch is
  // Icon files read ahead of the entry being made, and the main-thread time one frame may spend.
  int iconsAhead = 12;
  float frameBudgetMs = 4;

  std::vector<SlimeUIElement> slimeListElems;
  std::map<std::string, Ref<GameObject>> slimeTypes;  // lower-cased category -> its container
  std::vector<Ref<GameObject>> NewBadges;
  RoutineHandle BadgeDelayCR;
  RoutineHandle BuildCR;

  SlimeList() = default;
  SlimeList(const SlimeList& o);
  ~SlimeList() override;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void RemapRefs(CloneMap& map) override;

  // Starts the staged build; one still running is ended first (its entries would be doubled).
  void CreateSlimeList();
  bool isBuilding() const { return static_cast<bool>(BuildCR); }
  const SlimeUIElement* Find(const std::string& name) const;

  void OnChangeSlime(const SlimeUIElement& element);
  void OnChangeSlime(const std::string& name);
  // Chooses `name` as the list does once its entry is listed: now, or as soon as the build in
  // progress makes it.
  void SelectWhenListed(const std::string& name);
  // Scrolls the list so that the bowl of `name` is in view, once the list (being built) holds it.
  void RevealWhenListed(const std::string& name);
  void OnShowSlimeSelectionPanel();
  void CheckNewSlimeBadge();
  void OnLoad();
  void StartDelayLoadSlime();
  void OnChangeCategory(const std::string& category);

  // Saving and deleting user slimes.
  // The current slime as a new user slime with its icon; its bare name, or "" when it could not be
  // written (the player is told, the files of before stay).
  std::string SaveUserSlime();
  void OnDeleteSlimeClick(const SlimeUIElement& element);
  // "Send this slime": its file as a link, handed to the share sheet (natively, the browser).
  void OnSendSlimeClick(const SlimeUIElement& element);
  void OnDeleteOk(const SlimeUIElement& element);
  // At start: a delete a stop left half done is finished (or its refund taken back), and icons
  // without their slime file are removed.
  void FinishStoppedActions();
  void OnFilenameInputEndEdit(const std::string& text);
  void OnSave();  // the developer's save of the current slime as a packaged one

  SlimePhysics* slime() const;
  ScrollRect* scrollView() const;  // the scroll view around the list's containers
  bool allUnlocked() const;

 private:
  Routine BuildList();
  Routine BadgeDelay();
  Routine DelayLoadSlime();
  Routine DeveloperSave();
  Routine ScrollToCategory(Ref<GameObject> category);
  Routine ScrollToBowl(std::string name);
  GameObject* ContainerFor(const std::string& category, const CategoryPlacement& p) const;
  GameObject* BowlTemplate(BowlKind kind) const;
  void SetEmptyNote(bool shown);
  void Bind(const SlimeUIElement& element);
  std::vector<Ref<GameObject>> looseRacks_;  // racks outside the category containers
  RoutineHandle delayLoadCR_;
  RoutineHandle categoryCR_;
  RoutineHandle saveCR_;
  std::string pendingSelect_, pendingReveal_;
  std::string markedInUse_;  // the slime whose bowl carries the in-use mark
  bool marksDirty_ = true;
};

// The user slime at `name` is deletable only with both its file and its icon in the writable folder.
bool IsDeletableUserSlime(const std::string& name);
// Appends `name` as a line of the catalogue text unless a line's first field is exactly `name`.
// False when nothing needs adding.
bool AppendCatalogueName(std::string& text, const std::string& name);

}  // namespace gx
