/*
 * Builds sounds by adding short events sample by sample into a caller's wave. Each event turns its
 * start time and length into sample counts, shapes a sine, filtered noise or both with an
 * envelope, and hands the result to Wave::Add, so events may overlap and sum. The filters live
 * inside one event and start silent. Their coefficients can change while the sample history
 * carries on, which is what lets a band glide without restarting.
 */
#include "content/sound/Synth.h"

#include <cmath>

namespace gx::content {

namespace {
constexpr float Pi = 3.14159265f;
}

// The gain at the centre is 1 whatever q is, so a higher q narrows the band without making the
// centre louder. All setters divide by a0 in advance, which spares Process a division, and leave
// the history alone, so retuning in mid-sound is smooth.
void Biquad::SetBandPass(float rate, float freq, float q) {
  float w = 2 * Pi * freq / rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
  b0 = alpha / a0;
  b1 = 0;
  b2 = -alpha / a0;
  a1 = -2 * std::cos(w) / a0;
  a2 = (1 - alpha) / a0;
}

// The coefficients give a gain of 1 at 0 Hz, so slow movement passes unchanged.
void Biquad::SetLowPass(float rate, float freq, float q) {
  float w = 2 * Pi * freq / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
  b0 = (1 - c) / 2 / a0;
  b1 = (1 - c) / a0;
  b2 = b0;
  a1 = -2 * c / a0;
  a2 = (1 - alpha) / a0;
}

// b0 + b1 + b2 is zero, so a constant offset is removed entirely.
void Biquad::SetHighPass(float rate, float freq, float q) {
  float w = 2 * Pi * freq / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
  b0 = (1 + c) / 2 / a0;
  b1 = -(1 + c) / a0;
  b2 = b0;
  a1 = -2 * c / a0;
  a2 = (1 - alpha) / a0;
}

// The older value of each pair must be shifted before the newer one is overwritten, or both would
// hold the same sample.
float Biquad::Process(float x) {
  float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
  x2 = x1;
  x1 = x;
  y2 = y1;
  y1 = y;
  return y;
}

// Both frequencies must be above zero, since the glide is a ratio: from 800 to 200 Hz it passes
// 400 Hz halfway.
void Squelch(Wave& w, At at, float length, float f0, float f1, float q, Rng& rng) {
  long start = long(at.time * float(w.rate)), n = long(length * float(w.rate));
  Biquad bp1, bp2, lp;
  lp.SetLowPass(float(w.rate), std::min(f0, f1) * 4, 0.7f);
  float phase = 0;
  for (long i = 0; i < n; ++i) {
    float t = float(i) / float(n);
    float f = f0 * std::pow(f1 / f0, t);
    // Retuning every 16th sample saves most of the sines; i = 0 is included, so the filters are
    // tuned before their first sample.
    if ((i & 15) == 0) {
      bp1.SetBandPass(float(w.rate), f, q);
      bp2.SetBandPass(float(w.rate), f * 1.04f, q);
    }
    // Full loudness is reached at a twelfth of the length, then it falls to zero at the end.
    float env = std::pow(std::min(1.0f, t * 12), 0.5f) * std::pow(1 - t, 1.6f);
    float noise = rng.Range(-1, 1);
    // The phase is summed step by step because the pitch moves; the half puts this tone an octave
    // below the band.
    phase += 2 * Pi * f * 0.5f / float(w.rate);
    // Two narrow resonances in a row ring like a wet cavity; the low-pass takes the hiss away and a
    // soft sub-tone gives the body of a thick goo.
    float s = lp.Process(bp2.Process(bp1.Process(noise)) * 12.0f) + 0.25f * std::sin(phase) * env;
    w.Add(start + i, at.gain * env * s, at.loop);
  }
}

void Bubble(Wave& w, At at, float length, float f0, float f1) {
  long start = long(at.time * float(w.rate)), n = long(length * float(w.rate));
  float phase = 0;
  for (long i = 0; i < n; ++i) {
    float t = float(i) / float(n);
    float f = f0 * std::pow(f1 / f0, t);
    phase += 2 * Pi * f / float(w.rate);
    float secs = float(i) / float(w.rate);
    // A 3 ms rise and a decay that reaches zero at the end: no clicks at either edge.
    float env = std::min(1.0f, secs / 0.003f) * std::exp(-4 * t) * (1 - t) * (1 - t);
    w.Add(start + i, at.gain * env * std::sin(phase), at.loop);
  }
}

void Click(Wave& w, At at, float freq, float decay, Rng& rng) {
  // Six decay times are enough for the envelope to fall to e^-6, about 0.0025, before the event is
  // cut off.
  long start = long(at.time * float(w.rate)), n = long(decay * 6 * float(w.rate));
  Biquad bp;
  bp.SetBandPass(float(w.rate), freq, 6);
  for (long i = 0; i < n; ++i) {
    float t = float(i) / float(w.rate);
    // Only the first 2 ms feed noise in, 44 samples at 22050 Hz; after that the filter rings by
    // itself.
    float excite = i < long(0.002f * float(w.rate)) ? rng.Range(-1, 1) : 0;
    float env = std::exp(-t / decay);
    float s = bp.Process(excite) * 4 + 0.5f * std::sin(2 * Pi * freq * t) * env;
    w.Add(start + i, at.gain * s * env, at.loop);
  }
}

void Tone(Wave& w, At at, float length, float freq, int harmonics, float brightness, float decay, float stretch,
          float attack) {
  long start = long(at.time * float(w.rate)), n = long(length * float(w.rate));
  for (long i = 0; i < n; ++i) {
    float t = float(i) / float(w.rate);
    float s = 0;
    for (int k = 1; k <= harmonics; ++k) {
      // This equals freq * k^stretch: at 1 the partials are exact multiples, above 1 they spread
      // upwards.
      float fk = freq * float(k) * std::pow(float(k), stretch - 1);
      // Partials near half the sample rate would fold back as false pitches. At 22050 Hz the limit
      // is about 9922 Hz.
      if (fk > float(w.rate) * 0.45f) break;
      // Higher partials fade faster, as on a plucked string or a struck bell.
      s +=
          std::sin(2 * Pi * fk * t) * std::exp(-t * (1 + 0.6f * float(k - 1)) / decay) / std::pow(float(k), brightness);
    }
    // The second factor brings the last 10 ms down to zero, so a tone still ringing at its end
    // does not click.
    float env = std::min(1.0f, t / attack) * std::min(1.0f, (length - t) / 0.01f);
    w.Add(start + i, at.gain * s * env, at.loop);
  }
}

void NoiseSweep(Wave& w, At at, float length, float f0, float f1, float q, Rng& rng) {
  long start = long(at.time * float(w.rate)), n = long(length * float(w.rate));
  Biquad bp;
  for (long i = 0; i < n; ++i) {
    float t = float(i) / float(n);
    if ((i & 15) == 0) bp.SetBandPass(float(w.rate), f0 * std::pow(f1 / f0, t), q);
    float env = std::sin(Pi * t);
    w.Add(start + i, at.gain * env * env * bp.Process(rng.Range(-1, 1)) * 2, at.loop);
  }
}

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz and 60 about 261.6 Hz.
float NoteHz(int midi) { return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f); }

}  // namespace gx::content
