// The main scene's frame at the phone reference size (1080 × 1920) on the offscreen GL context: the
// scene at half resolution without multisampling, scaled up (the old way), against full resolution
// with 4 samples a pixel (the new one) and the 0.75 fallback in between. Each frame is finished
// (glFinish), so the time includes the rasteriser's work; the counters give the fragment work:
// the scene target's pixels and samples, and the draw calls.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "bench/BenchMain.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/GfxAssets.h"
#include "engine/gfx/RenderScale.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/sdl/SdlHost.h"
#include "game/scenes/MainScene.h"
#include "game/shell/GameManager.h"
#include "game/sim/SlimePhysics.h"

namespace gx {
namespace {

constexpr int kW = 1080, kH = 1920;

// The GL context and the main scene, made once for the program: the slime at rest in play.
bool SceneReady() {
  static const bool ready = [] {
    HostDesc d;
    d.offscreen = true;
    d.width = kW;
    d.height = kH;
    static SdlHost* host = new SdlHost(d);  // kept: closing it would unload the driver mid-run
    if (!host->ok()) return false;
    const char* bin = std::getenv("GLOOPIX_BINARY_DIR");
    DataFolders::SetPackaged(std::string(bin ? bin : "build/native") + "/apps/gloopix/assets");
    DataFolders::SetWritable((std::filesystem::temp_directory_path() / "gloopix-bench-scene").string());
    Settings::Load();
    GfxAssets::Register();
    Audio::RegisterClipLoader();
    Display::SetDrawableSize(kW, kH);
    MainScene::Register();
    SceneManager::LoadScene(MainScene::kName);
    for (int i = 0; i < 3; ++i) Engine::Frame(1.0f / 60.0f);
    if (!SlimePhysics::Instance || !GameManager::Instance) return false;
    GameManager::Instance->CloseSlimeSelectorPanel_NoAnim();  // play: the slime fills the bowl
    if (SlimePhysics::Instance->links.HelperItems) SlimePhysics::Instance->links.HelperItems->SetActive(false);
    for (int i = 0; i < 90; ++i) Engine::Frame(1.0f / 60.0f);
    // Registered after the scene's services started, so it runs before their own clean-up.
    std::atexit([] {  // while the GL context and the services still exist
      SceneManager::UnloadAll();
      RenderScale::Stop();
      Engine::ClearHooks();
    });
    return true;
  }();
  return ready;
}

void BM_SceneFrameAtPhoneSize(benchmark::State& state) {
  const int percent = static_cast<int>(state.range(0)), samples = static_cast<int>(state.range(1));
  if (!SceneReady()) {
    bench::Fail(state, "no GL context or no main scene");
    return;
  }
  const int w = kW * percent / 100, h = kH * percent / 100;
  Display::SetSceneAntiAliasing(samples);
  Display::SetResolution(percent == 100 ? 0 : w, percent == 100 ? 0 : h, true);
  for (auto _ : state) {
    Display::BeginScene();
    Renderer::RenderFrame();
    Display::Present();
    glFinish();
  }
  state.counters["scenePixels"] = static_cast<double>(w) * h;
  state.counters["samples"] = samples;
  state.counters["drawCalls"] = Renderer::drawCalls();
}
// {percent of the display's resolution, samples a pixel}
BENCHMARK(BM_SceneFrameAtPhoneSize)
    ->Args({50, 1})
    ->Args({100, 1})
    ->Args({50, 4})
    ->Args({75, 4})
    ->Args({100, 4})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
}  // namespace gx
