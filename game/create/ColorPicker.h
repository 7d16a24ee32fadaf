// The colour wheel: drawn in the immediate-mode pass as the largest square inside its area of the
// panel (without one: centred across the screen at two thirds of its height); while a finger holds
// it, the slime's main colour follows the pixel under it.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/GUI.h"

namespace gx {

class GameManager;
class RectTransform;
class Texture2D;

class ColorPicker : public ComponentOf<ColorPicker>, public IImmediateGUI {
 public:
  // The wheel picture; its pixels must stay readable.
  std::shared_ptr<Texture2D> colorPicker;
  Rect colorPanelRect{0, 0, 200, 200};
  Ref<GameManager> gm;      // the scene controller, whose slime the wheel paints (set by the builder)
  Ref<RectTransform> area;  // where in the panel the wheel goes; it follows the panel on every shape

  void RemapRefs(CloneMap& map) override;

  void Awake() override;
  void OnGUI() override;

  // The pixel a press at `p` (screen units, top left, y down) reads: column and row, rows from the bottom.
  struct Pixel {
    int x = 0, y = 0;
  };
  static Pixel PixelAt(const Rect& square, int imageWidth, int imageHeight, Vector2 p);
  static Rect SquareFor(int screenWidth, int screenHeight);
  // The largest square centred in a rectangle given by its world corners (screen pixels, y up;
  // bottom left, top left, top right, bottom right), in screen units (top left, y down).
  static Rect SquareInside(const Vector3 corners[4], int screenHeight);
  // The packaged wheel decoded into a picture of its own, since interface pictures drop their pixels.
  static std::shared_ptr<Texture2D> LoadWheel();
};

}  // namespace gx
