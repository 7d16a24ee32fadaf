// The selection list's scene objects: the scroll view and its content, one container per category
// (its title drawn on it), the racks and the three bowl templates with their lock cover, new-marker
// and delete button, and the delete panel.
#pragma once

#include <string>
#include <vector>

#include "game/slimes/SlimeList.h"

namespace gx {

class Scene;
class Transform;

namespace SlimeListView {
// Categories in the order the list shows them (user slimes first).
const std::vector<std::string>& Categories();
// Builds the list inside `area` (stretched to fill it) and sets the list's links. Templates are
// made hidden; `hidden` collects them for the slime to keep hidden.
void Build(Scene& scene, Transform* area, SlimeListLinks& links, std::vector<Ref<GameObject>>& hidden);
// The delete panel over the screen: the slime's icon, "YesButton" and a close button.
GameObject* BuildDeletePanel(Scene& scene, Transform* canvas);
// A slime's name as its bowl shows it: "MoonRock" -> "Moon Rock"; user slimes are "My slime".
std::string DisplayName(const std::string& name);
// The title a category's container shows.
std::string Title(const std::string& category);
}  // namespace SlimeListView

}  // namespace gx
