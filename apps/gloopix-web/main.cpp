// The game in the browser: data folders, the WebGL2 canvas and the animation-frame loop.
// The page's address may name a demo (index.html?demo=blur) or the scene to start in
// (index.html?scene=Main); without either the game starts in the start-up scene.
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "apps/demos/Demos.h"
#include "apps/modules/Modules.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Host.h"
#include "engine/platform/web/WebConsole.h"
#include "engine/platform/web/WebStorage.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/economy/Offers.h"
#include "game/scenes/GameStateJson.h"
#include "game/scenes/IntroScene.h"
#include "game/scenes/MainScene.h"
#include "game/shell/GameManager.h"
#include "game/slimes/SlimeImport.h"
#include "game/startup/AdvertSetup.h"

using namespace gx;

extern "C" {
// Where the first active interface object of that name lies, as a share of the screen from its top
// left: "[x, y]", or "null" when there is none (browser tests tap buttons by name with it).
EMSCRIPTEN_KEEPALIVE const char* gloopix_ui_center(const char* name) {
  static std::string out;
  RectTransform* rt = RectOf(GameObject::Find(name));
  if (!rt || Screen::width() <= 0 || Screen::height() <= 0) return out = "null", out.c_str();
  Vector2 c = rt->WorldCenter();
  out = "[" + std::to_string(c.x / static_cast<float>(Screen::width())) + "," +
        std::to_string(1 - c.y / static_cast<float>(Screen::height())) + "]";
  return out.c_str();
}
// The switch of that name: 1 on, 0 off, -1 when there is no such switch.
EMSCRIPTEN_KEEPALIVE int gloopix_ui_toggle(const char* name) {
  GameObject* go = GameObject::Find(name);
  Toggle* t = go ? go->GetComponent<Toggle>() : nullptr;
  return t ? (t->isOn() ? 1 : 0) : -1;
}
}

namespace {
// clang-format off
EM_JS(void, gx_web_ui_install, (), {
  Module['gloopix'] = Module['gloopix'] || {};
  Module['gloopix'].uiCenter = function(name) {
    return JSON.parse(ccall('gloopix_ui_center', 'string', ['string'], [String(name)]));
  };
  Module['gloopix'].uiToggle = function(name) { return ccall('gloopix_ui_toggle', 'number', ['string'], [String(name)]); };
});
// clang-format on

// clang-format off
EM_JS(char*, gx_web_demo_param, (), {
  var name = new URLSearchParams(location.search).get('demo') || "";
  var size = lengthBytesUTF8(name) + 1;
  var out = _malloc(size);
  stringToUTF8(name, out, size);
  return out;
});
// clang-format on

// clang-format off
EM_JS(char*, gx_web_scene_param, (), {
  var name = new URLSearchParams(location.search).get('scene') || "";
  var size = lengthBytesUTF8(name) + 1;
  var out = _malloc(size);
  stringToUTF8(name, out, size);
  return out;
});
// clang-format on

// The page's console gains the scene's name, a press of a named control, the test notification and a
// still bowl for tests.
// clang-format off
EM_JS(void, gx_web_game_console, (), {
  var g = Module['gloopix'] = Module['gloopix'] || {};
  g.scene = function() { return ccall('gloopix_scene', 'string', [], []); };
  g.press = function(name) { return !!ccall('gloopix_press', 'number', ['string'], [String(name)]); };
  g.testPush = function() { ccall('gloopix_test_push', null, [], []); };
  g.quiet = function() { ccall('gloopix_quiet', null, [], []); };
});
// clang-format on

// A slime sent as a link: taken from the address once, and the address cleared so that a reload
// does not offer it again.
// clang-format off
EM_JS(char*, gx_web_take_slime_link, (), {
  var hash = location.hash || "";
  if (hash.indexOf('#slime=') !== 0) hash = "";
  else try { history.replaceState(null, "", location.pathname + location.search); } catch (e) {}
  var size = lengthBytesUTF8(hash) + 1;
  var out = _malloc(size);
  stringToUTF8(hash, out, size);
  return out;
});
// clang-format on

std::string Param(char* raw) {
  std::string s = raw;
  std::free(raw);
  return s;
}

std::string SceneFromPage() {
  std::string name = Param(gx_web_scene_param());
  if (!name.empty() && !SceneManager::HasScene(name)) {
    Log::Warning("There is no scene called '" + name + "'; starting at the start-up scene");
    name.clear();
  }
  return name.empty() ? IntroScene::kName : name;
}

std::string DemoFromPage() {
  std::string name = Param(gx_web_demo_param());
  if (!name.empty() && !Demos::Has(name)) {
    Log::Warning("There is no demo called '" + name + "'; starting the game");
    return "";
  }
  return name;
}

void Deliver(const InputEvent& e) {
  WebConsole::Record(e);
  // A hidden page holds its sounds (the page's Web Audio is suspended meanwhile too).
  if (e.type == InputEvent::Type::Focus) Audio::SetPaused(!e.focused);
  Input::PushEvent(e);
}
}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE const char* gloopix_scene() {
  static std::string name;
  Scene* s = SceneManager::ActiveScene();
  name = s ? s->name() : "";
  return name.c_str();
}
EMSCRIPTEN_KEEPALIVE int gloopix_press(const char* name) {
  GameObject* go = GameObject::Find(name);
  auto* b = go && go->activeInHierarchy() ? go->GetComponent<Button>() : nullptr;
  if (!b || !b->interactable) return 0;
  b->onClick.Invoke();
  return 1;
}
EMSCRIPTEN_KEEPALIVE void gloopix_test_push() { GameManager::TestPushLocalNotif(); }
// For tests that measure the slime: the help finger hidden, and no offers or coins from now on.
EMSCRIPTEN_KEEPALIVE void gloopix_quiet() {
  if (GameManager* gm = GameManager::Instance) {
    gm->NoCollectablesOrOffersDuringTesting = true;
    if (gm->HelperItems) gm->HelperItems->SetActive(false);
  }
  if (Offers* offers = Offers::Instance) {
    offers->StopRoutine(offers->RandomCoinCR);
    offers->StopRoutine(offers->RandomGemCR);
  }
}
}

int main() {
  WebStorage::Start();
  WebConsole::Install();
  WebConsole::SetStateWriter([] {
    JsonWriter w;
    w.BeginObject();
    w.Key("frame").Value(Time::frameCount());
    w.Key("time").Value(Time::time());
    GameStateJson::Write(w);
    w.EndObject();
    return w.str();
  });
  gx_web_ui_install();
  HostDesc hd;
  hd.onEvent = Deliver;
  // Static: the browser keeps calling into the host after main has stopped.
  static std::unique_ptr<Host> host = CreateHost(hd);
  if (!host->ok()) return 1;

  Random::InitState(std::random_device{}());  // new bubbles and pieces on every visit
  AppModules::Install();
  MainScene::Register();
  IntroScene::Register();
  if (std::string link = Param(gx_web_take_slime_link()); !link.empty()) SlimeImport::Offer(link);
  gx_web_game_console();
  if (std::string demo = DemoFromPage(); !demo.empty()) {
    Demos::Load(demo);
  } else {
    SceneManager::LoadScene(SceneFromPage());
  }
  host->Run(RunDesc{});
}
