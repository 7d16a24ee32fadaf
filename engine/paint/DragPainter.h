// Paints strokes with a DecalBrush where a finger's ray from the camera hits a paintable surface's
// collider. A stroke starts when a finger touches down on such a surface (not over the interface)
// and ends when it lifts; the dabs are spaced along the finger's path on screen through every
// position it reported, so neither a fast drag nor a long frame leaves gaps or cuts corners. OnStrokeBegin (after the
// first dab) and OnStrokeEnd (after the last segment) report the stroke.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/paint/PaintPass.h"

namespace gx {
class Camera;
class DecalBrush;
struct Finger;
class PaintableSurface;
struct RaycastHit;

class DragPainter : public ComponentOf<DragPainter> {
 public:
  Ref<DecalBrush> brush;  // none: the DecalBrush on this object
  Ref<Camera> camera;     // none: the main camera
  int layerMask = -1;     // colliders the finger's ray may hit
  int maxDabsPerFrame = 64;

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  bool isPainting() const { return fingerIndex_ >= 0; }
  int dabsLastFrame() const { return dabsLastFrame_; }

 protected:
  virtual void OnStrokeBegin() {}
  virtual void OnStrokeEnd() {}

 private:
  Camera* cam() const;
  DecalBrush* activeBrush() const;
  // The surface the ray through a screen point hits first, with the hit; null when none.
  PaintableSurface* Hit(Vector2 screen, RaycastHit& hit) const;
  Dab MakeDab(const RaycastHit& hit) const;
  static float UvReach(const RaycastHit& hit, float radius);
  void PaintAlong(const Finger& finger);
  void PaintTo(Vector2 screen, float step);
  void Flush();
  void EndStroke();

  int fingerIndex_ = -1;
  Vector2 lastScreen_;
  float stepPixels_ = 4;
  Ref<PaintableSurface> surface_;
  std::vector<Dab> pending_;
  int dabsLastFrame_ = 0;
};

}  // namespace gx
