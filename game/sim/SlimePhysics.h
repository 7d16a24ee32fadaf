// The slime component: owns the jelly sheet and gives it a body in the scene (the streamed mesh,
// the materials, the light, the seven sound sources, the fingers). It detects the graphics level
// when it is made, applies the last used slime before its first frame, and runs the sheet's frame
// step every frame. Records are applied from game/slimes through `Records()`.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/sim/Decorative.h"
#include "game/sim/GraphicsLevel.h"
#include "game/sim/SlimeEconomyLink.h"
#include "game/sim/SlimeSheet.h"

namespace gx {

class Animator;
class AudioSource;
class Slider;
class Text;
class Camera;
class Texture2D;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class SlimeSceneHooks;
class SlimePhysics;

// Scene objects the slime reaches. They belong to the scene controller once it exists; until then
// the scene builder wires them here.
struct SlimeSceneLinks {
  Ref<GameObject> HelperItems;         // the tutorial overlay
  Ref<GameObject> HelpFinger;          // its animated finger
  Ref<GameObject> SlimeSelectorPanel;  // shown: not in play mode
  Ref<GameObject> SavePanel;
  Ref<GameObject> BowlBlockers;
  Ref<Light> PointLight;
  Ref<Light> DirectionalLight;
  Ref<Camera> TxCamera;          // renders slime icons; off except while one is taken
  Ref<Animator> HelperAnimator;  // plays "FingerSwipe" on the overlay
  Ref<Slider> SlimeProp_ReturnForceSlider;
  Ref<Slider> SlimeProp_TightnessSlider;
  Ref<Slider> SlimeProp_FingerStrengthSlider;
  std::vector<Ref<GameObject>> hiddenAtStart;  // list templates, racks and locked panels
  bool isHalfResolutionEnabled = false;
  // The sound settings' vibration (nothing while the player has vibrations off).
  std::function<void(int milliseconds)> vibrate;
};

// How records reach the slime without game/sim depending on game/slimes.
struct SlimeRecordHooks {
  // Makes the writable folders of user slimes and icons.
  std::function<void()> ensureFolders;
  // Loads and applies the named slime; false when its file could not be decoded.
  std::function<bool(SlimePhysics& slime, const std::string& name)> loadSlime;
  // Told before every slime change (the selection list recounts its new-slime badge).
  std::function<void()> slimeChanging;
};

class SlimePhysics : public ComponentOf<SlimePhysics> {
 public:
  SlimePhysics();
  SlimePhysics(const SlimePhysics& o);  // a fresh sheet with the same tuning, same scene links
  ~SlimePhysics() override;

  static SlimePhysics* Instance;
  static GraphicsLevel Graphics_Level;
  static SlimeRecordHooks& Records();

  // The simulated sheet with its tuning fields (grid, physics, fingers, look, bubbles).
  std::unique_ptr<SlimeSheet> sheet;

  SlimeSceneLinks links;
  Camera* MainCamera = nullptr;
  float initialCameraSize = 0;
  Ref<Light> SlimeLight;

  // Sound sources in this order: movement, start, stop, bubble, pop, drip, pour.
  AudioSource* audioSlimeMove = nullptr;
  AudioSource* audioSlimeStart = nullptr;
  AudioSource* audioSlimeStop = nullptr;
  AudioSource* audioBubble = nullptr;
  AudioSource* audioBubblePop = nullptr;
  AudioSource* audioDrip = nullptr;
  AudioSource* audioPour = nullptr;
  std::string slimeMoveClipName;

  std::string slimeName;
  RoutineHandle ResetSlimeCR;

  // Decoration settings a record applies.
  std::shared_ptr<Mesh> DecorationObjs;  // the pieces' template; none: no decorations
  std::optional<std::vector<std::shared_ptr<Material>>> DecorationMaterials;
  int DecorationCount = 1000;
  float DecorationSize = 1;
  bool Allow3DRotationOfDecoration = false;
  // Everything riding on the sheet: decoration pieces, and coins and gems lying on the slime.
  std::vector<Decorative> children;
  bool isDecorationCreationActive = false;  // a creation run is going on
  // The wallet and the collectables; none: the sheet earns nothing and carries no coins.
  SlimeEconomyLink* economy = nullptr;

  // Most pieces one run makes, and how many spots a piece tries before the run gives up on the
  // sheet being on screen.
  static constexpr int kMaxDecorationCount = 5000;
  static constexpr int kSpotTries = 4096;
  // Seconds after which a slime left untouched settles (see FrameInput::settleSeconds): every
  // bubble and every step of the creep moves the sheet, and every moved frame is drawn.
  static constexpr float kSettleSeconds = 2;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void RemapRefs(CloneMap& map) override;

  // Rebuilds the sheet for the slime just applied and hands it to a new mesh.
  void Init();
  bool isPlayMode() const;
  // 1: High, 0: Low, anything else keeps the level; the scene is loaded again in every case.
  static void SwitchGraphicsQuality(int val);
  void OnHideUnity(bool isGameShown);

  void ResetSlimePhysicsButtonCall();
  void OnResetSlimephysics();
  // Every current finger is ignored until it lifts.
  void DisableFingers();

  // Makes the decoration pieces anew: frameCount 0 all at once, otherwise spread over that many
  // steps. Refused (with a warning) while another run is going on.
  Routine CreateChildObjects(int frameCount);
  // CreateChildObjects(0) run to its end at once; the sheet's rebuild calls it.
  void CreateAllChildObjects();
  // Every rider onto the current positions; riders whose objects are gone drop out.
  void UpdateChildren();

  // Loads and applies the named slime and plays its start sound; false when its file could not be
  // decoded (the slime keeps its look).
  bool ChangeSlime(const std::string& name);
  // Leaving the painting slime strips its painting set-up (paintable texture and surface, material
  // copies, mesh collider); ChangeSlime calls it first.
  void CheckPaintSlime();
  void ChangeSlimePublic(const std::string& name) { ChangeSlime(name); }
  void ChangeSlimePublic(const Text& label);  // the name a label shows
  // The three property sliders show the values in force (after a slime is applied).
  void ShowSliderValues();

  // The current slime through the icon camera: a 256 × 256 picture of the render layer "Default".
  // Null without an icon camera.
  std::shared_ptr<Texture2D> TakeIcon();
  // TakeIcon written as a JPEG file at `path` (replacing it); false, with a warning, when it fails.
  bool SaveIcon(const std::string& path);

  MeshRenderer* renderer() const;
  Mesh* mesh() const { return slimeMesh_.get(); }
  const SlimeSounds& sounds() const { return sounds_; }

 private:
  Routine ResetSlime();
  void TakeSoundSources();
  void StartSoundsFromCues();
  void BuildFrameInput(FrameInput& in);
  void ApplySounds();
  // A random spot of the sheet's inner grid whose rest position is on screen, or -1.
  int ChooseDecorationVertex() const;
  // One piece of `shape` with one of `materials`; false when no spot could be found on screen.
  bool SpawnChild(const std::shared_ptr<Mesh>& shape, const std::vector<std::shared_ptr<Material>>& materials);

  std::shared_ptr<Mesh> slimeMesh_;
  std::unique_ptr<SlimeSceneHooks> hooks_;
  SlimeSounds sounds_;
  std::vector<SimFinger> fingers_;
  std::vector<CollectableProbe> gemProbes_, coinProbes_;
  bool started_ = false;
};

}  // namespace gx
