// The smallest scene a slime plays in for a benchmark: an orthographic main camera looking at one
// slime object with its mesh and material.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Shader.h"
#include "game/sim/SlimePhysics.h"

namespace gx::bench {

inline SlimePhysics* AddBenchSlime(Scene& scene) {
  GameObject* cam = scene.CreateGameObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform()->localPosition = {0, 0, -10};
  Camera* c = cam->AddComponent<Camera>();
  c->orthographic = true;
  c->orthographicSize = 9.4f;
  GameObject* go = scene.CreateGameObject("Slime");
  go->AddComponent<MeshFilter>();
  go->AddComponent<MeshRenderer>(std::make_shared<Material>(Shader::Find("Gloopix/Slime")));
  return go->AddComponent<SlimePhysics>();
}

}  // namespace gx::bench
