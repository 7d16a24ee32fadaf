// Builds the economy into the main scene: the controller's wallet, offers and sounds, the coin and
// gem templates with the tap detection, and the gift panel's contents (the reward wheel and the
// daily gift claim buttons).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace gx {

class FortuneWheel;
class GameManager;
class GameObject;
class Gifts;
class Scene;
class SoundManager;
class Transform;

namespace EconomyBuilder {

struct GiftPanelParts {
  FortuneWheel* wheel = nullptr;
  Gifts* gifts = nullptr;
};

// Wallet, offers and the economy's sound source on the controller's object; the effects go through
// `sound` when the scene has one.
void BuildController(Scene& scene, GameObject* controller, SoundManager* sound = nullptr);
// The slime's economy with its coin and gem templates, and the tap detection, which takes no taps
// while one of `blockingPanels` is open; collected ones fly to the counters of `wallet`'s bars.
void BuildCollectables(Scene& scene, GameObject* slime, std::vector<Ref<GameObject>> blockingPanels = {},
                       GameManager* wallet = nullptr);
// The wheel and the daily gift's claim buttons inside the gift panel's frame (about 920 x 1500).
GiftPanelParts BuildGiftPanelContents(GameObject* frame, std::function<void(const std::string&)> showMessage);

// What the gift panel does on every opening and closing: the daily gift is ready from 22.5 hours
// after the last claim, the spin button shows from 1.5 hours after the last spin and the come-back
// line until 1.5 hours; closing hides the win particles.
void RefreshGiftPanel(const GiftPanelParts& parts, bool show);

}  // namespace EconomyBuilder
}  // namespace gx
