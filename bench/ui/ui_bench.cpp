// Interface costs per frame: laying out a list of 200 entries, and building the draw batch of a
// screen with 500 elements (images and labels).
#include <benchmark/benchmark.h>

#include "bench/BenchMain.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRender.h"

namespace gx {
namespace {

// The labels are half of what is measured: without the font the figures would be of another screen.
bool UseFont(benchmark::State& state) {
  // The packaged folder has to be set first, because the font is loaded by a path relative to it.
  DataFolders::SetPackaged(GLOOPIX_PACKAGED_DIR);
  Font::SetDefault(Font::Load("Fonts/Comfortaa-Regular.ttf"));
  if (!Font::Default()) bench::Fail(state, "no interface font in " GLOOPIX_PACKAGED_DIR " (build the content first)");
  return Font::Default() != nullptr;
}

// Unloading first keeps the objects of an earlier benchmark or iteration out of the next
// measurement. The empty scene is loaded before the canvas is made, so the canvas belongs to it.
GameObject* Fresh() {
  SceneManager::UnloadAll();
  SceneManager::Register("bench", [](Scene&) {});
  SceneManager::LoadScene("bench");
  Screen::Set(1080, 1920);
  GameObject* canvas = NewUIObject("Canvas");
  canvas->AddComponent<Canvas>();
  return canvas;
}

// A scroll list of 200 rows: each row an image with an icon and two labels in a horizontal row.
RectTransform* BuildList(GameObject* canvas) {
  GameObject* view = NewUIObject("List", canvas->transform());
  RectOf(view)->Stretch(0, 200, 0, 200);
  view->AddComponent<RectMask2D>();
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* content = NewUIObject("Content", view->transform());
  RectTransform* crt = RectOf(content);
  // Anchored along the top edge of the view with the pivot at the top middle: the width follows
  // the view, and the height set by the fitter below grows downward.
  crt->anchorMin = {0, 1}, crt->anchorMax = {1, 1}, crt->pivot = {0.5f, 1}, crt->sizeDelta = {0, 0};
  auto* v = content->AddComponent<VerticalLayoutGroup>();
  v->padding = {20, 20, 20, 60};
  v->spacing = 12;
  v->childForceExpandHeight = false;
  // The height comes from the rows: 200 × 140 plus 199 gaps of 12 is 30388, and the vertical
  // padding comes on top.
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  scroll->content = crt;
  for (int i = 0; i < 200; ++i) {
    GameObject* row = NewUIObject("Row", content->transform());
    row->AddComponent<Image>();
    row->AddComponent<LayoutElement>()->preferredHeight = 140;
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->padding = {16, 16, 16, 16};
    h->spacing = 24;
    h->childForceExpandWidth = false;
    GameObject* icon = NewUIObject("Icon", row->transform());
    icon->AddComponent<Image>();
    // The row's height of 140 less 16 of padding on both sides leaves 108, so the icon comes out
    // square.
    icon->AddComponent<LayoutElement>()->preferredWidth = 108;
    for (int k = 0; k < 2; ++k) {
      GameObject* label = NewUIObject("Label", row->transform());
      Text* t = label->AddComponent<Text>();
      // The row number goes into both labels, so texts differ from row to row: row 3 shows "Slime
      // number 3" and "300 coins".
      t->text = k == 0 ? "Slime number " + std::to_string(i) : std::to_string(i * 100) + " coins";
      t->fontSize = 44;
    }
  }
  return crt;
}

void BM_LayoutList200(benchmark::State& state) {
  if (!UseFont(state)) return;
  GameObject* canvas = Fresh();
  RectTransform* content = BuildList(canvas);
  // The list is built once, before the loop, so this figure leaves out the cost of creating
  // objects, which BM_BuildAndLayoutList200 includes.
  for (auto _ : state) {
    content->anchoredPosition.y += 1;  // as while scrolling
    ForceUpdateCanvases();
    benchmark::DoNotOptimize(content->rect());
  }
  SceneManager::UnloadAll();
}
BENCHMARK(BM_LayoutList200)->Unit(benchmark::kMicrosecond);

void BM_BuildAndLayoutList200(benchmark::State& state) {
  if (!UseFont(state)) return;
  for (auto _ : state) {
    // Fresh also unloads the list of the previous iteration, so teardown is timed along with
    // building and layout.
    GameObject* canvas = Fresh();
    BuildList(canvas);
    ForceUpdateCanvases();
  }
  SceneManager::UnloadAll();
}
BENCHMARK(BM_BuildAndLayoutList200)->Unit(benchmark::kMillisecond);

// 500 elements: 50 panels, each a sliced image with four images and five labels.
void BM_DrawBatch500(benchmark::State& state) {
  if (!UseFont(state)) return;
  GameObject* canvas = Fresh();
  // Borders of 20 in a 64 × 64 sprite leave a 24 × 24 middle. All panels share this one sprite.
  auto sprite = Sprite::Create(nullptr, 64, 64, {20, 20, 20, 20});
  int elements = 0;
  for (int p = 0; p < 50; ++p) {
    GameObject* panel = NewUIObject("Panel", canvas->transform());
    RectTransform* rt = RectOf(panel);
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    // Five columns by ten rows. The integer division has to happen before the cast to give a whole
    // row: p = 7 is column 2, row 1, at (420, 190). Panels of 200 × 180 leave gaps of 10, and the
    // last one ends at (1040, 1890), within the 1080 × 1920 set by Fresh.
    rt->anchoredPosition = {static_cast<float>(p % 5) * 210, static_cast<float>(p / 5) * 190};
    rt->sizeDelta = {200, 180};
    Image* bg = panel->AddComponent<Image>();
    bg->sprite = sprite;
    bg->type = Image::Type::Sliced;
    ++elements;
    for (int k = 0; k < 9; ++k) {
      GameObject* e = NewUIObject("E", panel->transform());
      RectOf(e)->sizeDelta = {80, 30};
      // Offsets run from -72 for k = 0 to 72 for k = 8. The step of 18 is less than the height of
      // 30, so neighbours overlap by 12.
      RectOf(e)->anchoredPosition = {0, static_cast<float>(k * 18 - 72)};
      if (k < 4) {
        e->AddComponent<Image>()->color = Color(0.2f, 0.6f, 1, 0.8f);
      } else {
        Text* t = e->AddComponent<Text>();
        t->text = "Label " + std::to_string(k);
        t->fontSize = 24;
      }
      ++elements;
    }
  }
  // Lives outside the loop so that the counters below can read the batch left by the last
  // iteration.
  UIBatch batch;
  for (auto _ : state) {
    BuildUIBatch(batch);
    benchmark::DoNotOptimize(batch.quads.data());
  }
  state.counters["elements"] = elements;
  state.counters["quads"] = static_cast<double>(batch.quads.size());
  state.counters["draws"] = static_cast<double>(batch.draws.size());
  SceneManager::UnloadAll();
}
BENCHMARK(BM_DrawBatch500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gx
