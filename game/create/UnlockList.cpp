#include "game/create/UnlockList.h"

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/common/Utilities.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundManager.h"
#include "game/slimes/SlimeStorage.h"
#include "game/ui/Kit.h"
#include "game/ui/Theme.h"
#include "game/wallet/NumberFormat.h"

namespace gx {

UnlockHooks::Calls& UnlockHooks::calls() {
  static Calls c;
  return c;
}

namespace {

void Tap() {
  if (SoundManager::instance) SoundManager::instance->PlayTapSound();
}
void BackSound() {
  if (SoundManager::instance) SoundManager::instance->PlayBackSound();
}

// A part of the dialog by its own name, else by the one the shared locked-panel builder gives it.
GameObject* Part(GameObject* panel, std::string_view name, std::string_view builtName) {
  if (GameObject* g = Utilities::FindRootedObject(panel, name)) return g;
  return Utilities::FindRootedObject(panel, builtName);
}

std::string Replace0(std::string text, const std::string& value) {
  if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

}  // namespace

// Entries

void UnlockEntry::CheckUnlock(const std::string& unlockNum) {
  isUnlocked = unlockNum == "1";
  CheckUIUnlock();
}

void UnlockEntry::CheckUIUnlock() {
  Button* main = MainButton.get();
  Button* lock = UnlockButton.get();
  GameManager* gm = GameManager::Instance;
  // Every refresh starts from no actions, so refreshing never stacks them.
  if (main) main->onClick.RemoveAllListeners();
  if (lock) lock->onClick.RemoveAllListeners();
  Ref<UnlockEntry> self(this);
  auto start = [self] {
    if (self && self->manager) self->manager->StartEntry(*self);
  };
  if (gm && gm->AllSlimesUnlockedForTesting) {
    if (main) {
      main->interactable = true;
      main->onClick.AddListener(Tap);
      main->onClick.AddListener(start);
    }
    if (UnlockBox) UnlockBox->SetActive(false);
    return;
  }
  Cost = UnlockFile::Cost(EntityNumberDeco);
  if (PriceTextUI) PriceTextUI->text = DisplayCoinFormat(Cost);
  if (main) {
    main->interactable = isUnlocked;
    main->onClick.AddListener(Tap);
    if (isUnlocked) main->onClick.AddListener(start);
  }
  if (UnlockBox) UnlockBox->SetActive(!isUnlocked);
  if (lock) {
    lock->onClick.AddListener(Tap);
    if (!isUnlocked)
      lock->onClick.AddListener([self] {
        if (self) self->OnClickLockedDeco();
      });
  }
}

void UnlockEntry::OnClickLockedDeco() {
  Tap();
  GameManager* gm = GameManager::Instance;
  if (gm) gm->SetUIBlur(true);
  GameObject* panel = manager ? manager->lockedPanel().get() : nullptr;
  if (!panel) {
    Log::Warning("No unlock dialog for " + Name);
    return;
  }
  ui::SetPanelTitle(Utilities::FindRootedObject(panel, "Title"), Replace0(manager->kind().title, Name));
  // The dialog's own picture first: its buttons carry glyphs named "Icon" too.
  if (GameObject* icon = Part(panel, "LockIcon", "Icon"))
    if (Image* img = icon->GetComponent<Image>(); img && Icon) img->sprite = Icon->sprite;
  if (GameObject* price = Utilities::FindRootedObject(panel, "PriceText"))
    if (Text* t = price->GetComponentInChildren<Text>(true)) t->text = DisplayCoinFormat(Cost);
  panel->SetActive(true);
  Ref<UnlockEntry> self(this);
  if (GameObject* buy = Part(panel, "BuyButton", panel->name + "BuyButton"))
    if (Button* b = buy->GetComponent<Button>()) {
      b->onClick.RemoveAllListeners();
      b->onClick.AddListener([self] {
        BackSound();
        if (self) self->OnBuyWithCoins();
      });
    }
  if (GameObject* ad = Part(panel, "AdUnlockButton", panel->name + "VideoButton"))
    if (Button* b = ad->GetComponent<Button>()) {
      b->onClick.RemoveAllListeners();
      b->onClick.AddListener([self] {
        BackSound();
        if (self) self->OnAdUnlock();
      });
    }
}

void UnlockEntry::OnBuyWithCoins() {
  GameManager* gm = GameManager::Instance;
  if (!gm || !manager) return;
  if (!gm->wallet.SpendCoins(Cost)) {
    gm->PanelStore(true);  // the unlock dialog stays open beneath the store
    return;
  }
  if (SoundManager::instance) SoundManager::instance->PlayPurchaseSound();
  ActualUnlock();
  gm->SaveGame();
  if (GameObject* panel = manager->lockedPanel().get()) panel->SetActive(false);
  gm->SetUIBlur(false);
  gm->ShowMessage(manager->kind().success);
  manager->CheckUnlocked();
}

void UnlockEntry::OnAdUnlock() {
  if (!manager) return;
  auto& video = UnlockHooks::calls().ShowRewardedVideo;
  if (!video) {
    Log::Warning("No rewarded videos here; " + Name + " stays locked");
    return;
  }
  Ref<UnlockEntry> self(this);
  // The advert controller calls this once the reward is granted; no coins change hands.
  video(manager->kind().videoPurpose, Name, [self] {
    if (!self || !self->manager) return;
    UnlockListManager* m = self->manager.get();
    self->ActualUnlock();
    if (GameObject* panel = m->lockedPanel().get()) panel->SetActive(false);
    if (SoundManager::instance) SoundManager::instance->PlayPurchaseSound();
    if (GameManager* gm = GameManager::Instance) {
      gm->SetUIBlur(false);
      gm->ShowMessage(m->kind().success);
    }
    m->CheckUnlocked();
  });
}

void UnlockEntry::ActualUnlock() {
  if (!manager) return;
  StringList& names = manager->unlockedNames();
  names.Add(Name);
  UnlockFile::Save(manager->kind().file, names);
  manager->CheckUnlocked();
}

void UnlockEntry::RemapRefs(CloneMap& map) {
  map(Icon);
  map(UnlockBox);
  map(MainButton);
  map(UnlockButton);
  map(NameTextUI);
  map(PriceTextUI);
  map(manager);
}

// Managers

std::vector<std::string> UnlockListManager::Lines() const {
  std::string text = text_;
  if (text.empty() && !txtFile.empty()) {
    if (auto t = Files::ReadText(Files::Join(DataFolders::Packaged(), txtFile)))
      text = *t;
    else
      Log::Warning("The list " + txtFile + " is missing; the list is empty");
  }
  if (text.empty()) return {};
  return UnlockFile::TextAssetToList(text);
}

void UnlockListManager::Initialize() {
  if (!initialListObj) {
    Log::Warning("No template entry for the list " + txtFile);
    return;
  }
  const std::vector<std::string> lines = Lines();
  GameObject* tmpl = initialListObj->gameObject();
  Transform* parent = tmpl->transform()->parent();
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string name = UnlockFile::NormaliseName(lines[i]);
    if (!Files::Exists(SlimeStorage::GetAssetFilenameWithPath(kind().recordPrefix + name))) {
      Log::Warning("The list " + txtFile + " names '" + name + "' but no such slime is packaged; left out");
      continue;
    }
    GameObject* copy = Instantiate(tmpl, parent);
    copy->name = name;
    copy->SetActive(true);
    auto* e = copy->GetComponent<UnlockEntry>();
    e->Name = name;
    e->EntityNumberDeco = static_cast<int32_t>(i);
    e->manager = Ref<UnlockListManager>(this);
    if (e->Icon) e->Icon->sprite = ui::UISprite(kind().iconFolder + "/" + name + ".png");
    if (e->NameTextUI) e->NameTextUI->text = name;
    entries.push_back(Ref<UnlockEntry>(e));
  }
  if (kind().file == UnlockFile::Kind::CreationSlimes) {
    tmpl->SetActive(false);
  } else if (initialListObj->MainButton) {
    // The template stays as the plain choice: no decoration, only the default goo.
    initialListObj->MainButton->onClick.AddPersistentListener([] {
      if (auto& f = UnlockHooks::calls().OnCreateChildren) f("DefaultGoo");
    });
  }
  CheckUnlocked();
}

void UnlockListManager::CheckUnlocked() {
  for (auto& e : entries)
    if (e) {
      e->isUnlocked = false;
      e->CheckUnlock("0");
    }
  std::vector<std::string> defaults;
  const std::vector<std::string> lines = Lines();
  for (size_t i = 0; i < lines.size() && i < 3; ++i) defaults.push_back(UnlockFile::NormaliseName(lines[i]));
  unlockedNames() = UnlockFile::Load(kind().file, defaults);
  for (auto& e : entries)
    if (e && unlockedNames().Contains(e->Name)) {
      e->isUnlocked = true;
      e->CheckUnlock("1");
    }
}

void UnlockListManager::StartEntry(const UnlockEntry& e) const {
  const std::string record = kind().recordPrefix + e.Name;
  auto& calls = UnlockHooks::calls();
  auto& start = kind().file == UnlockFile::Kind::CreationSlimes ? calls.OnCreateProto : calls.OnCreateChildren;
  if (start) start(record);
}

void UnlockListManager::RemapRefs(CloneMap& map) {
  for (auto& e : entries) map(e);
  map(initialListObj);
  map(gm);
}

CreationSlimesMainManager* CreationSlimesMainManager::Instance = nullptr;
StringList CreationSlimesMainManager::CrSlimesUnlockedNameListLocalCopy;
DecorativesMainManager* DecorativesMainManager::Instance = nullptr;
StringList DecorativesMainManager::DecoUnlockedNameListLocalCopy;

void CreationSlimesMainManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
void DecorativesMainManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

const ListKind& CreationSlimesMainManager::kind() const {
  static const ListKind k{UnlockFile::Kind::CreationSlimes, "]", "Unlock {0} creation slime?",
                          "New creation slime unlocked!",   5,   "Bases"};
  return k;
}
const ListKind& DecorativesMainManager::kind() const {
  static const ListKind k{UnlockFile::Kind::Decorations, ")", "Unlock {0} decoration?",
                          "New decoration unlocked!",    6,   "Decorations"};
  return k;
}

Ref<GameObject> CreationSlimesMainManager::lockedPanel() const {
  return GameManager::Instance ? GameManager::Instance->CreationSlimeLockedPanel : Ref<GameObject>();
}
Ref<GameObject> DecorativesMainManager::lockedPanel() const {
  return GameManager::Instance ? GameManager::Instance->DecorationLockedPanel : Ref<GameObject>();
}

}  // namespace gx
