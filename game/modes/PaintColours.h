// The painting mode's colours (one button each) and where its brush shapes are packaged.
#pragma once

#include <array>

#include "engine/core/Math.h"

namespace gx::PaintColours {
struct PaintColour {
  const char* name;
  Color color;
};
// The shapes are "Brushes/Brush0" .. "Brushes/Brush5" of the packaged data: white pictures whose
// alpha is the paint's coverage.
inline constexpr int kBrushCount = 6;
inline constexpr std::array<PaintColour, 14> kColours = {{
    {"Cherry", {0.91f, 0.16f, 0.23f, 1}},
    {"Tangerine", {1.0f, 0.52f, 0.12f, 1}},
    {"Lemon", {1.0f, 0.86f, 0.16f, 1}},
    {"Lime", {0.6f, 0.88f, 0.2f, 1}},
    {"Mint", {0.2f, 0.8f, 0.52f, 1}},
    {"Teal", {0.1f, 0.7f, 0.72f, 1}},
    {"Sky", {0.35f, 0.74f, 1.0f, 1}},
    {"Ocean", {0.16f, 0.36f, 0.9f, 1}},
    {"Grape", {0.52f, 0.27f, 0.88f, 1}},
    {"Bubblegum", {1.0f, 0.5f, 0.78f, 1}},
    {"Magenta", {0.9f, 0.15f, 0.66f, 1}},
    {"Cocoa", {0.48f, 0.28f, 0.17f, 1}},
    {"Snow", {1.0f, 1.0f, 1.0f, 1}},
    {"Ink", {0.1f, 0.1f, 0.14f, 1}},
}};
}  // namespace gx::PaintColours
