// A frame of the main scene with the slime list open holding 60 entries: the CPU it costs (the
// whole frame step, layout and the interface's draw batch; no GL), and the interface's batches
// (one per change of texture or clip), reported as the counter "uiBatches". These are not all of
// the frame's GL draws: the scene's meshes and the blur come on top of them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GfxAssets.h"
#include "engine/input/Input.h"
#include "engine/platform/headless/HeadlessHost.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UISystem.h"
#include "game/scenes/MainScene.h"
#include "game/shell/GameManager.h"
#include "game/ui/Kit.h"

namespace gx {
namespace {

// One entry as the list shows it: a card with the slime's round icon, its name and its price.
void Entry(GameObject* list, int i) {
  GameObject* card =
      ui::Picture(list, "Entry" + std::to_string(i), {.rect = {.size = {980, 220}}, .sliced = true, .touchable = true})
          ->gameObject();
  card->AddComponent<LayoutElement>()->preferredHeight = 220;
  ui::Picture(card, "Icon",
              {.rect = {.anchor = {0, 0.5f}, .pos = {130, 0}, .size = {180, 180}},
               .sprite = "Disc",
               .color = Color::HSVToRGB(static_cast<float>(i % 12) / 12.0f, 0.4f, 1)});
  ui::Label(card, "Name",
            {.rect = {.anchor = {0, 0.5f}, .pos = {480, 30}, .size = {500, 80}},
             .text = "Slime " + std::to_string(i + 1),
             .align = TextAnchor::MiddleLeft});
  ui::Label(card, "Price",
            {.rect = {.anchor = {0, 0.5f}, .pos = {480, -40}, .size = {500, 60}},
             .text = std::to_string(150 * (i % 9 + 1)),
             .size = ui::theme().smallSize,
             .align = TextAnchor::MiddleLeft});
}

void BM_MainSceneFrameWithTheListOpen(benchmark::State& state) {
  const char* bin = std::getenv("GLOOPIX_BINARY_DIR");
  DataFolders::SetPackaged(std::string(bin ? bin : "build/native") + "/apps/gloopix/assets");
  DataFolders::SetWritable((std::filesystem::temp_directory_path() / "gloopix-bench-shell").string());
  Settings::Load();
  GfxAssets::Register();
  Font::SetDefault(Font::Load("Fonts/Comfortaa-Regular.ttf"));
  Engine::ClearHooks();
  Input::Install();
  UISystem::Install();
  HeadlessHost host({.step = 1.0f / 60.0f, .width = 1080, .height = 1920});
  Display::SetDrawableSize(1080, 1920);
  MainScene::Register();
  SceneManager::LoadScene(MainScene::kName);
  host.Frame();
  GameManager* gm = GameManager::Instance;
  GameObject* plain = gm->PlainParent->gameObject();
  for (int i = 0; i < 60; ++i) Entry(plain, i);
  host.RunSeconds(2);  // the list has swept to its top
  for (auto _ : state) host.Frame();
  state.counters["uiBatches"] =
      static_cast<double>(UISystem::canvasBatch().draws.size() + UISystem::guiBatch().draws.size());
  state.counters["quads"] = static_cast<double>(UISystem::canvasBatch().quads.size());
  SceneManager::UnloadAll();
  Engine::ClearHooks();
}
BENCHMARK(BM_MainSceneFrameWithTheListOpen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gx
