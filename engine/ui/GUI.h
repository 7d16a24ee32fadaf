// The immediate-mode pass: components that implement IImmediateGUI get OnGUI() once per frame after
// the canvases are drawn, and draw with these calls. Rectangles are screen pixels with the origin
// at the top left and y downward.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UIBatch.h"

namespace gx {

class IImmediateGUI {
 public:
  virtual ~IImmediateGUI() = default;
  virtual void OnGUI() = 0;
};

enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

namespace GUI {
// Tint of what the following calls draw (white, fully opaque at the start of every pass).
Color color();
void SetColor(Color c);
// Draws the texture into the rectangle. `imageAspect` is the picture's width / height for the
// fitting modes; 0 takes the texture's own.
void DrawTexture(Rect position, const Texture* texture, ScaleMode mode = ScaleMode::StretchToFill,
                 bool alphaBlend = true, float imageAspect = 0);
// A press area that reports true in every pass while a finger that went down inside it is held
// there. It draws a plain rectangle in the current colour (nothing when the colour is transparent).
bool RepeatButton(Rect position, const std::string& text = "");
// Where the finger holding the last pressed repeat button is, in the same coordinates.
Vector2 mousePosition();
}  // namespace GUI

namespace ImmediateGUI {
// Runs OnGUI of every active, enabled IImmediateGUI component of the active scene into `out`.
void RunPass(UIBatch& out);
}  // namespace ImmediateGUI

}  // namespace gx
