/*
 * Loads packaged pictures and materials for Assets. Register hands over LoadTexture and
 * LoadMaterial, which find and read the file; DecodeTexture and ParseMaterial then turn its
 * contents into an object. A file that cannot be found gives null, while bad contents give a
 * warning and still an object: a blank picture, or a material without the faulty entries.
 * Materials fetch their own pictures through Assets::Load.
 */
#include "engine/gfx/GfxAssets.h"

#include <sstream>

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshFile.h"
#include "engine/gfx/Texture.h"

namespace gx::GfxAssets {
namespace {

// UI/play.png gives play; a name whose only dot comes first, such as .hidden, stays whole.
std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string n = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = n.find_last_of('.');
  return dot == std::string::npos || dot == 0 ? n : n.substr(0, dot);
}

std::shared_ptr<Texture2D> LoadTexture(const std::string& path) {
  // The path as given is tried first, so one that already names its extension works too.
  for (const char* ext : {"", ".png", ".jpg", ".jpeg"}) {
    std::string file = Files::Join(DataFolders::Packaged(), path + ext);
    if (!Files::Exists(file) || Files::IsDirectory(file)) continue;
    auto bytes = Files::ReadAll(file);
    // A file that exists but cannot be read ends the search with null; the remaining extensions
    // are not tried.
    if (!bytes) break;
    auto t = DecodeTexture(path, bytes->data(), bytes->size());
    t->name = BaseName(path);
    // Interface pictures and slime icons are only ever drawn; slime textures are read back (hue).
    if (path.starts_with("UI/") || path.starts_with("Icons/")) t->KeepOnlyOnDevice(std::move(*bytes));
    return t;
  }
  return nullptr;  // a missing picture leaves its slot empty; the caller decides whether to say so
}

std::shared_ptr<Material> LoadMaterial(const std::string& path) {
  // A path of slime and one of slime.mat lead to the same file.
  std::string rel = path.size() > 4 && path.ends_with(".mat") ? path : path + ".mat";
  auto text = Files::ReadText(Files::Join(DataFolders::Packaged(), rel));
  if (!text) return nullptr;
  return ParseMaterial(*text, BaseName(path));
}

}  // namespace

std::shared_ptr<Texture2D> DecodeTexture(const std::string& owner, const uint8_t* data, size_t size) {
  auto t = std::make_shared<Texture2D>(2, 2);
  // The size is checked first, so an oversized picture never reaches LoadImage. The product is
  // taken in long long because 65536 x 65536 overflows a 32-bit int.
  const Texture2D::PictureCheck c = Texture2D::CheckPicture({data, size});
  if (c.decodable && static_cast<long long>(c.width) * c.height > Texture2D::kMaxPicturePixels)
    Log::Warning("Picture " + owner + " of " + std::to_string(c.width) + " x " + std::to_string(c.height) +
                 " pixels is too large to load, using a blank 2x2 one");
  else if (!t->LoadImage({data, size}))
    Log::Warning("Picture " + owner + " cannot be decoded, using a blank 2x2 one");
  return t;
}

