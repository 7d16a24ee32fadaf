// gloopix-content OUTDIR --fonts DIR --font-docs DIR [--sheet FILE.png]: writes the whole packaged
// data folder into OUTDIR (replacing what its previous run left there, leaving other files alone)
// and, when asked, a contact sheet of every slime icon.
#include <cstdio>
#include <string>

#include "content/pack/Generate.h"

int main(int argc, char** argv) {
  gx::content::GenerateOptions options;
  bool usage = false;
  for (int i = 1; i < argc && !usage; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--fonts")
      options.fontDir = next();
    else if (a == "--font-docs")
      options.fontDocDir = next();
    else if (a == "--sheet")
      options.contactSheet = next();
    else if (options.outDir.empty() && a.rfind("--", 0) != 0)
      options.outDir = a;
    else
      usage = true;
  }
  if (usage || options.outDir.empty() || options.fontDir.empty() || options.fontDocDir.empty()) {
    std::fprintf(stderr, "usage: gloopix-content OUTDIR --fonts DIR --font-docs DIR [--sheet FILE.png]\n");
    return 2;
  }
  return gx::content::Generate(options) ? 0 : 1;
}
