// The decoration pieces riding the sheet: the creation run (all at once when a sheet is built,
// spread over frames while a slime is being made), spawning one piece, and the per-frame follow.
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "game/common/GuiHelpers.h"
#include "game/common/Utilities.h"
#include "game/sim/DecorationPacing.h"
#include "game/sim/SlimePhysics.h"

namespace gx {

namespace {

// The count comes from a slime file: keep it to what a phone can carry.
int PieceCount(int asked) {
  if (asked < 0) {
    Log::Warning("Decoration count " + std::to_string(asked) + " is below 0; the slime gets no pieces");
    return 0;
  }
  if (asked > SlimePhysics::kMaxDecorationCount) {
    Log::Warning("Decoration count " + std::to_string(asked) + " is more than " +
                 std::to_string(SlimePhysics::kMaxDecorationCount) + "; making that many");
    return SlimePhysics::kMaxDecorationCount;
  }
  return asked;
}

}  // namespace

Routine SlimePhysics::CreateChildObjects(int frameCount) {
  if (isDecorationCreationActive) {
    Log::Warning("Can't run multiple child creations");
    co_return;
  }
  isDecorationCreationActive = true;
  // Also when the run is stopped half way, or the next run would be refused for good.
  ScopeExit clearFlag([this] { isDecorationCreationActive = false; });

  for (Decorative& d : children) d.Destroy();
  children.clear();
  if (!DecorationObjs) co_return;
  if (!DecorationMaterials || DecorationMaterials->empty()) {
    Log::Warning("Missing child material");
    co_return;
  }
  for (const auto& m : *DecorationMaterials)
    if (!m) {
      Log::Warning("null material is not allowed in child object");
      co_return;
    }
  // The pieces share private copies: changing them (the creation's colouring) leaves the
  // materials the slime was given alone.
  for (auto& m : *DecorationMaterials) {
    auto copy = std::make_shared<Material>(*m);
    copy->name = Utilities::CleanObjName(m->name);
    m = std::move(copy);
  }
  // A slime applied during a gradual run replaces the fields; the run keeps what it started with.
  const std::shared_ptr<Mesh> shape = DecorationObjs;
  const std::vector<std::shared_ptr<Material>> materials = *DecorationMaterials;

  const DecorationPacing pace = DecorationPacing::For(PieceCount(DecorationCount), frameCount);
  children.reserve(static_cast<size_t>(pace.pieces()));
  if (pace.gradual) {
    float frameMark = pace.perFrame;
    for (int i = 0; i < pace.steps; ++i) {
      while (frameMark <= static_cast<float>(i)) {
        co_await NextFrame{};
        frameMark += pace.perFrame;
      }
      if (i % pace.spacing == 0 && !SpawnChild(shape, materials)) break;
    }
  } else {
    for (int i = 0; i < pace.steps; ++i)
      if (!SpawnChild(shape, materials)) break;
  }
  Assets::UnloadUnused();
}

void SlimePhysics::CreateAllChildObjects() {
  Routine run = CreateChildObjects(0);
  while (run.Step()) {}
}

int SlimePhysics::ChooseDecorationVertex() const {
  const SlimeSheet& s = *sheet;
  // Columns 1 .. LimitX-3 and rows 1 .. LimitY-2: the triangle's other corners stay on the grid.
  const Matrix4x4 toWorld = transform()->localToWorldMatrix();
  for (int tries = 0; tries < kSpotTries; ++tries) {
    const int column = Random::Range(1, s.LimitX - 2);
    const int row = Random::Range(1, s.LimitY - 1);
    const int i = s.vindex(column, row);
    if (i < 0 || static_cast<size_t>(i) >= s.PositionOriginal.size()) continue;
    if (Utilities::IsWorldVectorInScreen(toWorld.MultiplyPoint3x4(s.PositionOriginal[static_cast<size_t>(i)])))
      return i;
  }
  return -1;
}

bool SlimePhysics::SpawnChild(const std::shared_ptr<Mesh>& shape,
                              const std::vector<std::shared_ptr<Material>>& materials) {
  const int vertex = ChooseDecorationVertex();
  if (vertex < 0) {
    Log::Warning("No spot of the slime is on screen for its decorations; stopping at " +
                 std::to_string(children.size()) + " pieces");
    return false;
  }
  GameObject* piece = gameObject()->scene()->CreateGameObject(shape->name, transform());
  piece->layer = gameObject()->layer;
  piece->AddComponent<MeshFilter>(shape);
  piece->AddComponent<MeshRenderer>(
      materials[static_cast<size_t>(Random::Range(0, static_cast<int>(materials.size())))]);
  Decorative d(piece, vertex, sheet->LimitX, DecorationSize, Allow3DRotationOfDecoration);
  if (sheet->newPos) d.Follow(*sheet->newPos);
  children.push_back(std::move(d));
  return true;
}

void SlimePhysics::UpdateChildren() {
  if (children.empty() || !sheet->newPos) return;
  const std::span<const Vector3> verts = *sheet->newPos;
  size_t kept = 0;
  for (size_t k = 0; k < children.size(); ++k) {
    if (!children[k].Follow(verts)) continue;  // its object was destroyed elsewhere
    if (kept != k) children[kept] = std::move(children[k]);
    ++kept;
  }
  children.resize(kept);
}

}  // namespace gx
