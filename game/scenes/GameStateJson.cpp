#include "game/scenes/GameStateJson.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "game/shell/GameManager.h"
#include "game/sim/SlimePhysics.h"
#include "game/slimes/SlimeList.h"

namespace gx::GameStateJson {

void Write(JsonWriter& w) {
  const SlimePhysics* slime = SlimePhysics::Instance;
  w.Key("slimeName").Value(slime ? slime->slimeName : std::string());
  const GameManager* gm = GameManager::Instance;
  w.Key("CoinsCount").Value(gm ? gm->CoinsCount : 0);
  w.Key("GemsCount").Value(gm ? gm->GemsCount : 0);
  w.Key("activePanels").BeginArray();
  for (GameObject* go : GameObject::FindGameObjectsWithTag("UIBox"))
    if (go->activeInHierarchy()) w.Value(go->name);
  w.EndArray();
  w.Key("graphicsLevel").Value(slime && SlimePhysics::Graphics_Level == GraphicsLevel::Low ? "Low" : "High");
  w.Key("decorations").Value(slime ? static_cast<int>(slime->children.size()) : 0);
  // Dialogs over the screens, and the message shown.
  w.Key("dialogs").BeginArray();
  if (gm)
    for (const Ref<GameObject>& d : {gm->SlimeLockedPanelCoin, gm->SlimeLockedPanelGem, gm->SlimeDeletePanel, gm->StorePanel})
      if (d && d->activeInHierarchy()) w.Value(d->name);
  w.EndArray();
  w.Key("message").Value(gm ? gm->shownMessage() : std::string());
  const SlimeList* list = SlimeList::Instance;
  w.Key("slimeListBuilding").Value(list && list->isBuilding());
  w.Key("slimeList").BeginArray();
  if (list)
    for (const SlimeUIElement& e : list->slimeListElems) {
      w.BeginObject();
      w.Key("name").Value(e.name);
      w.Key("category").Value(e.category);
      w.Key("cost").Value(e.cost);
      w.Key("gem").Value(e.isGemUnlock);
      w.Key("locked").Value(e.IsLocked());
      w.Key("new").Value(e.IsNew());
      w.Key("deletable").Value(e.deletable);
      w.EndObject();
    }
  w.EndArray();
  w.Key("sheet").BeginObject();
  const SlimeSheet* s = slime ? slime->sheet.get() : nullptr;
  const bool built = s && s->newPos && !s->newPos->empty();
  w.Key("vertexCount").Value(built ? static_cast<int>(s->newPos->size()) : 0);
  float minZ = 0, maxZ = 0;
  int pinned = 0;
  if (built) {
    minZ = maxZ = s->newPos->front().z;
    for (const Vector3& p : *s->newPos) {
      minZ = std::min(minZ, p.z);
      maxZ = std::max(maxZ, p.z);
    }
    for (const VectorData& v : s->VectorDataSet) pinned += v.isCurrentlyFixed() ? 1 : 0;
  }
  w.Key("minZ").Value(minZ);
  w.Key("maxZ").Value(maxZ);
  w.Key("pinned").Value(pinned);
  w.Key("isResettingPhysics").Value(s && s->isResettingPhysics);
  w.Key("currentPhysicsSpeed").Value(s ? s->currentPhysicsSpeed : 0.0f);
  w.Key("moveVolume").Value(slime && slime->audioSlimeMove ? slime->audioSlimeMove->volume : 0.0f);
  w.EndObject();
}

}  // namespace gx::GameStateJson
