// LOCAL STUB - not committed
#include "game/common/Utilities.h"
#include "engine/core/Files.h"
namespace gx::Utilities {
std::vector<uint8_t> ReadDataFromFile(const std::string& name) { auto r = Files::ReadAll(name); return r ? *r : std::vector<uint8_t>{}; }
}
