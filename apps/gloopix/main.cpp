#include "engine/core/Log.h"

int main() {
  gx::Log::Info("Gloopix");
  return 0;
}
