// Which advert provider the game runs with (the house adverts, or the web's advert placements when a
// publisher id is configured, with the house adverts as their fallback), the script's advert
// commands, and the advert fields of the state file.
#pragma once

#include <string>

namespace gx {

class JsonWriter;

namespace AdvertSetup {
void Install();
// "advert test|ok|never|close|complete|fail [MESSAGE]", "reward N", "adpress", "showads on|off",
// "banner on|off", "pushtest"; false when it cannot be done now.
bool RunScriptCommand(const std::string& verb, const std::string& args);
void WriteState(JsonWriter& w);
}  // namespace AdvertSetup

}  // namespace gx
