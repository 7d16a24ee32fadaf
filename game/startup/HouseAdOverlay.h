// A full-screen house advert on top of everything: a card and a close button ("HouseAdClose").
// For a rewarded video the card counts down in real time ("HouseAdCountdown"); closing pays only
// once the count has run out.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/services/Adverts.h"

namespace gx {

class Text;

class HouseAdOverlay : public ComponentOf<HouseAdOverlay> {
 public:
  std::weak_ptr<Advert> ad;
  bool rewarded = false;
  float remaining = 0;  // real seconds left of the video
  Ref<Text> countdown;
  Ref<GameObject> closeButton;

  void Update() override;
  void Close();
  bool finished() const { return rewarded && remaining <= 0; }

 private:
  bool closed_ = false;
};

// Cards the house adverts show in turn.
struct HouseCard {
  const char* title;
  const char* body;
  const char* icon;  // a packaged interface sprite
  const char* action;
};
const HouseCard& HouseCardAt(int index);

// Builds the overlay in the active scene; null when there is no scene.
HouseAdOverlay* ShowHouseOverlay(const std::shared_ptr<Advert>& ad, bool rewarded, const HouseCard& card);
// The banner card over the scene's banner backdrop, in its own canvas under the full-screen ones.
GameObject* BuildHouseBanner(const HouseCard& card);

}  // namespace gx
