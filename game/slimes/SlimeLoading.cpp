/*
 * Connects the slime component to the slime files through hooks and a default-slime request, so
 * that the component can load by name.
 */
#include "game/slimes/SlimeLoading.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/sim/SlimePhysics.h"
#include "game/slimes/SlimeApply.h"
#include "game/slimes/SlimeStorage.h"

namespace gx::SlimeLoading {

bool LoadSlime(const std::string& name, SlimePhysics& slime) {
  SlimeStorage::Retrieved got = SlimeStorage::RetrieveSlimeProperties(name);
  // Applied whenever a record came back; the result depends on the decode error alone, so no
  // record and no error still returns true.
  if (got.properties) SetSlime(*got.properties, slime);
  return got.decodeError.empty();
}

void EnsureUserFolders() {
  // "dummy" only serves to get full paths, whose parent folders are wanted; no file of that name
  // is made.
  for (const std::string& file :
       {SlimeStorage::GetPersistentFname("dummy"), SlimeStorage::GetPersistentIconFname("dummy")}) {
    const std::string folder = std::filesystem::path(file).parent_path().string();
    if (folder.empty()) continue;
    // A failure is logged by CreateDirectories (or once at start for an unusable data folder).
    if (Files::CreateDirectories(folder)) Files::RemoveStaleTemporaries(folder);  // left by a cut-short save
  }
}

void Install() {
  SlimeRecordHooks& r = SlimePhysics::Records();
  r.ensureFolders = EnsureUserFolders;
  r.loadSlime = [](SlimePhysics& slime, const std::string& name) { return LoadSlime(name, slime); };
}

void SendDefaultTo(SlimePhysics* slime) {
  // The lambda holds a Ref and tests it on each request, rather than keeping the raw pointer.
  SlimeStorage::SetDefaultSlimeRequest([s = Ref<SlimePhysics>(slime)](std::string_view name) {
    if (s) s->ChangeSlimePublic(std::string(name));
  });
}

}  // namespace gx::SlimeLoading
