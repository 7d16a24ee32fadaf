/*
 * Turns the command line into an Options value, or into an error text for the caller to print. The
 * parser walks the arguments once, handling the flags without a value first and then taking the
 * next argument as the value of the current option. A repeated option overwrites the earlier
 * value, and the first mistake ends parsing.
 */
#include "apps/gloopix/Options.h"

#include <charconv>
#include <cstring>

namespace gx {
namespace {
// Accepts s only if the whole text is a number within lo and hi, so "12px", "+5" and the empty
// string fail. On failure out may already hold an out-of-range number, so callers must look at the
// result first.
bool ToInt(const std::string& s, long long lo, long long hi, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && out >= lo && out <= hi;
}
}  // namespace

const char* Usage() {
  return "usage: gloopix [--offscreen] [--size WxH] [--frames N] [--screenshot FILE] [--data DIR]\n"
         "               [--assets DIR] [--seed N] [--log FILE] [--demo NAME] [--script FILE]\n"
         "               [--scene NAME]   start in a scene (Intro, the default, or Main)\n"
         "               [--import FILE-OR-LINK]   offer a slime file or a slime link in the bowl\n";
}

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error, bool& help) {
  Options o;
  help = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      help = true;
      // Help wins at once: arguments after it are not checked.
      return o;
    }
    if (a == "--offscreen") {
      o.offscreen = true;
      continue;
    }
    // Options from here on need a value, so an unknown option in last place is also reported as
    // lacking one.
    if (i + 1 >= argc) {
      error = a + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken as it is, even if it starts with dashes.
    std::string v = argv[++i];
    long long n = 0;
    if (a == "--size") {
      auto x = v.find('x');
      long long w = 0, h = 0;
      if (x == std::string::npos || !ToInt(v.substr(0, x), 1, 16384, w) || !ToInt(v.substr(x + 1), 1, 16384, h)) {
        error = "--size wants WIDTHxHEIGHT, e.g. 540x960";
        return std::nullopt;
      }
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else if (a == "--frames") {
      if (!ToInt(v, 0, 1LL << 31, n)) {
        error = "--frames wants a whole number";
        return std::nullopt;
      }
      o.frames = static_cast<int>(n);
    } else if (a == "--seed") {
      if (!ToInt(v, 0, 0xffffffffLL, n)) {
        error = "--seed wants a whole number from 0 to 4294967295";
        return std::nullopt;
      }
      o.seed = static_cast<unsigned>(n);
    } else if (a == "--screenshot") {
      o.screenshot = v;
    } else if (a == "--data") {
      o.data = v;
    } else if (a == "--assets") {
      o.assets = v;
    } else if (a == "--log") {
      o.log = v;
    } else if (a == "--demo") {
      o.demo = v;
    } else if (a == "--script") {
      o.script = v;
    } else if (a == "--scene") {
      o.scene = v;
    } else if (a == "--import") {
      o.slimeToImport = v;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace gx
