// The slime's jelly sheet: a grid of vertices joined by springs, stepped once per frame on plain
// buffers. The slime component owns one, fills its tuning fields from the slime record, feeds it
// fingers and hands its buffers to the mesh; nothing here touches the renderer, audio or UI.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "game/sim/GridNormals.h"
#include "game/sim/SimIO.h"
#include "game/sim/SpringSweep.h"
#include "game/sim/SurfaceLook.h"
#include "game/sim/VectorData.h"

namespace gx {

enum class ReverseTriFixLevel : int { None = 0, Low = 50, Med = 75, High = 100 };

struct StepReport {
  bool simulated = false;   // false out of play mode: only the blink ran
  float velocityTotal = 0;  // sum of velocity lengths before integration
  bool uvsChanged = false;  // the refraction pass wrote AllUVs
  bool textureChanged = false;
};

// Side effects a finger sample may have besides moving vertices.
struct TouchEffects {
  SimHooks& hooks;
  SlimeSounds& sounds;
  bool helperItemsActive = false;
};

class SlimeSheet {
 public:
  SlimeSheet();
  // Buffers point into each other (springs, position references): the sheet stays where it is.
  SlimeSheet(const SlimeSheet&) = delete;
  SlimeSheet& operator=(const SlimeSheet&) = delete;

  // Grid
  int LimitX = 40;
  int LimitY = 38;
  float xSize = 10;
  float ySize = 10;
  int MidPointX = 0;
  int MidPointY = 0;
  bool ForcesOnInitiatingSlime = false;

  std::vector<VectorData> VectorDataSet;
  std::vector<Vector3> PositionOriginal;
  std::vector<Vector3> PositionPrimary;
  std::vector<Vector3> PositionSecondary;
  std::vector<Vector3>* prevPos = nullptr;
  std::vector<Vector3>* newPos = nullptr;
  std::vector<Vector2> AllUVs;
  std::vector<Color> AllColors;
  std::vector<int> tris;
  std::vector<Vector2> GridUVs;  // the plain grid texture coordinates the mesh starts with
  std::vector<Vector3> normals;  // of newPos, facing the viewer, written by RecalculateNormals

  // Relaxation and speed
  float velocityDecayFactor = 0.01f;
  float Stretchiness = 0.49f;
  float SpeedOfPhysics = 1;
  float Tightness = 1;
  ReverseTriFixLevel reverseTriFixLevel = ReverseTriFixLevel::None;
  float currentPhysicsSpeed = 1;
  float physicsStrength = 0;
  bool isResettingPhysics = false;  // the component's one-second reset routine sets it

  // Fingers
  float TouchRadius = 1;
  float TouchPower = 1;
  float TouchPressStrength = 0.5f;
  bool FixParticleAtTouchPoint = true;
  float Stickiness = 0;
  float RelativeMovementFactor = 0.2f;
  bool isFingerActive = false;
  std::optional<SimFinger> demoFinger;

  // Look
  float LevelOfRefraction = 0;
  bool isRefractionAltered = false;
  SlimeLook look;

  // Bubbles and movement sound
  float BubbleFrequency = 0;
  bool PersistentBubbles = false;
  float targetSlimeMoveAudioVol = 0;
  float MovementAudioDecayTime = 0.8f;
  bool StartAudioPlaying = false;

  // Builds grid, triangles, resting dome, springs and pinned border; kicks when asked.
  void Init();
  // Untouched steps (frames, or more while settling) over which the sheet's motion is measured for
  // its rest.
  static constexpr int kRestWindow = 30;
  // The sheet rests: its velocities are zero and the step leaves its positions alone until a
  // finger, a bubble, a reset or a change of its tuning wakes it.
  bool atRest() const { return atRest_; }
  int vindex(int x, int y) const { return x + y * LimitX; }
  int VertexCount() const { return LimitX * LimitY; }
  std::span<const Constraint> Springs() const { return {springs_.data(), springCount_}; }

  // How many samples a finger that moved `distance` this frame is cut into (1 to 5).
  static int FingerSampleCount(float distance);
  // A bubble is attempted on about one frame in this many (0: every frame).
  static int BubbleOdds(float bubbleFrequency) { return static_cast<int>((1 - bubbleFrequency) * 250); }

  // The values every applied slime runs with, whatever its record says.
  void ApplyFixedPhysicsValues();

  // The whole frame step, in its fixed order.
  StepReport Step(const FrameInput& in, SimHooks& hooks, SlimeSounds& sounds);

  // Pieces of the step, public so they can be driven and measured one by one.
  void SwapPositions();
  void ResetFrameFlags();
  void FingerPass(const FrameInput& in, SimHooks& hooks, SlimeSounds& sounds);
  void CalculateFingerTouch(const SimFinger& finger, int i, Vector3 pos, Vector3 fingerPos, Vector3 fingerDistance,
                            TouchEffects& fx);
  bool MakeBubbles(SimHooks& hooks, SoundCue& bubble);  // true when a bubble rose
  float Integrate();
  void Relax();                      // every spring once, in groups that keep the plain order's results
  void RelaxInPlainOrder();          // the same, vertex by vertex from the middle outward
  void ApplyMaterialStretch(int i);  // the springs stored on vertex i, in their order
  bool RecalculateNormals();         // normals of newPos, then the refraction pass; true when AllUVs changed
  bool CheckRefractionUV();          // true when AllUVs were written
  void UpdateMovementVolume(SoundCue& move) const;
  void UpdatePhysicsSpeed(float deltaTime);
  void ApplyResetBoost(bool resetKeyHeld);

