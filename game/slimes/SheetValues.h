// The part of applying a slime record that lives on the sheet alone: its settings, the values every
// slime runs with, the look's blinking and the movement sound's decay. Needs only the sheet, so the
// record can be tried on a bare sheet (the apply fuzzer does).
#pragma once

#include "game/slimes/SlimeProperties.h"

namespace gx {

class SlimeSheet;

// The record should have passed CheckRecordValues.
void ApplySheetValues(const SlimeProperties& record, SlimeSheet& sheet);

}  // namespace gx
