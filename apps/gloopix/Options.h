// The game binary's command line (tests rely on these; keep them stable):
//   --offscreen  --size WxH  --frames N  --screenshot FILE  --data DIR  --assets DIR  --seed N
//   --log FILE  --demo NAME  --script FILE  --scene NAME  --import FILE-OR-LINK
#pragma once

#include <optional>
#include <string>

namespace gx {

struct Options {
  bool offscreen = false;
  int width = 540, height = 960;
  int frames = 0;  // 0: until quit
  std::string screenshot, data, assets, log, demo, script;
  std::string scene;          // empty: the start-up scene
  std::string slimeToImport;  // a slime file or link offered once the main scene shows
  std::optional<unsigned> seed;
};

// Null (and the reason in `error`) for a bad command line; `help` is set for --help.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error, bool& help);
const char* Usage();

}  // namespace gx
