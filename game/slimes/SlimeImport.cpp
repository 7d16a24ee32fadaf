/*
 * Takes a slime offered by link or file, shows it in the bowl and carries out the player's answer.
 * Offer stores the text before the scene runs, Start launches ShowOffer if there is one, and
 * ShowOffer reads and applies it and opens the panel. `shown_` is set only while an answer is due;
 * Keep and Decline do nothing without it.
 */
#include "game/slimes/SlimeImport.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/ui/Text.h"
#include "game/common/Utilities.h"
#include "game/sim/SlimePhysics.h"
#include "game/slimes/SlimeApply.h"
#include "game/slimes/SlimeList.h"

namespace gx {

namespace {

// The static is made on first use, so Offer works before any component exists. It holds one offer,
// and a later one replaces it.
std::optional<std::string>& Pending() {
  static std::optional<std::string> pending;
  return pending;
}

constexpr const char* kUnreadable = "That slime file could not be opened.";

}  // namespace

void SlimeImport::Offer(std::string linkOrPath) { Pending() = std::move(linkOrPath); }

bool SlimeImport::HasOffer() { return Pending().has_value(); }

SlimeLink::Received SlimeImport::Receive(std::string_view linkOrPath) {
  if (SlimeLink::LooksLikeLink(linkOrPath)) return SlimeLink::Read(linkOrPath);
  const std::string path(linkOrPath);
  bool refused = false;
  // Files are held to the same size limit as links.
  std::vector<uint8_t> bytes = Utilities::ReadDataFromFile(path, SlimeLink::kMaxLinkBytes, &refused);
  if (refused || bytes.empty()) {  // the reason is logged by the read
    SlimeLink::Received r;
    r.error = kUnreadable;
    return r;
  }
  return SlimeLink::ReadFile(std::move(bytes), std::filesystem::path(path).stem().string());
}

void SlimeImport::Start() {
  if (Pending()) StartRoutine(ShowOffer());
}

Routine SlimeImport::ShowOffer() {
  // The bowl's own slime loads a few frames in and the list builds; the received one comes after.
  for (int i = 0; i < 10; ++i) co_await NextFrame{};
  while (SlimeList::Instance && SlimeList::Instance->isBuilding()) co_await NextFrame{};
  const std::string text = std::move(*Pending());
  // Moving the text out leaves the optional engaged, so it is reset to make HasOffer false and the
  // offer good for one showing.
  Pending().reset();
  SlimeLink::Received got = Receive(text);
  if (!got.ok()) {
    if (ShowMessage) ShowMessage(got.error);
    co_return;
  }
  SlimePhysics* s = slime.get();
  if (!s) co_return;
  Log::Info("A received slime, \"" + got.name + "\", is on show");
  // Remembered for Decline before the received record is applied.
  previous_ = s->slimeName;
  // SetSlime may change the record it is given, so it works on a copy and `shown_` keeps the slime
  // as received.
  SlimeProperties record = got.record;
  SetSlime(record, *s);
  shown_ = std::move(got);
  if (ImportTitle) ImportTitle->text = shown_->name;
  if (CloseSelector) CloseSelector();  // the bowl shows what is offered
  if (ImportPanel) ImportPanel->SetActive(true);
}

void SlimeImport::Keep() {
  if (!shown_) return;
  if (ImportPanel) ImportPanel->SetActive(false);
  // Cleared first, so a second press cannot save the slime twice.
  shown_.reset();
  SlimeList* list = SlimeList::Instance;
  const std::string name = list ? list->SaveUserSlime() : std::string();
  // A missing list gives an empty name as well, so `list` is not null below. On failure the last
  // used slime stays unchanged.
  if (name.empty()) return;  // the list said why
  // Chosen as from the list, once the rebuilt list holds it.
  Settings::SetString("LastUsedSlime", name);
  Settings::Save();
  list->SelectWhenListed(name);
  if (ShowMessage) ShowMessage("The slime is yours now: find it in My slimes.");
}

void SlimeImport::Decline() {
  if (!shown_) return;
  if (ImportPanel) ImportPanel->SetActive(false);
  shown_.reset();
  // With no earlier name to return to, the offered slime stays in the bowl.
  if (SlimePhysics* s = slime.get(); s && !previous_.empty()) s->ChangeSlimePublic(previous_);
}

}  // namespace gx
