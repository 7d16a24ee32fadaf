// The selection list's own scene objects: the single and double racks and the three bowl templates
// (card, icon with its bowl front, name, lock cover with price, new-marker, delete button), and the
// titles the category containers show.
#pragma once

#include <string>
#include <vector>

#include "game/slimes/SlimeList.h"

namespace gx {

class Scene;
class Transform;

namespace SlimeListView {
// Makes the hidden templates under `parent` and the coin and gem sprites, and sets them in `links`;
// `hidden` collects the templates for the slime to keep hidden.
void BuildTemplates(Scene& scene, Transform* parent, SlimeListLinks& links, std::vector<Ref<GameObject>>& hidden);
// The new-slime badge at the top right of `button`: a pink disc with the count of new slimes
// (`SlimeAvailableCountText`), hidden until a recount shows it; sets both in `links`.
GameObject* BuildNewSlimeBadge(GameObject* button, SlimeListLinks& links);
// A category container draws its title above its racks.
void DecorateContainer(GameObject* container, const std::string& title);
// A slime's name as its bowl shows it: "MoonRock" -> "Moon Rock"; user slimes by the name
// the player gave them, else "My slime".
std::string DisplayName(const std::string& name);
// The title a category's container shows.
std::string Title(const std::string& category);
}  // namespace SlimeListView

}  // namespace gx
