/*
 * Works every frame but lays the box out again only when the text differs from the one last
 * fitted, then sets the frame's size and pins the icon and the text to its top edge.
 */
#include "game/shell/MessageBoxFit.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gx {

void MessageBoxFit::LateUpdate() {
  Text* t = message.get();
  RectTransform* f = frame.get();
  RectTransform* ok = button.get();
  if (!t || !f || (done_ && fitted_ == t->text)) return;
  done_ = true;
  fitted_ = t->text;
  // A preferred width of 500 gives 640 and 300 is raised to 600; 900 is cut to 840, which leaves
  // 700 for the text to wrap in.
  const float width = std::clamp(t->preferredWidth() + 2 * kSide, kMinWidth, kMaxWidth);
  const float textW = width - 2 * kSide;
  const float textH = t->preferredHeight(textW) + 8;  // room for descenders
  const float okH = ok ? ok->sizeDelta.y : 0;
  RectTransform* mark = icon.get();
  const float top = mark ? kIconTop + mark->sizeDelta.y + kIconGap : kTop;
  f->sizeDelta = {width, top + textH + kGap + okH + kBottom};
  if (mark) {
    mark->SetAnchors({0.5f, 1}, {0.5f, 1});
    mark->pivot = {0.5f, 1};
    mark->anchoredPosition = {0, -kIconTop};
  }
  if (RectTransform* label = t->rectTransform()) {
    label->SetAnchors({0.5f, 1}, {0.5f, 1});
    label->pivot = {0.5f, 1};
    label->anchoredPosition = {0, -top};
    label->sizeDelta = {textW, textH};
  }
}

}  // namespace gx
