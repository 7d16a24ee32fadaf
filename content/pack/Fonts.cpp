/*
 * Copies two font files and their unpacked licence texts into the package, reporting each missing
 * font before failing, and never succeeding without the licence.
 */
#include "content/pack/Fonts.h"

#include <zlib.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace gx::content {

namespace {
// An unopenable file gives an empty string, which the caller treats as a missing licence.
std::string Gunzip(const std::string& path) {
  std::string out;
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) return out;
  char buf[8192];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) out.append(buf, size_t(n));
  gzclose(f);
  return out;
}
}  // namespace

bool WriteFonts(Package& pkg, const std::string& fontDir, const std::string& docDir) {
  bool ok = true;
  for (const char* name : {"Comfortaa-Regular.ttf", "Comfortaa-Bold.ttf"}) {
    auto bytes = Files::ReadAll(Files::Join(fontDir, name));
    if (!bytes) {
      Log::Error(std::string("Font file missing: ") + name);
      ok = false;
      continue;
    }
    // The write stands before `&& ok`, so an earlier failure does not skip it.
    ok = pkg.Write(std::string("Fonts/") + name, *bytes) && ok;
  }
  std::string licence = Gunzip(Files::Join(docDir, "OFL.txt.gz"));
  auto copyright = Files::ReadText(Files::Join(docDir, "copyright"));
  if (licence.empty() || !copyright) {
    Log::Error("Font licence texts missing");
    return false;
  }
  return pkg.WriteText("Fonts/OFL.txt", licence) && pkg.WriteText("Fonts/COPYRIGHT.txt", *copyright) && ok;
}

}  // namespace gx::content
