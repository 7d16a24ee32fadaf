// The whole generator: every asset of the packaged data folder, written deterministically.
#pragma once

#include <string>

namespace gx::content {

struct GenerateOptions {
  std::string outDir;
  std::string contactSheet;  // empty: none
  std::string fontDir;       // the Comfortaa .ttf files
  std::string fontDocDir;    // their package's licence texts
};

bool Generate(const GenerateOptions& options);

}  // namespace gx::content
