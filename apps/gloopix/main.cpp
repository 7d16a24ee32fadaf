// The native game: options, data folders, the window and the frame loop.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>

#include "apps/demos/Demos.h"
#include "apps/gloopix/Options.h"
#include "apps/modules/Modules.h"
#include "apps/script/ScriptRunner.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/gfx/ContactSheet.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Redraw.h"
#include "engine/gfx/ScreenCapture.h"
#include "engine/gfx/Texture.h"
#include "engine/input/Input.h"
#include "engine/platform/Host.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/Vibration.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/GameStateJson.h"
#include "game/scenes/IntroScene.h"
#include "game/scenes/MainScene.h"
#include "game/shell/GameManager.h"
#include "game/slimes/SlimeImport.h"
#include "game/startup/AdvertSetup.h"

namespace {

// The packaged data folder: assets/ beside the binary.
std::string DefaultAssets(const char* argv0) {
  std::error_code ec;
  // The link is resolved to the real binary, so assets are found even when the game is started
  // through a symbolic link or from another folder. Without /proc, argv[0] is resolved against the
  // current folder instead.
  auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0, ec);
  return (exe.parent_path() / "assets").string();
}

// Where the backend's (and a script's) events go.
void Deliver(const gx::InputEvent& e) { gx::Input::PushEvent(e); }

}  // namespace

