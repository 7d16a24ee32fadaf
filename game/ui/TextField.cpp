#include "game/ui/TextField.h"

#include "engine/core/CloneMap.h"
#include "engine/input/Input.h"
#include "engine/services/TextEntry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace gx {

namespace {
// Takes the last whole character (not just its last byte) off a UTF-8 text.
void PopCharacter(std::string& s) {
  while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
  if (!s.empty()) s.pop_back();
}
}  // namespace

void TextField::Focus() {
  focused_ = true;
  replaceOnType_ = true;
  Show();
}

void TextField::Commit() {
  if (!focused_) return;
  focused_ = false;
  Show();
  if (onEndEdit) onEndEdit(text);
}

void TextField::OnEnable() {
  if (fill) text = fill();
  focused_ = false;
  Show();
}

void TextField::OnDisable() {
  if (boxId_) TextEntry::Hide(boxId_);
  Commit();
}

void TextField::LateUpdate() {
  if (!platformBox || !TextEntry::Available()) return;
  static int nextId = 1;
  if (!boxId_) boxId_ = nextId++;
  const TextEntry::Edit edit = TextEntry::Take(boxId_);
  if (edit.changed) {
    text = edit.text.substr(0, maxLength);
    Show();
  }
  if (edit.finished && onEndEdit) onEndEdit(text);
  if (RectTransform* r = RectOf(gameObject())) {
    Vector3 c[4];
    r->GetWorldCorners(c);
    TextEntry::Show(boxId_, Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y), text, maxLength);
  }
}

void TextField::Update() {
  if (!focused_) return;
  bool changed = false, commit = false;
  bool keep = false;  // whether the character now being read goes in, all its bytes together
  for (char c : Input::inputString()) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\b') {
      if (replaceOnType_)
        text.clear();
      else
        PopCharacter(text);
      replaceOnType_ = false;
      changed = true;
      continue;
    }
    if (c == '\n') {
      commit = true;
      break;
    }
    if ((u & 0xC0) != 0x80) {
      // Control characters (a Return or Tab some keyboards also send as text) are not part of a name.
      keep = u >= 0x20 && (replaceOnType_ || text.size() < maxLength);
      if (keep && replaceOnType_) text.clear(), replaceOnType_ = false;
    }
    if (!keep) continue;
    text += c;
    changed = true;
  }
  if (changed) Show();
  if (commit) Commit();
}

void TextField::Show() {
  if (Text* t = label.get()) t->text = focused_ ? text + "|" : text;
}

void TextField::RemapRefs(CloneMap& map) { map(label); }

}  // namespace gx
