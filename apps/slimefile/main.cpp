// gloopix-slimefile: inspects and builds slime files and unlock-state files.
//   dump FILE               the decoded file as JSON on stdout
//   build JSON OUT          a slime file (header + record) from JSON
//   build-unlocks JSON OUT  an unlock-state file from JSON
// Exit status 0, or 1 with the error on stderr (2 for wrong usage).
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "apps/slimefile/SlimeFileJson.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

int Usage() {
  std::cerr << "usage: gloopix-slimefile dump FILE | build JSON OUT | build-unlocks JSON OUT\n";
  return 2;
}

int Error(const std::string& message) {
  std::cerr << "gloopix-slimefile: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  gx::Log::SetConsoleLevel(gx::LogLevel::Error);
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  const std::string in = argv[2];
  std::optional<std::vector<uint8_t>> bytes = gx::Files::ReadAll(in);
  if (!bytes) return Error("cannot read '" + in + "'");
  std::string error;

  if (command == "dump" && argc == 3) {
    std::string json;
    if (!gx::slimefile::Dump(*bytes, json, error)) return Error(in + ": " + error);
    std::cout << json;
    return 0;
  }
  if ((command == "build" || command == "build-unlocks") && argc == 4) {
    gx::JsonValue json;
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (!gx::ParseJson(text, json, error)) return Error(in + ": " + error);
    std::vector<uint8_t> file;
    bool ok = command == "build" ? gx::slimefile::BuildSlime(json, file, error)
                                 : gx::slimefile::BuildUnlocks(json, file, error);
    if (!ok) return Error(in + ": " + error);
    if (!gx::Files::WriteAtomic(argv[3], file)) return Error(std::string("cannot write '") + argv[3] + "'");
    return 0;
  }
  return Usage();
}
