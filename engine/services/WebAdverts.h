// The web's advert placements: the standard HTML5 game advert calls (adBreak with its before /
// after / reward callbacks) for interstitials and rewarded videos, when the page carries the
// network's placement tag and a publisher id is configured. The game loads no advert code itself.
// Anything the network does not answer (banners, native adverts, a placement that shows nothing)
// goes to the fallback provider.
#pragma once

#include <memory>
#include <string>

#include "engine/services/Adverts.h"

namespace gx::WebAdverts {
// Null outside the browser or without a publisher id.
std::shared_ptr<AdProvider> Create(const std::string& publisherId, std::shared_ptr<AdProvider> fallback);
}  // namespace gx::WebAdverts
