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

// The squelch families a slime record can name: for each, a movement loop "<Kind>Move", a touch-down
// sound "<Kind>Start" and a lift sound "<Kind>Stop".
const std::vector<std::string>& SlimeSoundKinds();

void AddSlimeSounds(std::vector<SoundRecipe>& out);  // squelch families, bubble, pop, drip, pour
void AddInterfaceSounds(std::vector<SoundRecipe>& out);  // the sound manager's effects, the wheel's
void AddMusic(std::vector<SoundRecipe>& out);

std::vector<SoundRecipe> AllSounds();
const char* SoundExtension(SoundFormat format);

}  // namespace gx::content
