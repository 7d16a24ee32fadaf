// Records made from the live slime, as a save takes them: the slime with its materials and
// sounds, and each part on its own.
#pragma once

#include "game/slimes/SlimeProperties.h"

namespace gx {

class AudioSource;
class Material;
class SlimePhysics;

SlimeProperties CaptureSlimeProperties(const SlimePhysics& slime);
// No material: a record holding only its version.
MaterialProperties CaptureMaterialProperties(const Material* material);
SoundProperties CaptureSoundProperties(const AudioSource* source);

}  // namespace gx
