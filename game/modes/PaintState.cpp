// Painting's fields of the state file: whether the tools are on, whether the fades follow the
// slime's paintable texture, and how much of that texture carries paint (texels that differ from
// the bare canvas), read back from the paint target.
#include "game/modes/PaintState.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture.h"
#include "engine/paint/DecalBrush.h"
#include "engine/paint/PaintPass.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/ui/RectTransform.h"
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

struct Coverage {
  double share = 0;   // texels more than a faint tint away from the canvas
  double amount = 0;  // mean colour distance from the canvas (0 to 1): falls as the paint fades
};

Coverage Measure(PaintableTexture& t) {
  RenderTexture* target = t.target();
  if (!target || !target->Create()) return {};
  RenderTexture bare(target->width(), target->height(), 0);
  PaintPass::Fill(bare, t.canvas().get());
  const auto painted = ReadBack(*target), canvas = ReadBack(bare);
  const auto& a = painted->GetPixels32();
  const auto& b = canvas->GetPixels32();
  if (a.empty() || a.size() != b.size()) return {};
  size_t differ = 0;
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    const int d = std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
    differ += d > 24;
    sum += d;
  }
  const double n = static_cast<double>(a.size());
  return {static_cast<double>(differ) / n, sum / (765.0 * n)};
}

// The name of the colour button under a ring, or of the palette colour equal to `c` ("" if none).
std::string RingName(const SlimePaintGameManager& pm, size_t i) {
  const RectTransform* r = i < pm.AllColorButtonRings.size() ? pm.AllColorButtonRings[i].get() : nullptr;
  return r && r->childCount() > 0 ? r->GetChild(0)->gameObject()->name : std::string();
}

}  // namespace

void Write(JsonWriter& w, const GameManager* gm) {
  auto* pm = gm ? dynamic_cast<SlimePaintGameManager*>(gm->SLPaintManager.get()) : nullptr;
  SlimePhysics* slime = gm ? gm->slimePhysics.get() : nullptr;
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
  const Coverage c = texture ? Measure(*texture) : Coverage{};
  w.Key("painted").Value(c.share);
  w.Key("amount").Value(c.amount);
  // The enlarged ring and the colour the brush paints with: the same one, always.
  std::string ring, brush;
  if (pm) {
    for (size_t i = 0; i < pm->AllColorButtonRings.size(); ++i)
      if (pm->AllColorButtonRings[i] &&
          pm->AllColorButtonRings[i]->sizeDelta.x == SlimePaintGameManager::kRingSelectedSize)
        ring = RingName(*pm, i);
    const DecalBrush* b = pm->Brushes.empty() ? nullptr : pm->Brushes[0].get();
    for (size_t i = 0; b && i < pm->ColorButtonColors.size(); ++i)
      if (pm->ColorButtonColors[i] == b->color) brush = RingName(*pm, i);
  }
  w.Key("ring").Value(ring);
  w.Key("brush").Value(brush);
  w.EndObject();
}

}  // namespace gx::PaintState
