/*
 * Joins the slime, interface and music recipes into one list, in that order, without rendering any
 * wave.
 */
#include "content/sound/SoundList.h"

namespace gx::content {

std::vector<SoundRecipe> AllSounds() {
  std::vector<SoundRecipe> all;
  AddSlimeSounds(all);
  AddInterfaceSounds(all);
  AddMusic(all);
  return all;
}

const char* SoundExtension(SoundFormat format) { return format == SoundFormat::Ogg ? ".ogg" : ".wav"; }

}  // namespace gx::content
