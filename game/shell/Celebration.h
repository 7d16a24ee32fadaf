// The reward moment: a slime just unlocked or just made pops in on its bowl in the middle of the
// screen, stars burst out round it, a fanfare plays and a title says what happened. It closes by
// itself after a couple of seconds; touches go through to the screen under it, and the first one
// lets it fade at once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gx {

class CanvasGroup;
class Image;
class RawImage;
class RectTransform;
class Text;
class Texture;

class Celebration : public ComponentOf<Celebration> {
 public:
  static Celebration* Instance;
  static constexpr float kPopSeconds = 0.45f, kShowSeconds = 2.6f, kFadeSeconds = 0.35f;
  static constexpr float kTapAfter = 0.1f;  // a press before this is the one that led here

  Ref<GameObject> moment;  // what shows: switched on for the moment's length
  Ref<CanvasGroup> group;
  Ref<RectTransform> bowl;
  Ref<RawImage> icon;
  Ref<Text> title, name;
  std::vector<Ref<Image>> stars;
  std::function<void()> playSound;  // the fanfare; empty: silent

  // kind: "unlock" or "new", for the state file; `picture` is the slime's icon (none: a bare bowl).
  void Show(const std::string& kind, const std::string& titleText, const std::string& slimeName,
            std::shared_ptr<Texture> picture);
  bool shown() const;
  int count() const { return count_; }
  int sounds() const { return sounds_; }  // fanfares asked for
  const std::string& kind() const { return kind_; }
  const std::string& slime() const { return slime_; }
  float bowlScale() const;

  // The bowl's size over time: from nothing past full size and back (an overshoot), 1 once settled.
  static float PopScale(float t);

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void RemapRefs(CloneMap& map) override;

 private:
  void Place(float t);
  float shownAt_ = 0;
  int count_ = 0, sounds_ = 0;
  std::string kind_, slime_;
};

}  // namespace gx
