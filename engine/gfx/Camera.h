// Cameras: a perspective or orthographic view along the object's +z, drawing the layers in its
// culling mask into its target texture (or the screen), and the conversions between world,
// viewport (0..1, origin bottom left, z = distance along the view) and screen (pixels of the
// target) points.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/gfx/RenderTexture.h"

namespace gx {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public ComponentOf<Camera> {
 public:
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units
  // Scales the orthographic view's height on top of orthographicSize, so an animation can zoom
  // without touching the size that someone else fitted to the screen.
  float orthographicZoom = 1.0f;
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  int cullingMask = LayerMask::Everything;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  std::shared_ptr<RenderTexture> targetTexture;
  float depth = 0;  // cameras draw in ascending depth

  Camera() = default;
  Camera(const Camera& o);
  ~Camera() override;

  // Size of what it draws into: its target, else the screen.
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;
  Matrix4x4 viewProjection() const { return projectionMatrix() * worldToCameraMatrix(); }

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;

  // Draws once now into its target (or the screen), whether enabled or not.
  void Render();

  void OnEnable() override;
  void OnDisable() override;

  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();
  // Enabled cameras of running scenes, in ascending depth (ties in enabling order).
  static std::vector<Camera*> allCameras();

 private:
  bool registered_ = false;
};

}  // namespace gx
