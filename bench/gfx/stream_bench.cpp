// Streaming the slime-sized sheet (40 × 38 = 1,520 vertices) every frame: new positions, fresh
// normals, the upload into the dynamic buffers and the draw, on the offscreen GL context.
#include <benchmark/benchmark.h>

#include "apps/demos/SheetDemo.h"
#include "bench/BenchMain.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/platform/sdl/SdlHost.h"

namespace gx {
namespace {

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

// A second of the sheet's movement, made before timing starts.
std::vector<std::vector<Vector3>> Frames(const RipplingSheet& sheet) {
  std::vector<std::vector<Vector3>> frames(60);
  for (size_t i = 0; i < frames.size(); ++i) sheet.Shape(static_cast<float>(i) / 60.0f, frames[i]);
  return frames;
}

// Positions and normals only: the CPU side of a frame.
void BM_SheetNormals(benchmark::State& state) {
  RipplingSheet sheet;
  auto mesh = Demos::MakeSheetMesh(sheet.columns, sheet.rows, sheet.width, sheet.height);
  mesh->MarkDynamic();
  auto frames = Frames(sheet);
  size_t i = 0;
  for (auto _ : state) {
    mesh->SetVertices(frames[i++ % frames.size()]);
    mesh->RecalculateNormals();
    benchmark::DoNotOptimize(mesh->normals().data());
  }
  state.counters["vertices"] = static_cast<double>(mesh->vertexCount());
}
BENCHMARK(BM_SheetNormals);

// New positions and normals streamed into the dynamic buffers, without drawing.
void BM_SheetUpload(benchmark::State& state) {
  if (!Context().ok()) {
    bench::Fail(state, "no GL context");
    return;
  }
  RipplingSheet sheet;
  auto mesh = Demos::MakeSheetMesh(sheet.columns, sheet.rows, sheet.width, sheet.height);
  mesh->MarkDynamic();
  auto frames = Frames(sheet);
  size_t i = 0;
  for (auto _ : state) {
    mesh->SetVertices(frames[i++ % frames.size()]);
    mesh->RecalculateNormals();
    mesh->Bind();
    glFinish();
  }
  state.counters["reallocations"] = static_cast<double>(mesh->deviceAllocations());
}
BENCHMARK(BM_SheetUpload)->Unit(benchmark::kMicrosecond);

// The whole frame for the sheet: new positions and normals streamed into the GL buffers and drawn.
void BM_SheetStreamAndDraw(benchmark::State& state) {
  if (!Context().ok()) {
    bench::Fail(state, "no GL context");
    return;
  }
  Scene scene("bench");
  scene.BeginBuild();
  GameObject* cam = scene.CreateGameObject("Camera");
  cam->transform()->localPosition = {0, 0, -10};
  auto* c = cam->AddComponent<Camera>();
  c->orthographic = true;
  c->orthographicSize = 3;
  c->targetTexture = std::make_shared<RenderTexture>(256, 256, 24);
  GameObject* light = scene.CreateGameObject("Light");
  light->transform()->localPosition = {-1, 2, -3};
  light->AddComponent<Light>(LightType::Point);
  GameObject* go = scene.CreateGameObject("Sheet");
  go->AddComponent<MeshFilter>();
  go->AddComponent<MeshRenderer>(std::make_shared<Material>(Shader::Find("Gloopix/Slime")));
  auto* sheet = go->AddComponent<RipplingSheet>();
  scene.EndBuild();
  Mesh* mesh = go->GetComponent<MeshFilter>()->sharedMesh.get();
  auto frames = Frames(*sheet);
  size_t i = 0;
  for (auto _ : state) {
    mesh->SetVertices(frames[i++ % frames.size()]);
    mesh->RecalculateNormals();
    c->Render();
    glFinish();
  }
  state.counters["reallocations"] = static_cast<double>(mesh->deviceAllocations());
}
BENCHMARK(BM_SheetStreamAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gx
