// The synthesised sounds of the packaged folder: each a clip name (the file under "Audio/" without
// its extension) and a recipe. Short sounds are stored as WAV, long ones as Ogg Vorbis.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/sound/Wave.h"

namespace gx::content {

enum class SoundFormat { Wav, Ogg };

struct SoundRecipe {
  std::string name;
  SoundFormat format = SoundFormat::Wav;
  std::function<Wave()> make;
};

// Squelch families (for each a movement loop "<Family>Move", a touch-down sound "<Family>Start" and a
// lift sound "<Family>Stop"), bubble, pop, drip and pour.
void AddSlimeSounds(std::vector<SoundRecipe>& out);
void AddInterfaceSounds(std::vector<SoundRecipe>& out);  // the sound manager's effects, the wheel's
void AddMusic(std::vector<SoundRecipe>& out);

std::vector<SoundRecipe> AllSounds();
const char* SoundExtension(SoundFormat format);

}  // namespace gx::content
