/*
 * Maps each demo name to a function that fills a scene, and hands these functions to the scene
 * manager under a "demo:" prefix. Registering, listing, checking and loading share one table, so a
 * new entry there is enough to add a demo. Each entry sets UIBlur itself, since that static
 * setting would otherwise carry over from the demo shown before.
 */
#include "apps/demos/Demos.h"

#include <algorithm>
#include <functional>
#include <map>

#include "apps/demos/ParticlesDemo.h"
#include "apps/demos/SheetDemo.h"
#include "apps/demos/UIDemo.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Blur.h"

namespace gx::Demos {
namespace {
const std::map<std::string, std::function<void(Scene&)>>& Table() {
  static const std::map<std::string, std::function<void(Scene&)>> t = {
      {"sheet",
       [](Scene& s) {
         UIBlur::SetEnabled(false);
         BuildSheet(s);
       }},
      {"ui",
       [](Scene& s) {
         UIBlur::SetEnabled(false);
         BuildUI(s);
       }},
      {"blur",
       [](Scene& s) {
         BuildSheet(s);
         UIBlur::SetEnabled(true);
         UIBlur::SetStrength(0.6f);
       }},
      {"particles",
       [](Scene& s) {
         UIBlur::SetEnabled(false);
         BuildParticles(s);
       }},
  };
  return t;
}
}  // namespace

void Register() {
  for (const auto& [name, build] : Table()) SceneManager::Register("demo:" + name, build);
}

std::vector<std::string> names() {
  std::vector<std::string> out;
  for (const auto& [name, build] : Table()) out.push_back(name);
  return out;
}

bool Has(const std::string& name) { return Table().count(name) > 0; }

void Load(const std::string& name) {
  // A name outside the table is still unregistered after this, so callers test it with Has first.
  if (!SceneManager::HasScene("demo:" + name)) Register();
  SceneManager::LoadScene("demo:" + name);
}

}  // namespace gx::Demos
