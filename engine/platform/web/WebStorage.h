// The web build's data folders: the packaged folder preloaded into the virtual file system, and
// the writable folder backed by IndexedDB (storage.js reads it in before main starts).
#pragma once

namespace gx::WebStorage {
// Points the data folders at the page's folders and saves to IndexedDB after every write.
void Start();
// True when another tab owns the saved data: writes stay in this tab's memory.
bool readOnly();
}  // namespace gx::WebStorage
