/*
 * Writes a snapshot of the running game as JSON keys, for a test or script to check. Write takes
 * the slime and the game manager from their global instances, then goes section by section: shell,
 * received slime, clip, sheet, creation, unlocks and counters. It opens no outer object, so the
 * caller must have one open, and every section begun here must be ended here. A missing object
 * gives an empty string, false or zero instead of a missing key, so a reader can rely on the keys
 * but cannot tell "absent" from "empty" by the value alone.
 */
#include "game/scenes/GameStateJson.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Redraw.h"
#include "engine/services/ClipRecorder.h"
#include "engine/services/Vibration.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/create/SlimeCreator.h"
#include "game/create/UnlockList.h"
#include "game/economy/EconomyState.h"
#include "game/modes/ModesState.h"
#include "game/shell/ClipControl.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/UIBlurEffect.h"
#include "game/sim/SlimePhysics.h"
#include "game/slimes/SlimeImport.h"
#include "game/slimes/SlimeListState.h"
#include "game/startup/AdvertSetup.h"

namespace gx::GameStateJson {

namespace {

// An unset label and a label with no text both come out as an empty string.
std::string TextOf(const Ref<Text>& t) { return t ? t->text : std::string(); }
bool IsOn(const Ref<Toggle>& t) { return t && t->isOn(); }

// What a test needs to see of the shell: which panels show, the blur, the message, the wallet's
// labels and the sound switches.
void WriteShell(JsonWriter& w, const GameManager* gm) {
  w.Key("shownPanels").BeginArray();
  if (gm)
    for (GameObject* p : gm->Panels())
      if (p->activeInHierarchy()) w.Value(p->name);
  w.EndArray();
  const UIBlurEffect* blur = gm ? gm->BlurComponentCamera.get() : nullptr;
  w.Key("blur").BeginObject();
  w.Key("on").Value(blur && blur->isActiveAndEnabled());
  // Written even while the blur is off, so read it together with "on".
  w.Key("strength").Value(blur ? blur->interpolation : 0.0f);
  w.EndObject();
  w.Key("message").Value(gm ? gm->shownMessage() : std::string());
  w.Key("walletLabels").BeginObject();
  w.Key("Coins_Text_Main").Value(gm ? TextOf(gm->Coins_Text_Main) : "");
  w.Key("Gems_Text_Main").Value(gm ? TextOf(gm->Gems_Text_Main) : "");
  w.Key("Coins_Text_Main_H").Value(gm ? TextOf(gm->Coins_Text_Main_H) : "");
  w.Key("Gems_Text_Main_H").Value(gm ? TextOf(gm->Gems_Text_Main_H) : "");
  w.EndObject();
  // Which wallet bar shows (each with its group, which camera mode hides).
  w.Key("walletShown").BeginObject();
  w.Key("header").Value(gm && gm->HeaderCoin && gm->HeaderCoin->activeInHierarchy());
  w.Key("bottom").Value(gm && gm->BottomCoinl && gm->BottomCoinl->activeInHierarchy());
  w.EndObject();
  // Without a SoundManager all three switches read false, the same as switched off.
  const SoundManager* sound = SoundManager::instance;
  w.Key("switches").BeginObject();
  w.Key("sounds").Value(sound && IsOn(sound->m_Toggle));
  w.Key("music").Value(sound && IsOn(sound->mus_Toggle));
  w.Key("vibrations").Value(sound && IsOn(sound->Vib_Toggle));
  w.EndObject();
}

}  // namespace

void Write(JsonWriter& w) {
  const SlimePhysics* slime = SlimePhysics::Instance;
  w.Key("slimeName").Value(slime ? slime->slimeName : std::string());
  const GameManager* gm = GameManager::Instance;
  // EconomyState, SlimeListState, ModesState and AdvertSetup get the same writer at this level, so
  // their keys land beside the ones written here and must not repeat them.
  EconomyState::Write(w, gm);
  w.Key("activePanels").BeginArray();
  // Found by the UIBox tag, not through the manager's own list as shownPanels is, so this list
  // does not depend on a GameManager.
  for (GameObject* go : GameObject::FindGameObjectsWithTag("UIBox"))
    if (go->activeInHierarchy()) w.Value(go->name);
  w.EndArray();
  WriteShell(w, gm);
  // "Low" needs a slime as well as the Low level; every other case, no slime included, reads
  // "High".
  w.Key("graphicsLevel").Value(slime && SlimePhysics::Graphics_Level == GraphicsLevel::Low ? "Low" : "High");
  int decorations = 0;
  // Coins and gems add 0: five children with two coins and one gem give 2.
  if (slime)
    for (const Decorative& d : slime->children) decorations += d.isCoin || d.isGem ? 0 : 1;
  w.Key("decorations").Value(decorations);
  SlimeListState::Write(w);
  // A slime another player sent, while it is offered in the bowl.
  w.Key("received").BeginObject();
  const SlimeImport* offer = gm ? gm->gameObject()->GetComponent<SlimeImport>() : nullptr;
  // Needs both a slime on offer and the panel's own flag. The name below is read through two
  // pointers, which only this test makes valid.
  const bool shown = offer && offer->shown() && offer->ImportPanel && offer->ImportPanel->activeSelf();
  w.Key("shown").Value(shown);
  w.Key("name").Value(shown ? offer->shown()->name : std::string());
  w.EndObject();
  // The squish clip: whether this build records, what it is doing, how the last one ended.
  w.Key("clip").BeginObject();
  w.Key("available").Value(ClipRecorder::Available());
  const ClipControl* control = gm ? gm->gameObject()->GetComponent<ClipControl>() : nullptr;
  w.Key("controlShown").Value(control && control->shown("RecordClipButton"));
  w.Key("paintControlShown").Value(control && control->shown("PaintRecordClipButton"));
  // Read once, so both comparisons below see the same state; anything but recording or saving is
  // written as "idle".
  const ClipRecorder::State cs = ClipRecorder::state();
  w.Key("state").Value(cs == ClipRecorder::State::Recording ? "recording"
                       : cs == ClipRecorder::State::Saving  ? "saving"
                                                            : "idle");
  w.Key("result").Value(ClipRecorder::lastResult() ? ToString(*ClipRecorder::lastResult()) : "");
  w.Key("file").Value(ClipRecorder::lastPath());
  w.EndObject();
  w.Key("sheet").BeginObject();
  const SlimeSheet* s = slime ? slime->sheet.get() : nullptr;
  // The sheet may exist before its vertices do. Unless this holds, the vertex loops are skipped
  // and the count, range, pinned and nonFinite all stay 0.
  const bool built = s && s->newPos && !s->newPos->empty();
  w.Key("vertexCount").Value(built ? static_cast<int>(s->newPos->size()) : 0);
  float minZ = 0, maxZ = 0;
  int pinned = 0, nonFinite = 0;
  if (built) {
    // The first finite vertex sets both ends of the range. Starting from the 0 above instead would
    // turn heights of 2 and 3 into 0 to 3. A broken vertex is skipped before the flag is cleared,
    // so the next finite one still starts the range; if all are broken it stays 0 to 0.
    bool first = true;
    for (const Vector3& p : *s->newPos) {
      // min and max would skip a NaN silently: count the broken positions instead.
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
        ++nonFinite;
        continue;
      }
      minZ = first ? p.z : std::min(minZ, p.z);
      maxZ = first ? p.z : std::max(maxZ, p.z);
      first = false;
    }
    // Counted from VectorDataSet, a separate list from the positions, so broken positions do not
    // lower this number.
    for (const VectorData& v : s->VectorDataSet) pinned += v.isCurrentlyFixed() ? 1 : 0;
  }
  w.Key("minZ").Value(minZ);
  w.Key("maxZ").Value(maxZ);
  w.Key("pinned").Value(pinned);
  w.Key("nonFinite").Value(nonFinite);
  w.Key("isResettingPhysics").Value(s && s->isResettingPhysics);
  w.Key("currentPhysicsSpeed").Value(s ? s->currentPhysicsSpeed : 0.0f);
  // False without a sheet, so a script waiting for rest cannot mistake a missing slime for a still
  // one.
  w.Key("atRest").Value(s && s->atRest());
  w.Key("moveVolume").Value(slime && slime->audioSlimeMove ? slime->audioSlimeMove->volume : 0.0f);
  // The tuning creation borrows, so a script can see it given back.
  w.Key("SpeedOfPhysics").Value(s ? s->SpeedOfPhysics : 0.0f);
  w.Key("Tightness").Value(s ? s->Tightness : 0.0f);
  w.Key("LevelOfRefraction").Value(s ? s->LevelOfRefraction : 0.0f);
  w.Key("TouchPressStrength").Value(s ? s->TouchPressStrength : 0.0f);
  w.Key("MaterialHue").Value(s ? s->look.MaterialHue : 0.0f);
  w.EndObject();
  w.Key("create").BeginObject();
  const SlimeCreator* creator = SlimeCreator::Instance;
  w.Key("active").Value(creator && creator->isCreatingSlimeModeActive);
  w.Key("stage").Value(creator ? creator->stage : std::string());
  w.Key("progress").Value(creator ? creator->progress() : 0.0f);
  // Tiles of the base and decoration lists whose lock shows.
  auto locksShown = [](const Ref<Component>& c) {
    // The manager holds its lists as plain components. The cast gives null for an unset reference
    // or another type, and the count is then 0.
    const auto* m = dynamic_cast<const UnlockListManager*>(c.get());
    // Each lock's own flag is counted, whatever its parents do, so the number also holds while the
    // list is closed.
    int n = 0;
    if (m)
      for (const Ref<UnlockEntry>& e : m->entries) n += e && e->UnlockBox && e->UnlockBox->activeSelf() ? 1 : 0;
    return n;
  };
  w.Key("basesLocked").Value(gm ? locksShown(gm->CreationSlimesMainScript) : 0);
  w.Key("decorationsLocked").Value(gm ? locksShown(gm->DecorativesMainScript) : 0);
  w.EndObject();
  w.Key("unlocks").BeginObject();
  w.Key("creation").BeginArray();
  // These names come from static lists, so they are written even without a creator or a
  // GameManager.
  for (const std::string& n : CreationSlimesMainManager::CrSlimesUnlockedNameListLocalCopy.Names()) w.Value(n);
  w.EndArray();
  w.Key("decorations").BeginArray();
  for (const std::string& n : DecorativesMainManager::DecoUnlockedNameListLocalCopy.Names()) w.Value(n);
  w.EndArray();
  w.EndObject();
  ModesState::Write(w, gm);
  w.Key("frames").BeginObject();
  w.Key("drawn").Value(static_cast<int64_t>(Redraw::drawnFrames()));
  w.Key("skipped").Value(static_cast<int64_t>(Redraw::skippedFrames()));
  w.Key("skippedInARow").Value(Redraw::skippedInARow());
  w.EndObject();
  const Vibration::Asked& vib = Vibration::asked();
  w.Key("vibration").BeginObject();
  w.Key("count").Value(vib.count);
  w.Key("lastMs").Value(vib.lastMs);
  w.EndObject();
  // Every sound the scene's sources started, and those started above silence.
  int plays = 0, audible = 0;
  // The totals are summed afresh from the sources now in the scene. A destroyed source takes its
  // counts with it, so a total can fall between two snapshots; with no active scene both are 0.
  if (Scene* scene = SceneManager::ActiveScene())
    for (GameObject* root : scene->GetRootGameObjects())
      for (const AudioSource* a : root->GetComponentsInChildren<AudioSource>(true)) {
        plays += a->plays();
        audible += a->audiblePlays();
      }
  w.Key("audio").BeginObject();
  w.Key("plays").Value(plays);
  w.Key("audiblePlays").Value(audible);
  w.EndObject();
  AdvertSetup::WriteState(w);
}

}  // namespace gx::GameStateJson
