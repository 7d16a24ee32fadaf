// The staged build of the selection list: user slimes first, then the catalogue's categories,
// each entry a bowl from its category's template in a single or double rack. Icon files are read
// a few entries ahead, and a frame spends at most `frameBudgetMs` on entries, so the list fills
// over frames without a stutter.
#include "game/slimes/SlimeList.h"

#include <algorithm>
#include <chrono>
#include <deque>

#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PackagedData.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Text.h"
#include "game/common/Utilities.h"
#include "game/sim/SlimePhysics.h"
#include "game/slimes/SlimeCatalogue.h"
#include "game/slimes/SlimeListView.h"
#include "game/slimes/SlimeStorage.h"

namespace gx {

// Null while no list is awake, so users test it first.
SlimeList* SlimeList::Instance = nullptr;

namespace {

// Icons are taken at this size; a bigger picture in their place is scaled down as it loads.
constexpr int kIconSide = 256;

// Makes the keys of slimeTypes; OnChangeCategory lowers its argument the same way. The unsigned
// char parameter matters because std::tolower is undefined for negative values.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The size test comes first because the subtraction would wrap for a string shorter than `tail`.
bool EndsWith(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// One bowl to make, decided before any of them is made so that icons can be read ahead.
struct PlannedEntry {
  std::string category;
  std::string name;
  int32_t cost = 0;
  // Set when the catalogue's price could not be read; the element is then given "?" as its price
  // text.
  bool badPrice = false;
  bool deletable = false;
  std::string iconPath;
  // Null until the entry comes within the read-ahead window, and released once its picture is
  // loaded.
  std::shared_ptr<FileRequest> icon;
};

// Spares the first `keep` children. The walk counts on childCount and the child order holding
// still while Destroy is called.
void DestroyChildren(GameObject* container, int keep) {
  if (!container) return;
  Transform* t = container->transform();
  for (int i = keep; i < t->childCount(); ++i) Destroy(t->GetChild(i)->gameObject());
}

}  // namespace

// Copies the setup only. Entries, racks, running routines and pending names belong to the
// original, so a clone starts empty and builds its own list in Start. Its links point at the
// original's objects until RemapRefs has run.
SlimeList::SlimeList(const SlimeList& o)
    : ComponentOf<SlimeList>(o),
      links(o.links),
      services(o.services),
      AllSlimesUnlockedForTesting(o.AllSlimesUnlockedForTesting),
      iconsAhead(o.iconsAhead),
      frameBudgetMs(o.frameBudgetMs) {}

// Clears the pointer only if it is still ours, so an older list going away does not unhook a newer
// one.
SlimeList::~SlimeList() {
  if (Instance == this) Instance = nullptr;
}

void SlimeList::Awake() {
  Instance = this;
  // Captures nothing and goes through Instance, so the hook can still be called after this list is
  // gone.
  SlimePhysics::Records().slimeChanging = [] {
    if (Instance) Instance->CheckNewSlimeBadge();
  };
}

void SlimeList::Start() {
  // Comes before the build, which reads the folder: a half-deleted slime would otherwise be listed
  // again.
  FinishStoppedActions();
  CreateSlimeList();
}

void SlimeList::LateUpdate() {
  const SlimePhysics* s = slime();
  const std::string& current = s ? s->slimeName : markedInUse_;
  // Without a slime `current` is the old mark itself, so only marksDirty_ can cause work. The
  // build sets that flag for each new bowl, which lets a bowl made later get its mark although the
  // slime did not change.
  if (!marksDirty_ && current == markedInUse_) return;
  for (const SlimeUIElement& e : slimeListElems) e.SetInUse(e.name == current);
  markedInUse_ = current;
  marksDirty_ = false;
}

void SlimeList::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Each scene reference in `links` has to be listed here; one left out would make a cloned list act
// on the original's object. The racks and containers found by a build need no mapping, as the copy
// constructor leaves them behind.
void SlimeList::RemapRefs(CloneMap& map) {
  for (Ref<GameObject>* r :
       {&links.AddSlimeParent, &links.PlainParent, &links.SlimeBowlRack_Single, &links.SlimeBowlRack_Dual,
        &links.SlimeListObj_Sphere, &links.SlimeListObj_Box, &links.SlimeListObj_Jar, &links.NewSlimeBadge,
        &links.SlimeDeletePanel, &links.EmptyListNote})
    map(*r);
  for (auto& r : links.SlimeTypeParents) map(r);
  map(links.SlimeAvailableCountText);
  map(links.NewSlimeBadgeAnimator);
}

// Asked anew on each call, so a switch flipped later takes effect at the next SetDisplay. A
// missing service counts as off.
bool SlimeList::allUnlocked() const {
  return AllSlimesUnlockedForTesting || (services.AllUnlockedForTesting && services.AllUnlockedForTesting());
}

SlimePhysics* SlimeList::slime() const { return gameObject() ? gameObject()->GetComponent<SlimePhysics>() : nullptr; }

// The pointer leads into slimeListElems and dies when a build clears or grows it, so copy the
// element before doing anything that may rebuild. Of two entries with one name the first wins, and
// user slimes are listed before the catalogue's.
const SlimeUIElement* SlimeList::Find(const std::string& name) const {
  for (const SlimeUIElement& e : slimeListElems)
    if (e.name == name) return &e;
  return nullptr;
}

void SlimeList::CreateSlimeList() {
  // No cleanup is needed for a build stopped halfway: BuildList begins by removing whatever the
  // last one made.
  StopRoutine(BuildCR);
  BuildCR = StartRoutine(BuildList());
}

GameObject* SlimeList::ContainerFor(const std::string& category, const CategoryPlacement& p) const {
  using C = CategoryPlacement::Container;
  if (p.container == C::AddSlimeParent) return links.AddSlimeParent.get();
  if (p.container == C::PlainParent) return links.PlainParent.get();
  // The container's name only has to contain the category, and the first match wins, so the order
  // of SlimeTypeParents matters when one category's name is part of another's.
  for (const Ref<GameObject>& parent : links.SlimeTypeParents)
    if (parent && parent->name.find(category) != std::string::npos) return parent.get();
  // A category the screen has no place for joins the first one, so that its slimes stay reachable.
  return links.PlainParent.get();
}

GameObject* SlimeList::BowlTemplate(BowlKind kind) const {
  switch (kind) {
    case BowlKind::Jar: return links.SlimeListObj_Jar.get();
    case BowlKind::Box: return links.SlimeListObj_Box.get();
    // Leaves the switch instead of returning, so that a value outside the enum also ends with the
    // sphere.
    case BowlKind::Sphere: break;
  }
  return links.SlimeListObj_Sphere.get();
}

void SlimeList::SetEmptyNote(bool shown) {
  if (links.EmptyListNote) links.EmptyListNote->SetActive(shown);
}

bool IsDeletableUserSlime(const std::string& name) {
  return Files::Exists(SlimeStorage::GetPersistentIconFname(name)) &&
         Files::Exists(SlimeStorage::GetPersistentFname(name));
}

// Works in three stages: clear the old list, plan all entries, then make the bowls one by one.
// Other code can run at each co_await and will see a partly filled list; CreateSlimeList may also
// end the routine there.
Routine SlimeList::BuildList() {
  using Clock = std::chrono::steady_clock;
  // Nothing suspends between here and the catalogue read, so no other routine sees a half-cleared
  // list.
  slimeListElems.clear();
  slimeTypes.clear();
  // Everything the last build made goes; the first entry of the user slimes (making a new one) stays.
  DestroyChildren(links.AddSlimeParent.get(), 1);
  // AddSlimeParent may be among the category containers too; clearing it with 0 would take the
  // entry that has to stay.
  for (const Ref<GameObject>& parent : links.SlimeTypeParents)
    if (parent != links.AddSlimeParent) DestroyChildren(parent.get(), 0);
  // Racks put straight into PlainParent are tracked one by one, because that object also holds the
  // category containers and cannot simply be emptied.
  for (Ref<GameObject>& rack : looseRacks_)
    if (rack) Destroy(rack.get());
  looseRacks_.clear();
  SetEmptyNote(false);

  // User slimes come first and are always free: their names are file names, never catalogue lines.
  std::vector<PlannedEntry> plan;
  for (const std::string& file : Files::List(SlimeStorage::GetPersistentFilePath())) {
    if (!EndsWith(file, ".slimedat")) continue;
    PlannedEntry e;
    e.category = std::string(SlimeCatalogue::kUserCategory);
    e.name = SlimeCatalogue::BareName(file);
    Log::Info("file name no extension = " + e.name + " " + SlimeStorage::GetPersistentFname(e.name));
    plan.push_back(std::move(e));
  }

  // The user slimes' hint ("slimes you make show up here") only while there are none.
  if (GameObject* add = links.AddSlimeParent.get(); add && add->transform()->childCount() > 0)
    if (GameObject* first = add->transform()->GetChild(0)->gameObject(); first->name == "EmptyPlaceholder")
      first->SetActive(plan.empty());

  // Listed up front so that the user category gets its place in slimeTypes even when the catalogue
  // cannot be read.
  std::vector<std::string> categories{std::string(SlimeCatalogue::kUserCategory)};
  // Without the service prices apply; only a service that answers false makes everything free.
  const bool isCurrencyActive = !services.IsCurrencyActive || services.IsCurrencyActive();
  auto catalogue = FileRequest::Get(Files::Join(DataFolders::Packaged(), "Elements.txt"), Files::kTextListLimit);
  co_await catalogue;
  if (!catalogue->error().empty()) {
    // Not the end of the build: the user slimes already planned are still listed.
    Log::Error(catalogue->error());
    SetEmptyNote(true);
  } else {
    // Catalogue entries ahead of the first header fall into the user category.
    std::string category(SlimeCatalogue::kUserCategory);
    for (const std::string& line : SlimeCatalogue::SplitLines(catalogue->text())) {
      CatalogueLine parsed = SlimeCatalogue::ParseLine(line);
      if (parsed.kind == CatalogueLine::Kind::Header) {
        category = parsed.text;
        categories.push_back(category);
      } else if (parsed.kind == CatalogueLine::Kind::Entry) {
        PlannedEntry e;
        e.category = category;
        e.name = std::move(parsed.text);
        e.cost = isCurrencyActive ? parsed.price : 0;
        // With the currency off a faulty price is irrelevant, so the entry is free and shows no
        // "?".
        e.badPrice = isCurrencyActive && parsed.badPrice;
        plan.push_back(std::move(e));
      }
    }
  }
  catalogue.reset();

  for (PlannedEntry& e : plan) {
    // Decided by name for catalogue entries too: one whose name has both files in the writable
    // folder becomes deletable and takes its icon from there.
    e.deletable = IsDeletableUserSlime(e.name);
    e.iconPath =
        e.deletable ? SlimeStorage::GetPersistentIconFname(e.name) : SlimeStorage::GetAssetIconFilenameWithPath(e.name);
  }
  for (const std::string& c : categories) {
    const CategoryPlacement place = PlacementFor(c);
    // Warns only about a named category that fell through to the fallback; "Plain" itself belongs
    // there.
    if (place.container == CategoryPlacement::Container::Named && ContainerFor(c, place) == links.PlainParent.get() &&
        c != "Plain")
      Log::Warning("No place in the list for the category " + c + "; its slimes are listed with Plain");
    if (GameObject* container = ContainerFor(c, PlacementFor(c))) slimeTypes[Lower(c)] = container;
  }

  NewBadges.clear();
  RackPairing pairing;
  std::map<std::string, GameObject*> lastRack;  // per category: its most recent rack
  size_t requested = 0;
  // `requested` only moves forward, so each icon is asked for once. With 12 ahead, entry 0
  // requests icons 0 to 11 and entry 1 adds just number 12.
  auto requestAhead = [&](size_t upTo) {
    for (; requested < plan.size() && requested < upTo; ++requested)
      plan[requested].icon = FileRequest::Get(plan[requested].iconPath);
  };
  Clock::time_point frameStart = Clock::now();
  const auto budget = std::chrono::duration<float, std::milli>(frameBudgetMs);

  for (size_t k = 0; k < plan.size(); ++k) {
    PlannedEntry& e = plan[k];
    // At least 1, whatever iconsAhead says: entry k must have its own request before it is used
    // below.
    requestAhead(k + static_cast<size_t>(std::max(1, iconsAhead)));
    if (!e.icon->isDone()) {
      co_await e.icon;
      // Time spent waiting for the file is not work, so the budget starts afresh.
      frameStart = Clock::now();
    }
    // Checked between entries, so a single slow one can overrun. With a 4 ms budget and 1.5 ms per
    // entry, three are made and the fourth finds 4.5 ms spent and waits a frame.
    if (Clock::now() - frameStart > budget) {
      co_await NextFrame{};
      frameStart = Clock::now();
    }

    const CategoryPlacement place = PlacementFor(e.category);
    // A reference into the map, whose elements stay put as others are added; a category seen for
    // the first time starts with null.
    GameObject*& rack = lastRack[e.category];
    // NextNeedsRack stands first so that it is asked for every entry; behind the null test it
    // would be skipped whenever there is no rack.
    if (pairing.NextNeedsRack(e.category, place) || !rack) {
      GameObject* container = ContainerFor(e.category, place);
      GameObject* rackTemplate = (place.singleRacks ? links.SlimeBowlRack_Single : links.SlimeBowlRack_Dual).get();
      rack = rackTemplate ? Instantiate(rackTemplate, container ? container->transform() : nullptr) : nullptr;
      if (rack) {
        // Development slimes are built like the others, but their racks stay hidden.
        rack->SetActive(e.category != SlimeCatalogue::kDevelopmentCategory);
        // Remembered for the next build, which does not empty PlainParent.
        if (!container || container == links.PlainParent.get()) looseRacks_.push_back(rack);
      }
    }

    auto texture = std::make_shared<Texture2D>(2, 2, TextureFormat::RGBA32, false);
    if (!e.icon->error().empty() && PackagedData::arriving()) {
      // The icon comes with the rest of the data: the blank picture shows until it is in.
      PackagedData::WhenComplete([weak = std::weak_ptr<Texture2D>(texture), path = e.iconPath] {
        // The weak pointer lets a rebuilt list drop its old pictures: if the texture is gone by
        // now, there is nothing to fill.
        auto t = weak.lock();
        if (!t) return;
        auto bytes = Files::ReadAll(path);
        if (bytes && t->LoadImage(*bytes, kIconSide))
          t->Apply(false);
        else
          Log::Warning("Error loading icon file - " + path + ": " +
                       (bytes ? "the picture could not be decoded" : "it is missing"));
      });
    } else if (!e.icon->error().empty()) {
      // A missing or unreadable icon costs only the picture; the bowl is still made and can be
      // chosen.
      Log::Warning("Error loading icon file - " + e.iconPath + ": " + e.icon->error());
    } else if (!texture->LoadImage(e.icon->bytes(), kIconSide)) {
      Log::Warning("Error loading icon file - " + e.iconPath + ": the picture could not be decoded");
    }
    texture->name = e.name;
    texture->Apply(false);
    // Gives up the entry's hold on the file's bytes, so the plan holds only the icons of the
    // read-ahead window.
    e.icon.reset();

    GameObject* bowlTemplate = BowlTemplate(place.bowl);
    Transform* slot = rack && rack->transform()->childCount() > 0 ? rack->transform()->GetChild(0) : nullptr;
    GameObject* bowl = bowlTemplate ? Instantiate(bowlTemplate, slot) : nullptr;
    if (bowl) {
      bowl->SetActive(true);
      // The template's third child is the "new" marker, which BadgeDelay counts while it is
      // active.
      if (bowl->transform()->childCount() > 2) NewBadges.push_back(bowl->transform()->GetChild(2)->gameObject());
    }
    // A list of sprites shorter than expected yields null instead of reading past its end.
    auto sprite = [&](size_t i) { return i < links.UnlockIcons.size() ? links.UnlockIcons[i] : nullptr; };
    const std::string unknownPrice = "?";
    SlimeUIElement element(e.name, bowl, texture, e.cost, place.gems, sprite(place.gems ? 2 : 0),
                           place.gems ? links.GemSprite : links.CoinSprite, e.badPrice ? &unknownPrice : nullptr);
    element.category = e.category;
    // Only the label uses the display name; choosing, finding and deleting go by e.name.
    if (Text* t = Utilities::FindRootedComponent<Text>(bowl, "NameText")) t->text = SlimeListView::DisplayName(e.name);
    element.SetDeletionAllowed(e.deletable);
    element.SetDisplay(0, allUnlocked());
    // Category, deletion and display are set before this point because the list and the button
    // actions each take a copy of the element.
    slimeListElems.push_back(element);
    Bind(element);
    marksDirty_ = true;
    // Has to follow push_back, since OnChangeSlime looks the name up in slimeListElems. The
    // pending name is cleared first so that a second entry of that name does not choose it again.
    if (!pendingSelect_.empty() && e.name == pendingSelect_) {
      pendingSelect_.clear();
      OnChangeSlime(e.name);
    }
  }
  // Still pending after the last entry means no such slime exists; it is dropped so that a later
  // build does not choose it unexpectedly.
  if (!pendingSelect_.empty()) {
    Log::Warning("Unable to change slime: " + pendingSelect_);
    pendingSelect_.clear();
  }
  // Waits for the whole list, because bowls added later would shift the position being scrolled
  // to. It shares categoryCR_ with category jumps, so the newest scroll ends the one before.
  if (!pendingReveal_.empty()) {
    StopRoutine(categoryCR_);
    categoryCR_ = StartRoutine(ScrollToBowl(pendingReveal_));
    pendingReveal_.clear();
  }

  Assets::UnloadUnused();
  CheckNewSlimeBadge();
}

void SlimeList::Bind(const SlimeUIElement& element) {
  // Buttons can outlive the list, so each action holds a Ref and tests it. The element is captured
  // by value because a rebuild clears slimeListElems.
  const Ref<SlimeList> self(this);
  element.AddSelectAction([self, element] {
    if (!self) return;
    if (self->services.CheckRateBox) self->services.CheckRateBox();
    self->OnChangeSlime(element);
    if (self->services.CountInterstitialPress) self->services.CountInterstitialPress();
  });
  element.AddLockedAction([self, element] {
    if (self && self->services.OnLockedSlimeClick) self->services.OnLockedSlimeClick(element);
  });
  element.AddDeleteAction([self, element] {
    if (self) self->OnDeleteSlimeClick(element);
  });
  element.AddSendAction([self, element] {
    if (self) self->OnSendSlimeClick(element);
  });
}

// Restarts the wait, so a burst of calls leads to one count: calls at 0, 0.4 and 0.9 s count once,
// at about 1.9 s.
void SlimeList::CheckNewSlimeBadge() {
  StopRoutine(BadgeDelayCR);
  BadgeDelayCR = StartRoutine(BadgeDelay());
}

Routine SlimeList::BadgeDelay() {
  co_await WaitForSeconds{1};
  int shown = 0;
  // Bowls destroyed since the list was filled are skipped by testing the reference first.
  for (const Ref<GameObject>& b : NewBadges)
    if (b && b->activeSelf()) ++shown;
  if (!links.NewSlimeBadge) co_return;
  // With nothing new the whole badge is hidden rather than showing a 0.
  if (shown == 0) {
    links.NewSlimeBadge->SetActive(false);
    co_return;
  }
  links.NewSlimeBadge->SetActive(true);
  if (Text* t = links.SlimeAvailableCountText.get()) t->text = std::to_string(shown);
  if (Animator* a = links.NewSlimeBadgeAnimator.get()) a->SetBool("IsVisible", true);
}

}  // namespace gx
