/*
 * Produces the complete packaged data folder in a staging folder and publishes it only when every
 * step succeeded. Each writer puts one group of assets through a shared Package and returns
 * whether all of it was written; most carry on after a failure, so a single run logs as many
 * problems as it can. Textures and sounds are computed in parallel but written one after another.
 * The painted textures stay in memory for WriteIcons, which runs last because its renderer reads
 * the staged files.
 */
#include "content/pack/Generate.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "content/catalogue/Catalogue.h"
#include "content/catalogue/CatalogueText.h"
#include "content/icons/ContactSheet.h"
#include "content/icons/IconPainter.h"
#include "content/icons/IconRenderer.h"
#include "content/image/ImageFile.h"
#include "content/look/MaterialFiles.h"
#include "content/mesh/Mesh.h"
#include "content/pack/Fonts.h"
#include "content/pack/Package.h"
#include "content/pack/Parallel.h"
#include "content/pack/Publish.h"
#include "content/pack/Records.h"
#include "content/sound/SoundList.h"
#include "content/textures/TextureList.h"
#include "content/ui/InterfaceArt.h"
#include "engine/core/Log.h"
#include "game/shell/GameConfig.h"

namespace gx::content {

namespace fs = std::filesystem;

namespace {

constexpr int TextureSize = 512;
constexpr int IconQuality = 88;

bool WriteTextures(Package& pkg, std::map<std::string, Image>& painted) {
  std::vector<TextureRecipe> recipes = AllTextures();
  std::vector<Image> images(recipes.size());
  // Painters run at the same time, each filling its own slot, so they must not share changing
  // state. Writing waits for the loop below because Package records its files in one plain map.
  ParallelFor(recipes.size(), [&](size_t i) { images[i] = recipes[i].paint(TextureSize); });
  bool ok = true;
  for (size_t i = 0; i < recipes.size(); ++i) {
    ok = pkg.WriteTexture(recipes[i].name, recipes[i].kind, images[i]) && ok;
    // Moved only after the write above has used the picture; WriteIcons later looks it up by name.
    painted[recipes[i].name] = std::move(images[i]);
  }
  return ok;
}

bool WriteSounds(Package& pkg) {
  std::vector<SoundRecipe> recipes = AllSounds();
  std::vector<std::vector<uint8_t>> files(recipes.size());
  ParallelFor(recipes.size(), [&](size_t i) {
    Wave w = recipes[i].make();
    files[i] = recipes[i].format == SoundFormat::Ogg ? EncodeOgg(w, 0.2f) : EncodeWav(w);
  });
  bool ok = true;
  for (size_t i = 0; i < recipes.size(); ++i) {
    if (files[i].empty()) Log::Error("Unable to encode sound " + recipes[i].name);
    // An empty buffer marks a failed encode. It is not written, and the remaining sounds still
    // are.
    ok = !files[i].empty() && pkg.Write("Audio/" + recipes[i].name + SoundExtension(recipes[i].format), files[i]) && ok;
  }
  return ok;
}

bool WriteMeshes(Package& pkg) {
  // The names become the file names under "Prefabs/". All of these fit 16-bit indices with room to
  // spare: the largest, Coin(28), has 7 profile steps * 28 segments * 4 = 784 vertices.
  const std::pair<const char*, Mesh> meshes[] = {
      {"Sphere", Sphere(16, 10)}, {"Star", Star(5, 0.45f)}, {"Heart", Heart(40)}, {"Capsule", Capsule(1.0f, 0.2f, 12)},
      {"Disc", Disc(0.08f, 20)},  {"Coin", Coin(28)},       {"Gem", Gem(8)},      {"Flower", Flower(5, 60)},
  };
  bool ok = true;
  for (const auto& [name, mesh] : meshes)
    ok = pkg.Write(std::string("Prefabs/") + name + ".mesh", EncodeMesh(mesh)) && ok;
  return ok;
}

// Writes each quality level as its own set, and the folder passed to Text keeps low materials on
// the low textures. The folder names must match those WriteTexture stores into.
bool WriteMaterials(Package& pkg) {
  bool ok = true;
  for (bool high : {true, false})
    for (const MaterialFile& m : PackagedMaterials(high))
      ok = pkg.WriteText(std::string(high ? "Materials/" : "Materials-Low/") + m.name + ".mat",
                         m.Text(high ? "Textures/" : "Textures-Low/")) &&
           ok;
  return ok;
}

bool WriteTexts(Package& pkg) {
  // Unlike the other writers this chain stops at the first failure.
  return pkg.WriteText("Elements.txt", ElementsText()) && pkg.WriteText("CreationSlimes.txt", CreationBaseListText()) &&
         pkg.WriteText("Decorations.txt", DecorationListText()) &&
         pkg.WriteText(GameConfig::kFileName, GameConfig::DefaultFileText());
}

// A creator tile's picture: the icon cut round, clear around it, so it sits on the tile like a
// sticker rather than a square of the bowl's backdrop.
Image RoundTile(const Image& icon) {
  constexpr int kSide = 128;
  Image out = Resize(icon, kSide, kSide);
  const float c = kSide / 2.0f, r = kSide * 0.47f;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const float d = std::hypot(float(x) + 0.5f - c, float(y) + 0.5f - c);
      // Gives the circle a one-pixel soft edge. The radius is 60.16, so a pixel centre 59.66 or
      // less from the middle is opaque, one at 60.16 gets 0.5, and beyond 60.66 it is clear. The
      // icon's own alpha is replaced.
      const float inside = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
      out.at(x, y).a = inside;
    }
  return out;
}

// Icons as the game renders them; painted from the recipes only where no offscreen renderer starts
// (a machine without Mesa's software renderer), so such a build still has every icon.
class IconSource {
 public:
  // The choice between rendering and painting is made once, here. `textures` is kept by reference
  // and has to outlive this object.
  IconSource(const std::string& packagedDir, const std::string& scratchDir,
             const std::map<std::string, Image>& textures)
      : renderer_(IconRenderer::Open(packagedDir, scratchDir)), textures_(textures) {
    if (!renderer_) Log::Warning("Icons are painted from the recipes instead of rendered");
  }
  std::optional<Image> Icon(const SlimeRecipe& r) {
    if (!renderer_) return PaintIcon(Painted(r), textures_);
    // A failed render gives no icon and does not fall back to the painter, so one run never mixes
    // the two styles.
    auto icon = renderer_->Render(r.name, r.tile);
    if (!icon) Log::Error("Unable to render the icon of " + r.name);
    return icon;
  }

