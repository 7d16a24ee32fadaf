// Coins and gems lying on the slime: spawning them from their templates as riders of the sheet,
// sinking the oldest away, the probes the finger pass presses the sheet with, and the slime change.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Fingers.h"
#include "game/economy/CollectableObj.h"
#include "game/economy/SlimeEconomy.h"
#include "game/sim/SlimePhysics.h"

namespace gx {

namespace {

// The middle band of the default 40 x 38 grid, scaled to another grid's size.
int BandIndex(int lo, int hi, int size, int defaultSize) {
  // Scaling hi + 1 rather than hi keeps the whole last cell in the band. On 20 columns instead of
  // 40, the band 12 to 26 gives a = 6 and b = 27 * 20 / 40 = 13. On a tiny grid both could round
  // to the same number, so b is held at least one above a.
  const int a = lo * size / defaultSize, b = std::max(a + 1, (hi + 1) * size / defaultSize);
  return Random::Range(a, b);
}

// Null both for an object that is gone and for one without the component, so callers need a single
// test.
CollectableObj* CollectableOf(const Ref<GameObject>& go) {
  GameObject* g = go.get();
  return g ? g->GetComponent<CollectableObj>() : nullptr;
}

}  // namespace

// Any kind other than 1 makes a coin. The new object is entered twice, as a rider of the sheet and
// in the list of its kind, and Forget has to undo both.
void SlimeEconomy::SpawnCollectable(int ObjEnumIden, bool dontAutoKill) {
  SlimePhysics* s = slime();
  const bool gem = ObjEnumIden == 1;
  GameObject* tmpl = (gem ? gemTemplate : coinTemplate).get();
  if (!s || !s->sheet || !s->sheet->newPos || s->sheet->newPos->empty() || !tmpl) {
    Log::Warning(std::string("No ") + (gem ? "gem" : "coin") + " can be put on the slime: no sheet or template");
    return;
  }
  const int limitX = s->sheet->LimitX, limitY = s->sheet->LimitY;
  const int cx = BandIndex(12, 26, limitX, 40), cy = BandIndex(7, 36, limitY, 38);
  // Vertices are numbered row by row: column 20 of row 10 on a grid 40 wide is 20 + 10 * 40 = 420.
  // The clamps keep the pick off the last column and row.
  const int v = std::min(cx, limitX - 2) + std::min(cy, limitY - 2) * limitX;
  GameObject* go = Instantiate(tmpl, transform());
  go->SetActive(true);
  Decorative rider(go, v, limitX, 0.7f, true);
  rider.isCoin = !gem;
  rider.isGem = gem;
  // This id ties the rider to its object; Forget and KillCollectable match the two by it.
  rider.instanceID = go->GetInstanceID();
  rider.Follow(*s->sheet->newPos);
  // Added at the end, because KillCollectable takes the first rider of a kind as the oldest.
  s->children.push_back(std::move(rider));
  if (CollectableObj* c = go->GetComponent<CollectableObj>()) {
    c->instanceID = go->GetInstanceID();
    c->DontAutoKill = dontAutoKill;
    c->type = gem ? CollectableType::Gem : CollectableType::Coin;
    c->targetUIGemTransform = counterWorld(gem);
  }
  (gem ? gemsOnSlime : coinsOnSlime).push_back(go);
}

Vector3 SlimeEconomy::counterWorld(bool gem) const {
  const Camera* cam = Camera::main();
  if (!cam) return {0, 10, 0};
  const float w = static_cast<float>(cam->pixelWidth()), h = static_cast<float>(cam->pixelHeight());
  // Used when the scene gives no counter position: on a 1000 x 2000 screen the coin point is (200,
  // 1900) and the gem point (800, 1900).
  const Vector2 fallback{w * (gem ? 0.8f : 0.2f), h * 0.95f};
  Vector2 screen = fallback;
  if (counterScreenPoint)
    if (std::optional<Vector2> p = counterScreenPoint(gem)) screen = *p;
  // Half the distance from camera to slime is used as the depth, so the target lies in front of
  // the slime, not level with it.
  const float distance = Vector3::Distance(transform()->position(), cam->transform()->position());
  return Fingers::ScreenToWorld(screen, distance * 0.5f);
}

void SlimeEconomy::Forget(int instanceID, CollectableType type) {
  if (SlimePhysics* s = slime()) {
    auto& riders = s->children;
    // The kind is tested besides the id, so riders that are neither coin nor gem stay whatever id
    // they carry.
    riders.erase(
        std::remove_if(riders.begin(), riders.end(),
                       [&](const Decorative& d) { return (d.isCoin || d.isGem) && d.instanceID == instanceID; }),
        riders.end());
  }
  auto& list = type == CollectableType::Gem ? gemsOnSlime : coinsOnSlime;
  // References whose object is already gone are dropped from this list in the same pass.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const Ref<GameObject>& g) { return !g || g->GetInstanceID() == instanceID; }),
             list.end());
}

