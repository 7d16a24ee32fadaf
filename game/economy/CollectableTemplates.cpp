// The coin and gem templates: a root named "Coin"/"Gem" with the collectable and its tap target
// (off until it has risen), a visible child that rises, glows and flies, a burst shown when it is
// collected and a trail while it flies.
#include "engine/anim/Animator.h"
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/physics/SphereCollider.h"
#include "game/common/Utilities.h"
#include "game/economy/CollectableObj.h"
#include "game/economy/EconomyBuilder.h"
#include "game/economy/RaycastCollectables.h"
#include "game/economy/SlimeEconomy.h"
#include "game/shell/GameManager.h"

namespace gx::EconomyBuilder {

namespace {

ParticleEmitter* Effect(Scene& scene, const char* name, Transform* parent, Color a, Color b) {
  GameObject* go = scene.CreateGameObject(name, parent);
  auto* e = go->AddComponent<ParticleEmitter>();
  go->AddComponent<ParticleRenderer>();
  e->startColor = a;
  e->startColorB = b;
  e->colorOverLifetime = {{0, Color::white()}, {0.6f, Color::white()}, {1, {1, 1, 1, 0}}};
  go->SetActive(false);
  return e;
}

GameObject* Template(Scene& scene, bool gem) {
  const char* name = gem ? "Gem" : "Coin";
  GameObject* root = scene.CreateGameObject(name);
  // About a sixth of the bowl across once the rider's 0.7 is applied: big enough to aim a finger at.
  root->transform()->localScale = {2.2f, 2.2f, 2.2f};
  auto* sphere = root->AddComponent<SphereCollider>();
  sphere->radius = 0.55f;
  sphere->SetEnabled(false);
  auto* c = root->AddComponent<CollectableObj>();
  GameObject* visual = scene.CreateGameObject(std::string(name) + "Visual", root->transform());
  visual->transform()->localPosition = {0, 0, c->temp_Z};
  visual->AddComponent<MeshFilter>(Assets::Load<Mesh>(std::string("Prefabs/") + name));
  // Its own copy: the glow pulses every coin of the slime together but leaves the packaged one alone.
  std::shared_ptr<Material> m;
  if (auto packaged = Assets::Load<Material>(std::string("Materials/") + name))
    m = std::make_shared<Material>(*packaged);
  auto* r = visual->AddComponent<MeshRenderer>(m);
  c->childActualObj = visual->transform();
  c->renderer_ = r;
  c->glowEmissionColor = gem ? Color(0.1f, 0.35f, 0.5f, 1) : Color(0.5f, 0.36f, 0.05f, 1);
  c->floor = 0.3f;
  c->ceiling = gem ? 2.2f : 1.8f;
  c->speedCoefficient = 1.5f;
  c->RewardValue = gem ? 1 : 5;
  c->targetScale = {0.8f, 0.8f, 0.8f};

  ParticleEmitter* burst = Effect(scene, "CollectBurst", visual->transform(),
                                  gem ? Color(0.5f, 0.9f, 1, 1) : Color(1, 0.9f, 0.3f, 1), Color(1, 1, 1, 1));
  burst->rateOverTime = 0;
  burst->looping = false;
  burst->bursts = {{.time = 0, .count = 24}};
  burst->shape = ParticleEmitter::Shape::Sphere;
  burst->radius = 0.3f;
  burst->startSpeed = {1.5f, 3};
  burst->startLifetime = {0.3f, 0.6f};
  burst->startSize = {0.08f, 0.18f};
  c->CollectAnimationObjects = {burst->gameObject()};

  ParticleEmitter* trail = Effect(scene, "trailObj", visual->transform(),
                                  gem ? Color(0.4f, 0.85f, 1, 1) : Color(1, 0.85f, 0.3f, 1), Color(1, 1, 0.8f, 1));
  trail->simulationSpace = ParticleEmitter::Space::World;
  trail->rateOverTime = 0;
  trail->rateOverDistance = 20;
  trail->startSpeed = 0.1f;
  trail->radius = 0.05f;
  trail->startLifetime = 0.45f;
  trail->startSize = 0.3f;
  trail->sizeOverLifetime = {{0, 1}, {1, 0.1f}};
  c->trailObj = trail->gameObject();
  return root;
}

}  // namespace

void BuildCollectables(Scene& scene, GameObject* slime, std::vector<Ref<GameObject>> blockingPanels,
                       GameManager* wallet) {
  Scene& templates = SceneManager::Templates();
  auto* economy = slime->AddComponent<SlimeEconomy>();
  if (wallet)
    economy->counterScreenPoint = [gm = Ref<GameManager>(wallet)](bool gem) -> std::optional<Vector2> {
      if (!gm) return std::nullopt;
      // The counter the player sees: the bar in play, or the header bar over a panel.
      const Transform* icon = nullptr;
      if (const Animator* a = (gem ? gm->UserGemAnim : gm->UserCoinAnim).get();
          a && a->gameObject()->activeInHierarchy())
        icon = a->transform();
      else if (GameObject* header = gm->HeaderCoin.get())
        icon = Utilities::FindDeepChild(header->transform(), gem ? "GemIcon" : "CoinIcon");
      if (!icon) return std::nullopt;
      const Vector3 p = icon->position();  // the interface's world units are screen pixels
      return Vector2{p.x, p.y};
    };
  economy->coinTemplate = Template(templates, false);
  economy->gemTemplate = Template(templates, true);
  scene.CreateGameObject("RaycastCollectables")->AddComponent<RaycastCollectables>()->blockingPanels =
      std::move(blockingPanels);
}

}  // namespace gx::EconomyBuilder
