// Slime sounds. A movement loop is a stream of squelches scattered over two seconds whose tails
// wrap around, so the loop repeats without a seam; start and stop are single, stronger squelches.
// The families differ in band, sharpness, density and what is mixed in (bubbles, crackle, slosh).
#include <cmath>

#include "content/sound/SoundList.h"
#include "content/sound/Synth.h"

namespace gx::content {

namespace {

constexpr int Rate = 22050;

struct Family {
  const char* name;
  float low, high;  // band of the squelch sweeps, Hz
  float q;          // narrow bands ring wetter
  float perSecond;  // squelches per second in the loop
  float bubbles;    // share of events that are bubbles
  float crackle;    // clicks per second (beads, glitter, crunch)
  uint32_t seed;
};

const Family Families[] = {
    {"Goo", 220, 900, 7, 7, 0.25f, 0, 1},        // thick and wet
    {"Jelly", 380, 1500, 9, 9, 0.15f, 0, 2},     // bouncy and bright
    {"Water", 300, 1200, 4, 5, 0.6f, 0, 3},      // sloshing and bubbling
    {"Crunchy", 500, 2200, 5, 6, 0.05f, 40, 4},  // beads and glitter crackling
    {"Fluffy", 180, 600, 3, 6, 0.1f, 0, 5},      // soft and muffled
    {"Sticky", 300, 1800, 10, 8, 0.1f, 12, 6},   // tacky tearing
};

Wave Loop(const Family& f) {
  Wave w(Rate, 2.0f);
  Rng rng(100 + f.seed);
  int events = int(f.perSecond * w.seconds());
  for (int e = 0; e < events; ++e) {
    float t = (float(e) + rng.Range(0.0f, 0.9f)) * w.seconds() / float(events);
    float gain = rng.Range(0.4f, 1.0f);
    if (rng.Unit() < f.bubbles) {
      float f0 = rng.Range(f.low, f.high);
      Bubble(w, {t, gain * 0.5f, true}, rng.Range(0.04f, 0.09f), f0, f0 * rng.Range(1.6f, 2.4f));
    } else {
      float top = rng.Range((f.low + f.high) * 0.5f, f.high);
      Squelch(w, {t, gain, true}, rng.Range(0.09f, 0.22f), top, top * rng.Range(0.3f, 0.55f), f.q, rng);
    }
  }
  if (f.bubbles > 0.5f) {
    // Water sloshes between the bubbles: low rolling noise, two whole swells per loop.
    Biquad lp;
    lp.SetLowPass(Rate, 500, 0.9f);
    for (size_t i = 0; i < w.samples.size(); ++i) {
      float t = float(i) / float(w.samples.size());
      float swell = 0.5f + 0.5f * std::sin(2 * 3.14159265f * 2 * t);
      w.samples[i] += 0.35f * swell * swell * lp.Process(rng.Range(-1, 1));
    }
  }
  int clicks = int(f.crackle * w.seconds());
  for (int c = 0; c < clicks; ++c)
    Click(w, {rng.Range(0.0f, w.seconds()), rng.Range(0.1f, 0.35f), true}, rng.Range(2000, 5000), 0.004f, rng);
  w.Normalize(0.7f);
  return w;
}

Wave Start(const Family& f) {
  Wave w(Rate, 0.45f);
  Rng rng(200 + f.seed);
  Squelch(w, {0.0f, 1.0f}, 0.3f, f.high, f.low, f.q, rng);
  Squelch(w, {0.05f, 0.6f}, 0.25f, f.high * 0.8f, f.low * 0.9f, f.q, rng);
  if (f.bubbles > 0.2f) Bubble(w, {0.12f, 0.4f}, 0.08f, f.low * 1.5f, f.low * 3);
  for (int c = 0; c < int(f.crackle * 0.3f); ++c)
    Click(w, {rng.Range(0.0f, 0.3f), 0.3f}, rng.Range(2000, 5000), 0.004f, rng);
  w.Normalize(0.8f);
  w.Fade(0.002f, 0.05f);
  return w;
}

Wave Stop(const Family& f) {
  // Lifting off: a rising suck and a small pop as the surface lets go.
  Wave w(Rate, 0.4f);
  Rng rng(300 + f.seed);
  Squelch(w, {0.0f, 0.9f}, 0.22f, f.low, f.high * 0.9f, f.q, rng);
  Bubble(w, {0.16f, 0.5f}, 0.06f, f.low * 2, f.low * 4);
  for (int c = 0; c < int(f.crackle * 0.2f); ++c)
    Click(w, {rng.Range(0.0f, 0.25f), 0.3f}, rng.Range(2000, 5000), 0.004f, rng);
  w.Normalize(0.75f);
  w.Fade(0.002f, 0.05f);
  return w;
}

Wave BubbleSound() {
  Wave w(Rate, 0.25f);
  Bubble(w, {0.0f, 1.0f}, 0.12f, 350, 1100);
  Bubble(w, {0.07f, 0.5f}, 0.09f, 600, 1600);
  w.Normalize(0.8f);
  w.Fade(0.001f, 0.03f);
  return w;
}

Wave Pop() {
  Wave w(Rate, 0.15f);
  Rng rng(401);
  Click(w, {0.0f, 1.0f}, 1400, 0.008f, rng);
  Bubble(w, {0.0f, 0.6f}, 0.05f, 900, 2200);
  w.Normalize(0.85f);
  w.Fade(0.0005f, 0.02f);
  return w;
}

Wave Drip() {
  // A drop: a quick upward "bloop" after the impact, then a faint ripple.
  Wave w(Rate, 0.35f);
  Rng rng(402);
  Click(w, {0.0f, 0.4f}, 900, 0.006f, rng);
  Bubble(w, {0.01f, 1.0f}, 0.09f, 500, 1900);
  Bubble(w, {0.12f, 0.25f}, 0.07f, 700, 1500);
  w.Normalize(0.8f);
  w.Fade(0.001f, 0.05f);
  return w;
}

Wave Pour() {
  // A thick stream into the bowl: low rushing noise with glugs.
  Wave w(Rate, 2.4f);
  Rng rng(403);
  Biquad lp, bp;
  lp.SetLowPass(Rate, 900, 0.7f);
  for (size_t i = 0; i < w.samples.size(); ++i) {
    float t = float(i) / Rate;
    float flow = 0.6f + 0.4f * std::sin(2 * 3.14159265f * 3.1f * t) * std::sin(2 * 3.14159265f * 0.7f * t);
    if ((i & 15) == 0) bp.SetBandPass(Rate, 350 + 250 * flow, 3);
    float n = rng.Range(-1, 1);
    w.samples[i] = 0.6f * lp.Process(n) * flow + 0.8f * bp.Process(n);
  }
  for (int g = 0; g < 18; ++g) {
    float t = rng.Range(0.1f, 2.2f), f0 = rng.Range(180, 420);
    Squelch(w, {t, rng.Range(0.5f, 1.0f)}, rng.Range(0.08f, 0.16f), f0 * 2, f0, 6, rng);
  }
  w.Normalize(0.7f);
  w.Fade(0.15f, 0.4f);
  return w;
}

}  // namespace

void AddSlimeSounds(std::vector<SoundRecipe>& out) {
  for (const Family& f : Families) {
    out.push_back({std::string(f.name) + "Move", SoundFormat::Wav, [&f] { return Loop(f); }});
    out.push_back({std::string(f.name) + "Start", SoundFormat::Wav, [&f] { return Start(f); }});
    out.push_back({std::string(f.name) + "Stop", SoundFormat::Wav, [&f] { return Stop(f); }});
  }
  out.push_back({"Bubble", SoundFormat::Wav, BubbleSound});
  out.push_back({"Pop", SoundFormat::Wav, Pop});
  out.push_back({"Drip", SoundFormat::Wav, Drip});
  out.push_back({"Pour", SoundFormat::Wav, Pour});
}

}  // namespace gx::content
