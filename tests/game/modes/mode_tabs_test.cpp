// The mode tabs: contents matched by name, the highlight of the pressed tab, the catalogue's row,
// and the camera restarted on coming back.
#include "engine/services/LiveCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/DeviceCamera.h"
#include "game/modes/ModesManagerUI.h"
#include "tests/game/modes/ModesFixture.h"

namespace gx::test {
namespace {

using Main = ModesManagerUI::AvailableMainModes;
using Cat = ModesManagerUI::AvailableSlimeModes;

// Drives one ModesManagerUI through its tab buttons and reads the outcome from the scene: which
// content objects are active, how opaque each tab image is, and whether the header shows.
// StartTabs has to run first in each test, since it fills the lists and pointers the tests use. A
// tab's place in its list is also the number of its mode, so tests press tabs by index and compare
// the result with the manager's own name for that mode.
class ModeTabsTest : public ModesFixture {
 protected:
  void StartTabs() {
    StartWith([this](Scene& s) {
      GameObject* root = s.CreateGameObject("Modes");
      // Six names for five tabs: Stray has no tab, so it must stay hidden whichever is pressed.
      // GemUnlocks is in this list and in the next, so a match has to stay within its own list.
      for (const char* n : {"Slimes", "Add", "Camera", "Paint", "GemUnlocks", "Stray"})
        mainContent.push_back(s.CreateGameObject(n, root->transform()));
      for (const char* n : {"Plain", "Animal", "Planet", "Designs", "Goo", "Special", "GemUnlocks", "Other"})
        catContent.push_back(s.CreateGameObject(n, root->transform()));
      row = s.CreateGameObject("CategoryRow");
      mm = root->AddComponent<ModesManagerUI>();
      mm->GM = Links();
      for (GameObject* o : mainContent) mm->MainModesList.push_back(o);
      for (GameObject* o : catContent) mm->SlimeModesList.push_back(o);
      mm->SlimeModesElements = {row};
      for (int i = 0; i < 5; ++i) mainTabs.push_back(Tab(s, mm->MainModeButtons, true, i));
      for (int i = 0; i < 7; ++i) catTabs.push_back(Tab(s, mm->SlimeModeButtons, false, i));
    });
  }
  // Needs mm to be set already. The tab's image goes into the list the manager colours, and both
  // mode fields get i, with the flag telling which row the button belongs to.
  ModeButton* Tab(Scene& s, std::vector<Ref<Image>>& images, bool main, int i) {
    GameObject* go = s.CreateGameObject("Tab", nullptr, std::make_unique<RectTransform>());
    images.push_back(go->AddComponent<Image>());
    auto* b = go->AddComponent<ModeButton>();
    b->ModesManager = mm;
    b->isMainModeButton = main;
    b->MainMode = static_cast<Main>(i);
    b->SlimeMode = static_cast<Cat>(i);
    return b;
  }
  static float Alpha(ModeButton* b) { return b->gameObject()->GetComponent<Image>()->color.a; }
  // Reads each object's own switch, not its parents' state, and keeps list order. Comparing with a
  // one-name vector thus fails both when nothing is shown and when two objects are.
  std::vector<std::string> Shown(const std::vector<GameObject*>& list) const {
    std::vector<std::string> out;
    for (GameObject* o : list)
      if (o->activeSelf()) out.push_back(o->name);
    return out;
  }

  ModesManagerUI* mm = nullptr;
  std::vector<GameObject*> mainContent, catContent;
  std::vector<ModeButton*> mainTabs, catTabs;
  GameObject* row = nullptr;
};

TEST_F(ModeTabsTest, EachTabShowsItsContentAlone) {
  StartTabs();
  for (int i = 0; i < 5; ++i) {
    mainTabs[static_cast<size_t>(i)]->OnPressButton();
    EXPECT_EQ(Shown(mainContent), std::vector<std::string>{std::string(ModesManagerUI::Name(static_cast<Main>(i)))});
    EXPECT_EQ(row->activeSelf(), i == 0) << "the category row belongs to the catalogue";
    // The float divisor matters: 100 / 255 in integers would be 0, while the dimmed alpha is about
    // 0.39.
    for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(Alpha(mainTabs[static_cast<size_t>(k)]), k == i ? 1.0f : 100 / 255.0f);
  }
  for (int i = 0; i < 7; ++i) {
    catTabs[static_cast<size_t>(i)]->OnPressButton();
    EXPECT_EQ(Shown(catContent), std::vector<std::string>{std::string(ModesManagerUI::Name(static_cast<Cat>(i)))});
  }
  // Back to the catalogue from the main row: Plain, its tab the one lit, as its slimes show.
  mainTabs[0]->OnPressButton();
  // The loop above ended on category 6, so Plain here proves that the main tab resets the category
  // instead of keeping the last one.
  EXPECT_EQ(Shown(catContent), std::vector<std::string>{"Plain"});
  for (ModeButton* t : catTabs) EXPECT_FLOAT_EQ(Alpha(t), t == catTabs[0] ? 1.0f : 100 / 255.0f);
  EXPECT_EQ(mm->SelectedSlimeMode, Cat::Plain);
  // This call switches content by the button's own mode, 3, but leaves the highlight where the
  // main tab put it, on tab 0.
  catTabs[3]->SetGemUnlocksMenu();
  EXPECT_EQ(Shown(catContent), std::vector<std::string>{"Designs"});
  EXPECT_FLOAT_EQ(Alpha(catTabs[3]), 100 / 255.0f) << "no colours touched";
}

TEST_F(ModeTabsTest, CameraModeHidesTheWalletUntilItIsLeftAnyWay) {
  StartTabs();
  mainTabs[2]->OnPressButton();
  EXPECT_FALSE(header->activeSelf());
  EXPECT_EQ(bannerHidden, 1);
  mainTabs[3]->OnPressButton();
  EXPECT_TRUE(header->activeSelf()) << "another tab leaves camera mode";
  mainTabs[2]->OnPressButton();
  // No tab is pressed here, so the header has to come back through the deactivation itself. The
  // mode stays selected, which is why activating the object hides the header again.
  mm->gameObject()->SetActive(false);  // the selection screen closes in camera mode
  EXPECT_TRUE(header->activeSelf());
  mm->gameObject()->SetActive(true);  // and opens again in it
  EXPECT_FALSE(header->activeSelf());
}

TEST_F(ModeTabsTest, ComingBackToCameraModeRestartsTheCameraInUse) {
  StartTabs();
  auto* dc = Camera::main()->gameObject()->AddComponent<DeviceCamera>();
  host.Frame();
  mm->Awake();  // takes the camera component now that it exists
  ASSERT_EQ(mm->DC.get(), dc);
  mm->CheckIfCameraWasBeingUsed();
  EXPECT_FALSE(dc->backCam->isPlaying()) << "only in camera mode";
  mainTabs[2]->OnPressButton();
  // False picks the front camera. That choice has to survive StopAllCams, because the check below
  // expects the front one to restart. The header is switched on by hand so that hiding it again
  // can only come from CheckIfCameraWasBeingUsed.
  dc->PlayBackCam(false);
  dc->StopAllCams();
  header->SetActive(true);
  mm->CheckIfCameraWasBeingUsed();
  EXPECT_TRUE(dc->frontCam->isPlaying());
  EXPECT_FALSE(dc->backCam->isPlaying());
  EXPECT_FALSE(header->activeSelf());
}

}  // namespace
}  // namespace gx::test
