/*
 * Sets up the main canvas and the blur objects, stores them in the GameManager, and returns the
 * SafeArea node as the parent for further interface parts.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/shell/GameManager.h"
#include "game/shell/ShellPanels.h"
#include "game/shell/UIBlurEffect.h"
#include "game/ui/Kit.h"
#include "game/ui/SafeArea.h"

namespace gx::ShellPanels {

GameObject* BuildMainCanvas(GameObject* canvasObject, GameManager& gm) {
  canvasObject->AddComponent<Canvas>();
  gm.MainCanvas = canvasObject;
  GameObject* root = ui::FillNode(canvasObject, "SafeArea");
  root->AddComponent<ui::SafeArea>();

  GameObject* blurCanvas = ui::FillNode(canvasObject, "BlurCanvas");
  gm.BlurCanvas = blurCanvas;
  // Created in the scene rather than under the canvas, so switching MainCanvas off leaves it
  // active; the effect itself starts disabled.
  GameObject* blur = canvasObject->scene()->CreateGameObject("BlurComponentCamera");
  auto* effect = blur->AddComponent<UIBlurEffect>();
  effect->SetEnabled(false);
  gm.BlurComponentCamera = effect;
  return root;
}

}  // namespace gx::ShellPanels
