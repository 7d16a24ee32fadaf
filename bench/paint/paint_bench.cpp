// Painting as the game does it: one finger's ray onto the slime-sized sheet while it deforms, and
// a whole frame of a fast stroke (30 dabs along the finger's path) on the offscreen GL context.
#include <benchmark/benchmark.h>

#include "apps/demos/SheetDemo.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Shader.h"
#include "engine/input/Input.h"
#include "engine/paint/DecalBrush.h"
#include "engine/paint/DragPainter.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/sdl/SdlHost.h"

namespace gx {
namespace {

constexpr int kSize = 512;

SdlHost& Context() {
  static SdlHost* host = [] {
    HostDesc d;
    d.offscreen = true;
    d.width = kSize;
    d.height = kSize;
    return new SdlHost(d);
  }();
  return *host;
}

struct Sheet {
  RipplingSheet shape;
  std::shared_ptr<Mesh> mesh;
  std::vector<std::vector<Vector3>> frames;
  GameObject* object = nullptr;
  DragPainter* painter = nullptr;
};

// The sheet filling an orthographic view, with the painting set-up of the game on it.
Sheet& Build() {
  static Sheet s;
  s.frames.assign(60, {});
  for (size_t i = 0; i < s.frames.size(); ++i) s.shape.Shape(static_cast<float>(i) / 60.0f, s.frames[i]);
  SceneManager::Register("bench", [](Scene& scene) {
    GameObject* c = scene.CreateGameObject("Main Camera");
    c->tag = "MainCamera";
    c->transform()->localPosition = {0, 0, -5};
    auto* cam = c->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 2.6f;
    s.object = scene.CreateGameObject("slime");
    s.mesh = Demos::MakeSheetMesh(s.shape.columns, s.shape.rows, s.shape.width, s.shape.height);
    s.mesh->MarkDynamic();
    s.object->AddComponent<MeshFilter>(s.mesh);
    auto m = std::make_shared<Material>(Shader::Find("Gloopix/Slime"));
    m->SetMainTexture(std::make_shared<Texture2D>(1024, 1024));
    s.object->AddComponent<MeshRenderer>(m);
    GameObject* tool = scene.CreateGameObject("tool");
    tool->AddComponent<DecalBrush>()->radius = 0.08f;
    s.painter = tool->AddComponent<DragPainter>();
  });
  SceneManager::LoadScene("bench");
  Engine::Frame(1 / 60.0f);
  s.object->AddComponent<PaintableTexture>();
  s.object->AddComponent<MaterialCloner>();
  s.object->AddComponent<MeshCollider>();
  return s;
}

void BM_RaycastDeformingSheet(benchmark::State& state) {
  Screen::Set(kSize, kSize);
  Physics::Install();
  Sheet& s = Build();
  size_t frame = 0;
  float x = 40;
  for (auto _ : state) {
    state.PauseTiming();
    s.mesh->SetVertices(s.frames[frame++ % s.frames.size()]);
    x = x > kSize - 40 ? 40 : x + 3.1f;
    state.ResumeTiming();
    RaycastHit hit;
    benchmark::DoNotOptimize(Physics::Raycast(*Camera::main(), {x, 230}, hit));
    benchmark::DoNotOptimize(hit.textureCoord);
  }
  SceneManager::UnloadAll();
  Engine::ClearHooks();
}
BENCHMARK(BM_RaycastDeformingSheet);

// One frame of a stroke: the finger's input, the painter's ray casts and the draw of the dabs into
// the 1024 × 1024 picture, waiting for the GPU to finish the frame's work. Arg 0 holds the finger
// still (no dabs), 30 moves it fast enough for about 30 dabs: the difference is what painting adds.
void BM_PaintFrame(benchmark::State& state) {
  if (!Context().ok()) {
    state.SkipWithError("no GL context");
    return;
  }
  Screen::Set(kSize, kSize);
  Input::Install();
  Physics::Install();
  Sheet& s = Build();
  // The brush's spacing here is about 1.65 pixels.
  const float step = static_cast<float>(state.range(0)) * 1.65f;
  float x = 60;
  Input::PushEvent({.type = InputEvent::Type::FingerDown, .finger = 1, .x = x, .y = 250});
  Engine::Frame(1 / 60.0f);
  Graphics::Finish();
  int dabs = 0, frames = 0;
  for (auto _ : state) {
    x = x + step > kSize - 60 ? 60 : x + step;
    Input::PushEvent({.type = InputEvent::Type::FingerMove, .finger = 1, .x = x, .y = 250});
    Engine::Frame(1 / 60.0f);
    Graphics::Finish();
    dabs += s.painter->dabsLastFrame();
    ++frames;
  }
  state.counters["dabs/frame"] = frames ? static_cast<double>(dabs) / frames : 0;
  Input::PushEvent({.type = InputEvent::Type::FingerUp, .finger = 1, .x = x, .y = 250});
  Engine::Frame(1 / 60.0f);
  SceneManager::UnloadAll();
  Engine::ClearHooks();
}
BENCHMARK(BM_PaintFrame)->Arg(0)->Arg(30);

}  // namespace
}  // namespace gx
