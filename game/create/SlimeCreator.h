// Creation mode: the player makes a new slime out of the one in the bowl. A base is poured in and
// stirred, a colour dripped on as a spot and stirred in, then decoration pieces dripped in one by
// one while stirring; done saves the result as a user slime. Each stage advances only while a
// finger is on the slime (the colour's first stirring phase creeps on slowly without one), and the
// scene controller's MixerSlider shows the progress. Whatever a stage borrows from the slime is given
// back when it ends, however it ends; cancel and leaving the scene give back the whole snapshot
// taken when creation started.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/create/BorrowedSettings.h"

namespace gx {

class GameManager;
class SlimePhysics;

// Saving the finished slime and selecting it, which the scene fills from the slime list (without
// them the creator writes the file and icon itself and loads the new slime), and the sounds of the
// opening and of a finished slime.
struct CreatorLinks {
  std::function<std::string()> SaveUserSlime;                   // the new name, "" when not saved
  std::function<void(const std::string& name)> SelectNewSlime;  // selects `name` in the list
  std::function<void()> OnShowSlimeSelectionPanel;              // refreshes the list's entries
  std::function<void()> PlaySwoosh, PlaySlimeReady;
};

class SlimeCreator : public ComponentOf<SlimeCreator> {
 public:
  static SlimeCreator* Instance;
  CreatorLinks links;

  static constexpr float kProtoLength = 10, kColorLength = 10;
  static constexpr float kPourSeconds = 2, kSpotSeconds = 1;
  static constexpr float kStirRate = 2, kColorCreepRate = 0.05f;
  static constexpr float kPourDepth = 6.5f, kPourFill = 0.75f;
  static constexpr int kDecorationFrames = 300;
  static constexpr float kDripImpulse = 0.2f;
  static constexpr float kBaseHue = 0.63f, kBaseSaturation = 0.4f;
  // The colour spot: texture scale when it lands, once spread, once stirred in (larger is smaller),
  // and its opacity while spreading and once stirred in.
  static constexpr float kSpotLanding = 20, kSpotSpread = 4, kSpotStirred = 0.6f;
  static constexpr float kSpotOpacity = 0.6f, kSpotStirredOpacity = 0.85f;
  // Stage seconds a frame adds while the developers' shortcut is held (desktop builds, developer
  // tools shown).
  static constexpr float kShortcutSeconds = 5;

  Ref<SlimePhysics> slime;
  Ref<GameManager> gm;

  bool isCreatingSlimeModeActive = false;
  bool clickedCancelCreate = false;
  bool allowCreateChildOverride = false;
  Color switchingMixCol{0, 0, 0, 0}, tempMixingCol{0, 0, 0, 0}, MixingLerpCol{0, 0, 0, 0};
  RoutineHandle CreateStartCR;
  // Which stage runs ("" none), for the state file and tests.
  std::string stage;
  // What the mixer bar shows, 0 to 1.
  float progress() const { return progress_; }
  // Whether a finger stirs the slime; empty: the sheet's own finger state. Scripted runs replace it.
  std::function<bool()> fingerOnSlime;
  // Whether the developer tools show (the left-Shift shortcut works only then); empty: never.
  std::function<bool()> developerToolsShown;

  void Awake() override;
  void OnDestroy() override;
  void RemapRefs(CloneMap& map) override;

  void OnCreateStart();
  void OnCreateDone();
  void OnCreateCancel();
  void InitCreateStirPanel(bool isActive, const std::string& titleObjName);

  void OnCreateProto(const std::string& slimename) { CreateProto(slimename, true); }
  void OnCreateProtoNoOverride(const std::string& slimename) { CreateProto(slimename, false); }
  void CreateProto(const std::string& slimename, bool allowChildOverride);
  void OnCreateColor(Color c);
  void OnCreateColorSkip();
  void OnCreateChildren(const std::string& childname) { OnCreateDecorations(childname, false); }
  void OnCreateChildrenAutoColor(const std::string& childname) { OnCreateDecorations(childname, true); }
  void OnCreateDecorations(const std::string& childname, bool autoColor);

 private:
  Routine AnimateCameraOnSlimeCreatorMode();
  Routine StartCreationLiquidWithAnimation(float duration);
  Routine CreateColorWithAnimation(float duration, Color switchingCol, bool skipColor);
  Routine CreateDecorationsWithAnimation(int frames, bool autoColor);
  Routine CloseCreatePanelAnimate();
  Routine DelayLoadSlime();
  void ShowChild(const std::string& name, bool on) const;
  void SetProgress(float v);
  void HideHelp() const;
  void LeaveMode();
  void HideCollectables() const;
  std::string SaveAlone();  // without the slime list: file and icon, or neither
  bool Finger() const;
  bool ShortcutHeld() const;
  float ShortcutSeconds() const;

  std::optional<BorrowedSettings> atStart_;
  bool bowlWasOn_ = false;
  float progress_ = 0;  // what the mixer bar shows  // play mode shows the bowl too; leaving creation puts it back as
                        // it was  // the slime as it was when creation started
};

}  // namespace gx
