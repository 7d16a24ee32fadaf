// Choosing a slime from the list, refreshing the list when it is shown, reloading the current slime
// and jumping to a category.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Layout.h"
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
  for (const SlimeUIElement& e : slimeListElems) e.SetDisplay(0, AllSlimesUnlockedForTesting);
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
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto it = slimeTypes.find(key);
  if (it == slimeTypes.end() || !it->second) {
    Log::Warning("Unable to locate category: " + category);
    return;
  }
  RectTransform* content = RectOf(links.PlainParent.get());
  if (!content) return;
  const float inset = content->gameObject()->GetComponent<VerticalLayoutGroup>()
                          ? content->gameObject()->GetComponent<VerticalLayoutGroup>()->padding.bottom
                          : 0.0f;
  const Vector2 target{content->anchoredPosition.x, -it->second->transform()->localPosition.y - inset};
  if (Transform* parent = content->parent())
    if (auto* scroll = parent->gameObject()->GetComponent<ScrollRect>()) scroll->StopMovement();
  const float height = std::max(1.0f, content->rect().height);
  const float seconds = std::fabs(content->anchoredPosition.y - target.y) / height * 0.5f;
  StopRoutine(categoryCR_);
  categoryCR_ = StartRoutine(MoveRectTransformToAnchoredPosition(content, target, seconds));
}

}  // namespace gx
