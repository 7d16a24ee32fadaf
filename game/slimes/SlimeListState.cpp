/*
 * Writes the slime list's fields into the JSON object the caller has open: one object per entry,
 * then a "list" object measured from the scroll view. Without a list or a scroll view the keys are
 * still written, with false, zero or empty values, so a reader finds the same shape. The
 * containers are gathered once, and the categories and headings are both picked from that one
 * list. Positions are compared in the view's own coordinates, the same ones its rect is given in.
 */
#include "game/slimes/SlimeListState.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/slimes/SlimeList.h"
#include "game/slimes/SlimeListView.h"

namespace gx::SlimeListState {

namespace {

struct Span {
  float bottom = 0, top = 0;
};

// An object's vertical extent in the view's own coordinates.
Span InView(const RectTransform& view, GameObject* go) {
  RectTransform* r = go ? RectOf(go) : nullptr;
  if (!r) return {};
  Vector3 c[4];
  r->GetWorldCorners(c);
  const float a = view.WorldToLocal({c[0].x, c[0].y}).y, b = view.WorldToLocal({c[1].x, c[1].y}).y;
  // min and max put the two corner heights in order, whichever comes out higher.
  return {std::min(a, b), std::max(a, b)};
}

}  // namespace

void Write(JsonWriter& w) {
  const SlimeList* list = SlimeList::Instance;
  w.Key("slimeListBuilding").Value(list && list->isBuilding());
  w.Key("slimeList").BeginArray();
  if (list)
    for (const SlimeUIElement& e : list->slimeListElems) {
      w.BeginObject();
      w.Key("name").Value(e.name);
      w.Key("shownName").Value(SlimeListView::DisplayName(e.name));
      w.Key("category").Value(e.category);
      w.Key("cost").Value(e.cost);
      w.Key("gem").Value(e.isGemUnlock);
      w.Key("locked").Value(e.IsLocked());
      w.Key("new").Value(e.IsNew());
      w.Key("deletable").Value(e.deletable);
      w.Key("inUse").Value(e.IsInUseShown());
      // The cover's own active flag, apart from what IsLocked answers; an entry without a cover
      // gives false.
      w.Key("lockShown").Value(e.LockedPanel && e.LockedPanel->activeSelf());
      w.EndObject();
    }
  w.EndArray();

  w.Key("list").BeginObject();
  ScrollRect* scroll = list ? list->scrollView() : nullptr;
  RectTransform* view = scroll ? RectOf(scroll->gameObject()) : nullptr;
  // Must come before any measuring: the rects and corners read below are those of the updated
  // layout.
  if (view) ForceUpdateCanvases();
  const Span shown = view ? Span{view->rect().yMin(), view->rect().yMax()} : Span{};
  std::vector<GameObject*> containers;
  if (list) {
    if (list->links.AddSlimeParent) containers.push_back(list->links.AddSlimeParent.get());
    // Several slime types can share one container, so the search keeps it from being reported
    // twice.
    for (const Ref<GameObject>& c : list->links.SlimeTypeParents)
      if (c && std::find(containers.begin(), containers.end(), c.get()) == containers.end())
        containers.push_back(c.get());
  }
  w.Key("shownCategories").BeginArray();
  for (GameObject* c : containers)
    if (c->activeInHierarchy()) w.Value(c->name);
  w.EndArray();
  // A heading is in view when the top of its container is: the title sits there.
  w.Key("headingsInView").BeginArray();
  if (view)
    for (GameObject* c : containers)
      if (c->activeInHierarchy()) {
        const float top = InView(*view, c).top;
        // With a view from -500 to 500, a top at 501 still counts and one at 502 does not; the one
        // unit of slack is at the upper edge only.
        if (top <= shown.top + 1 && top >= shown.bottom) w.Value(c->name);
      }
  w.EndArray();
  // Bowls wholly inside the view, in list order.
  w.Key("bowlsInView").BeginArray();
  if (view && list)
    for (const SlimeUIElement& e : list->slimeListElems)
      if (GameObject* bowl = e.SlimeBowlListButton.get(); bowl && bowl->activeInHierarchy()) {
        const Span s = InView(*view, bowl);
        // Both edges get one unit of slack: in a view from -500 to 500, a bowl from -501 to -171
        // counts, one from -502 does not.
        if (s.bottom >= shown.bottom - 1 && s.top <= shown.top + 1) w.Value(e.name);
      }
  w.EndArray();
  const RectTransform* content = scroll ? scroll->content.get() : nullptr;
  w.Key("scrollY").Value(content ? content->anchoredPosition.y : 0.0f);
  // Content 2400 high in a view of 1000 gives 1400; content shorter than the view gives 0, not a
  // negative distance.
  const float farthest = content && view ? std::max(0.0f, content->rect().height - view->rect().height) : 0.0f;
  w.Key("scrollMax").Value(farthest);
  w.Key("scrollSpeed").Value(scroll ? scroll->velocity.y : 0.0f);
  w.Key("dragging").Value(scroll && scroll->dragging());
  const GameObject* badge = list ? list->links.NewSlimeBadge.get() : nullptr;
  w.Key("badge").BeginObject();
  w.Key("shown").Value(badge && badge->activeSelf());
  w.Key("count").Value(list && list->links.SlimeAvailableCountText ? list->links.SlimeAvailableCountText->text
                                                                   : std::string());
  w.EndObject();
  w.EndObject();
}

}  // namespace gx::SlimeListState
