// Values and names from slime files, checked before they reach the slime: files come from other
// players too, so nothing in them may stall the sheet, break a cast or point outside a folder.
#pragma once

#include <string>
#include <string_view>

#include "game/slimes/SlimeProperties.h"

namespace gx {

// Every float of the record (nested materials, colours, vectors and sounds too): a non-finite one
// becomes the field's initial value, and the values that feed casts and decay factors are kept to
// the range their readers expect. One warning per mended field; returns how many were mended.
int CheckRecordValues(SlimeProperties& record);

// An asset name from a record: true when it is a bare name; otherwise one warning naming `what`
// and false (the caller leaves the slot empty).
bool CheckAssetName(const std::string& name, std::string_view what);

}  // namespace gx
