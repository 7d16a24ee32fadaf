/*
 * Keeps the process's single device state: whether GL answered, the version text and a generation
 * counter. A successful InitDevice and every ShutdownDevice raise the counter, which is how a mesh
 * that stored an older number learns that its GL ids are stale.
 */
#include "engine/gfx/Graphics.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/gfx/GL.h"

namespace gx::Graphics {
namespace {
bool device = false;
unsigned gen = 1;
std::string version = "Null Device";
std::string overrideText;
}  // namespace

void InitDevice() {
  const char* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!v) {
    Log::Warning("No GL context: drawing nothing");
    device = false;
    return;
  }
  device = true;
  ++gen;
  version = v;
  const char* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  Log::Info("Graphics: " + version + (r ? std::string(" on ") + r : std::string()));
}

void ShutdownDevice() {
  device = false;
  ++gen;
  version = "Null Device";
}

bool hasDevice() { return device; }
std::string deviceVersion() { return overrideText.empty() ? version : overrideText; }
void OverrideDeviceVersion(std::string text) { overrideText = std::move(text); }
unsigned generation() { return gen; }
void Finish() {
  if (device) glFinish();
}

std::string TakeErrors() {
  std::string out;
  if (!device) return out;
  // GL can hold several error flags, so they are drained one by one, giving for instance "0x0500
  // 0x0502". The cap of 16 ends the loop even if glGetError keeps reporting an error.
  for (int i = 0; i < 16; ++i) {
    GLenum e = glGetError();
    if (e == GL_NO_ERROR) break;
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", e);
    out += (out.empty() ? "" : " ") + std::string(code);
  }
  return out;
}

}  // namespace gx::Graphics
