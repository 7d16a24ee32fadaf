#include "engine/paint/DragPainter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Fingers.h"
#include "engine/paint/DecalBrush.h"
#include "engine/paint/PaintableSurface.h"
#include "engine/paint/StrokeSpacing.h"
#include "engine/physics/Physics.h"

namespace gx {

void DragPainter::Awake() {
  if (!brush) brush = gameObject()->GetComponent<DecalBrush>();
}

Camera* DragPainter::cam() const { return camera ? camera.get() : Camera::main(); }

DecalBrush* DragPainter::activeBrush() const {
  return brush ? brush.get() : gameObject()->GetComponent<DecalBrush>();
}

PaintableSurface* DragPainter::Hit(Vector2 screen, RaycastHit& hit) const {
  Camera* c = cam();
  if (!c) return nullptr;
  Physics::RaycastDesc desc;
  desc.layerMask = layerMask;
  desc.hitSensors = false;
  if (!Physics::Raycast(*c, screen, hit, desc) || !hit.collider) return nullptr;
  return hit.collider->gameObject()->GetComponent<PaintableSurface>();
}

Dab DragPainter::MakeDab(const RaycastHit& hit) const {
  DecalBrush* b = activeBrush();
  Dab d;
  d.center = hit.point;
  d.normal = hit.normal;
  if (Camera* c = cam()) d.up = c->transform()->rotation() * Vector3{0, 1, 0};
  if (b) {
    d.radius = b->radius;
    d.color = b->color;
    d.opacity = b->opacity;
  }
  return d;
}

void DragPainter::Update() {
  dabsLastFrame_ = 0;
  DecalBrush* b = activeBrush();
  if (!b) return;
  if (fingerIndex_ < 0) {
    for (const Finger& f : Fingers::current()) {
      if (!f.pressedDown() || f.startedOverUI) continue;
      RaycastHit hit;
      PaintableSurface* s = Hit(f.currentPos, hit);
      if (!s) continue;
      fingerIndex_ = f.index;
      surface_ = s;
      lastScreen_ = f.currentPos;
      // The brush's spacing in screen pixels where the stroke starts.
      if (Camera* c = cam()) {
        const Vector3 right = c->transform()->rotation() * Vector3{1, 0, 0};
        const Vector3 a = c->WorldToScreenPoint(hit.point), e = c->WorldToScreenPoint(hit.point + right * b->radius);
        stepPixels_ = std::max(0.5f, Vector2::Distance({a.x, a.y}, {e.x, e.y}) * std::max(b->spacing, 0.01f));
      }
      pending_.push_back(MakeDab(hit));
      Flush();
      OnStrokeBegin();
      return;
    }
    return;
  }
  const Finger* finger = nullptr;
  for (const Finger& f : Fingers::current())
    if (f.index == fingerIndex_) finger = &f;
  if (!finger) {
    EndStroke();
    return;
  }
  PaintTo(finger->currentPos);
  Flush();
  if (!finger->isTouching) EndStroke();
}

void DragPainter::PaintTo(Vector2 screen) {
  for (Vector2 p : StrokeSpacing::Segment(lastScreen_, screen, stepPixels_, maxDabsPerFrame)) {
    RaycastHit hit;
    if (Hit(p, hit) == surface_.get() && surface_) pending_.push_back(MakeDab(hit));
  }
  lastScreen_ = screen;
}

void DragPainter::Flush() {
  dabsLastFrame_ += static_cast<int>(pending_.size());
  DecalBrush* b = activeBrush();
  if (surface_ && b && !pending_.empty()) surface_->Paint(b->decalTexture.get(), pending_);
  pending_.clear();
}

void DragPainter::EndStroke() {
  fingerIndex_ = -1;
  surface_ = nullptr;
  OnStrokeEnd();
}

void DragPainter::OnDisable() {
  if (isPainting()) EndStroke();
}

}  // namespace gx
