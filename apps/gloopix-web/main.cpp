// The game in the browser: data folders, the WebGL2 canvas and the animation-frame loop.
#include "apps/gloopix-web/StandInScene.h"
#include "engine/core/Log.h"
#include "engine/platform/web/WebConsole.h"
#include "engine/platform/web/WebHost.h"
#include "engine/platform/web/WebStorage.h"

using namespace gx;

int main() {
  WebStorage::Start();
  WebConsole::Install();
  static WebHost host(WebHostDesc{.onEvent = StandInScene::OnEvent});
  if (!host.ok()) return 1;
  if (!StandInScene::Start()) return 1;
  Log::Info("Gloopix");
  host.Run();
}
