/*
 * Answers whether the canvas groups around an element let it be used, by walking from it to the
 * root and stopping at the first group that refuses.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace gx {

namespace {
template <class F>
bool AllGroups(const Transform* t, F test) {
  for (; t; t = t->parent()) {
    const RectTransform* rt = dynamic_cast<const RectTransform*>(t);
    CanvasGroup* g = rt ? rt->parts().canvasGroup : t->gameObject()->GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    if (!test(*g)) return false;
    // Its own test has already run, so this group still counts itself.
    if (g->ignoreParentGroups) return true;
  }
  return true;
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const Transform* t) {
  return AllGroups(t, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::AllowsRaycasts(const Transform* t) {
  return AllGroups(t, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

}  // namespace gx
