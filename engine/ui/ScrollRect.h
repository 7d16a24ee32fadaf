// A scroll view: the content rectangle moves inside the viewport under the finger, keeps moving
// after release and slows down (inertia), and is pulled back with a spring when it was dragged
// past an end (elasticity). StopMovement() ends the glide where it is. Positions are the content's
// anchored position: with the content anchored at the top, vertical 0 is the top of the list and
// larger values show entries further down.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace gx {

class ScrollRect : public ComponentOf<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // this object's rectangle when empty
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the spring back takes, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  UIEvent<Vector2> onValueChanged;  // the normalized position

  Vector2 velocity;  // canvas units per second

  void StopMovement() { velocity = {0, 0}; }
  bool dragging() const { return dragging_; }
  // 0 = bottom (or left) end, 1 = top (or right) end.
  Vector2 normalizedPosition();
  void SetNormalizedPosition(Vector2 n);
  void SetContentAnchoredPosition(Vector2 p);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void RemapRefs(CloneMap& map) override;

  // One step of the glide and spring with an explicit time step (LateUpdate uses the real frame time).
  void Step(float dt);

 private:
  RectTransform* view() const;
  struct Bounds {
    Vector2 min, max;
  };
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  Vector2 LocalCursor(Vector2 screen) const;

  bool dragging_ = false;
  int64_t dragPointer_ = 0;  // a second finger on the list does not take over the drag
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 prevPosition_;
  bool hasPrev_ = false;
  bool laidOut_ = false;  // a layout pass has run since it was shown
};

}  // namespace gx
