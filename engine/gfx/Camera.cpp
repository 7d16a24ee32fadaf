/*
 * Builds view and projection matrices from a camera's fields, its object's transform and the size
 * of what it draws into, and carries points between world, viewport and screen space with them.
 * Nothing is cached, so a changed field counts from the next call. Cameras sit in one shared
 * registry from OnEnable to OnDisable, and main and allCameras look only there.
 */
#include "engine/gfx/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Renderer.h"

namespace gx {
namespace {
// Never destroyed: scenes that outlive it at exit still unregister their components.
std::vector<Camera*>& Registry() {
  static auto* r = new std::vector<Camera*>();
  return *r;
}
}  // namespace

// registered_ is not copied: the copy starts outside the registry, and its own OnEnable adds it. A
// new field has to be listed here too, or copies get its default.
Camera::Camera(const Camera& o)
    : ComponentOf<Camera>(o),
      orthographic(o.orthographic),
      orthographicSize(o.orthographicSize),
      orthographicZoom(o.orthographicZoom),
      fieldOfView(o.fieldOfView),
      nearClipPlane(o.nearClipPlane),
      farClipPlane(o.farClipPlane),
      cullingMask(o.cullingMask),
      clearFlags(o.clearFlags),
      backgroundColor(o.backgroundColor),
      targetTexture(o.targetTexture),
      depth(o.depth) {}

// The registry holds plain pointers, so a camera must leave it before it dies; OnDisable does
// nothing if it already has.
Camera::~Camera() { OnDisable(); }

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : std::max(1, Screen::width()); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : std::max(1, Screen::height()); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Matrix4x4 Camera::worldToCameraMatrix() const {
  Transform* t = transform();
  if (!t) return Matrix4x4::identity();
  // The object's scale is left out, so scaling it does not stretch the view.
  return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  float a = aspect();
  if (orthographic) {
    const float h = orthographicSize * orthographicZoom;
    return Matrix4x4::Ortho(-h * a, h * a, -h, h, nearClipPlane, farClipPlane);
  }
  return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
  Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
  // w is 0 for a point in the plane of a perspective camera; 1 takes its place to avoid dividing
  // by zero.
  float w = clip.w != 0 ? clip.w : 1.0f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
  // The view-space point at distance z along the view through that viewport point.
  float nx = vp.x * 2.0f - 1.0f, ny = vp.y * 2.0f - 1.0f;
  Vector3 view;
  if (orthographic) {
    const float h = orthographicSize * orthographicZoom;
    view = {nx * h * aspect(), ny * h, vp.z};
  } else {
    // Half the view's height at distance 1: about 0.577 for 60 degrees, so a point on the top edge
    // 10 units away has y = 5.77.
    float h = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    view = {nx * h * aspect() * vp.z, ny * h * vp.z, vp.z};
  }
  return worldToCameraMatrix().inverse().MultiplyPoint3x4(view);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 vp) const {
  return {vp.x * static_cast<float>(pixelWidth()), vp.y * static_cast<float>(pixelHeight()), vp.z};
}
Vector3 Camera::ScreenToViewportPoint(Vector3 sp) const {
  return {sp.x / static_cast<float>(pixelWidth()), sp.y / static_cast<float>(pixelHeight()), sp.z};
}
Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

void Camera::Render() { Renderer::RenderCamera(*this); }

void Camera::OnEnable() {
  if (!registered_) Registry().push_back(this);
  registered_ = true;
}

void Camera::OnDisable() {
  if (!registered_) return;
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
  registered_ = false;
}

Camera* Camera::main() {
  for (Camera* c : Registry())
    if (c->gameObject() && c->gameObject()->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  // A copy, so sorting leaves the registry itself in enabling order, the order main searches in.
  std::vector<Camera*> out = Registry();
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

}  // namespace gx
