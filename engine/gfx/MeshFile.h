// Mesh files of the packaged data folder ("Prefabs/Star" reads Prefabs/Star.mesh): positions,
// normals, uv and triangles in the little-endian layout docs/content.md describes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace gx {
class Mesh;

namespace MeshFile {
// The mesh in `bytes`, named `name`; null with a warning when the file is damaged.
std::shared_ptr<Mesh> Decode(std::span<const uint8_t> bytes, const std::string& name);
// Registers the loader for Assets::Load<Mesh>.
void Register();
}  // namespace MeshFile
}  // namespace gx
