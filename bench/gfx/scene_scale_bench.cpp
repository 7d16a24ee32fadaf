// The main scene's frame at the phone reference size (1080 × 1920) on the offscreen GL context: the
// scene at half resolution without multisampling, scaled up (the old way), against full resolution
// with 4 samples a pixel (the new one) and the 0.75 fallback in between. Each frame is finished
// (glFinish), so the time includes the rasteriser's work; the counters give the fragment work:
// the scene target's pixels and samples, and the draw calls.
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"
#include "bench/gfx/PhoneScene.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Renderer.h"

namespace gx {
namespace {

using bench::kH;
using bench::kW;
using bench::SceneReady;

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
