/*
 * Makes buttons into start and stop switches for the clip recorder, with a shrinking ring and a
 * countdown on each. AddControl registers a button in controls_, and Update and ShowRunning keep
 * the registered ones in step with the recorder's single shared state. A recording can end by a
 * press in Toggle or by the time running out in Update; the callback handed to the recorder then
 * resets the controls and reports the result.
 */
#include "game/shell/ClipControl.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "game/common/PictureTexts.h"
#include "game/shell/GameManager.h"
#include "game/ui/Kit.h"

namespace gx {

const char* ClipControl::MessageFor(ClipResult r) {
  switch (r) {
    case ClipResult::Shared: return PictureTexts::kClipShared;
    case ClipResult::Downloaded: return PictureTexts::kClipDownloaded;
    case ClipResult::Cancelled: return PictureTexts::kShareCancelled;
    case ClipResult::Failed: return PictureTexts::kClipFailed;
    case ClipResult::Saved: return PictureTexts::kClipSaved;
  }
  // The switch has no default case, so a compiler can warn when a result is added without a
  // message; this return catches values outside the enum.
  return PictureTexts::kClipFailed;
}

void ClipControl::Build(GameObject* root, GameManager& gm) {
  // Beside the share control, under the bowl: the corner column above the properties is taken.
  // Its holder is what painting hides, so a build that cannot record never shows the button.
  GameObject* holder = ui::Node(root, "RecordClipControl", {.anchor = {1, 0}, .pos = {-300, 480}, .size = {150, 150}});
  RecordClipButton = AddControl(holder, "RecordClipButton", {.size = {150, 150}});
  gm.TopLeftUIButtonsGeneral.push_back(holder);
}

// Can be called for further buttons under other parents, which then share the one recording. A
// rect without a width counts as 150 for the ring and countdown; 150 gives a ring of 175.5 and a
// text size of 60.
GameObject* ClipControl::AddControl(GameObject* parent, const std::string& name, ui::Place rect) {
  auto* button = ui::IconButton(parent, name, {.rect = rect, .icon = "Disc", .tone = ui::Tone::Pink});
  button->onClick.AddPersistentListener(this, [](ClipControl& c) { c.Toggle(); });
  GameObject* b = button->gameObject();
  const float side = rect.size.x > 0 ? rect.size.x : 150;
  // "RecordClipButton" has "RecordClipRing" and "RecordClipCountdown".
  const std::string base = name.ends_with("Button") ? name.substr(0, name.size() - 6) : name;
  Image* r = ui::Picture(
      b, base + "Ring",
      {.rect = {.size = {side * 1.17f, side * 1.17f}}, .sprite = "Disc", .color = {0.29f, 0.18f, 0.42f, 0.5f}});
  r->type = Image::Type::Filled;
  r->fillMethod = Image::FillMethod::Radial360;
  r->fillOrigin = Image::Origin360Top;
  r->raycastTarget = false;
  r->transform()->SetSiblingIndex(0);
  Text* t = ui::Label(b, base + "Countdown",
                      {.rect = {.size = {side * 0.8f, side * 0.6f}}, .text = "15", .size = side * 0.4f});
  t->raycastTarget = false;
  controls_.push_back({b, r, t});
  // A control added while a clip is being recorded starts out in the running look.
  ShowRunning(ClipRecorder::state() == ClipRecorder::State::Recording);
  return b;
}

void ClipControl::Start() {
  const bool available = ClipRecorder::Available();
  for (Control& c : controls_)
    if (GameObject* b = c.button.get()) b->SetActive(available);
}

bool ClipControl::shown(const std::string& name) const {
  for (const Control& c : controls_)
    if (const GameObject* b = c.button.get(); b && b->name == name) return b->activeInHierarchy();
  return false;
}

float ClipControl::secondsLeft() const {
  // Outside a recording the full length is returned, so ShowRunning(false) resets the countdown to
  // it.
  if (ClipRecorder::state() != ClipRecorder::State::Recording) return kMaxSeconds;
  return std::max(0.0f, kMaxSeconds - ClipRecorder::secondsRecorded());
}

void ClipControl::Toggle() {
  switch (ClipRecorder::state()) {
    case ClipRecorder::State::Recording: ClipRecorder::Stop(); break;
    // A press while the clip is being saved is ignored: there is no recording left to stop, and a
    // new one waits for Idle.
    case ClipRecorder::State::Saving: break;
    case ClipRecorder::State::Idle: {
      // The result can arrive when this component is gone, so the callback holds a Ref and checks
      // it instead of capturing this.
      Ref<ClipControl> self(this);
      const ClipDesc desc{.maxSeconds = kMaxSeconds,
                          .album = PictureTexts::kAlbum,
                          .name = PictureTexts::kClipName,
                          .title = PictureTexts::kPictureTitle,
                          .text = PictureTexts::kClipText};
      const bool started = ClipRecorder::Start(desc, [self](ClipResult r) {
        ClipControl* c = self.get();
        if (!c) return;
        c->ShowRunning(false);
        if (c->ShowMessage) c->ShowMessage(MessageFor(r));
      });
      // A refused start gets its message here and leaves the controls in their idle look.
      if (!started) {
        if (ShowMessage) ShowMessage(PictureTexts::kClipFailed);
        return;
      }
      ShowRunning(true);
      break;
    }
  }
}

void ClipControl::Update() {
  if (ClipRecorder::state() != ClipRecorder::State::Recording) return;
  const float left = secondsLeft();
  for (Control& c : controls_) {
    if (Image* r = c.ring.get()) r->fillAmount = left / kMaxSeconds;
    // Rounded up, so 14.2 s left reads 15 and 0 appears only once the time is used up.
    if (Text* t = c.countdown.get()) t->text = std::to_string(static_cast<int>(std::ceil(left)));
  }
  if (left <= 0) ClipRecorder::Stop();
}

void ClipControl::ShowRunning(bool running) {
  for (Control& c : controls_) {
    if (Image* r = c.ring.get()) {
      r->gameObject()->SetActive(running);
      r->fillAmount = running ? secondsLeft() / kMaxSeconds : 1;
    }
    if (Text* t = c.countdown.get()) {
      t->gameObject()->SetActive(running);
      t->text = std::to_string(static_cast<int>(std::ceil(secondsLeft())));
    }
  }
}

}  // namespace gx