  // Slider bindings
  void OnSquishChange(float v) { SpeedOfPhysics = v; }
  void OnTightnessChange(float u) { Tightness = u; }
  void OnFingerStrengthChange(float w) { TouchPressStrength = w; }
  void OnResetSlimephysics(bool resetKeyHeld) { ApplyResetBoost(resetKeyHeld); }

 private:
  void ConstraintAddition(std::vector<Constraint>& slots, std::vector<int>& counts, int x1, int y1, int x2, int y2,
                          float strength);
  void BuildRelaxOrder();
  void BuildSprings(const std::vector<Constraint>& slots, const std::vector<int>& counts);
  void AddHelpFinger(const FrameInput& in);
  void AddCollectableFingers(const FrameInput& in);
  void TouchFinger(const SimFinger& finger, TouchEffects& fx);
  // 0 out of reach, else the touch's weight (NaN for a broken position, which counts as in reach).
  float TouchWeight(Vector3 pos, Vector3 fingerPos) const;
  // Where a touched vertex goes, from the old positions.
  Vector3 TouchedPosition(int i, Vector3 pos, float w, Vector3 fingerDistance, const Vector3* prev) const;
  bool TouchStill(Vector3 fingerPos);  // false: the full pass must run instead
  void BuildTiles();
  bool TouchTile(int t, Vector3 fingerPos, unsigned rows);  // false: a standing bubble is in reach
  void ReachRow(int i, Vector3 fingerPos);                  // the four vertices from i, up to their weights
  bool FinishRows();                                        // false: a standing bubble is in reach
  std::array<float, 6> RestTuning() const;
  void FollowRest(const FrameInput& in, bool stirred, int steps);
  // Steps this frame while settling (0: not settling): a gentle ramp from one to kSettleStepsMax.
  int SettleSteps(const FrameInput& in) const;
  static constexpr int kSettleStepsMax = 16;
  static constexpr float kSettleRampPerSecond = 8;

  static constexpr int kMaxSpringsPerVertex = 6;
  std::vector<int> relaxOrder_;                  // vertices from the middle outward
  std::vector<Constraint> springs_;              // every spring, in the order the sweep runs them, then a spare
  size_t springCount_ = 0;                       // the spare not counted
  std::vector<Constraint*> springLists_;         // each vertex's springs, behind its `constraints`
  std::vector<spring::SweepGroup> sweepGroups_;  // the sweep: four springs that share no vertex at a time
  // The sweep's copies of the vertices, filled at its start and copied back at its end, then two
  // spare vertices for spare lanes.
  std::vector<spring::SweepVertex> sweepVertices_;
  std::vector<SimFinger> fingers_;  // this frame's finger list, storage reused
  GridNormals gridNormals_;         // the normals of every step, four vertices at a time
  // Rest: the positions at the start of the window, its untouched frames so far (-1: none taken),
  // and the tuning the sheet came to rest with.
  std::vector<Vector3> restProbe_;
  // Bounds (x, y) of square tiles of the inner grid and of each tile's rows, for fingers that hold
  // still; true while no vertex moved sideways since they were measured in this finger pass.
  static constexpr int kTile = 4;
  struct BoxBounds {  // one buffer per bound, for testing four boxes at a time
    std::vector<float> minX, maxX, minY, maxY;
    std::vector<uint32_t> finite;  // all ones where every vertex of the box is finite
  };
  BoxBounds tiles_;     // padded to groups of four
  BoxBounds tileRows_;  // row r of tile t at t * kTile + r
  int tilesX_ = 0, tileCount_ = 0;
  bool tilesValid_ = false;
  // What a still finger touches: single vertices, and rows of four (lane k: vertex i + k).
  struct TouchedVertex {
    int i;
    float w;
    Vector3 at;
  };
  std::vector<TouchedVertex> touched_;
  struct alignas(16) TouchedRow {
    float x[4], y[4], z[4];  // where the touched lanes go
    float w[4];              // exponents, then exponentials, on the way to the weights
    int i;
    unsigned lanes;
  };
  std::vector<TouchedRow> touchedRows_;  // the first rowCount_ are this finger's
  size_t rowCount_ = 0;
  std::vector<float> soaX_, soaY_, soaZ_;  // the positions while the tiles are true, one buffer per component
  int restFrames_ = -1;
  bool atRest_ = false;
  float untouchedSeconds_ = 0;  // since a finger (or the help hand, or a pressing piece) last touched
  std::array<float, 6> restTuning_{};
};

}  // namespace gx
