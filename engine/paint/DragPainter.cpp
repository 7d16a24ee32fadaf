#include "engine/paint/DragPainter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Fingers.h"
#include "engine/paint/DecalBrush.h"
#include "engine/paint/PaintableSurface.h"
#include "engine/paint/StrokeSpacing.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

namespace gx {

void DragPainter::Awake() {
  if (!brush) brush = gameObject()->GetComponent<DecalBrush>();
}

Camera* DragPainter::cam() const { return camera ? camera.get() : Camera::main(); }

DecalBrush* DragPainter::activeBrush() const { return brush ? brush.get() : gameObject()->GetComponent<DecalBrush>(); }

PaintableSurface* DragPainter::Hit(Vector2 screen, RaycastHit& hit) const {
  Camera* c = cam();
  if (!c) return nullptr;
  Physics::RaycastDesc desc;
  desc.layerMask = layerMask;
  desc.hitSensors = false;
  if (!Physics::Raycast(*c, screen, hit, desc) || !hit.collider) return nullptr;
  return hit.collider->gameObject()->GetComponent<PaintableSurface>();
}

// How far in uv the paint of a dab of `radius` can reach around the hit: the hit triangle's most
// stretched edge, with room for the triangles around it to be stretched twice as much. Unknown
// (negative) without a mesh collider with uvs.
float DragPainter::UvReach(const RaycastHit& hit, float radius) {
  auto* mc = dynamic_cast<MeshCollider*>(hit.collider);
  if (!mc || hit.triangleIndex < 0 || mc->uv().empty()) return -1;
  const auto& tris = mc->triangles();
  const auto& verts = mc->vertices();
  const auto& uv = mc->uv();
  const size_t t = static_cast<size_t>(hit.triangleIndex) * 3;
  if (t + 2 >= tris.size()) return -1;
  Transform* tr = mc->transform();
  float perWorld = 0;
  for (int k = 0; k < 3; ++k) {
    const int a = tris[t + k], b = tris[t + (k + 1) % 3];
    const float world = Vector3::Distance(tr->TransformPoint(verts[a]), tr->TransformPoint(verts[b]));
    if (world < 1e-6f) return -1;
    perWorld = std::max(perWorld, Vector2::Distance(uv[a], uv[b]) / world);
  }
  return radius * perWorld * 2.0f;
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
  d.uv = hit.textureCoord;
  d.uvReach = UvReach(hit, d.radius);
  return d;
}

void DragPainter::Update() {
  dabsLastFrame_ = 0;
  DecalBrush* b = activeBrush();
  if (!b) return;
  if (fingerIndex_ < 0) {
    for (const Finger& f : Fingers::current()) {
      if (!f.pressedDown() || f.startedOverUI) continue;
      // Where it touched down: in a long frame the finger may have moved on since.
      const Vector2 down = f.pathThisFrame.empty() ? f.currentPos : f.pathThisFrame.front();
      RaycastHit hit;
      PaintableSurface* s = Hit(down, hit);
      if (!s) continue;
      fingerIndex_ = f.index;
      surface_ = s;
      lastScreen_ = down;
      // The brush's spacing in screen pixels where the stroke starts.
      if (Camera* c = cam()) {
        const Vector3 right = c->transform()->rotation() * Vector3{1, 0, 0};
        const Vector3 a = c->WorldToScreenPoint(hit.point), e = c->WorldToScreenPoint(hit.point + right * b->radius);
        stepPixels_ = std::max(0.5f, Vector2::Distance({a.x, a.y}, {e.x, e.y}) * std::max(b->spacing, 0.01f));
      }
      pending_.push_back(MakeDab(hit));
      PaintAlong(f);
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
  PaintAlong(*finger);
  Flush();
  if (!finger->isTouching) EndStroke();
}

// Every position of the frame in turn, so a long frame paints the way the finger went rather than
// a straight line to where it ended; the frame's dabs are spread wider when the path is too long
// for them.
void DragPainter::PaintAlong(const Finger& finger) {
  float length = 0;
  Vector2 from = lastScreen_;
  for (Vector2 p : finger.pathThisFrame) {
    length += Vector2::Distance(from, p);
    from = p;
  }
  length += Vector2::Distance(from, finger.currentPos);
  const float step = std::max(stepPixels_, length / static_cast<float>(std::max(1, maxDabsPerFrame)));
  for (Vector2 p : finger.pathThisFrame) PaintTo(p, step);
  PaintTo(finger.currentPos, step);
}

void DragPainter::PaintTo(Vector2 screen, float step) {
  for (Vector2 p : StrokeSpacing::Segment(lastScreen_, screen, step, maxDabsPerFrame)) {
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
