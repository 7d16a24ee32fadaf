// A slime scene with the selection list on a small catalogue in a scratch packaged folder, with
// icons for every catalogue slime and helpers to add user slimes and finish a build.
#pragma once

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/slimes/SlimeList.h"
#include "game/slimes/SlimeListView.h"
#include "game/slimes/SlimeStorage.h"
#include "tests/game/sim/SlimeSceneFixture.h"

namespace gx::test {

// Mixes CRLF and LF endings, padded headers, a zero price, a missing price and one that is no
// number. The last three lines name no slime to list, which leaves eight slimes in three
// categories.
inline constexpr const char* kCatalogue =
    "--->Planet<---\r\nMoon;10\r\nMars;20\r\nEarth;30\r\n"
    "  --->Animal<---  \nCow;5\nDog;0\nCat\n"
    "--->GemUnlocks<---\nRuby;7\nOpal;lots\n"
    "PRIVATE_camera_slime\n]Water\n)Beads\n";

// A test writes its catalogue and user slimes first and then calls StartList, which builds the
// scene and runs it until the list is complete.
class SlimeListTest : public SlimeSceneTest {
 protected:
  void SetUp() override {
    // The base goes first because the scratch folder dir_ comes from it.
    SlimeSceneTest::SetUp();
    packaged_ = dir_ / "packaged";
    std::filesystem::create_directories(packaged_ / "Icons");
    DataFolders::SetPackaged(packaged_.string());
    Files::CreateDirectories(SlimeStorage::GetPersistentFilePath());
    Files::CreateDirectories(SlimeStorage::GetPersistentIconPath());
    Texture2D pic(8, 8);
    jpeg_ = pic.EncodeToJPG();
    // These are the eight names in kCatalogue; a slime added there needs its icon here.
    for (const char* n : {"Moon", "Mars", "Earth", "Cow", "Dog", "Cat", "Ruby", "Opal"})
      Files::WriteAtomic((packaged_ / "Icons" / (std::string(n) + ".jpg")).string(), jpeg_);
  }
  void TearDown() override {
    // The packaged folder is a global setting, so it is put back before the next test.
    DataFolders::SetPackaged("");
    SlimeSceneTest::TearDown();
  }
  // SetUp writes no catalogue, so a test that wants kCatalogue has to pass it here.
  void WriteCatalogue(const std::string& text) { Files::WriteAtomic((packaged_ / "Elements.txt").string(), text); }
  void AddUserSlime(const std::string& name, bool withIcon) {
    // The content is a plain word and not a slime record: enough for a file to be listed, not to
    // be decoded.
    Files::WriteAtomic(SlimeStorage::GetPersistentFname(name), std::string("slime"));
    if (withIcon) Files::WriteAtomic(SlimeStorage::GetPersistentIconFname(name), jpeg_);
  }
  // Called inside the scene build, after the list exists.
  virtual void BuildMore(Scene&) {}
  // The links and services are filled inside the scene build, so they are in place before the
  // first frame runs.
  SlimeList& StartList() {
    LoadScene([this](Scene& s) {
      Build(s);
      list = slime->gameObject()->AddComponent<SlimeList>();
      BuildContainers(s);
      // Coins granted by the list add up in the fixture's own counter, where tests can read them.
      list->services.AddGoldCoins = [this](int64_t n) { coins += n; };
      BuildMore(s);
    });
    host.Frame();
    FinishBuild();
    return *list;
  }
  // The selection screen's part the list fills, as the scene controller's builder makes it.
  void BuildContainers(Scene& s) {
    SlimeListLinks& l = list->links;
    GameObject* content = NewUIObject(s, "SlimeListContent");
    GameObject* add = NewUIObject(s, "Add", content->transform());
    NewUIObject(s, "EmptyPlaceholder", add->transform());
    l.AddSlimeParent = add;
    l.EmptyListNote = NewUIObject(s, "EmptyPlaceholder", content->transform());
    // Plain must stay first, since PlainParent is taken from the front of this list.
    for (const char* c : {"Plain", "Animal", "Planet", "GemUnlocks"})
      l.SlimeTypeParents.push_back(NewUIObject(s, c, content->transform()));
    l.PlainParent = l.SlimeTypeParents.front();
    std::vector<Ref<GameObject>> hidden;
    SlimeListView::BuildTemplates(s, nullptr, l, hidden);
    GameObject* panel = NewUIObject(s, "SlimeDeletePanel");
    NewUIObject(s, "DeleteImage", panel->transform())->AddComponent<RawImage>();
    NewUIObject(s, "YesButton", panel->transform())->AddComponent<Button>();
    // The panel starts hidden, so a test can tell when the list opens it.
    panel->SetActive(false);
    l.SlimeDeletePanel = panel;
  }
  void FinishBuild() {
    // The limit of 600 frames turns a build that never ends into a failure instead of a hang.
    for (int i = 0; i < 600 && list->isBuilding(); ++i) host.Frame();
    ASSERT_FALSE(list->isBuilding());
    // One more frame lets objects destroyed during the build leave their containers before
    // children are counted.
    host.Frame();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const SlimeUIElement& e : list->slimeListElems) out.push_back(e.name);
    return out;
  }
  // Destroyed objects leave at the end of the frame; callers let one pass.
  static int LiveChildren(GameObject* container) { return container->transform()->childCount(); }
  // Throws for a category the list has not registered.
  GameObject* Container(const std::string& category) const { return list->slimeTypes.at(category).get(); }

  std::filesystem::path packaged_;
  std::vector<uint8_t> jpeg_;
  // Null until StartList; the component belongs to its game object.
  SlimeList* list = nullptr;
  int64_t coins = 0;
};

}  // namespace gx::test
