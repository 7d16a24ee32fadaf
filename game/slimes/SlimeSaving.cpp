// Keeping the player's slimes: saving the current slime as a user slime with its icon, deleting a
// user slime for a refund, and the developer's save of a packaged slime into the catalogue. Every
// write replaces its file atomically, so a full or read-only folder leaves the old files as they were.
#include <algorithm>
#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/ActionJournal.h"
#include "game/common/Utilities.h"
#include "game/sim/SlimePhysics.h"
#include "game/slimes/SlimeCapture.h"
#include "game/slimes/SlimeCatalogue.h"
#include "game/slimes/SlimeList.h"
#include "game/slimes/SlimeListView.h"
#include "game/slimes/SlimeStorage.h"
#include "game/slimes/SlimeTitles.h"

namespace gx {

namespace {

constexpr int kDeleteRefund = 100;
constexpr const char* kSaveFailed = "Your slime could not be saved: the device storage is full or not writable.";
constexpr const char* kDeleteFailed = "That slime could not be deleted: the device storage is not writable.";

// Gone afterwards, whether it was there or not.
bool Remove(const std::string& path) {
  Files::Delete(path);
  return !Files::Exists(path);
}

}  // namespace

bool AppendCatalogueName(std::string& text, const std::string& name) {
  for (const std::string& line : SlimeCatalogue::SplitLines(text))
    if (SlimeCatalogue::FirstField(line) == name) return false;
  if (!text.empty() && text.back() != '\n') text += '\n';
  text += name;
  text += '\n';
  return true;
}

std::string SlimeList::SaveUserSlime() {
  SlimePhysics* s = slime();
  if (!s) return "";
  // Names count seconds: a second save within the same second must not replace the first.
  auto now = std::chrono::system_clock::now();
  std::string name = SlimeStorage::CreateUserFname(now);
  while (Files::Exists(SlimeStorage::GetPersistentFname(name)) ||
         Files::Exists(SlimeStorage::GetPersistentIconFname(name))) {
    now += std::chrono::seconds(1);
    name = SlimeStorage::CreateUserFname(now);
  }
  const std::string file = SlimeStorage::GetPersistentFname(name), icon = SlimeStorage::GetPersistentIconFname(name);
  // The icon first: the list shows slime files, so a stop between the two writes leaves at most an
  // unlisted icon, never a listed slime without one.
  if (!s->SaveIcon(icon) || !SlimeStorage::Save(file, CaptureSlimeProperties(*s))) {
    Remove(file);
    Remove(icon);
    if (services.ShowMessage) services.ShowMessage(kSaveFailed);
    return "";
  }
  s->slimeName = name;
  CreateSlimeList();
  return name;
}

void SlimeList::OnDeleteSlimeClick(const SlimeUIElement& element) {
  if (services.PlayTapSound) services.PlayTapSound();
  if (auto* raw = Utilities::FindRootedComponent<RawImage>(links.SlimeDeletePanel.get(), "DeleteImage"))
    raw->texture = element.texture;
  if (auto* t = Utilities::FindRootedComponent<Text>(links.SlimeDeletePanel.get(), "SlimeNameText"))
    t->text = SlimeListView::DisplayName(element.name);
  if (links.SlimeDeletePanel) links.SlimeDeletePanel->SetActive(true);
  if (services.SetUIBlur) services.SetUIBlur(true);
  if (auto* button = Utilities::FindRootedComponent<Button>(links.SlimeDeletePanel.get(), "YesButton")) {
    button->onClick.RemoveAllListeners();
    const Ref<SlimeList> self(this);
    button->onClick.AddListener([self, element] {
      if (self) self->OnDeleteOk(element);
    });
  }
}

void SlimeList::OnDeleteOk(const SlimeUIElement& element) {
  if (services.PlayBackSound) services.PlayBackSound();
  // The refund and a note of the delete are saved together, then the slime's file goes: a folder
  // that refuses gets the refund taken back, and a stop in between is finished at the next start.
  ActionJournal::Note({"delete", {element.name, std::to_string(kDeleteRefund)}});
  if (services.AddGoldCoins) services.AddGoldCoins(kDeleteRefund);
  const bool fileGone = Settings::Save() && Remove(SlimeStorage::GetPersistentFname(element.name));
  if (fileGone) {
    // An icon left behind is removed with the other orphans at the next start.
    Remove(SlimeStorage::GetPersistentIconFname(element.name));
    SlimeTitles::Forget(element.name);
    ActionJournal::Finish();
  } else {
    ActionJournal::Drop();
    if (services.AddGoldCoins) services.AddGoldCoins(-kDeleteRefund);
    Log::Warning("Unable to delete the user slime " + element.name);
    if (services.ShowMessage) services.ShowMessage(kDeleteFailed);
  }
  if (links.SlimeDeletePanel) links.SlimeDeletePanel->SetActive(false);
  if (services.SetUIBlur) services.SetUIBlur(false);
  CreateSlimeList();
}

void SlimeList::FinishStoppedActions() {
  if (const std::optional<ActionJournal::Action> a = ActionJournal::Pending(); a && a->kind == "delete") {
    const std::string name = a->args.empty() ? std::string() : a->args[0];
    if (name.empty() || !Files::IsBareName(name) || Remove(SlimeStorage::GetPersistentFname(name))) {
      if (!name.empty()) Log::Info("Finished the delete of " + name + " that was stopped half way");
    } else {
      const int refund = a->args.size() > 1 ? std::clamp(std::atoi(a->args[1].c_str()), 0, kDeleteRefund) : 0;
      if (services.AddGoldCoins) services.AddGoldCoins(-refund);
      Log::Warning("The delete of " + name + " stopped half way cannot be finished; the refund is taken back");
    }
    ActionJournal::Finish();
  }
  // Icons whose slime file is gone (a stop between the two writes of a save or a delete).
  for (const std::string& icon : Files::List(SlimeStorage::GetPersistentIconPath())) {
    if (icon.size() <= 4 || icon.compare(icon.size() - 4, 4, ".jpg") != 0) continue;
    const std::string name = icon.substr(0, icon.size() - 4);
    if (!Files::Exists(SlimeStorage::GetPersistentFname(name)) &&
        Files::Delete(SlimeStorage::GetPersistentIconFname(name)))
      Log::Info("Removed the icon " + icon + " of a slime that is not there");
  }
}

void SlimeList::OnFilenameInputEndEdit(const std::string& text) {
  Log::Info("fname = " + text);
  if (SlimePhysics* s = slime()) s->slimeName = text;
}

void SlimeList::OnSave() {
  StopRoutine(saveCR_);
  saveCR_ = StartRoutine(DeveloperSave());
}

Routine SlimeList::DeveloperSave() {
  SlimePhysics* s = slime();
  if (!s) co_return;
  const std::string name = s->slimeName;
  if (SlimeCatalogue::Trim(name).empty()) co_return;
  if (SlimePhysics::Graphics_Level != GraphicsLevel::High) {
    Log::Error("Saving only allowed when RENDER_QUALITY == RenderQuality.High");
    co_return;
  }
  // The name comes from a text field and becomes a file name: no folders, no way out of the folder.
  if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") {
    Log::Error("Slime name '" + name + "' is not a plain file name; nothing saved");
    co_return;
  }
  SlimeStorage::Save(SlimeStorage::GetAssetFilenameWithPath(name), CaptureSlimeProperties(*s));
  s->SaveIcon(SlimeStorage::GetAssetIconFilenameWithPath(name));

  const std::string path = Files::Join(DataFolders::Packaged(), "Elements.txt");
  auto request = FileRequest::Get(path);
  co_await request;
  if (!request->error().empty()) {
    Log::Error(request->error());
    co_return;
  }
  std::string text = request->text();
  if (AppendCatalogueName(text, name)) Files::WriteAtomic(path, text);
  CreateSlimeList();
  co_await NextFrame{};
}

}  // namespace gx
