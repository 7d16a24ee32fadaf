// One picture of many screenshots: each scaled down into a cell of a grid, in the order they were
// added, so a person can look at every screen of the game at one size at a glance.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gx {

class Texture2D;

class ContactSheet {
 public:
  static constexpr int kCell = 400;  // the longer side of a cell, pixels
  static constexpr int kColumns = 8;
  static constexpr int kGap = 12;

  void Add(const Texture2D& shot);
  int count() const { return static_cast<int>(cells_.size()); }
  // Writes the sheet as PNG (atomically); false and a warning when there is nothing or it fails.
  bool Write(const std::string& path) const;

 private:
  struct Cell {
    int width = 0, height = 0;
    std::vector<Color32> pixels;  // rows bottom to top
  };
  std::vector<Cell> cells_;
};

}  // namespace gx
