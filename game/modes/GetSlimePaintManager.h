// Sits beside the drag-painting tool so that the tool can find the painting controller.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace gx {
class SlimePaintGameManager;

class GetSlimePaintManager : public ComponentOf<GetSlimePaintManager> {
 public:
  Ref<SlimePaintGameManager> SlimePaintManager;
};

}  // namespace gx
