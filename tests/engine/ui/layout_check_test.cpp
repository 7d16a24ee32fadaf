// The layout check finds each kind of fault a reviewer would see, and nothing on a clean screen.
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

namespace gx::test {
namespace {

class LayoutChecks : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    UseInterfaceFont();
    canvas_ = MakeCanvas("Canvas");
  }
  void TearDown() override {
    Screen::SetSafeInsets({});
    UIFixture::TearDown();
  }
  GameObject* ButtonBox(const std::string& name, float x, float y, float w, float h, GameObject* parent = nullptr) {
    GameObject* go = Box(name, parent ? parent : canvas_, x, y, w, h);
    go->AddComponent<Button>();
    return go;
  }
  Text* Label(const std::string& name, GameObject* parent, float x, float y, float w, float h, const std::string& s) {
    GameObject* go = Box(name, parent, x, y, w, h);
    go->GetComponent<Image>()->SetEnabled(false);
    go->GetComponent<Image>()->raycastTarget = false;
    Text* t = go->AddComponent<Text>();
    t->raycastTarget = false;
    t->text = s;
    t->fontSize = 40;
    t->alignment = TextAnchor::MiddleCenter;
    return t;
  }
  // "kind object [other]" of every issue, for one look at what was found.
  std::vector<std::string> Issues(float pxPerDp = 2) {
    ForceUpdateCanvases();
    std::vector<std::string> out;
    for (const LayoutIssue& i : LayoutCheck::Run(pxPerDp).issues)
      out.push_back(i.kind + " " + i.object.substr(i.object.rfind('/') + 1) +
                    (i.other.empty() ? "" : " " + i.other.substr(i.other.rfind('/') + 1)));
    return out;
  }
  GameObject* canvas_ = nullptr;
};

TEST_F(LayoutChecks, ACleanScreenPasses) {
  GameObject* panel = Box("Panel", canvas_, 100, 100, 880, 1000);
  panel->GetComponent<Image>()->raycastTarget = false;
  GameObject* ok = ButtonBox("Ok", 290, 100, 300, 120, panel);
  Label("Caption", ok, 0, 0, 300, 120, "OK");
  Label("Message", panel, 40, 400, 800, 300, "A message that wraps over a few lines of its box");
  ButtonBox("Close", 740, 840, 120, 120, panel);
  EXPECT_EQ(Issues(), std::vector<std::string>{});
}

TEST_F(LayoutChecks, FindsEachKindOfFault) {
  ButtonBox("Small", 100, 100, 80, 200);  // 40 dp wide at 2 px a dp
  ButtonBox("Left", 300, 100, 200, 200);  // overlaps "Right"
  ButtonBox("Right", 450, 150, 200, 200);
  ButtonBox("Edge", 1000, 1700, 200, 200);                           // past the screen's right edge
  GameObject* notch = ButtonBox("UnderNotch", 400, 1780, 200, 120);  // inside the top inset
  Label("Word", canvas_, 100, 500, 60, 200, "Unbreakable");
  Label("Tall", canvas_, 300, 500, 400, 20, "Too tall for this");
  GameObject* close = ButtonBox("HintClose", 700, 900, 120, 120);
  Label("Hint", canvas_, 400, 880, 460, 160,
        "A hint that runs under its close control");  // ink reaches the close control
  // A control under a full-screen dim is out of reach: not checked.
  GameObject* front = MakeCanvas("Front", 5);
  Box("Dim", front, 0, 0, 1080, 80);
  ButtonBox("Covered", 20, 20, 10, 10);
  Screen::SetSafeInsets({0, 0, 0, 160});
  std::vector<std::string> found = Issues();
  const std::vector<std::string> expected = {
      "too-small Small",    "overlap Left Right", "outside-safe-area Edge",           "outside-safe-area UnderNotch",
      "text-overflow Word", "text-overflow Tall", "text-into-control Hint HintClose",
  };
  for (const std::string& e : expected)
    EXPECT_NE(std::find(found.begin(), found.end(), e), found.end()) << "not found: " << e;
  EXPECT_EQ(found.size(), expected.size()) << ::testing::PrintToString(found);
  (void)notch, (void)close;
}

}  // namespace
}  // namespace gx::test
