// Natively the game's own fields read the keyboard's typed characters: no boxes of the platform.
#include "engine/services/TextEntry.h"

namespace gx::TextEntry {
bool Available() { return false; }
void Show(int, const Rect&, const std::string&, size_t) {}
void Hide(int) {}
Edit Take(int) { return {}; }
}  // namespace gx::TextEntry
