// Building blocks of the synthesised sounds: filters and short events (squelches, bubbles, clicks,
// tones, noise sweeps) added into a wave at a time. Randomness comes from a seeded Rng only.
#pragma once

#include "content/image/Noise.h"
#include "content/sound/Wave.h"

namespace gx::content {

// A second-order filter (RBJ cookbook forms); coefficients may be changed per sample.
struct Biquad {
  float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  void SetBandPass(float rate, float freq, float q);
  void SetLowPass(float rate, float freq, float q);
  void SetHighPass(float rate, float freq, float q);
  float Process(float x);
};

// Placement of an event in a wave: start time in seconds, gain, and whether tails wrap (loops).
struct At {
  float time = 0;
  float gain = 1;
  bool loop = false;
};

// Filtered noise whose band sweeps from f0 to f1 (Hz) over `length` seconds: the wet tearing of a
// squelch when the band is narrow and falls.
void Squelch(Wave& w, At at, float length, float f0, float f1, float q, Rng& rng);
// A sine whose pitch glides exponentially from f0 to f1 with a fast decay: an air bubble (rising)
// or a drop (falling then rising via two calls).
void Bubble(Wave& w, At at, float length, float f0, float f1);
// A damped resonance struck once: clicks, ticks and wood blocks.
void Click(Wave& w, At at, float freq, float decay, Rng& rng);
// A tone with `harmonics` partials falling off as 1/k^brightness and an exponential decay: plucks,
// bells (inharmonic when `stretch` > 1) and chimes.
void Tone(Wave& w, At at, float length, float freq, int harmonics, float brightness, float decay, float stretch = 1.0f,
          float attack = 0.004f);
// Noise through a band-pass whose centre moves from f0 to f1 with a bell-shaped loudness: swooshes,
// pours and cymbal washes.
void NoiseSweep(Wave& w, At at, float length, float f0, float f1, float q, Rng& rng);

float NoteHz(int midi);

}  // namespace gx::content
