// Applying a slime record to the slime component: settings, the values every slime runs with,
// sounds, light, materials and decorations, then a fresh sheet.
#pragma once

#include "game/slimes/SlimeProperties.h"

namespace gx {

class AudioSource;
class SlimePhysics;
enum class GraphicsLevel : int;

// The whole record, checked first; marks it as holding light values when the slime has a light.
void SetSlime(SlimeProperties& record, SlimePhysics& slime);
// The movement, start and stop sounds.
void SetSounds(const SlimeProperties& record, SlimePhysics& slime);
void SetSounds(const std::optional<SoundProperties>& sound, AudioSource* source);
void SetDecorations(const SlimeProperties& record, SlimePhysics& slime);
// The light's intensity: as recorded at the high level; at the low level scaled by the light's
// distance from the origin and kept within 0.5 .. 1.5.
float SlimeLightIntensity(float recorded, float distanceFromOrigin, GraphicsLevel level);

}  // namespace gx
