/*
 * Starts the engine and game modules by calling them one after another; the sequence is part of
 * the behaviour, so a new module belongs after those it relies on and a moved line changes what is
 * already set up.
 */
#include "apps/modules/Modules.h"

#include "engine/audio/Audio.h"
#include "engine/gfx/GfxAssets.h"
#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/Vibration.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/gl/UIDrawPass.h"
#include "game/shell/GameConfig.h"
#include "game/startup/AdvertSetup.h"

namespace gx::AppModules {

void Install() {
  GfxAssets::Register();
  Renderer::Install();
  Input::Install();
  Physics::Install();   // the sensor step, after the input hook
  Services::Install();  // device answers and camera frames
  Audio::Init();
  Audio::Install();
  Vibration::Start();
  GameConfig::Load();
  AdvertSetup::Install();
  UISystem::Install();
  UIDrawPass::Install();
}

}  // namespace gx::AppModules
