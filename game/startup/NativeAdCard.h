// The frame the native advert is laid out on: icon, main image, ad-choices logo, headline, store
// name and the call-to-action (with its tap box). It starts hidden; the advert controller shows it
// while an advert is available.
#pragma once

namespace gx {

class AdvertManager;
class GameObject;

namespace NativeAdCard {
// Hangs under `panelFrame`, so that it comes and goes with the panel.
GameObject* Build(GameObject* panelFrame, AdvertManager& ads);
}  // namespace NativeAdCard

}  // namespace gx
