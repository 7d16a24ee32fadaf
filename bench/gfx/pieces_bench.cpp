// Decoration pieces at the allowed maximum (5,000) drawn on the offscreen GL context at the phone
// reference size: one instanced draw when they share mesh and material, against a draw per piece
// (each piece with its own material). The frame's render of the pieces must stay within 2 ms.
#include <benchmark/benchmark.h>

#include "apps/demos/SheetDemo.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/sdl/SdlHost.h"

namespace gx {
namespace {

constexpr int kPieces = 5000;

SdlHost& Context() {
  static SdlHost* host = [] {
    HostDesc d;
    d.offscreen = true;
    d.width = 256;
    d.height = 256;
    return new SdlHost(d);
  }();
  return *host;
}

void BM_DecorationPieces(benchmark::State& state) {
  if (!Context().ok()) {
    state.SkipWithError("no GL context");
    return;
  }
  const bool shared = state.range(0) != 0, finish = state.range(1) != 0, tiny = state.range(2) != 0;
  Random::InitState(7);
  Scene scene("pieces");
  scene.BeginBuild();
  GameObject* cam = scene.CreateGameObject("Camera");
  cam->transform()->localPosition = {0, 0, -10};
  auto* c = cam->AddComponent<Camera>();
  c->orthographic = true;
  c->orthographicSize = 9.4f;
  c->targetTexture = std::make_shared<RenderTexture>(540, 960, 24);
  scene.CreateGameObject("Light")->AddComponent<Light>(LightType::Point)->transform()->localPosition = {-1, 2, -3};
  // About the size of a packaged piece; the tiny one (two triangles) leaves little for the
  // rasteriser to do, so what remains is the engine's own work of the frame.
  auto bead = tiny ? Demos::MakeSheetMesh(2, 2, 0.01f, 0.01f) : Demos::MakeSheetMesh(6, 6, 0.3f, 0.3f);
  const std::shared_ptr<Material> materials[2] = {std::make_shared<Material>(Shader::Find("Gloopix/Slime")),
                                                  std::make_shared<Material>(Shader::Find("Gloopix/Slime"))};
  for (int k = 0; k < kPieces; ++k) {
    GameObject* go = scene.CreateGameObject("Piece");
    go->transform()->localPosition = {Random::Range(-5.0f, 5.0f), Random::Range(-8.0f, 8.0f), 0};
    go->transform()->localRotation = Quaternion::Euler(0, 0, Random::Range(0.0f, 360.0f));
    go->AddComponent<MeshFilter>(bead);
    go->AddComponent<MeshRenderer>(shared ? materials[k % 2] : std::make_shared<Material>(*materials[k % 2]));
  }
  scene.EndBuild();
  int draws = 0;
  for (auto _ : state) {
    const int before = Renderer::drawCalls();
    c->Render();
    if (finish) glFinish();
    draws = Renderer::drawCalls() - before;
  }
  state.counters["draw_calls"] = draws;
  state.counters["pieces"] = kPieces;
}
// finish:0 is the submission (what the game's thread spends), finish:1 waits for the pixels too
// (Mesa's software rasteriser here: a phone's GPU draws them in a fraction of that).
BENCHMARK(BM_DecorationPieces)
    ->ArgNames({"shared", "finish", "tiny"})
    ->ArgsProduct({{1, 0}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
}  // namespace gx
