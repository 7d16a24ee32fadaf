// Animation clips: keyframed curves of object properties, each bound by a path of child names from
// the animated object ("" is the object itself, "Panel/Title" a grandchild). Written in code:
//
//   auto open = AnimationClip::Make("PanelOpen", 0.35f)
//       .Scale("", {{0, {0.8f, 0.8f, 1}}, {0.25f, {1.05f, 1.05f, 1}}, {0.35f, {1, 1, 1}}})
//       .GroupAlpha("", {{0, 0}, {0.2f, 1}})
//       .Active("Shine", {{0, false}, {0.3f, true}});
//
// Keys ease in and out by default (flat tangents); Linear() and Step() change the curve added next.
// Two keys at the same time make a jump: before it the curve reaches the first, from it on the second.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace gx {

enum class AnimProperty {
  PositionX,
  PositionY,
  PositionZ,  // localPosition
  RotationX,
  RotationY,
  RotationZ,  // local Euler angles, degrees
  ScaleX,
  ScaleY,
  ScaleZ,  // localScale
  ColorR,
  ColorG,
  ColorB,
  ColorA,      // the object's graphic colour
  GroupAlpha,  // the object's canvas group opacity
  Active,      // the object's active flag (> 0.5 is on)
  FillAmount,  // the object's image fill
  AnchoredX,
  AnchoredY,  // interface offsets: anchored position
  SizeX,
  SizeY,       // and size delta
  CameraZoom,  // the object's camera: orthographicZoom
};

enum class Interp { Smooth, Linear, Step };

struct Keyframe {
  float time = 0;
  float value = 0;
};

struct AnimCurve {
  std::string path;
  AnimProperty property;
  Interp interp = Interp::Smooth;
  std::vector<Keyframe> keys;  // sorted by time
  float Evaluate(float t) const;
};

class AnimationClip {
 public:
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::vector<AnimCurve> curves;

  static AnimationClip Make(std::string name, float length, bool loop = false);
  std::shared_ptr<AnimationClip> Share() const { return std::make_shared<AnimationClip>(*this); }

  AnimationClip& Linear() {
    next_ = Interp::Linear;
    return *this;
  }
  AnimationClip& Step() {
    next_ = Interp::Step;
    return *this;
  }
  AnimationClip& Smooth() {
    next_ = Interp::Smooth;
    return *this;
  }

  AnimationClip& Curve(const std::string& path, AnimProperty p, std::vector<Keyframe> keys);
  AnimationClip& Position(const std::string& path, std::initializer_list<std::pair<float, Vector3>> keys);
  AnimationClip& Rotation(const std::string& path, std::initializer_list<std::pair<float, Vector3>> keys);
  AnimationClip& Scale(const std::string& path, std::initializer_list<std::pair<float, Vector3>> keys);
  AnimationClip& Tint(const std::string& path, std::initializer_list<std::pair<float, Color>> keys);
  AnimationClip& Alpha(const std::string& path, std::initializer_list<std::pair<float, float>> keys);
  AnimationClip& GroupAlpha(const std::string& path, std::initializer_list<std::pair<float, float>> keys);
  AnimationClip& Active(const std::string& path, std::initializer_list<std::pair<float, bool>> keys);
  AnimationClip& Fill(const std::string& path, std::initializer_list<std::pair<float, float>> keys);
  AnimationClip& Anchored(const std::string& path, std::initializer_list<std::pair<float, Vector2>> keys);
  AnimationClip& Size(const std::string& path, std::initializer_list<std::pair<float, Vector2>> keys);
  AnimationClip& Zoom(const std::string& path, std::initializer_list<std::pair<float, float>> keys);

 private:
  // x, y and z curves of consecutive properties starting at `x`.
  AnimationClip& Vec3(const std::string& path, AnimProperty x, std::initializer_list<std::pair<float, Vector3>> k);
  Interp next_ = Interp::Smooth;
};

}  // namespace gx
