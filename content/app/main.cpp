// gloopix-content OUTDIR [SHEET.png]: writes the whole packaged data folder into OUTDIR (replacing
// what a previous run left there) and, when asked, a contact sheet of every slime icon.
#include <cstdio>
#include <string>

#include "content/pack/Generate.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: gloopix-content OUTDIR [SHEET.png]\n");
    return 2;
  }
  gx::content::GenerateOptions options{.outDir = argv[1], .contactSheet = argc == 3 ? argv[2] : ""};
  return gx::content::Generate(options) ? 0 : 1;
}
