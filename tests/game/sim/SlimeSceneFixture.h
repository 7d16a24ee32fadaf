// A small scene around the slime component: main camera, both lights, the slime object with its
// seven sound sources, and a loader that applies the bare sheet and notes the names it was asked for.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Light.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"
#include "engine/input/Input.h"
#include "game/common/Utilities.h"
#include "game/sim/SlimePhysics.h"
#include "tests/engine/core/CoreFixture.h"

namespace gx::test {

// Puts a slime component into a small running scene and hands it to the tests after its first
// frame. SetUp clears the input, sizes the screen and fills the static slime records with a loader
// that lives in the fixture. Build creates the objects and stores pointers to them, so those
// pointers are null until a scene has been loaded. Start joins the two steps and runs one frame.
// TearDown puts the static values back, since they would otherwise carry over into the next test.
class SlimeSceneTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    Input::Reset();
    Input::Install();
    Display::SetDrawableSize(540, 960);  // cameras measure the screen through it
    SlimePhysics::Graphics_Level = GraphicsLevel::High;
    SlimePhysics::Records() = {};
    // The loader captures this fixture, so it must not outlive it; TearDown replaces the whole
    // record set for that reason. A name is noted before the failure check, so refused names show
    // up in the list too.
    SlimePhysics::Records().loadSlime = [this](SlimePhysics& s, const std::string& name) {
      asked.push_back(name);
      if (name == undecodable) return false;
      s.sheet->ApplyFixedPhysicsValues();
      s.Init();
      return true;
    };
  }
  void TearDown() override {
    Input::Reset();
    SlimePhysics::Records() = {};
    Graphics::OverrideDeviceVersion("");
    Display::SetResolution(0, 0, false);
    SlimePhysics::Graphics_Level = GraphicsLevel::High;
    referenceFPS = 60;
    CoreFixture::TearDown();
  }

  void Build(Scene& scene) {
    GameObject* cam = scene.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->localPosition = {0, 0, -10};
    auto* c = cam->AddComponent<Camera>();
    c->orthographic = true;
    c->orthographicSize = 9.4f;
    pointLight = scene.CreateGameObject("PointLight")->AddComponent<Light>(LightType::Point);
    directionalLight = scene.CreateGameObject("DirectionalLight")->AddComponent<Light>(LightType::Directional);
    helper = scene.CreateGameObject("HelperItems");
    GameObject* go = scene.CreateGameObject("Slime");
    go->AddComponent<MeshFilter>();
    go->AddComponent<MeshRenderer>(std::make_shared<Material>(Shader::Find("Gloopix/Slime")));
    for (int k = 0; k < 7; ++k) go->AddComponent<AudioSource>();
    slime = go->AddComponent<SlimePhysics>();
    slime->links.PointLight = pointLight;
    slime->links.DirectionalLight = directionalLight;
    slime->links.HelperItems = helper;
  }
  SlimePhysics& Start() {
    // Build runs inside the scene load, so the links are set before the first frame runs.
    LoadScene([this](Scene& s) { Build(s); });
    host.Frame();
    return *slime;
  }
  float MaxZ() const {
    // Starts far below a real depth, so a sheet lying wholly at negative z still yields its own
    // maximum. Larger z is deeper, which makes the result the bottom of the deepest dent.
    float m = -1e9f;
    for (const Vector3& p : *slime->sheet->newPos) m = std::max(m, p.z);
    return m;
  }

  std::vector<std::string> asked;
  std::string undecodable;
  SlimePhysics* slime = nullptr;
  Light* pointLight = nullptr;
  Light* directionalLight = nullptr;
  GameObject* helper = nullptr;
};

}  // namespace gx::test
