// Reads an [MS-NRBF] stream into a Graph. The stream comes from outside: every length, count and id
// is checked against what is left of the stream and against the Limits before anything is
// allocated, nesting is bounded, and any fault ends the read with a one-line message.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "game/codec/NrbfFormat.h"
#include "game/codec/NrbfGraph.h"

namespace gx::nrbf {

struct ReadResult {
  bool ok = false;
  std::string error;
  size_t consumed = 0;  // bytes up to and including the end record
};

// On success `graph` refers into `bytes`, which must outlive it.
ReadResult ReadGraph(std::span<const uint8_t> bytes, Graph& graph, const Limits& limits = {});

}  // namespace gx::nrbf
