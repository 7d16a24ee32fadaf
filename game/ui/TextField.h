// A one-line text field for the developers' panels: a press on it takes the keyboard (a caret
// shows), typed characters go in, Backspace takes the last one out and Return commits the text
// (`onEndEdit`). The first character typed after the press replaces the whole text, as a field
// whose text is selected does. Switching the field off commits it too. With `platformBox`, where
// the platform has text boxes of its own (the browser, whose phone keyboard opens only for one),
// one is laid over the field and the typing happens there.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gx {

class Text;

class TextField : public ComponentOf<TextField> {
 public:
  Ref<Text> label;  // shows the text (and the caret while it has the keyboard)
  std::string text;
  size_t maxLength = 64;
  std::function<std::string()> fill;  // the text it shows each time it is switched on
  std::function<void(const std::string&)> onEndEdit;
  bool platformBox = false;

  void Focus();
  void Commit();
  bool focused() const { return focused_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;
  void RemapRefs(CloneMap& map) override;

 private:
  void Show();
  bool focused_ = false;
  bool replaceOnType_ = false;
  int boxId_ = 0;  // the platform box's id, 0 before the first
};

}  // namespace gx
