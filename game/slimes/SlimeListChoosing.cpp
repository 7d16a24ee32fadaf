// Choosing a slime from the list, refreshing the list when it is shown, reloading the current slime
// and jumping to a category.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/common/UiMotion.h"
#include "game/sim/SlimePhysics.h"
#include "game/slimes/SlimeCatalogue.h"
#include "game/slimes/SlimeList.h"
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

void SlimeList::OnShowSlimeSelectionPanel() {
  CheckNewSlimeBadge();
  Settings::Save();
  for (const SlimeUIElement& e : slimeListElems) e.SetDisplay(0, allUnlocked());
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

void SlimeList::OnChangeCategory(const std::string& category) {
  std::string key = category;
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto it = slimeTypes.find(key);
  if (it == slimeTypes.end() || !it->second) {
    Log::Warning("Unable to locate category: " + category);
    return;
  }
  // The scrolled content is the nearest scroll view's above the category's container.
  ScrollRect* scroll = nullptr;
  for (Transform* t = it->second->transform()->parent(); t && !scroll; t = t->parent())
    scroll = t->gameObject()->GetComponent<ScrollRect>();
  RectTransform* content = scroll ? scroll->content.get() : nullptr;
  RectTransform* view = scroll ? RectOf(scroll->gameObject()) : nullptr;
  RectTransform* target = RectOf(it->second.get());
  if (!content || !view || !target) return;
  // Brings the container's top to the top of the view, within the list's ends.
  Vector3 corners[4];
  target->GetWorldCorners(corners);
  const float below = view->rect().yMax() - view->WorldToLocal({corners[1].x, corners[1].y}).y;
  const float farthest = std::max(0.0f, content->rect().height - view->rect().height);
  const Vector2 to{content->anchoredPosition.x, std::clamp(content->anchoredPosition.y + below, 0.0f, farthest)};
  scroll->StopMovement();
  const float height = std::max(1.0f, content->rect().height);
  const float seconds = std::fabs(content->anchoredPosition.y - to.y) / height * 0.5f;
  StopRoutine(categoryCR_);
  categoryCR_ = StartRoutine(MoveRectTransformToAnchoredPosition(content, to, seconds));
}

}  // namespace gx
