// The whole generator: every asset of the packaged data folder, written deterministically.
#pragma once

#include <string>

namespace gx::content {

struct GenerateOptions {
  std::string outDir;
  std::string contactSheet;  // empty: none
};

bool Generate(const GenerateOptions& options);

}  // namespace gx::content
