// A running scene on a 1080 x 1920 screen (canvas units are pixels) with helpers that build boxes.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRaycast.h"
#include "tests/engine/core/CoreFixture.h"
#include "tests/engine/core/PackagedAssets.h"

namespace gx::test {

class UIFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    Screen::Set(1080, 1920);
    EventSystem::Reset();
    LoadScene([](Scene&) {});
  }
  void TearDown() override {
    Font::SetDefault(nullptr);
    EventSystem::Reset();
    CoreFixture::TearDown();
  }
  // The packaged interface font as the default, for tests that measure or draw text.
  void UseInterfaceFont() {
    DataFolders::SetPackaged(AssetsDir());
    Font::SetDefault(Font::Load("Fonts/Comfortaa-Regular.ttf"));
    ASSERT_NE(Font::Default(), nullptr) << "the build packages the interface font";
  }

  GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0, Transform* parent = nullptr) {
    GameObject* go = NewUIObject(name, parent);
    Canvas* c = go->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    if (parent) RectOf(go)->Stretch();
    return go;
  }
  // A box at (x, y) from its parent's bottom-left corner, with an image that takes touches.
  GameObject* Box(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    GameObject* go = NewUIObject(name, parent->transform());
    RectTransform* rt = RectOf(go);
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    go->AddComponent<Image>();
    return go;
  }
  GameObject* Top(Vector2 p) {
    ForceUpdateCanvases();
    auto hits = RaycastUI(p);
    return hits.empty() ? nullptr : hits.front().gameObject;
  }
  void Tap(Vector2 p, int64_t id = 1) {
    ForceUpdateCanvases();
    EventSystem::PointerDown(id, p);
    EventSystem::PointerUp(id, p);
  }
  // The packaged interface font, copied next to the game binary by the build.
  static std::string AssetsDir() { return PackagedAssetsDir(); }
};

}  // namespace gx::test