// The rider goes first, so the sheet no longer carries the object when DrownObj starts. The
// object's list entry is not removed here.
void SlimeEconomy::KillCollectable(int ObjEnumIden) {
  SlimePhysics* s = slime();
  if (!s) return;
  const bool gem = ObjEnumIden == 1;
  auto& riders = s->children;
  auto it = std::find_if(riders.begin(), riders.end(), [&](const Decorative& d) { return gem ? d.isGem : d.isCoin; });
  if (it == riders.end()) return;
  // Read before the erase, which invalidates the iterator.
  const int id = it->instanceID;
  riders.erase(it);
  // A copy, so that the loop stays valid even if DrownObj leads to Forget, which erases from the
  // member list.
  const auto list = gem ? gemsOnSlime : coinsOnSlime;
  for (const Ref<GameObject>& g : list)
    if (g && g->GetInstanceID() == id)
      if (CollectableObj* c = CollectableOf(g)) c->DrownObj();
}

void SlimeEconomy::CollectableProbes(std::vector<CollectableProbe>& gems, std::vector<CollectableProbe>& coins) {
  const Camera* cam = Camera::main();
  // Writes one probe per list entry, also for a missing object (exists stays false), so probe
  // positions match list positions. Results are appended; the output is not cleared first. Without
  // a camera the screen point keeps its default.
  auto fill = [cam](const std::vector<Ref<GameObject>>& list, std::vector<CollectableProbe>& out) {
    for (const Ref<GameObject>& g : list) {
      CollectableProbe p;
      CollectableObj* c = CollectableOf(g);
      Transform* child = c ? c->childActualObj.get() : nullptr;
      p.exists = child != nullptr;
      if (child) {
        p.childLocalZ = child->localPosition.z;
        if (cam) {
          const Vector3 sp = cam->WorldToScreenPoint(child->position());
          p.screenPoint = {sp.x, sp.y};
        }
      }
      out.push_back(p);
    }
  };
  fill(gemsOnSlime, gems);
  fill(coinsOnSlime, coins);
}

void SlimeEconomy::OnChangeSlime() {
  // Nothing lying on the old slime stays, also when the new one cannot be applied.
  for (auto* list : {&coinsOnSlime, &gemsOnSlime}) {
    // The entries are moved out before anything is killed, so a Forget called during the loop
    // cannot disturb it. The clear that follows is needed because a moved-from vector has no
    // guaranteed content.
    const auto old = std::move(*list);
    list->clear();
    for (const Ref<GameObject>& g : old)
      if (CollectableObj* c = CollectableOf(g)) c->KillObject(true);
  }
}

// Only switches the objects off; they keep their places in the lists and among the riders.
void SlimeEconomy::HideCollectables() {
  for (auto* list : {&coinsOnSlime, &gemsOnSlime})
    for (const Ref<GameObject>& c : *list)
      if (c) c->SetActive(false);
}

}  // namespace gx
