/*
 * Forwards the record hookup to SlimeLoading and builds the pink, glossy placeholder material anew
 * on each call, so changing one caller's material leaves the next caller's at these starting
 * values.
 */
#include "game/scenes/SlimeRecordsSetup.h"

#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "game/slimes/SlimeLoading.h"

namespace gx::SlimeRecordsSetup {

void Install() { SlimeLoading::Install(); }

std::shared_ptr<Material> PlaceholderMaterial() {
  auto m = std::make_shared<Material>(Shader::Find("Gloopix/Slime"));
  m->name = "Slime";
  m->SetColor({0.98f, 0.45f, 0.72f, 1});
  m->SetColor("_EmisColor", {1.0f, 0.55f, 0.8f, 1});
  m->SetFloat("_Glossiness", 0.8f);
  m->SetFloat("_Shininess", 0.94f);
  m->SetFloat("_GlossMapScale", 1.0f);
  return m;
}

}  // namespace gx::SlimeRecordsSetup
