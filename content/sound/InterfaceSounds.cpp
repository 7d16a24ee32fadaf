// The interface's sound effects (taps, purchases, the camera, offers, the finished slime) and the
// reward wheel's tick, drum roll and win fanfare. Tonal ones are built from plucked and bell tones
// on a major scale, so they sound friendly together.
#include <cmath>

#include "content/sound/SoundList.h"
#include "content/sound/Synth.h"

namespace gx::content {

namespace {

constexpr int Rate = 22050;

Wave Finish(Wave w, float peak, float fadeOut) {
  w.Normalize(peak);
  w.Fade(0.001f, fadeOut);
  return w;
}

Wave Tap() {
  Wave w(Rate, 0.08f);
  Rng rng(501);
  Click(w, {0.0f, 1.0f}, 1800, 0.01f, rng);
  Tone(w, {0.0f, 0.4f}, 0.07f, 1320, 2, 2, 0.02f);
  return Finish(w, 0.7f, 0.01f);
}

Wave Back() {
  Wave w(Rate, 0.2f);
  Tone(w, {0.0f, 1.0f}, 0.09f, NoteHz(81), 3, 1.5f, 0.05f);
  Tone(w, {0.07f, 0.8f}, 0.12f, NoteHz(76), 3, 1.5f, 0.06f);
  return Finish(w, 0.65f, 0.03f);
}

Wave Purchase() {
  // The till: a bright two-note coin chime over a little shimmer.
  Wave w(Rate, 0.9f);
  Rng rng(502);
  Tone(w, {0.0f, 1.0f}, 0.5f, NoteHz(83), 6, 1.0f, 0.18f, 1.002f);
  Tone(w, {0.09f, 1.0f}, 0.8f, NoteHz(88), 6, 1.0f, 0.3f, 1.002f);
  NoiseSweep(w, {0.05f, 0.25f}, 0.6f, 6000, 9000, 2, rng);
  return Finish(w, 0.75f, 0.1f);
}

Wave Shutter(bool doubleClack) {
  Wave w(Rate, doubleClack ? 0.3f : 0.15f);
  Rng rng(doubleClack ? 503 : 504);
  NoiseSweep(w, {0.0f, 0.8f}, 0.03f, 2500, 4000, 1.5f, rng);
  Click(w, {0.005f, 1.0f}, 2600, 0.012f, rng);
  if (doubleClack) {
    NoiseSweep(w, {0.12f, 0.6f}, 0.04f, 2000, 3500, 1.5f, rng);
    Click(w, {0.125f, 0.8f}, 2100, 0.015f, rng);
  }
  return Finish(w, 0.8f, 0.02f);
}

Wave Swoosh() {
  Wave w(Rate, 0.6f);
  Rng rng(505);
  NoiseSweep(w, {0.0f, 1.0f}, 0.6f, 400, 3000, 1.8f, rng);
  NoiseSweep(w, {0.05f, 0.5f}, 0.5f, 700, 5000, 3, rng);
  return Finish(w, 0.7f, 0.05f);
}

Wave BubbleDrown() {
  // Sinking: a few bubbles falling in pitch and a low gurgle.
  Wave w(Rate, 0.6f);
  Rng rng(506);
  float t = 0;
  for (int i = 0; i < 5; ++i, t += 0.09f)
    Bubble(w, {t, 1.0f - float(i) * 0.15f}, 0.1f, 900 - float(i) * 120.0f, 500 - float(i) * 70.0f);
  Squelch(w, {0.2f, 0.4f}, 0.3f, 500, 200, 5, rng);
  return Finish(w, 0.7f, 0.08f);
}

Wave Notification() {
  Wave w(Rate, 0.9f);
  Tone(w, {0.0f, 1.0f}, 0.5f, NoteHz(76), 4, 1.2f, 0.25f, 1.003f, 0.008f);
  Tone(w, {0.14f, 1.0f}, 0.75f, NoteHz(81), 4, 1.2f, 0.35f, 1.003f, 0.008f);
  return Finish(w, 0.7f, 0.1f);
}

Wave Arpeggio(const int* notes, int count, float step, float length, uint32_t seed, float sparkle) {
  Wave w(Rate, length);
  Rng rng(seed);
  for (int i = 0; i < count; ++i)
    Tone(w, {float(i) * step, 0.9f}, length - float(i) * step, NoteHz(notes[i]), 5, 1.3f, 0.25f);
  if (sparkle > 0) {
    for (int i = 0; i < 10; ++i)
      Tone(w, {rng.Range(float(count) * step * 0.5f, length - 0.2f), sparkle * rng.Range(0.3f, 0.7f)}, 0.2f,
           NoteHz(96 + rng.Int(0, 8)), 2, 2, 0.05f);
  }
  return Finish(w, 0.75f, 0.12f);
}

Wave DoubleOfferStart() {
  static const int notes[] = {72, 76, 79, 84, 88};
  return Arpeggio(notes, 5, 0.08f, 1.1f, 507, 0.5f);
}

Wave BoostOfferStart() {
  // A power-up: a rising sweep under a quick fifth-stacked arpeggio.
  Wave w = [] {
    static const int notes[] = {67, 74, 79, 86};
    return Arpeggio(notes, 4, 0.07f, 1.0f, 508, 0.3f);
  }();
  Rng rng(509);
  NoiseSweep(w, {0.0f, 0.35f}, 0.5f, 500, 6000, 4, rng);
  return Finish(w, 0.75f, 0.1f);
}

Wave SlimeReady() {
  // The finished slime: a bubbly squish and a bright major chord with sparkles.
  static const int notes[] = {72, 76, 79, 84};
  Wave w = Arpeggio(notes, 4, 0.1f, 1.4f, 510, 0.8f);
  Bubble(w, {0.0f, 0.5f}, 0.1f, 400, 1200);
  Bubble(w, {0.06f, 0.4f}, 0.08f, 600, 1600);
  return Finish(w, 0.75f, 0.15f);
}

Wave WheelTick() {
  Wave w(Rate, 0.05f);
  Rng rng(511);
  Click(w, {0.0f, 1.0f}, 2400, 0.005f, rng);
  return Finish(w, 0.6f, 0.005f);
}

Wave DrumRoll() {
  // A snare roll that swells: sharp strokes about eighteen times a second, each a burst of rattling
  // noise that dies in a few hundredths of a second over the drum's low body.
  Wave w(Rate, 2.6f);
  Rng rng(512);
  Biquad hp;
  hp.SetHighPass(Rate, 1200, 0.7f);
  float t = 0;
  int stroke = 0;
  while (t < 2.45f) {
    float gain = (0.3f + 0.7f * (t / 2.45f)) * (stroke % 2 ? 0.8f : 1.0f);
    long start = long(t * Rate), n = long(0.09f * Rate);
    for (long i = 0; i < n; ++i) {
      float s = float(i) / Rate;
      w.Add(start + i, gain * std::exp(-s / 0.018f) * hp.Process(rng.Range(-1, 1)), false);
    }
    Click(w, {t, gain * 0.5f}, 190, 0.015f, rng);
    t += 0.055f + rng.Range(-0.004f, 0.004f);
    ++stroke;
  }
  return Finish(w, 0.7f, 0.05f);
}

Wave SpinComplete() {
  // The win: a short fanfare on a major chord with a cymbal wash.
  Wave w(Rate, 1.6f);
  Rng rng(513);
  static const int notes[] = {60, 64, 67, 72};
  Tone(w, {0.0f, 0.7f}, 0.14f, NoteHz(67), 6, 0.9f, 0.1f);
  Tone(w, {0.15f, 0.7f}, 0.14f, NoteHz(67), 6, 0.9f, 0.1f);
  for (int n : notes) Tone(w, {0.3f, 0.6f}, 1.3f, NoteHz(n + 12), 7, 0.9f, 0.5f);
  NoiseSweep(w, {0.28f, 0.35f}, 1.2f, 9000, 5000, 0.7f, rng);
  return Finish(w, 0.8f, 0.2f);
}

}  // namespace

void AddInterfaceSounds(std::vector<SoundRecipe>& out) {
  out.push_back({"Tap", SoundFormat::Wav, Tap});
  out.push_back({"Back", SoundFormat::Wav, Back});
  out.push_back({"Purchase", SoundFormat::Wav, Purchase});
  out.push_back({"ScreenshotSound", SoundFormat::Wav, [] { return Shutter(true); }});
  out.push_back({"CameraClickSound", SoundFormat::Wav, [] { return Shutter(false); }});
  out.push_back({"SwooshSound", SoundFormat::Wav, Swoosh});
  out.push_back({"BubbleDrown", SoundFormat::Wav, BubbleDrown});
  out.push_back({"Notification", SoundFormat::Wav, Notification});
  out.push_back({"DoubleOfferStart", SoundFormat::Wav, DoubleOfferStart});
  out.push_back({"BoostOfferStart", SoundFormat::Wav, BoostOfferStart});
  out.push_back({"SlimeReady", SoundFormat::Wav, SlimeReady});
  out.push_back({"WheelTick", SoundFormat::Wav, WheelTick});
  out.push_back({"DrumRoll", SoundFormat::Ogg, DrumRoll});
  out.push_back({"SpinComplete", SoundFormat::Wav, SpinComplete});
}

}  // namespace gx::content
