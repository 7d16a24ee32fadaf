/*
 * Describes panel motions as clips of keyed scale, position and opacity, and attaches them to
 * panels. The two controller builders only produce data, in which objects are named by their path
 * under the panel. AddMotion ties a controller to a real panel: it reads the clips to see which
 * objects fade, prepares those and adds the animator. The named children must therefore exist
 * before it is called.
 */
#include "game/ui/PanelMotion.h"

#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/Theme.h"

namespace gx::ui {

std::shared_ptr<const AnimatorController> PopController(const std::string& box, const std::string& dim) {
  const float in = theme().panelOpenSeconds, out = theme().panelCloseSeconds;
  // Times are shares of the theme's duration. For an opening of 0.3 s, the box is opaque at 0.15
  // s, peaks at 1.04 at 0.21 s and settles at 1.
  auto open = AnimationClip::Make("Open", in)
                  .Scale(box, {{0, {0.7f, 0.7f, 1}}, {in * 0.7f, {1.04f, 1.04f, 1}}, {in, {1, 1, 1}}})
                  .GroupAlpha(box, {{0, 0}, {in * 0.5f, 1}});
  // The box stays opaque while it swells to 1.03, and fades only as it shrinks.
  auto close = AnimationClip::Make("Close", out)
                   .Scale(box, {{0, {1, 1, 1}}, {out * 0.3f, {1.03f, 1.03f, 1}}, {out, {0.7f, 0.7f, 1}}})
                   .GroupAlpha(box, {{out * 0.3f, 1}, {out, 0}});
  // An empty path would mean the panel itself, so without a dim no such curves are added.
  if (!dim.empty()) {
    open.GroupAlpha(dim, {{0, 0}, {in, 1}});
    close.GroupAlpha(dim, {{0, 1}, {out, 0}});
  }
  auto c = std::make_shared<AnimatorController>();
  c->name = "Pop";
  c->Trigger(kCloseTrigger);
  c->Layer().State("Open", open.Share()).State("Close", close.Share()).OnTrigger("Open", kCloseTrigger, "Close");
  return c;
}

std::shared_ptr<const AnimatorController> SlideController(const std::string& openState, const std::string& closeState,
                                                          float height) {
  const float in = 0.35f, out = 0.3f;
  auto open = AnimationClip::Make(openState, in)
                  .Anchored("", {{0, {0, -height}}, {in, {0, 0}}})
                  .GroupAlpha("", {{0, 0.4f}, {in * 0.5f, 1}});
  auto close = AnimationClip::Make(closeState, out).Anchored("", {{0, {0, 0}}, {out, {0, -height}}});
  auto c = std::make_shared<AnimatorController>();
  c->name = "Slide";
  // There is no trigger or transition here: the caller has to play the closing state by its name.
  c->Layer().State(openState, open.Share()).State(closeState, close.Share());
  return c;
}

Animator* AddMotion(GameObject* panel, std::shared_ptr<const AnimatorController> controller) {
  // Opacity curves need a canvas group on the object they name (a direct child or the panel).
  for (const AnimLayer& layer : controller->layers)
    for (const AnimState& s : layer.states)
      for (const AnimCurve& c : s.clip ? s.clip->curves : std::vector<AnimCurve>{}) {
        if (c.property != AnimProperty::GroupAlpha) continue;
        Transform* t = c.path.empty() ? panel->transform() : panel->transform()->Find(c.path);
        // Opening and closing curves name the same objects, so a group is added only where there
        // is none yet. A path that leads to no child is skipped.
        if (t && !t->gameObject()->GetComponent<CanvasGroup>()) t->gameObject()->AddComponent<CanvasGroup>();
      }
  auto* a = panel->AddComponent<Animator>();
  a->controller = std::move(controller);
  return a;
}

}  // namespace gx::ui
