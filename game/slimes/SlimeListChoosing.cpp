// Choosing a slime from the list, refreshing the list when it is shown, reloading the current slime
// and jumping to a category.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/common/UiMotion.h"
#include "game/common/Utilities.h"
#include "game/sim/SlimePhysics.h"
#include "game/slimes/SlimeCatalogue.h"
#include "game/slimes/SlimeList.h"
#include "game/slimes/SlimeListView.h"
#include "game/slimes/SlimeStorage.h"

namespace gx {

void SlimeList::OnChangeSlime(const SlimeUIElement& element) {
  SlimePhysics* s = slime();
  if (!s) return;
  if (!s->ChangeSlime(element.name)) {
    // A damaged file: the default slime plays, the file stays as it is.
    Log::Warning("Unable to load file. Loading default...");
    s->ChangeSlime(std::string(SlimeStorage::DefaultSlime));
  }
  if (element.name != "PRIVATE_painting_slime" && element.name != "PRIVATE_camera_slime")
    Settings::SetString("LastUsedSlime", element.name);
  element.Utilize();
  // A new slime stops being new once chosen: its marker goes and the badge counts again.
  element.SetDisplay(0, allUnlocked());
  CheckNewSlimeBadge();
  s->transform()->localPosition = {0, 0, 0};
  s->transform()->localScale = {1, 1, 1};
  if (s->MainCamera) s->MainCamera->orthographicSize = s->initialCameraSize;
}

void SlimeList::OnChangeSlime(const std::string& name) {
  const SlimeUIElement* e = Find(name);
  if (!e) {
    Log::Warning("Unable to change slime: " + name);
    return;
  }
  if (services.PlayBackSound) services.PlayBackSound();
  const SlimeUIElement copy = *e;  // choosing may rebuild the list under us
  OnChangeSlime(copy);
}

void SlimeList::SelectWhenListed(const std::string& name) {
  if (!isBuilding() && Find(name)) {
    pendingSelect_.clear();
    OnChangeSlime(name);
    return;
  }
  pendingSelect_ = name;
}

void SlimeList::RevealWhenListed(const std::string& name) {
  if (!isBuilding() && Find(name)) {
    pendingReveal_.clear();
    StopRoutine(categoryCR_);
    categoryCR_ = StartRoutine(ScrollToBowl(name));
    return;
  }
  pendingReveal_ = name;
}

void SlimeList::OnShowSlimeSelectionPanel() {
  CheckNewSlimeBadge();
  Settings::Save();
  for (const SlimeUIElement& e : slimeListElems) {
    e.SetDisplay(0, allUnlocked());
    // A name the player gave since the bowl was made.
    if (Text* t = Utilities::FindRootedComponent<Text>(e.SlimeBowlListButton.get(), "NameText"))
      t->text = SlimeListView::DisplayName(e.name);
  }
}

void SlimeList::OnLoad() {
  SlimePhysics* s = slime();
  if (s && !SlimeCatalogue::Trim(s->slimeName).empty()) s->ChangeSlime(s->slimeName);
}

void SlimeList::StartDelayLoadSlime() {
  StopRoutine(delayLoadCR_);
  delayLoadCR_ = StartRoutine(DelayLoadSlime());
}

Routine SlimeList::DelayLoadSlime() {
  for (int i = 0; i < 3; ++i) co_await WaitForEndOfFrame{};
  if (SlimePhysics* s = slime()) s->ChangeSlime(Settings::GetString("LastUsedSlime", "DefaultGoo"));
  if (services.CloseCreationPanel) services.CloseCreationPanel();
}

ScrollRect* SlimeList::scrollView() const {
  for (Transform* t = links.PlainParent ? links.PlainParent->transform()->parent() : nullptr; t; t = t->parent())
    if (auto* scroll = t->gameObject()->GetComponent<ScrollRect>()) return scroll;
  return nullptr;
}

void SlimeList::OnChangeCategory(const std::string& category) {
  std::string key = category;
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto it = slimeTypes.find(key);
  if (it == slimeTypes.end() || !it->second) {
    Log::Warning("Unable to locate category: " + category);
    return;
  }
  StopRoutine(categoryCR_);
  categoryCR_ = StartRoutine(ScrollToCategory(it->second));
}

namespace {

// Where the list's content goes to bring `target`'s top to the top of the view, with the list's own
// margin above it, within the list's ends.
Vector2 TopOfViewAt(const RectTransform& content, const RectTransform& view, const RectTransform& target) {
  Vector3 corners[4];
  target.GetWorldCorners(corners);
  const auto* column = content.gameObject()->GetComponent<VerticalLayoutGroup>();
  const float margin = column ? column->padding.top : 0;
  const float below = view.rect().yMax() - view.WorldToLocal({corners[1].x, corners[1].y}).y - margin;
  const float farthest = std::max(0.0f, content.rect().height - view.rect().height);
  return {content.anchoredPosition.x, std::clamp(content.anchoredPosition.y + below, 0.0f, farthest)};
}

}  // namespace

Routine SlimeList::ScrollToCategory(Ref<GameObject> category) {
  // The tab that called us may show or hide categories in the same press: measure once that is done.
  co_await NextFrame{};
  ForceUpdateCanvases();
  ScrollRect* scroll = scrollView();
  RectTransform* content = scroll ? scroll->content.get() : nullptr;
  RectTransform* view = scroll ? RectOf(scroll->gameObject()) : nullptr;
  RectTransform* target = category ? RectOf(category.get()) : nullptr;
  if (!content || !view || !target) co_return;
  // The container's top (its heading) to the top of the view.
  const Vector2 to = TopOfViewAt(*content, *view, *target);
  scroll->StopMovement();
  const float height = std::max(1.0f, content->rect().height);
  const float seconds = std::fabs(content->anchoredPosition.y - to.y) / height * 0.5f;
  co_await MoveRectTransformToAnchoredPosition(content, to, seconds);
}

Routine SlimeList::ScrollToBowl(std::string name) {
  // The mode that shows the bowl switches on in the same frame: measure once that is done.
  co_await NextFrame{};
  ForceUpdateCanvases();
  const SlimeUIElement* e = Find(name);
  ScrollRect* scroll = scrollView();
  RectTransform* content = scroll ? scroll->content.get() : nullptr;
  RectTransform* view = scroll ? RectOf(scroll->gameObject()) : nullptr;
  RectTransform* target = e ? RectOf(e->SlimeBowlListButton.get()) : nullptr;
  if (!content || !view || !target) co_return;
  const Vector2 to = TopOfViewAt(*content, *view, *target);
  scroll->StopMovement();
  co_await MoveRectTransformToAnchoredPosition(content, to, 0.3f);
}

}  // namespace gx
