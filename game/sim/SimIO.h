// What the frame step takes in and hands out besides the sheet itself: finger records,
// collectable probes, the sound cues the component mirrors onto its audio sources, and the hooks
// through which the step reaches things that are not simulation (camera, UI, wallet, mesh).
#pragma once

#include <span>

#include "engine/core/Math.h"

namespace gx {

// One finger as the tracking package reports it; positions in screen pixels.
struct SimFinger {
  int index = 0;
  bool isTouching = false;
  bool wasTouching = false;
  Vector2 startPos, lastPos, currentPos;
  bool startedOverUI = false;

  bool pressedDown() const { return isTouching && !wasTouching; }
  bool lifts() const { return wasTouching && !isTouching; }
};

inline constexpr int kHelpFingerIndex = 99;
inline constexpr int kFirstGemFingerIndex = 251;
inline constexpr int kFirstCoinFingerIndex = 321;
inline constexpr int kLastFeedbackFingerIndex = 249;

// A coin or gem lying on the sheet, as seen this frame.
struct CollectableProbe {
  bool exists = true;
  float childLocalZ = 0;  // depth of the visible coin inside its holder
  Vector2 screenPoint;    // screen point of the visible coin's world position
};

// An audio source as plain numbers: the component copies isPlaying in before the step and
// applies plays, stops, volume and pitch afterwards.
struct SoundCue {
  bool isPlaying = false;
  float volume = 1;
  float pitch = 1;
  int plays = 0;  // Play() calls this frame
  bool stopped = false;

  void Play() {
    isPlaying = true;
    ++plays;
  }
  void Stop() {
    isPlaying = false;
    stopped = true;
  }
  void ClearRequests() {
    plays = 0;
    stopped = false;
  }
};

struct SlimeSounds {
  SoundCue move, start, stop, bubble, pop;
};

// Everything the step needs to know about the frame and the scene.
struct FrameInput {
  int frame = 0;
  float deltaTime = 1.0f / 60.0f;
  float time = 0;
  bool playMode = true;
  bool resetKeyHeld = false;
  bool coinOfferActive = false;
  bool helperItemsActive = false;  // the tutorial overlay is shown
  float helpFingerScaleZ = 1;      // the animated finger presses while below 0.9
  Vector2 helpFingerScreenPoint;
  std::span<const SimFinger> fingers;
  std::span<const CollectableProbe> gemsOnSlime, coinsOnSlime;
  // The sheet comes to rest (and stops stepping) once no vertex moved this far, in local units, over
  // SlimeSheet::kRestWindow untouched frames; 0: it never rests.
  float restMotion = 0;
  // A sheet nothing has touched for this many seconds settles: bubbles stop rising, and the sheet
  // runs ahead along its own path to its rest (more steps a frame) instead of creeping there for
  // half a minute; the next touch ends it. 0: it never settles.
  float settleSeconds = 0;
};

// The seams to the component. Every default does nothing (or answers as a bare sheet would),
// so the sheet can be stepped alone in tests and benchmarks.
class SimHooks {
 public:
  virtual ~SimHooks() = default;
  // Screen pixels to the slime's local space, at the slime's distance from the camera.
  virtual Vector3 ScreenToLocal(Vector2 screen) { return {screen.x, screen.y, 0}; }
  // A bubble may rise here: on screen and not under the user interface.
  virtual bool IsBubbleSpotVisible(Vector3 /*localPos*/) { return true; }
  virtual void Vibrate(int /*milliseconds*/) {}
  virtual void HideHelper() {}
  virtual void HoldHelpAnimation() {}
  virtual void LiftReward() {}
  virtual void AddGoldCoins(int /*amount*/) {}
  virtual void CalculateCoins(float /*velocityTotal*/) {}
  virtual void DeveloperKeysAndLight() {}
  virtual void MovementSoundUpkeep(SoundCue& /*move*/) {}
  virtual void SetGloss(float /*value*/) {}
  virtual void SetEmissionColor(Color /*value*/) {}
  // The recoloured texels of the main texture, to write and upload.
  virtual void UploadTexture(std::span<const Color> /*pixels*/) {}
  virtual void FollowSurface() {}
  // The step has new positions and normals (and, when uvsChanged, texture coordinates).
  virtual void WriteMesh(bool /*uvsChanged*/) {}
};

}  // namespace gx
