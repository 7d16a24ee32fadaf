/*
 * Finds an object's interface components once and reuses the answer until its component list
 * changes. RectTransform::parts() compares instance ids with those of the last scan and rescans on
 * a difference.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace gx {

Graphic* UIParts::enabledGraphic() const {
  if (graphic && graphic->enabled()) return graphic;
  if (graphic2 && graphic2->enabled()) return graphic2;
  return nullptr;
}

const UIParts& RectTransform::parts() const {
  const auto& comps = gameObject()->components();
  bool same = comps.size() == partsOf_.size();
  // Ids are compared in order, so replacing or reordering components also triggers a rescan, even
  // at an equal count.
  for (size_t i = 0; same && i < comps.size(); ++i) same = comps[i]->GetInstanceID() == partsOf_[i];
  if (same) return parts_;
  parts_ = UIParts{};
  partsOf_.clear();
  auto first = [](auto*& slot, Component* c) {
    using T = std::remove_pointer_t<std::remove_reference_t<decltype(slot)>>;
    if (!slot) slot = dynamic_cast<T*>(c);
  };
  for (const auto& up : comps) {
    Component* c = up.get();
    // Recorded before the skip below, so partsOf_ matches the component list entry for entry.
    partsOf_.push_back(c->GetInstanceID());
    if (c == this) continue;
    // Must come before the first graphic is stored, or the same component would fill both slots.
    if (parts_.graphic && !parts_.graphic2) parts_.graphic2 = dynamic_cast<Graphic*>(c);
    first(parts_.graphic, c);
    first(parts_.group, c);
    first(parts_.element, c);
    first(parts_.sizeFitter, c);
    first(parts_.aspectFitter, c);
    first(parts_.canvas, c);
    first(parts_.canvasGroup, c);
    first(parts_.mask, c);
  }
  return parts_;
}

}  // namespace gx
