// The kit's controls: a panel's parts, names and start, the touch size that reaches past a small
// control, the theme's defaults for zero values, and a missing picture's plain box.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/Kit.h"
#include "tests/engine/ui/UIFixture.h"

namespace gx::test {
namespace {

class Kit : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    canvas = MakeCanvas("Canvas");
  }
  GameObject* canvas = nullptr;
};

TEST_F(Kit, APanelHasItsDimFrameAndNamedCloseAndStartsAsAsked) {
  Box("Behind", canvas, 0, 0, 1080, 1920);
  ui::PanelShell p = ui::Panel(canvas, "StorePanel", {.title = "Store"});
  EXPECT_EQ(p.root->name, "StorePanel");
  EXPECT_EQ(p.root->tag, "UIBox");
  EXPECT_FALSE(p.root->activeSelf());
  ASSERT_NE(p.close, nullptr);
  EXPECT_EQ(p.close->gameObject()->name, "StorePanelClose");
  EXPECT_EQ(p.close->transform()->parent(), p.frame->transform());
  EXPECT_EQ(RectOf(p.frame)->sizeDelta, Vector2(900, 1100));
  // Open, a touch beside the frame lands on the dim, not on what the panel covers.
  p.root->SetActive(true);
  Transform* dim = p.root->transform()->Find("Dim");
  ASSERT_NE(dim, nullptr);
  EXPECT_EQ(Top({40, 40}), dim->gameObject());

  ui::PanelShell bare =
      ui::Panel(canvas, "Note", {.uiBox = false, .dim = false, .closeButton = false, .startsActive = true});
  EXPECT_NE(bare.root->tag, "UIBox");
  EXPECT_TRUE(bare.root->activeSelf());
  EXPECT_EQ(bare.close, nullptr);
  EXPECT_EQ(bare.root->transform()->Find("Dim"), nullptr);
}

TEST_F(Kit, ATouchJustBesideASmallControlStillReachesIt) {
  const float reach = ui::theme().minTouch / 2 - 8;  // inside the touch size, outside the drawn size
  struct Case {
    const char* name;
    gx::Button* control;
    Vector2 offset;
  };
  const Case cases[] = {
      {"button above", ui::Button(canvas, "Small", {.rect = {.size = {300, 40}}, .text = "Go"}), {0, reach}},
      {"icon button beside", ui::IconButton(canvas, "Tiny", {.rect = {.size = {40, 40}}}), {reach, 0}},
      {"icon button below", ui::IconButton(canvas, "Tiny2", {.rect = {.size = {40, 40}}}), {0, -reach}},
  };
  for (const Case& c : cases) {
    for (const Case& other : cases) other.control->gameObject()->SetActive(&other == &c);
    int clicks = 0;
    c.control->onClick.AddListener([&] { ++clicks; });
    Tap(Vector2(540, 960) + c.offset);
    EXPECT_EQ(clicks, 1) << c.name;
    c.control->onClick.RemoveAllListeners();
  }
}

TEST_F(Kit, ZeroValuesTakeTheThemesDefaults) {
  const ui::Theme& th = ui::theme();
  Text* label = ui::Label(canvas, "Label", {.text = "Hello"});
  EXPECT_EQ(label->fontSize, th.bodySize);
  EXPECT_EQ(label->color, th.ink);
  // The theme's button, never smaller than a finger's reach.
  const Vector2 button{std::max(th.buttonSize.x, th.minTouch), std::max(th.buttonSize.y, th.minTouch)};
  EXPECT_EQ(RectOf(ui::Button(canvas, "Button", {.text = "Go"})->gameObject())->sizeDelta, button);
  // A value below the range starts at its low end.
  EXPECT_EQ(ui::Slider(canvas, "Slider", {.min = 2, .max = 5})->value(), 2);
}

TEST_F(Kit, AMissingPictureIsAPlainBoxAndOneLine) {
  LogCapture log;
  EXPECT_NE(ui::UISprite("NoSuchKitPicture"), nullptr);
  EXPECT_NE(ui::UISprite("NoSuchKitPicture"), nullptr);
  const std::string line = "Interface picture UI/NoSuchKitPicture is missing or damaged, using a plain rounded box";
  EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(), [&](const LogLine& l) { return l.text == line; }), 1);
}

}  // namespace
}  // namespace gx::test