std::shared_ptr<Material> ParseMaterial(const std::string& text, const std::string& name) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  std::shared_ptr<Material> m;
  auto warn = [&](const std::string& why) {
    Log::Warning("Material " + name + " line " + std::to_string(lineNo) + ": " + why + ", skipped");
  };
  // The material is made late so that a shader line can still choose its shader; the first other
  // entry settles it on this one.
  auto ensure = [&] {
    if (!m) m = std::make_shared<Material>(Shader::Find("Gloopix/Slime"));
  };
  while (std::getline(in, line)) {
    ++lineNo;
    // A # starts a comment anywhere in the line, so names and paths cannot contain one.
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream ls(line);
    std::string kind, prop;
    // Blank and comment lines stop here, before ensure, so they may stand above the shader line.
    if (!(ls >> kind)) continue;
    if (kind == "shader") {
      std::string shaderName;
      // Takes the rest of the line, since a shader name may contain spaces; the \r of Windows line
      // endings is trimmed next.
      std::getline(ls >> std::ws, shaderName);
      while (!shaderName.empty() && (shaderName.back() == ' ' || shaderName.back() == '\r')) shaderName.pop_back();
      auto s = Shader::Find(shaderName);
      // An unknown shader leaves m as it is, so a later shader line can still set it if no other
      // entry came between.
      if (!s) {
        warn("unknown shader '" + shaderName + "'");
        continue;
      }
      if (m)
        warn("shader must come first");
      else
        m = std::make_shared<Material>(s);
      continue;
    }
    ensure();
    if (kind == "keyword") {
      if (ls >> prop)
        m->EnableKeyword(prop);
      else
        warn("keyword without a name");
      continue;
    }
    if (kind == "queue") {
      int q = 0;
      if (ls >> q)
        m->renderQueue = q;
      else
        warn("queue needs a number");
      continue;
    }
    if (!(ls >> prop)) {
      warn("'" + kind + "' without a property name");
      continue;
    }
    if (kind == "float") {
      float v = 0;
      if (ls >> v)
        m->SetFloat(prop, v);
      else
        warn("float needs a number");
    } else if (kind == "color" || kind == "vector") {
      // The fourth number is optional: a color of 1 0 0 is opaque red, while a vector's w defaults
      // to 0.
      float v[4] = {0, 0, 0, kind == "color" ? 1.0f : 0.0f};
      int n = 0;
      while (n < 4 && ls >> v[n]) ++n;
      if (n < 3)
        warn(kind + " needs 3 or 4 numbers");
      else if (kind == "color")
        m->SetColor(prop, {v[0], v[1], v[2], v[3]});
      else
        m->SetVector(prop, {v[0], v[1], v[2], v[3]});
    } else if (kind == "texture") {
      std::string tex, word;
      if (!(ls >> tex)) {
        warn("texture needs a path");
        continue;
      }
      // A missing picture only causes a warning; the offset and scale after it are still applied
      // to the slot.
      if (auto t = Assets::Load<Texture2D>(tex))
        m->SetTexture(prop, t);
      else
        Log::Warning("Material " + name + ": texture " + tex + " not found");
      // Pairs come in either order, as in offset 0.5 0 scale 2 2; the first bad word ends the line
      // but keeps the pairs before it.
      while (ls >> word) {
        float x = 0, y = 0;
        if ((word == "offset" || word == "scale") && (ls >> x >> y)) {
          if (word == "offset")
            m->SetTextureOffset(prop, {x, y});
          else
            m->SetTextureScale(prop, {x, y});
        } else {
          warn("texture takes 'offset X Y' and 'scale X Y'");
          break;
        }
      }
    } else if (kind == "wrap") {
      // Wrap is the picture's own setting (shared by every material that uses it).
      std::string mode;
      // Acts on the picture in the slot at this moment, so a wrap line must come after the texture
      // line it is meant for.
      Texture* t = m->GetTexture(prop).get();
      if (!(ls >> mode) || (mode != "repeat" && mode != "clamp" && mode != "mirror"))
        warn("wrap takes repeat, clamp or mirror");
      else if (!t)
        warn("wrap of an empty texture slot");
      else
        t->wrapMode = mode == "clamp"    ? TextureWrapMode::Clamp
                      : mode == "mirror" ? TextureWrapMode::Mirror
                                         : TextureWrapMode::Repeat;
    } else {
      warn("unknown entry '" + kind + "'");
    }
  }
  // Text without a single entry still gives a material, with the fallback shader.
  ensure();
  m->name = name;
  return m;
}

void Register() {
  Assets::RegisterLoader<Texture2D>(LoadTexture);
  Assets::RegisterLoader<Material>(LoadMaterial);
  MeshFile::Register();
}

}  // namespace gx::GfxAssets
