// The one look of the game's interface: colours, text sizes, touch sizes and the packaged sprites
// (9-sliced panel and button art, discs, icons). Every kit control takes its defaults from here,
// so panels look alike and none repeats styling.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gx {
struct Sprite;
}

namespace gx::ui {

enum class Tone { Green, Pink, Blue, Gold, Plain };

struct Theme {
  Color ink{0.29f, 0.18f, 0.42f, 1};      // text on light ground
  Color inkSoft{0.52f, 0.44f, 0.62f, 1};  // secondary text
  Color onButton{1, 1, 1, 1};             // text on coloured buttons
  Color panel{1, 1, 1, 1};                // tint of the panel art
  Color well{0.94f, 0.9f, 0.99f, 1};      // inset areas: list wells, slider tracks
  Color track{0.86f, 0.81f, 0.94f, 1};    // off switch, empty slider
  Color green{0.48f, 0.86f, 0.35f, 1};
  Color pink{1.0f, 0.44f, 0.68f, 1};
  Color blue{0.31f, 0.66f, 1.0f, 1};
  Color gold{1.0f, 0.76f, 0.24f, 1};
  Color lilac{0.66f, 0.45f, 1.0f, 1};
  Color blocker{0.16f, 0.07f, 0.26f, 0.42f};  // the dim behind a panel
  Color bar{1, 1, 1, 0.92f};                  // wallet bars

  float titleSize = 70;
  float bodySize = 46;
  float smallSize = 36;
  float buttonTextSize = 50;
  // 48 dp on the narrowest phones (360 dp wide, with a status bar), in reference canvas units (1080 wide).
  float minTouch = 150;
  Vector2 buttonSize{440, 140};
  float iconButton = 140;
  float panelOpenSeconds = 0.3f;
  float panelCloseSeconds = 0.25f;

  Color ToneColor(Tone t) const;
};

const Theme& theme();

// Packaged interface sprites ("UI/<name>"), loaded once. A missing or damaged picture logs one
// line and gives a plain white rounded box, so the interface still shows. While the rest of the
// packaged data is on its way the box shows without a word and the same sprite takes the picture
// once the data has landed (the line comes then if it is still missing).
std::shared_ptr<Sprite> UISprite(const std::string& name);
// Pictures under these folders ("Bases/", ...) are still being made by the running program (the
// content build renders them from the very scene that shows them): a missing one is not reported
// and not kept, so a later load finds the real picture. Empty (the game's case): all report.
void PicturesStillToCome(std::vector<std::string> folders);
// The art the controls use.
std::shared_ptr<Sprite> PanelSprite();
std::shared_ptr<Sprite> ButtonSprite();   // white, 9-sliced, tinted by the tone
std::shared_ptr<Sprite> RoundedSprite();  // white, 9-sliced: tinted boxes, tracks, wells
std::shared_ptr<Sprite> DiscSprite();     // white disc: knobs, badges
std::shared_ptr<Sprite> RoundButtonSprite();

}  // namespace gx::ui
