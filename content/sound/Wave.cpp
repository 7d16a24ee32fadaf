/*
 * Collects summed samples, levels and fades them, and turns the finished wave into the bytes of a
 * WAV or Ogg Vorbis file. Sums may pass 1 while events are added, so Normalize belongs after the
 * last Add and before encoding. The WAV path clamps what is still too loud, while the Ogg path
 * passes the floats on as they are.
 */
#include "content/sound/Wave.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gx::content {

void Wave::Add(long i, float s, bool loop) {
  long n = long(samples.size());
  // An empty wave has to leave here, as the modulo below would divide by zero.
  if (n == 0) return;
  if (loop) {
    i %= n;
    // The remainder keeps the sign of i: with n = 100, -3 stays -3 and becomes 97, while 205 is
    // already 5.
    if (i < 0) i += n;
  } else if (i < 0 || i >= n) {
    return;
  }
  samples[size_t(i)] += s;
}

void Wave::Normalize(float peak) {
  float m = 0;
  for (float s : samples) m = std::max(m, std::fabs(s));
  // Near silence is left alone, because dividing by such a small peak would blow up or fail.
  if (m <= 1e-9f) return;
  for (float& s : samples) s *= peak / m;
}

void Wave::Fade(float in, float out) {
  // Each fade is cut to the length of the wave; if the two overlap, both factors apply.
  size_t n = samples.size(), a = std::min(n, size_t(in * float(rate))), b = std::min(n, size_t(out * float(rate)));
  for (size_t i = 0; i < a; ++i) samples[i] *= float(i) / float(a);
  for (size_t i = 0; i < b; ++i) samples[n - 1 - i] *= float(i) / float(b);
}

namespace {
// Low byte first, as RIFF requires, whatever the byte order of the machine.
void Put16(std::vector<uint8_t>& o, uint16_t v) {
  o.push_back(uint8_t(v));
  o.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& o, uint32_t v) {
  Put16(o, uint16_t(v));
  Put16(o, uint16_t(v >> 16));
}
void Tag(std::vector<uint8_t>& o, const char* t) {
  for (int i = 0; i < 4; ++i) o.push_back(uint8_t(t[i]));
}
}  // namespace

std::vector<uint8_t> EncodeWav(const Wave& wave) {
  std::vector<uint8_t> o;
  o.reserve(44 + wave.samples.size() * 2);
  uint32_t data = uint32_t(wave.samples.size() * 2);
  Tag(o, "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 1000 samples give 2000 data bytes, 2036 here
  // and a file of 2044.
  Put32(o, 36 + data);
  Tag(o, "WAVE");
  Tag(o, "fmt ");
  Put32(o, 16);
  Put16(o, 1);  // PCM
  Put16(o, 1);  // mono
  Put32(o, uint32_t(wave.rate));
  Put32(o, uint32_t(wave.rate * 2));
  Put16(o, 2);
  Put16(o, 16);
  Tag(o, "data");
  Put32(o, data);
  // Clamping comes before the conversion, since a value past 16 bits would wrap into a loud click.
  for (float s : wave.samples) Put16(o, uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
  return o;
}

// Returns an empty vector when the encoder refuses the rate or quality, so callers can test for
// that.
std::vector<uint8_t> EncodeOgg(const Wave& wave, float quality) {
  std::vector<uint8_t> out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, wave.rate, quality) != 0) {
    vorbis_info_clear(&vi);
    return out;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x47585831);  // fixed serial: deterministic bytes
  auto flushPage = [&](ogg_page& og) {
    out.insert(out.end(), og.header, og.header + og.header_len);
    out.insert(out.end(), og.body, og.body + og.body_len);
  };
  ogg_packet header, comment, code;
  vorbis_analysis_headerout(&vd, &vc, &header, &comment, &code);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comment);
  ogg_stream_packetin(&os, &code);
  // Flushing closes the header pages, because Vorbis audio must begin on a fresh page.
  ogg_page og;
  while (ogg_stream_flush(&os, &og) != 0) flushPage(og);

  const size_t chunk = 1024;
  size_t pos = 0;
  bool eos = false;
  while (!eos) {
    size_t n = std::min(chunk, wave.samples.size() - pos);
    if (n == 0) {
      // Writing zero samples tells the encoder that the input has ended, so it releases its tail
      // and marks the last packet. 2500 samples go in as 1024, 1024, 452 and then 0.
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&vd, int(n));
      std::memcpy(buffer[0], wave.samples.data() + pos, n * sizeof(float));
      vorbis_analysis_wrote(&vd, int(n));
      pos += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og) != 0) {
          flushPage(og);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
    // Ends the loop even if no page carried the end mark, after writing out what is still held.
    if (n == 0 && !eos) {
      while (ogg_stream_flush(&os, &og) != 0) flushPage(og);
      eos = true;
    }
  }
  // Released in reverse order of setup; the info goes last because the encoder state refers to it.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

}  // namespace gx::content
