// The selection list's staged build with 200 catalogue slimes, each with its 256 × 256 JPEG icon:
// the whole build (frames and wall time) and its longest frame in CPU time of the main thread, which
// must stay under 8 ms so that the list scrolls smoothly while it fills.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/gfx/Texture.h"
#include "engine/platform/headless/HeadlessHost.h"
#include "engine/ui/RectTransform.h"
#include "game/slimes/SlimeList.h"
#include "game/slimes/SlimeListView.h"

namespace gx {
namespace {

constexpr int kEntries = 200;

// A packaged folder with a catalogue of kEntries slimes over the known categories and an icon each.
std::filesystem::path MakePackagedFolder() {
  const auto dir = std::filesystem::temp_directory_path() / ("gloopix-list-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Icons");
  std::filesystem::create_directories(dir / "data");
  const char* categories[] = {"Plain", "Animal", "Planet", "Designs", "Goo", "GemUnlocks"};
  std::string text;
  Random::InitState(7);
  for (int i = 0; i < kEntries; ++i) {
    if (i % 34 == 0) text += std::string("--->") + categories[i / 34] + "<---\n";
    const std::string name = "Slime" + std::to_string(i);
    text += name + ";" + std::to_string(i * 50) + "\n";
    // A slime-like picture: a shaded disc with speckles, so the JPEG has a phone icon's size.
    Texture2D icon(256, 256, TextureFormat::RGBA32, false);
    const Color base = Color::HSVToRGB(static_cast<float>(i) / kEntries, 0.6f, 0.8f);
    for (int y = 0; y < 256; ++y)
      for (int x = 0; x < 256; ++x) {
        const float d = std::hypot(static_cast<float>(x) - 128.0f, static_cast<float>(y) - 128.0f) / 128.0f;
        const float speck = Random::Range(0.0f, 0.15f);
        icon.SetPixel(x, y, d < 0.9f ? base * (1.1f - 0.4f * d + speck) : Color(0.7f, 0.6f, 0.85f, 1));
      }
    Files::WriteAtomic((dir / "Icons" / (name + ".jpg")).string(), icon.EncodeToJPG());
  }
  Files::WriteAtomic((dir / "Elements.txt").string(), text);
  return dir;
}

// CPU time of this thread: the machine's other work and the file reads' threads do not count.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

void ListBuild(benchmark::State& state) {
  Log::SetConsoleLevel(LogLevel::Error);
  static const std::filesystem::path dir = MakePackagedFolder();
  DataFolders::SetPackaged(dir.string());
  DataFolders::SetWritable((dir / "data").string());
  Settings::Load();
  double longestMs = 0, frames = 0, totalMs = 0;
  for (auto _ : state) {
    SceneManager::UnloadAll();
    HeadlessHost host;
    SlimeList* list = nullptr;
    SceneManager::Register("list", [&](Scene& s) {
      list = s.CreateGameObject("Slime")->AddComponent<SlimeList>();
      SlimeListLinks& l = list->links;
      GameObject* content = NewUIObject(s, "SlimeListContent");
      l.AddSlimeParent = NewUIObject(s, "Add", content->transform());
      for (const char* c : {"Plain", "Animal", "Planet", "Designs", "Goo", "GemUnlocks"})
        l.SlimeTypeParents.push_back(NewUIObject(s, c, content->transform()));
      l.PlainParent = l.SlimeTypeParents.front();
      std::vector<Ref<GameObject>> hidden;
      SlimeListView::BuildTemplates(s, nullptr, l, hidden);
    });
    SceneManager::LoadScene("list");
    const auto start = std::chrono::steady_clock::now();
    int n = 0;
    do {
      const double f0 = ThreadCpuMs();
      host.Frame();
      const double ms = ThreadCpuMs() - f0;
      longestMs = std::max(longestMs, ms);
      ++n;
    } while (list->isBuilding() && n < 100000);
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(total);
    totalMs += total * 1000;
    frames += n;
    if (list->slimeListElems.size() != static_cast<size_t>(kEntries)) state.SkipWithError("not every entry was made");
  }
  SceneManager::UnloadAll();
  state.counters["frames"] = frames / static_cast<double>(state.iterations());
  state.counters["total_ms"] = totalMs / static_cast<double>(state.iterations());
  state.counters["longest_frame_ms"] = longestMs;
  if (longestMs >= 8) state.SkipWithError("a frame of the build took 8 ms or more");
}
BENCHMARK(ListBuild)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gx