int main(int argc, char** argv) {
  using namespace gx;
  std::string error;
  bool help = false;
  auto opts = ParseOptions(argc, argv, error, help);
  // Tested before opts, because a help request also returns a filled Options and would otherwise
  // start the game.
  if (help) {
    std::fputs(Usage(), stdout);
    return 0;
  }
  if (!opts) {
    std::fprintf(stderr, "gloopix: %s\n%s", error.c_str(), Usage());
    // Exit code 2 stands for bad input (options, scene, demo or script); 1 stands for a host that
    // did not start or a final screenshot that failed.
    return 2;
  }
  // A log file that cannot be opened costs a message, not the run.
  if (!opts->log.empty() && !Log::SetFile(opts->log))
    std::fprintf(stderr, "gloopix: cannot write the log file %s\n", opts->log.c_str());
  DataFolders::SetPackaged(opts->assets.empty() ? DefaultAssets(argv[0]) : opts->assets);
  // The order matters here: the writable folder is chosen, then prepared, and settings are loaded
  // after that.
  if (!opts->data.empty()) DataFolders::SetWritable(opts->data);
  DataFolders::PrepareWritable();
  Settings::Load();
  // A player sees new bubbles and pieces each time; offscreen runs repeat themselves exactly.
  if (opts->seed)
    Random::InitState(*opts->seed);
  else if (!opts->offscreen)
    Random::InitState(std::random_device{}());

  const std::string& demo = opts->demo;
  // Registered before the check below, since HasScene knows registered names.
  MainScene::Register();
  IntroScene::Register();
  const std::string scene = opts->scene.empty() ? IntroScene::kName : opts->scene;
  // With a demo given the scene is not loaded, so its name is not checked.
  if (demo.empty() && !SceneManager::HasScene(scene)) {
    std::fprintf(stderr, "gloopix: no scene called %s; there are: %s %s\n", scene.c_str(), IntroScene::kName,
                 MainScene::kName);
    return 2;
  }
  if (!opts->slimeToImport.empty()) SlimeImport::Offer(opts->slimeToImport);
  // Names are checked before the host is created, so a typing mistake ends the program without a
  // window appearing.
  if (!demo.empty() && !Demos::Has(demo)) {
    std::string list;
    for (const auto& n : Demos::names()) list += " " + n;
    std::fprintf(stderr, "gloopix: no demo called %s; there are:%s\n", demo.c_str(), list.c_str());
    return 2;
  }

  HostDesc hd;
  hd.width = opts->width;
  hd.height = opts->height;
  hd.offscreen = opts->offscreen;
  hd.onEvent = Deliver;
  auto host = CreateHost(hd);
  if (!host->ok()) return 1;

  AppModules::Install();
  std::optional<ScriptRunner> script;
  // The hooks below capture sheet and scriptInsets by reference. Both live in main's own scope and
  // so outlast host->Run, where the script uses them; moving them into the if block would leave
  // the hooks with dangling references.
  ContactSheet sheet;
  std::optional<Screen::Insets> scriptInsets;
  if (!opts->script.empty()) {
    ScriptHooks hooks;
    hooks.pushEvent = Deliver;
    hooks.findTapTarget = [](const std::string& name) -> std::optional<Vector2> {
      GameObject* go = GameObject::Find(name);
      RectTransform* rt = RectOf(go);
      if (!rt) return std::nullopt;
      // The centre is in render pixels; the script speaks window pixels (the main scene renders at
      // half the window's size on larger screens).
      Vector2 c = rt->WorldCenter();
      // With a window 1080 wide and rendering 540 wide, sx is 2, so a centre at x = 270 becomes
      // 540. A size of 0 falls back to a factor of 1.
      float sx =
          Screen::width() > 0 ? static_cast<float>(Display::nativeWidth()) / static_cast<float>(Screen::width()) : 1;
      float sy =
          Screen::height() > 0 ? static_cast<float>(Display::nativeHeight()) / static_cast<float>(Screen::height()) : 1;
      return Vector2{c.x * sx, c.y * sy};
    };
    hooks.screenshot = [&sheet](const std::string& path) {
      auto shot = ScreenCapture::CaptureScreenshotAsTexture();
      auto png = shot->EncodeToPNG();
      // A picture that could not be encoded or written returns false to the script and is left out
      // of the contact sheet.
      if (png.empty() || !Files::WriteAtomic(path, png)) {
        Log::Warning("Could not write the screenshot " + path);
        return false;
      }
      sheet.Add(*shot);
      return true;
    };
    hooks.writeSheet = [&sheet](const std::string& path) { return sheet.Write(path); };
    hooks.checkLayout = [](const std::string& path, float pxPerDp) {
      // Density is in window pixels; the interface lays out in the (maybe lower) render resolution.
      float density = pxPerDp > 0 ? pxPerDp : Screen::dpi() / 160.0f;
      // Without a density from the script, the screen's own is used: 320 dpi gives 2 pixels per
      // unit.
      LayoutReport report = LayoutCheck::Run(density / Display::interfaceScale());
      JsonWriter w;
      LayoutCheck::Write(report, w);
      return Files::WriteAtomic(path, w.str() + "\n");
    };
    // Kept in window pixels and applied before each frame's interface, in the pixels it lays out in.
    hooks.setInsets = [&scriptInsets](float l, float b, float r, float t) { scriptInsets = {l, b, r, t}; };
    // Until the script sets insets, the screen's own stay untouched. After that the factor is
    // worked out anew each frame, so a change of render size is followed: 1080 native and 540
    // rendered give k = 0.5, and an inset of 80 becomes 40.
    Engine::AddHook(FramePhase::Input, [&scriptInsets] {
      if (!scriptInsets) return;
      float k = Display::nativeWidth() > 0
                    ? static_cast<float>(Screen::width()) / static_cast<float>(Display::nativeWidth())
                    : 1;
      Screen::SetSafeInsets(
          {scriptInsets->left * k, scriptInsets->bottom * k, scriptInsets->right * k, scriptInsets->top * k});
    });
    // Asks for a redraw ahead of a capture, so that the picture does not depend on something
    // having changed in that frame.
    hooks.willCapture = [] { Redraw::Request(); };
    hooks.writeState = [](JsonWriter& w) { GameStateJson::Write(w); };
    hooks.gameCommand = [](const std::string& verb, const std::string& args) {
      // Handled here because it needs the live GameManager; it reports failure while there is
      // none, as in a demo that never creates one. Other verbs go on to AdvertSetup.
      if (verb == "devtools") {
        if (!GameManager::Instance) return false;
        GameManager::Instance->ShowDeveloperTools();
        return true;
      }
      return AdvertSetup::RunScriptCommand(verb, args);
    };
    script = ScriptRunner::Load(opts->script, hooks);
    // A script that fails to load ends the run before a scene is loaded.
    if (!script) return 2;
    script->Install();
  }
  if (demo.empty()) {
    SceneManager::LoadScene(scene);
  } else {
    Demos::Load(demo);
  }

  // The last frame's picture must be drawn even when nothing changed in it.
  if (!opts->screenshot.empty()) Redraw::SetAlways(true);
  RunDesc run;
  run.maxFrames = opts->frames;
  run.fixedStep = opts->offscreen ? 1.0f / 60.0f : 0.0f;  // offscreen runs give the same frames every time
  int shotResult = 0;
  // Runs inside the frame loop, where the final picture can still be captured. A failed capture is
  // kept in shotResult and becomes the exit code, so the shutdown steps below still take place.
  run.afterFrame = [&](int frame) {
    // The script's end is tested here as well because Quit is called on the next line, so
    // quitRequested may not yet be true in this frame.
    bool last = frame == opts->frames || Engine::quitRequested() || (script && script->finished() && opts->frames == 0);
    if (script && script->finished()) Engine::Quit();
    if (last && !opts->screenshot.empty() && !ScreenCapture::CaptureScreenshot(opts->screenshot)) shotResult = 1;
  };
  host->Run(run);
  // Saved after the loop has ended, so changes made during the last frame are included.
  Settings::Save();
  SceneManager::UnloadAll();  // while the GL context still exists
  // Comes after the scenes are unloaded, so their objects are destroyed while audio is still
  // running.
  Audio::Shutdown();
  return shotResult;
}
