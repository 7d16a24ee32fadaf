// Builder of the panel that offers a received slime: its name, "Keep it" and "No thanks". It sits
// low on the screen without a dim, so the slime it offers stays in view in the bowl.
#pragma once

namespace gx {

class GameObject;
class SlimeImport;

namespace ImportPanelBuilder {
void Build(GameObject* root, SlimeImport& offer);
}

}  // namespace gx
