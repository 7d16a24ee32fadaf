/*
 * Holds the one shared set of hooks, created empty on first use.
 */
#include "game/shell/ShellHooks.h"

namespace gx {

ShellHooks::Calls& ShellHooks::calls() {
  static Calls c;
  return c;
}

}  // namespace gx
