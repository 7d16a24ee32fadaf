/*
 * Fills the two creation lists with tiles and takes a tile from locked to unlocked, by coins or by
 * a rewarded video. Initialize copies the template for each usable line and ends in CheckUnlocked,
 * which reloads the unlock file and sets the tiles' buttons anew. A tap on a lock fills the list's
 * one dialog and binds its buttons to that entry; a stored unlock goes back through CheckUnlocked.
 * The names live in one static list per kind, and a journal note lets CheckUnlocked finish a coin
 * purchase that was cut short.
 */
#include "game/create/UnlockList.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/common/ActionJournal.h"
#include "game/common/Utilities.h"
#include "game/slimes/SlimeStorage.h"
#include "game/ui/Kit.h"
#include "game/ui/Theme.h"
#include "game/wallet/NumberFormat.h"

namespace gx {

namespace {

// A link called when the scene filled it.
template <class F, class... A>
void Call(const F& f, A&&... a) {
  if (f) f(std::forward<A>(a)...);
}

// A part of the dialog by its own name, else by the one the shared locked-panel builder gives it.
GameObject* Part(GameObject* panel, std::string_view name, std::string_view builtName) {
  if (GameObject* g = Utilities::FindRootedObject(panel, name)) return g;
  return Utilities::FindRootedObject(panel, builtName);
}

constexpr const char* kVideoNotStored = "The unlock could not be saved: the device storage is full or not writable.";
constexpr const char* kNotStored =
    "The unlock could not be saved: the device storage is full or not writable. No coins were taken.";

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

// Rebuilds the tile's listeners and look from isUnlocked. The listeners look up the manager and
// its links at the tap, so links replaced later are used without another refresh.
void UnlockEntry::CheckUIUnlock() {
  Button* main = MainButton.get();
  Button* lock = UnlockButton.get();
  const UnlockLinks* links = manager ? &manager->links : nullptr;
  auto tap = [self = Ref<UnlockEntry>(this)] {
    if (self && self->manager) Call(self->manager->links.PlayTap);
  };
  // Every refresh starts from no actions, so refreshing never stacks them.
  if (main) main->onClick.RemoveAllListeners();
  if (lock) lock->onClick.RemoveAllListeners();
  Ref<UnlockEntry> self(this);
  auto start = [self] {
    if (self && self->manager) self->manager->StartEntry(*self);
  };
  // The testing switch opens the tile without touching isUnlocked, Cost or the file, so a refresh
  // with the switch off brings back the real state.
  if (links && links->AllUnlockedForTesting && links->AllUnlockedForTesting()) {
    if (main) {
      main->interactable = true;
      main->onClick.AddListener(tap);
      main->onClick.AddListener(start);
    }
    if (UnlockBox) UnlockBox->SetActive(false);
    return;
  }
  Cost = UnlockFile::Cost(EntityNumberDeco);
  if (PriceTextUI) PriceTextUI->text = DisplayCoinFormat(Cost);
  if (main) {
    main->interactable = isUnlocked;
    main->onClick.AddListener(tap);
    if (isUnlocked) main->onClick.AddListener(start);
  }
  if (UnlockBox) UnlockBox->SetActive(!isUnlocked);
  if (lock) {
    lock->onClick.AddListener(tap);
    if (!isUnlocked)
      lock->onClick.AddListener([self] {
        if (self) self->OnClickLockedDeco();
      });
  }
}

void UnlockEntry::OnClickLockedDeco() {
  if (manager) {
    Call(manager->links.PlayTap);
    Call(manager->links.SetUIBlur, true);
  }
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
      // The dialog serves every entry of the list, so the previous entry's listener must go, or
      // one press would buy that entry as well.
      b->onClick.RemoveAllListeners();
      b->onClick.AddListener([self] {
        if (!self) return;
        if (self->manager) Call(self->manager->links.PlayBack);
        self->OnBuyWithCoins();
      });
    }
  if (GameObject* ad = Part(panel, "AdUnlockButton", panel->name + "VideoButton"))
    if (Button* b = ad->GetComponent<Button>()) {
      b->onClick.RemoveAllListeners();
      b->onClick.AddListener([self] {
        if (!self) return;
        if (self->manager) Call(self->manager->links.PlayBack);
        self->OnAdUnlock();
      });
    }
}

// Charges, notes the unlock, saves the game, writes the unlock file and closes the note, in that
// order. With Cost 500, a stop after SaveGame leaves the 500 spent and the note stored;
// FinishPendingUnlock later adds the name or returns the 500.
void UnlockEntry::OnBuyWithCoins() {
  if (!manager) return;
  const UnlockLinks& l = manager->links;
  if (!l.SpendCoins || !l.SaveGame) return;  // no wallet to pay from
  if (!l.SpendCoins(Cost)) {
    Call(l.OpenStore);  // the unlock dialog stays open beneath the store
    return;
  }
  // All or nothing: the price and a note of the unlock are saved together first, then the unlock
  // file; a refusal of either gives the coins back. A stop in between is finished at the next start.
  ActionJournal::Note({"unlock", {manager->kind().journalName, Name, std::to_string(Cost)}});
  bool stored = l.SaveGame();
  if (stored) {
    // Works on a copy, so the shared list stays as it was if the write fails.
    StringList names = manager->unlockedNames();
    names.Add(Name);
    stored = UnlockFile::Save(manager->kind().file, names);
    if (stored) manager->unlockedNames() = std::move(names);
  }
  if (!stored) {
    Call(l.GiveCoinsBack, Cost);
    // The note goes before the save below; left in the saved game, it would have
    // FinishPendingUnlock hand out the entry after the coins were returned.
    ActionJournal::Drop();
    l.SaveGame();
    if (GameObject* panel = manager->lockedPanel().get()) panel->SetActive(false);
    Call(l.SetUIBlur, false);
    Call(l.ShowMessage, kNotStored);
    return;
  }
  // Must come before CheckUnlocked, which runs FinishPendingUnlock and would take an open note for
  // a purchase cut short.
  ActionJournal::Finish();
  Call(l.PlayPurchase);
  if (GameObject* panel = manager->lockedPanel().get()) panel->SetActive(false);
  Call(l.SetUIBlur, false);
  Call(l.ShowMessage, manager->kind().success);
  manager->CheckUnlocked();
}

// No journal note is written, as there is no price to return. The grant may arrive when the tile
// is gone, so the callback holds a Ref and tests it and its manager first.
void UnlockEntry::OnAdUnlock() {
  if (!manager) return;
  auto& video = manager->links.ShowRewardedVideo;
  if (!video) {
    Log::Warning("No rewarded videos here; " + Name + " stays locked");
    return;
  }
  Ref<UnlockEntry> self(this);
  // The advert controller calls this once the reward is granted; no coins change hands.
  video(manager->kind().videoPurpose, Name, [self] {
    if (!self || !self->manager) return;
    UnlockListManager* m = self->manager.get();
    const bool stored = self->ActualUnlock();
    if (GameObject* panel = m->lockedPanel().get()) panel->SetActive(false);
    if (stored) Call(m->links.PlayPurchase);
    Call(m->links.SetUIBlur, false);
    Call(m->links.ShowMessage, stored ? m->kind().success : kVideoNotStored);
    m->CheckUnlocked();
  });
}

// Leaves the shared list alone: CheckUnlocked reloads it from the file, so after a failed write
// the name is absent and the tile stays locked.
bool UnlockEntry::ActualUnlock() {
  if (!manager) return false;
  StringList names = manager->unlockedNames();
  names.Add(Name);
  const bool stored = UnlockFile::Save(manager->kind().file, names);
  manager->CheckUnlocked();
  return stored;
}

// Turns a clone's references from the template's parts to its own; one left out would have the
// copies change the template instead.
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
  // Text given through SetText wins over the packaged file. text_ is not filled from the file, so
  // without it every call reads the file again.
  std::string text = text_;
  if (text.empty() && !txtFile.empty()) {
    Files::ReadResult r = Files::Read(Files::Join(DataFolders::Packaged(), txtFile), Files::kTextListLimit);
    if (r)
      text.assign(r.bytes.begin(), r.bytes.end());
    else
      Log::Warning((r.failure == Files::ReadFailure::Missing ? "The list " + txtFile + " is missing" : r.error) +
                   "; the list is empty");
  }
  if (text.empty()) return {};
  return UnlockFile::TextAssetToList(text);
}

