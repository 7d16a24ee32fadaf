// Sizes the message box to its text: as wide as the text needs (never wider than the panels it
// shows over), as high as its icon, its lines and the OK control under them.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace gx {
class RectTransform;
class Text;

class MessageBoxFit : public ComponentOf<MessageBoxFit> {
 public:
  static constexpr float kMinWidth = 600, kMaxWidth = 840;
  static constexpr float kSide = 70, kTop = 70, kGap = 40, kBottom = 50;
  static constexpr float kIconTop = 50, kIconGap = 24;  // the icon above the text

  Ref<Text> message;
  Ref<RectTransform> frame, button, icon;

  void LateUpdate() override;
  void RemapRefs(CloneMap& map) override { map(message), map(frame), map(button), map(icon); }

 private:
  std::string fitted_;
  bool done_ = false;
};

}  // namespace gx
