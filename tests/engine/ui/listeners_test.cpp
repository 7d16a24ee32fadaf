// The two kinds of listener on controls, and clicks as a finger makes them.
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui/UIFixture.h"

namespace gx::test {
namespace {

// Controls call two sorts of listener: persistent ones, bound to a component, and code ones, added
// as lambdas and removable. The tests count calls to show which sort survives removal, and which
// is carried into a copy made by Instantiate. Input enters at three depths: Invoke or SetValue
// directly, pointer calls on EventSystem, and raw events pushed to Input that become clicks only
// as frames run. Tests that call PointerDown themselves update the canvases first, so the press is
// tested against placed rectangles.
class Listeners : public UIFixture {};

// A scene component that buttons are wired to.
class Counter : public ComponentOf<Counter> {
 public:
  int clicks = 0;
  float last = 0;
};

TEST_F(Listeners, RemovingCodeListenersLeavesTheSceneWiring) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* go = Box("Buy", canvas, 0, 0, 200, 100);
  auto* button = go->AddComponent<Button>();
  Counter* scene = go->AddComponent<Counter>();
  // The function is handed its target as an argument and captures nothing, which lets a copied
  // button call it on a different component.
  button->onClick.AddPersistentListener(scene, [](Counter& c) { c.clicks++; });
  std::vector<std::string> calls;
  ListenerId first = button->onClick.AddListener([&] { calls.push_back("first"); });
  button->onClick.AddListener([&] { calls.push_back("second"); });

  Tap({100, 50});
  EXPECT_EQ(scene->clicks, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  button->onClick.RemoveListener(first);
  Tap({100, 50});
  EXPECT_EQ(calls.back(), "second");
  // Two calls from the first tap and one from the second, as only "second" was left by then.
  EXPECT_EQ(calls.size(), 3u);

  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([&] { calls.push_back("buy"); });
  Tap({100, 50});
  EXPECT_EQ(scene->clicks, 3);  // the scene's listener stayed through every removal
  EXPECT_EQ(calls.back(), "buy");
  EXPECT_EQ(button->onClick.GetPersistentEventCount(), 1);
}

TEST_F(Listeners, SliderValueChangesReachBothKindsAndCodeRemovalKeepsTheScenes) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* go = Box("Tightness", canvas, 100, 100, 400, 40);
  auto* slider = go->AddComponent<Slider>();
  slider->minValue = 0.5f;
  slider->maxValue = 1.5f;
  Counter* label = go->AddComponent<Counter>();
  slider->onValueChanged.AddPersistentListener(label, [](Counter& c, float v) { c.last = v; });
  float physics = 0;
  slider->onValueChanged.AddListener([&](float v) { physics = v; });

  // The value is clamped to the range before the event goes out, so listeners get 1.5 and never
  // see the 2.
  slider->SetValue(2.0f);  // clamped
  EXPECT_FLOAT_EQ(slider->value(), 1.5f);
  EXPECT_FLOAT_EQ(physics, 1.5f);
  EXPECT_FLOAT_EQ(label->last, 1.5f);
  ForceUpdateCanvases();
  // The slider starts at x = 100 and is 400 wide: (200 - 100) / 400 = 0.25, and 0.5 + 0.25 * (1.5
  // - 0.5) = 0.75.
  EventSystem::PointerDown(3, {200, 120});  // a quarter along
  EventSystem::PointerUp(3, {200, 120});
  EXPECT_NEAR(physics, 0.75f, 1e-4f);

  slider->onValueChanged.RemoveAllListeners();
  slider->SetValue(1.0f);
  EXPECT_NEAR(physics, 0.75f, 1e-4f);
  EXPECT_FLOAT_EQ(label->last, 1.0f);
  // Zeroed so that a call from either of the next two lines would show: the first would store 1,
  // the second 0.6.
  label->last = 0;
  slider->SetValue(1.0f);  // no change, no event
  slider->SetValueWithoutNotify(0.6f);
  EXPECT_FLOAT_EQ(label->last, 0);
  EXPECT_FLOAT_EQ(slider->value(), 0.6f);
}

TEST_F(Listeners, TemplateCopiesCarryTheSceneWiringToTheirOwnParts) {
  Scene& templates = SceneManager::Templates();
  GameObject* tpl = templates.CreateGameObject("Bowl", nullptr, std::make_unique<RectTransform>());
  auto* button = tpl->AddComponent<Button>();
  GameObject* part = templates.CreateGameObject("Part", tpl->transform(), std::make_unique<RectTransform>());
  Counter* partCounter = part->AddComponent<Counter>();
  // The target lies inside the template's own tree, so the copy's listener must point at the
  // copied part. If it kept the old target, partCounter would be the one to count.
  button->onClick.AddPersistentListener(partCounter, [](Counter& c) { c.clicks++; });
  int codeCalls = 0;
  button->onClick.AddListener([&] { codeCalls++; });

  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* copy = Instantiate(tpl, canvas->transform());
  copy->GetComponent<Button>()->onClick.Invoke();
  // Part is the template's only child, so its copy is child 0.
  Counter* copied = copy->transform()->GetChild(0)->gameObject()->GetComponent<Counter>();
  EXPECT_EQ(copied->clicks, 1);
  EXPECT_EQ(partCounter->clicks, 0);
  EXPECT_EQ(codeCalls, 0);  // run-time listeners stay with the original
}

TEST_F(Listeners, ClicksNeedAPressAndReleaseOnTheSameInteractableButton) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* a = Box("A", canvas, 0, 0, 200, 100);
  GameObject* b = Box("B", canvas, 300, 0, 200, 100);
  GameObject* label = Box("Label", a, 10, 10, 50, 50);  // a press on the label reaches the button
  (void)label;
  int ca = 0, cb = 0;
  auto* ba = a->AddComponent<Button>();
  ba->onClick.AddListener([&] { ca++; });
  b->AddComponent<Button>()->onClick.AddListener([&] { cb++; });

