// The procedural textures of the packaged folder: each a name and a recipe that paints it at a
// given size. Albedo recipes tile seamlessly (every pattern has whole periods across 0..1).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/image/Image.h"

namespace gx::content {

// How a texture is stored: colour as JPEG; pictures that need alpha as PNG; normal maps and grey
// maps (height, occlusion) as JPEG too (they survive the compression well at 512 px).
enum class TextureKind { Albedo, AlbedoAlpha, Normal, Gray };

struct TextureRecipe {
  std::string name;
  TextureKind kind = TextureKind::Albedo;
  std::function<Image(int size)> paint;
};

void AddPlainTextures(std::vector<TextureRecipe>& out);
void AddSpaceTextures(std::vector<TextureRecipe>& out);
void AddAnimalTextures(std::vector<TextureRecipe>& out);
void AddDesignTextures(std::vector<TextureRecipe>& out);
void AddGooTextures(std::vector<TextureRecipe>& out);
void AddSpecialTextures(std::vector<TextureRecipe>& out);
void AddSurfaceTextures(std::vector<TextureRecipe>& out);
// The main scene's own pictures (the bowl's floor).
void AddSceneTextures(std::vector<TextureRecipe>& out);

// Every texture, in a fixed order.
std::vector<TextureRecipe> AllTextures();

// A recipe painting f(u, v) per pixel.
template <class F>
TextureRecipe Painted(std::string name, F f, TextureKind kind = TextureKind::Albedo) {
  return {std::move(name), kind, [f](int size) {
            Image img(size, size);
            img.Fill(f);
            return img;
          }};
}

}  // namespace gx::content