// Run once per manager: entries is appended to and not cleared, so a second run would add every
// tile again.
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
    if (name.empty()) continue;  // a blank line keeps its place in the prices
    // The name becomes part of a file path, so it must pass as a bare name before the existence
    // check builds one.
    if (!Files::IsBareName(name) ||
        !Files::Exists(SlimeStorage::GetAssetFilenameWithPath(kind().recordPrefix + name))) {
      Log::Warning("The list " + txtFile + " names '" + name + "' but no such slime is packaged; left out");
      continue;
    }
    GameObject* copy = Instantiate(tmpl, parent);
    copy->name = name;
    copy->SetActive(true);
    auto* e = copy->GetComponent<UnlockEntry>();
    e->Name = name;
    // The raw line index, not the tile count: with the lines A, B, blank, C, entry C has index 3
    // and costs 500.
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
    initialListObj->MainButton->onClick.AddPersistentListener([self = Ref<UnlockListManager>(this)] {
      if (self) Call(self->links.OnCreateChildren, std::string("DefaultGoo"));
    });
  }
  CheckUnlocked();
}

// Locks the tiles, reloads the names, then unlocks the tiles found among them. FinishPendingUnlock
// sits in between: it needs the loaded list to add to, and the last loop must see what it added.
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
  FinishPendingUnlock();
  for (auto& e : entries)
    if (e && unlockedNames().Contains(e->Name)) {
      e->isUnlocked = true;
      e->CheckUnlock("1");
    }
}

