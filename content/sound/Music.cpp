// A calm music loop: 8 bars at 76 beats a minute over Cmaj7 - Am7 - Fmaj7 - G6, with a soft pad,
// a mellow plucked arpeggio and a round bass. Notes that ring past the end wrap to the start, so the
// loop repeats without a seam.
#include <cmath>

#include "content/sound/SoundList.h"
#include "content/sound/Synth.h"

namespace gx::content {

namespace {

constexpr int Rate = 32000;
constexpr float Beat = 60.0f / 76.0f;

Wave Music() {
  const int bars = 8;
  Wave w(Rate, bars * 4 * Beat);
  static const int chords[4][4] = {{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 64}};
  static const int pattern[8] = {0, 2, 1, 3, 2, 1, 3, 2};
  Rng rng(601);
  for (int bar = 0; bar < bars; ++bar) {
    const int* c = chords[bar % 4];
    float t0 = float(bar * 4) * Beat;
    // Pad: soft chord with a slow attack, one bar long plus a tail.
    for (int k = 0; k < 4; ++k) Tone(w, {t0, 0.09f, true}, 4 * Beat + 1.5f, NoteHz(c[k]), 3, 2.2f, 2.5f, 1.0f, 0.6f);
    // Bass on beats one and three.
    Tone(w, {t0, 0.35f, true}, 2 * Beat, NoteHz(c[0] - 24), 3, 1.8f, 0.9f);
    Tone(w, {t0 + 2 * Beat, 0.28f, true}, 2 * Beat, NoteHz(c[0] - 12 - 12), 3, 1.8f, 0.9f);
    // Arpeggio in eighths, an octave up, with a little variation per bar.
    for (int e = 0; e < 8; ++e) {
      int note = c[pattern[(e + bar) % 8] % 4] + 12 + (e == 7 && bar % 2 ? 12 : 0);
      float gain = (e % 2 ? 0.16f : 0.22f) * rng.Range(0.85f, 1.0f);
      Tone(w, {t0 + float(e) * Beat * 0.5f, gain, true}, 1.2f, NoteHz(note), 4, 1.6f, 0.35f);
    }
  }
  w.Normalize(0.6f);
  return w;
}

}  // namespace

void AddMusic(std::vector<SoundRecipe>& out) { out.push_back({"MusicLoop", SoundFormat::Ogg, Music}); }

}  // namespace gx::content