 private:
  // The painter knows no tile preview beyond its tint.
  static SlimeRecipe Painted(SlimeRecipe r) {
    // A tile colour of pure black counts as no tint and leaves the recipe's own colour. The recipe
    // is a copy, so the caller's stays unchanged.
    if (r.tile && (r.tile->color.r != 0 || r.tile->color.g != 0 || r.tile->color.b != 0))
      r.primary.color = r.tile->color;
    return r;
  }
  std::unique_ptr<IconRenderer> renderer_;
  const std::map<std::string, Image>& textures_;
};

bool WriteIcons(Package& pkg, const std::map<std::string, Image>& textures, const GenerateOptions& options) {
  const std::string scratch = options.outDir + ".scratch";
  bool ok = true;
  {
    // Reads from the staging root, so icons show this run's assets. The enclosing block destroys
    // the renderer before its scratch folder is removed.
    IconSource source(pkg.root(), scratch, textures);
    std::vector<std::pair<std::string, Image>> sheet;
    for (const SlimeRecipe& r : AllSlimeRecords()) {
      std::optional<Image> icon = source.Icon(r);
      if (!icon) {
        ok = false;
        continue;
      }
      ok = pkg.WriteJpeg("Icons/" + r.name + ".jpg", *icon, IconQuality) && ok;
      // Small sprites of the creation bases and decoration sources for their lists.
      if (r.name[0] == ']' || r.name[0] == ')') {
        // The first character marks the list and is cut from the file name: "]Abc" becomes
        // "UI/Bases/Abc.png" and ")Abc" becomes "UI/Decorations/Abc.png".
        const std::string folder = r.name[0] == ']' ? "UI/Bases/" : "UI/Decorations/";
        ok = pkg.WritePng(folder + r.name.substr(1) + ".png", RoundTile(*icon)) && ok;
      }
      // Comes last because the move empties the icon.
      sheet.emplace_back(r.name, std::move(*icon));
    }
    const SlimeRecipe plain = PlainDecorationTile();
    // An empty name means there is no plain tile to draw; that and a failed render both fail the
    // run.
    if (std::optional<Image> icon = plain.name.empty() ? std::nullopt : source.Icon(plain))
      ok = pkg.WritePng("UI/Decorations/Plain.png", RoundTile(*icon)) && ok;
    else
      ok = false, Log::Error("Unable to make the plain decoration tile from DefaultGoo");
    // Written straight to its own path and not through the package, so it is neither published nor
    // counted.
    if (!options.contactSheet.empty()) {
      Image contact = ContactSheet(sheet, 8, 160, options.fontDir + "/Comfortaa-Bold.ttf");
      ok = WriteBytes(options.contactSheet, EncodePng(contact, false)) && ok;
    }
  }
  std::error_code ec;
  // The error is ignored: a leftover scratch folder does not spoil the result.
  fs::remove_all(scratch, ec);
  return ok;
}

bool WriteInterfaceArt(Package& pkg) {
  bool ok = true;
  const auto art = InterfaceArt();
  for (const auto& [path, image] : art) ok = pkg.WritePng(path, image) && ok;
  // Picture and index come from one atlas built from the same art, so they have to be written as a
  // pair.
  Atlas atlas = KitAtlas(art);
  ok = pkg.WritePng("UI/KitAtlas.png", atlas.picture) && ok;
  ok = pkg.WriteText("UI/KitAtlas.txt", atlas.index) && ok;
  return ok;
}

}  // namespace

