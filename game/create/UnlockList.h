// The two lists of creation mode: bases poured in first and decorations dripped in last. Each is
// built from a packaged text list of names; the first three entries are unlocked, the others show
// a lock and can be bought for coins or unlocked by a rewarded video. Both lists share one
// implementation (UnlockListManager, UnlockEntry) and differ only in their ListKind.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/codec/StringList.h"
#include "game/create/UnlockFile.h"

namespace gx {

class UnlockListManager;

// What tells the two lists apart.
struct ListKind {
  UnlockFile::Kind file;
  std::string recordPrefix;  // "]" bases, ")" decorations
  std::string title;         // the unlock dialog's title, {0}: the name
  std::string success;
  int videoPurpose;         // the advert controller's purpose
  std::string iconFolder;   // interface pictures "<folder>/<name>.png"
  std::string journalName;  // names the list in an unfinished unlock ("creation", "decoration")
};

// What the lists reach outside creation, filled by the scene that assembles them: the controller's
// wallet, save, store, blur and message, the sounds, the creator's stage starts with a record name,
// and the advert controller's rewarded video (purpose, entry name, the grant). An empty link is a
// missing part and is skipped.
struct UnlockLinks {
  std::function<bool(int coins)> SpendCoins;  // false: the wallet cannot cover it, nothing changed
  std::function<void(int coins)> GiveCoinsBack;
  std::function<bool()> SaveGame;  // false when the save failed
  std::function<void()> OpenStore;
  std::function<void(bool on)> SetUIBlur;
  std::function<void(const std::string&)> ShowMessage;
  std::function<bool()> AllUnlockedForTesting;
  std::function<void()> PlayTap, PlayBack, PlayPurchase;
  std::function<void(const std::string& record)> OnCreateProto;
  std::function<void(const std::string& record)> OnCreateChildren;
  std::function<void(int purpose, const std::string& name, std::function<void()> grant)> ShowRewardedVideo;
};

class UnlockEntry : public ComponentOf<UnlockEntry> {
 public:
  int32_t Cost = 0;
  std::string Name;
  int32_t EntityNumberDeco = 0;
  bool isUnlocked = false;
  Ref<Image> Icon;
  Ref<GameObject> UnlockBox;
  Ref<Button> MainButton;
  Ref<Button> UnlockButton;
  Ref<Text> NameTextUI;
  Ref<Text> PriceTextUI;  // the price on the lock; none: the tile shows no price
  Ref<UnlockListManager> manager;

  void CheckUnlock(const std::string& unlockNum);
  void CheckUIUnlock();
  void OnClickLockedDeco();
  void OnBuyWithCoins();
  void OnAdUnlock();
  // Adds the entry to the unlock file; false when the file could not be written (still locked).
  bool ActualUnlock();
  void RemapRefs(CloneMap& map) override;
};

class CreationSlime_Type : public ComponentOf<CreationSlime_Type, UnlockEntry> {
 public:
  void OnBuyCreationSlimeWithCoinSlime() { OnBuyWithCoins(); }
  void OnAdUnlockCreationSlime() { OnAdUnlock(); }
  bool ActualUnlockCreationSlime() { return ActualUnlock(); }
};

class Decoration_Type : public ComponentOf<Decoration_Type, UnlockEntry> {
 public:
  void OnBuyDecoWithCoinSlime() { OnBuyWithCoins(); }
  void OnAdUnlockDeco() { OnAdUnlock(); }
  bool ActualUnlockDeco() { return ActualUnlock(); }
};

class UnlockListManager : public Component {
 public:
  std::string txtFile;  // packaged text list
  std::vector<Ref<UnlockEntry>> entries;
  Ref<UnlockEntry> initialListObj;
  Ref<GameObject> LockedPanel;  // the unlock dialog of this list
  UnlockLinks links;

  virtual const ListKind& kind() const = 0;
  virtual StringList& unlockedNames() const = 0;
  Ref<GameObject> lockedPanel() const { return LockedPanel; }

  // Builds the entries from the text list, then checks the unlock file.
  void Initialize();
  void CheckUnlocked();
  std::vector<std::string> Lines() const;
  // An unlock of this list that a stop left half done: finished into the file, or its coins given
  // back when the file still cannot be written.
  void FinishPendingUnlock();
  void StartEntry(const UnlockEntry& e) const;
  void RemapRefs(CloneMap& map) override;

 protected:
  std::string text_;  // the text list as read (tests set it directly)
  friend class UnlockEntry;

 public:
  void SetText(std::string text) { text_ = std::move(text); }
};

class CreationSlimesMainManager : public UnlockListManager {
 public:
  static CreationSlimesMainManager* Instance;
  static StringList CrSlimesUnlockedNameListLocalCopy;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<CreationSlimesMainManager>(*this); }
  void Awake() override { Instance = this; }
  void OnDestroy() override;
  const ListKind& kind() const override;
  StringList& unlockedNames() const override { return CrSlimesUnlockedNameListLocalCopy; }
  void InitializeCrSlimes() { Initialize(); }
  void CheckUnlockedCreationSlimes() { CheckUnlocked(); }
  static bool SerializeCrSaveData(const StringList& names) {
    return UnlockFile::Save(UnlockFile::Kind::CreationSlimes, names);
  }
};

class DecorativesMainManager : public UnlockListManager {
 public:
  static DecorativesMainManager* Instance;
  static StringList DecoUnlockedNameListLocalCopy;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<DecorativesMainManager>(*this); }
  void Awake() override { Instance = this; }
  void OnDestroy() override;
  const ListKind& kind() const override;
  StringList& unlockedNames() const override { return DecoUnlockedNameListLocalCopy; }
  void InitializeDecos() { Initialize(); }
  void CheckUnlockedDecorations() { CheckUnlocked(); }
  static bool SerializeDecoSaveData(const StringList& names) {
    return UnlockFile::Save(UnlockFile::Kind::Decorations, names);
  }
};

}  // namespace gx
