#include "game/shell/ClipControl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/common/PictureTexts.h"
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
  return PictureTexts::kClipFailed;
}

void ClipControl::Build(GameObject* root) {
  // Beside the share control, under the bowl: the corner column above the properties is taken.
  auto* button = ui::IconButton(
      root, "RecordClipButton",
      {.rect = {.anchor = {1, 0}, .pos = {-300, 480}, .size = {150, 150}}, .icon = "Disc", .tone = ui::Tone::Pink});
  button->onClick.AddPersistentListener(this, [](ClipControl& c) { c.Toggle(); });
  GameObject* b = button->gameObject();
  RecordClipButton = b;
  Image* r = ui::Picture(b, "RecordClipRing",
                         {.rect = {.size = {176, 176}}, .sprite = "Disc", .color = {0.29f, 0.18f, 0.42f, 0.5f}});
  r->type = Image::Type::Filled;
  r->fillMethod = Image::FillMethod::Radial360;
  r->fillOrigin = Image::Origin360Top;
  r->raycastTarget = false;
  r->transform()->SetSiblingIndex(0);
  ring = r;
  Text* t = ui::Label(b, "RecordClipCountdown", {.rect = {.size = {120, 90}}, .text = "15", .size = 60});
  t->raycastTarget = false;
  countdown = t;
  ShowRunning(false);
}

void ClipControl::Start() {
  if (GameObject* b = RecordClipButton.get()) b->SetActive(ClipRecorder::Available());
}

float ClipControl::secondsLeft() const {
  if (ClipRecorder::state() != ClipRecorder::State::Recording) return kMaxSeconds;
  return std::max(0.0f, kMaxSeconds - (Time::realtimeSinceStartup() - startedAt_));
}

void ClipControl::Toggle() {
  switch (ClipRecorder::state()) {
    case ClipRecorder::State::Recording: ClipRecorder::Stop(); break;
    case ClipRecorder::State::Saving: break;
    case ClipRecorder::State::Idle: {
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
      if (!started) {
        if (ShowMessage) ShowMessage(PictureTexts::kClipFailed);
        return;
      }
      startedAt_ = Time::realtimeSinceStartup();
      ShowRunning(true);
      break;
    }
  }
}

void ClipControl::Update() {
  if (ClipRecorder::state() != ClipRecorder::State::Recording) return;
  const float left = secondsLeft();
  if (Image* r = ring.get()) r->fillAmount = left / kMaxSeconds;
  if (Text* t = countdown.get()) t->text = std::to_string(static_cast<int>(std::ceil(left)));
  if (left <= 0) ClipRecorder::Stop();
}

void ClipControl::ShowRunning(bool running) {
  if (Image* r = ring.get()) {
    r->gameObject()->SetActive(running);
    r->fillAmount = 1;
  }
  if (Text* t = countdown.get()) {
    t->gameObject()->SetActive(running);
    t->text = std::to_string(static_cast<int>(kMaxSeconds));
  }
}

}  // namespace gx