bool Generate(const GenerateOptions& options) {
  // Everything is written aside first, so a failed run leaves the previous folder as it was.
  fs::path staging = fs::path(options.outDir);
  // Appends to the name without a separator: "out/Data" becomes "out/Data.partial", a sibling of
  // the target folder.
  staging += ".partial";
  std::error_code ec;
  // Clears what a failed run left behind, since the failure path below keeps its staging folder.
  fs::remove_all(staging, ec);
  Package pkg(staging.string());

  std::map<std::string, Image> textures;
  bool ok = WriteTextures(pkg, textures);
  ok = WriteSounds(pkg) && ok;
  ok = WriteMeshes(pkg) && ok;
  ok = WriteMaterials(pkg) && ok;
  ok = WriteTexts(pkg) && ok;
  ok = WriteSlimeRecords(pkg) && ok;
  ok = WriteInterfaceArt(pkg) && ok;
  ok = WriteFonts(pkg, options.fontDir, options.fontDocDir) && ok;
  // Last: the game renders them from everything above.
  ok = WriteIcons(pkg, textures, options) && ok;

  if (!ok || !pkg.ok()) {
    Log::Error("Content generation failed");
    return false;
  }
  if (!Publish(pkg, options.outDir)) return false;
  // The counts come from the package's own list in memory, so they still hold after the files have
  // been moved.
  Log::Info("Packaged data folder " + options.outDir + ": " + std::to_string(pkg.files().size()) + " files, " +
            std::to_string(pkg.totalBytes() / 1024) + " KB");
  return true;
}

}  // namespace gx::content
