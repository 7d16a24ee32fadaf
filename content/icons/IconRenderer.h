// Slime icons rendered by the game itself: the main scene offscreen, each record applied to the
// slime and taken through the scene's icon camera, as the game takes the icon of a saved slime.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "content/image/Image.h"
#include "content/look/SlimeRecipe.h"

namespace gx {
class Host;
class SlimePhysics;
}  // namespace gx

namespace gx::content {

class IconRenderer {
 public:
  // `packagedDir` already holds everything a record names; `scratchDir` takes the settings and
  // folders the game writes while it runs. Null, with a warning, when no offscreen renderer starts.
  static std::unique_ptr<IconRenderer> Open(const std::string& packagedDir, const std::string& scratchDir);
  ~IconRenderer();

  // The named record in the bowl, as a tile shows it when `tile` is given; none, with a warning,
  // when it cannot be applied.
  std::optional<Image> Render(const std::string& record, const std::optional<TilePreview>& tile = std::nullopt);

 private:
  IconRenderer() = default;
  void Frames(int count);
  void ApplyTile(const TilePreview& tile);

  std::unique_ptr<Host> host_;
  SlimePhysics* slime_ = nullptr;
};

}  // namespace gx::content
