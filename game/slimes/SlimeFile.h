// The bytes of a slime file: the six-byte header and the record's stream.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/slimes/SlimeProperties.h"

namespace gx {

// Header (identifier, then `version`) followed by the stream of `properties`.
std::vector<uint8_t> EncodeSlimeFile(const SlimeProperties& properties, const std::array<uint8_t, 3>& version);

// Decodes the stream that follows a slime file's header; the root must be a SlimeProperties.
// Runs the record's own version check. On failure `error` says why.
bool DecodeSlimeRecord(std::span<const uint8_t> stream, SlimeProperties& out, std::string& error);

}  // namespace gx
