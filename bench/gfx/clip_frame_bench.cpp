// What a squish clip costs the play screen's frame: the whole frame (updates, the scene, the
// interface, the sound's hook, glFinish) at the phone reference size, with a clip recording and
// without. Recording reads the scene back a frame or two late, renders the mix and hands both to
// the encoder's own thread; compare the two rows' times (recording / not recording). The encoder's
// thread runs beside the measured one, so a busy machine shows in the recording row.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "bench/BenchMain.h"
#include "bench/gfx/PhoneScene.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GL.h"
#include "engine/gfx/Redraw.h"
#include "engine/gfx/RenderScale.h"
#include "engine/gfx/Renderer.h"
#include "engine/services/ClipRecorder.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/ShareSheet.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/gl/UIDrawPass.h"

namespace gx {
namespace {

// The frame loop's hooks as the game has them; every frame drawn, as while a finger squishes.
bool FrameReady() {
  static const bool ready = [] {
    if (!bench::SceneReady()) return false;
    const auto pictures = std::filesystem::temp_directory_path() / "gloopix-bench-clips";
    std::filesystem::create_directories(pictures);
    ::setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    Renderer::Install();
    Services::Install();
    Audio::Install();
    UISystem::Install();
    UIDrawPass::Install();
    Redraw::SetAlways(true);
    // One fixed picture for both rows: the scene at half the window's resolution, scaled up, which is
    // where the automatic scale settles on this software renderer.
    RenderScale::Stop();
    Display::SetSceneAntiAliasing(1);
    Display::SetResolution(bench::kW / 2, bench::kH / 2, true);
    for (int i = 0; i < 10; ++i) Engine::Frame(1.0f / 60.0f);
    return ClipRecorder::Available();
  }();
  return ready;
}

void BM_PlayFrame(benchmark::State& state) {
  const bool recording = state.range(0) != 0;
  if (!FrameReady()) {
    bench::Fail(state, "no GL context, no main scene or no clip encoder");
    return;
  }
  if (recording) ShareSheet::QueueTestAnswer(ShareResult::Shared);  // no desktop opener
  if (recording &&
      !ClipRecorder::Start({.maxSeconds = 15, .album = "GloopixBench", .name = "BenchClip", .title = "", .text = ""},
                           nullptr)) {
    bench::Fail(state, "the clip did not start");
    return;
  }
  for (auto _ : state) {
    Engine::Frame(1.0f / 60.0f);
    glFinish();
  }
  state.counters["recording"] = recording;
  if (!recording) return;
  // The file is finished outside the measured frames.
  ClipRecorder::Stop();
  for (int i = 0; i < 1000 && ClipRecorder::state() != ClipRecorder::State::Idle; ++i) {
    Engine::Frame(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (ClipRecorder::lastResult() != ClipResult::Saved) bench::Fail(state, "the clip was not saved");
}
// {0: no clip, 1: a clip recording}; 120 frames are 2 s of a clip at 60 frames a second.
BENCHMARK(BM_PlayFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(120);

}  // namespace
}  // namespace gx
