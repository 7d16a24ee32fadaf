// The main scene in play at the phone reference size (1080 × 1920) on the offscreen GL context,
// made once for the program (the benchmarks of the scene's frame share it).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GfxAssets.h"
#include "engine/gfx/RenderScale.h"
#include "engine/platform/sdl/SdlHost.h"
#include "game/scenes/MainScene.h"
#include "game/shell/GameManager.h"
#include "game/sim/SlimePhysics.h"

namespace gx::bench {

constexpr int kW = 1080, kH = 1920;

// The GL context and the main scene, made once for the program: the slime at rest in play.
inline bool SceneReady() {
  static const bool ready = [] {
    HostDesc d;
    d.offscreen = true;
    d.width = kW;
    d.height = kH;
    static SdlHost* host = new SdlHost(d);  // kept: closing it would unload the driver mid-run
    if (!host->ok()) return false;
    const char* bin = std::getenv("GLOOPIX_BINARY_DIR");
    DataFolders::SetPackaged(std::string(bin ? bin : "build/native") + "/apps/gloopix/assets");
    DataFolders::SetWritable((std::filesystem::temp_directory_path() / "gloopix-bench-scene").string());
    Settings::Load();
    GfxAssets::Register();
    Audio::RegisterClipLoader();
    Display::SetDrawableSize(kW, kH);
    MainScene::Register();
    SceneManager::LoadScene(MainScene::kName);
    for (int i = 0; i < 3; ++i) Engine::Frame(1.0f / 60.0f);
    if (!SlimePhysics::Instance || !GameManager::Instance) return false;
    GameManager::Instance->CloseSlimeSelectorPanel_NoAnim();  // play: the slime fills the bowl
    if (SlimePhysics::Instance->links.HelperItems) SlimePhysics::Instance->links.HelperItems->SetActive(false);
    for (int i = 0; i < 90; ++i) Engine::Frame(1.0f / 60.0f);
    // Registered after the scene's services started, so it runs before their own clean-up.
    std::atexit([] {  // while the GL context and the services still exist
      SceneManager::UnloadAll();
      RenderScale::Stop();
      Engine::ClearHooks();
    });
    return true;
  }();
  return ready;
}

}  // namespace gx::bench
