// LOCAL STUB - not committed
#pragma once
#include <cstdint>
#include <string>
#include <vector>
namespace gx::Utilities {
std::vector<uint8_t> ReadDataFromFile(const std::string& name);
}
