// Painting's fields of the state file: whether the tools are on, whether the fades follow the
// slime's paintable texture, and how much of that texture carries paint (texels that differ from
// the bare canvas), read back from the paint target.
#include "game/modes/PaintState.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture.h"
#include "engine/paint/PaintPass.h"
#include "engine/paint/PaintableTexture.h"
#include "game/modes/PainterTools.h"
#include "game/modes/SlimePaintGameManager.h"
#include "game/shell/GameManager.h"
#include "game/sim/SlimePhysics.h"

namespace gx::PaintState {
namespace {

std::unique_ptr<Texture2D> ReadBack(RenderTexture& rt) {
  auto pic = std::make_unique<Texture2D>(rt.width(), rt.height(), TextureFormat::RGBA32, false);
  RenderTexture* was = RenderTexture::active();
  RenderTexture::SetActive(&rt);
  pic->ReadPixels(0, 0, rt.width(), rt.height(), 0, 0);
  RenderTexture::SetActive(was);
  return pic;
}

// Share of texels whose colour is more than a faint tint away from the canvas (-1: nothing to read).
double PaintedShare(PaintableTexture& t) {
  RenderTexture* target = t.target();
  if (!target || !target->Create()) return t.isPrepared() ? -1 : 0;
  RenderTexture bare(target->width(), target->height(), 0);
  PaintPass::Fill(bare, t.canvas().get());
  const auto painted = ReadBack(*target), canvas = ReadBack(bare);
  const auto& a = painted->GetPixels32();
  const auto& b = canvas->GetPixels32();
  if (a.empty() || a.size() != b.size()) return -1;
  size_t differ = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const int d = std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
    differ += d > 24;
  }
  return static_cast<double>(differ) / static_cast<double>(a.size());
}

}  // namespace

void Write(JsonWriter& w) {
  GameManager* gm = GameManager::Instance;
  auto* pm = gm ? dynamic_cast<SlimePaintGameManager*>(gm->SLPaintManager.get()) : nullptr;
  SlimePhysics* slime = SlimePhysics::Instance;
  PaintableTexture* texture = slime ? slime->gameObject()->GetComponent<PaintableTexture>() : nullptr;
  w.Key("paint").BeginObject();
  w.Key("toolsOn").Value(pm && pm->PainterSystem && pm->PainterSystem->activeInHierarchy());
  w.Key("paintable").Value(texture != nullptr);
  // Every active tool's fade blends the slime's own paintable texture.
  bool follows = texture != nullptr, anyFade = false;
  if (pm && pm->PainterSystem)
    for (SlimeFade* f : pm->PainterSystem->GetComponentsInChildren<SlimeFade>()) {
      anyFade = true;
      follows = follows && f->paintableTexture.get() == texture;
    }
  w.Key("fadeFollows").Value(anyFade && follows);
  w.Key("painted").Value(texture ? PaintedShare(*texture) : 0.0);
  w.EndObject();
}

}  // namespace gx::PaintState
