// Keeps its object stretched over the part of the screen the device leaves free (notches, rounded
// corners, the home bar), so nothing under it is cut off.
#pragma once

#include "engine/core/Component.h"

namespace gx::ui {

class SafeArea : public ComponentOf<SafeArea> {
 public:
  void OnEnable() override { Fit(); }
  void Update() override { Fit(); }
  void Fit();
};

}  // namespace gx::ui
