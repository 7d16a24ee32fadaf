/*
 * Empties the batch, settles layout, then has each visible graphic the walk reports append its
 * quads.
 */
#include "engine/ui/UIRender.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UIWalk.h"

namespace gx {

void BuildUIBatch(UIBatch& batch) {
  batch.Clear();
  ForceUpdateCanvases();
  WalkUI([&](const UIVisit& v) {
    if (v.alpha <= 0) return;
    // Comes before Populate, since the mark records how many commands exist at that moment.
    if (v.layer && v.layer->blurBehind) batch.MarkBlur();
    UIMeshWriter w(batch, v.toScreen, v.alpha, v.clip);
    v.graphic->Populate(w, v.rect, v.pixelsPerUnit);
  });
}

}  // namespace gx