  // The point (20, 20) is inside the label, which covers 10 to 60 both ways; the button above it
  // in the tree still gets the click.
  Tap({20, 20});
  EXPECT_EQ(ca, 1);
  ForceUpdateCanvases();
  EventSystem::PointerDown(1, {20, 20});
  EXPECT_TRUE(ba->isPressed());
  EventSystem::PointerUp(1, {350, 50});  // released on another button
  EXPECT_EQ(ca, 1);
  EXPECT_EQ(cb, 0);
  EXPECT_FALSE(ba->isPressed());

  ba->interactable = false;
  Tap({20, 20});
  // A group on the button itself, left at its defaults, must not shield it from the canvas group
  // switched off below.
  a->AddComponent<CanvasGroup>();
  ba->interactable = true;
  canvas->AddComponent<CanvasGroup>()->interactable = false;  // a group above switches it off
  Tap({20, 20});
  // Still 1 after both taps: the first was stopped by the button's own flag, the second by the
  // canvas's group.
  EXPECT_EQ(ca, 1);
  canvas->GetComponent<CanvasGroup>()->interactable = true;
  Tap({20, 20});
  EXPECT_EQ(ca, 2);

  // The engine's events: a lift may carry no position, and then counts where the finger was.
  InputEvent e;
  e.finger = 9;
  e.type = InputEvent::Type::FingerDown, e.x = 350, e.y = 50;
  EventSystem::Handle(e);
  // The position (0, 0) is A's corner, not B, so B's click can only come from the finger's last
  // known place, (350, 50).
  e.type = InputEvent::Type::FingerUp, e.x = 0, e.y = 0;
  EventSystem::Handle(e);
  EXPECT_EQ(cb, 1);
}

// Through the frame: fingers from the engine's events become interface events. A finger the player
// lifts clicks; one the system takes away (a cancelled touch, the app losing focus) does not.
TEST_F(Listeners, OnlyAFingerThePlayerLiftsClicks) {
  // Input is shared by the whole program, so it is reset at both ends to keep a held finger from
  // passing between tests.
  Input::Reset();
  Input::Install();
  UISystem::Install();
  GameObject* canvas = MakeCanvas("Canvas");
  int clicks = 0;
  Box("Buy", canvas, 0, 0, 200, 100)->AddComponent<Button>()->onClick.AddListener([&] { clicks++; });
  // Every event carries the same point, inside the button, so the position cannot be why a
  // cancelled touch fails to click.
  auto send = [](InputEvent::Type type, int64_t finger, bool focused = true) {
    InputEvent e;
    e.type = type, e.finger = finger, e.x = 50, e.y = 50, e.focused = focused;
    Input::PushEvent(e);
  };
  const struct {
    const char* how;
    InputEvent::Type end;
    int clicks;
  } cases[] = {
      {"lifted", InputEvent::Type::FingerUp, 1},
      {"cancelled", InputEvent::Type::FingerCancel, 0},
      {"focus lost", InputEvent::Type::Focus, 0},
  };
  for (const auto& c : cases) {
    clicks = 0;
    send(InputEvent::Type::FingerDown, 1);
    // The press gets a frame of its own, so the button is already held when the ending event
    // arrives.
    host.Frame();
    // The false matters to the focus row, where it makes the event a loss of focus.
    send(c.end, 1, false);
    host.Frame();
    // A lifted finger is still known in the frame it lifts; the second frame lets it be forgotten
    // before Pointers() is checked.
    host.Frame();
    EXPECT_EQ(clicks, c.clicks) << c.how;
    EXPECT_TRUE(EventSystem::Pointers().empty()) << c.how;
  }
  Input::Reset();
}

}  // namespace
}  // namespace gx::test