void UnlockListManager::FinishPendingUnlock() {
  const std::optional<ActionJournal::Action> a = ActionJournal::Pending();
  // The arguments are list, name and price, such as "creation", "Mint", "500". A note of the other
  // list is left for its own manager.
  if (!a || a->kind != "unlock" || a->args.size() != 3 || a->args[0] != kind().journalName) return;
  const std::string& name = a->args[1];
  StringList names = unlockedNames();
  // The stop may have come after the file was written but before the note was closed; the name is
  // then already there.
  if (!names.Contains(name)) names.Add(name);
  if (UnlockFile::Save(kind().file, names)) {
    unlockedNames() = std::move(names);
    Log::Info("Finished the unlock of " + name + " that was stopped half way");
  } else if (links.GiveCoinsBack && links.SaveGame) {
    // Text that is no number reads as 0, and a negative price is raised to 0 so the refund cannot
    // take coins.
    const int cost = std::max(0, std::atoi(a->args[2].c_str()));
    links.GiveCoinsBack(cost);
    Log::Warning("The unlock of " + name + " stopped half way cannot be finished; its " + std::to_string(cost) +
                 " coins are given back");
    links.SaveGame();
  } else {
    return;  // nothing to give the coins back to: tried again at the next start
  }
  ActionJournal::Finish();
}

// A base named Mint starts as "]Mint" through OnCreateProto, a decoration named Stars as ")Stars"
// through OnCreateChildren.
void UnlockListManager::StartEntry(const UnlockEntry& e) const {
  const std::string record = kind().recordPrefix + e.Name;
  auto& start = kind().file == UnlockFile::Kind::CreationSlimes ? links.OnCreateProto : links.OnCreateChildren;
  Call(start, record);
}

void UnlockListManager::RemapRefs(CloneMap& map) {
  for (auto& e : entries) map(e);
  map(initialListObj);
  map(LockedPanel);
}

CreationSlimesMainManager* CreationSlimesMainManager::Instance = nullptr;
StringList CreationSlimesMainManager::CrSlimesUnlockedNameListLocalCopy;
DecorativesMainManager* DecorativesMainManager::Instance = nullptr;
StringList DecorativesMainManager::DecoUnlockedNameListLocalCopy;

void CreationSlimesMainManager::OnDestroy() {
  // A newer manager may already have taken Instance in Awake; clearing it without the test would
  // lose that one.
  if (Instance == this) Instance = nullptr;
}
void DecorativesMainManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

const ListKind& CreationSlimesMainManager::kind() const {
  // Filled by position, so the values must follow the field order of ListKind. The last one is
  // written into journal notes: change it and a pending note no longer matches its list.
  static const ListKind k{UnlockFile::Kind::CreationSlimes,
                          "]",
                          "Unlock {0} creation slime?",
                          "New creation slime unlocked!",
                          5,
                          "Bases",
                          "creation"};
  return k;
}
const ListKind& DecorativesMainManager::kind() const {
  static const ListKind k{UnlockFile::Kind::Decorations,
                          ")",
                          "Unlock {0} decoration?",
                          "New decoration unlocked!",
                          6,
                          "Decorations",
                          "decoration"};
  return k;
}

}  // namespace gx
