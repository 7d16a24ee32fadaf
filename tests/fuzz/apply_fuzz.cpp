// Fuzzes a whole slime file (or a link that carries one) through the path the game takes: the
// link's decoding, header, record, the checks where it is applied, a fresh sheet with those values, and a few frames
// with a finger dragging on it. Every position must stay finite.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/common/Utilities.h"
#include "game/sim/SlimeSheet.h"
#include "game/slimes/RecordChecks.h"
#include "game/slimes/SheetValues.h"
#include "game/slimes/SlimeFile.h"
#include "game/slimes/SlimeLink.h"
#include "game/slimes/SlimeStorage.h"

namespace {

gx::SimFinger Drag(float from, float to) {
  gx::SimFinger f;
  f.isTouching = f.wasTouching = true;
  f.startPos = f.lastPos = {from, 0};
  f.currentPos = {to, 0};
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (gx::Log::SetConsoleLevel(gx::LogLevel::Error), true);
  (void)quiet;
  std::span<const uint8_t> file(data, size);
  // The same bytes as a link another player sent: a slime it lets through takes the path below.
  const gx::SlimeLink::Received link = gx::SlimeLink::Read(std::string_view(reinterpret_cast<const char*>(data), size));
  if (link.ok()) file = link.file;
  const auto header = gx::SlimeStorage::RetrievePropertyFileVersion(file, gx::SlimeStorage::gloopixFileIdentifier);
  if (!header.version || header.readError) return 0;
  gx::SlimeProperties record;
  std::string error;
  if (!gx::DecodeSlimeRecord(file.subspan(6), record, error)) return 0;

  gx::CheckRecordValues(record);
  gx::Random::InitState(1);
  gx::referenceFPS = 30;
  static gx::SlimeSheet sheet;
  gx::ApplySheetValues(record, sheet);
  sheet.Init();

  gx::SimHooks hooks;
  gx::SlimeSounds sounds;
  gx::FrameInput in;
  in.deltaTime = 1.0f / 30;
  for (int frame = 1; frame <= 8; ++frame) {
    const gx::SimFinger finger[] = {Drag(frame * 0.2f, frame * 0.2f + 0.2f)};
    in.frame = frame;
    in.fingers = finger;
    sheet.Step(in, hooks, sounds);
  }
  for (const gx::Vector3& p : *sheet.newPos)
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) std::abort();
  if (!std::isfinite(sounds.move.volume) || !std::isfinite(sheet.currentPhysicsSpeed)) std::abort();
  return 0;
}
