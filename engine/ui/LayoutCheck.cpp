/*
 * Walks the drawn interface once, gathering the reachable controls and the screen boxes of the
 * visible texts, then compares what it gathered. Whether a text fits its own box is decided during
 * the walk; checks against the safe area or other elements wait until the lists are complete,
 * since a control may be visited after the text it collides with. Boxes are brought to screen
 * pixels before they are compared, so elements of different scale can be set against each other.
 * The resulting report can then be written out as JSON.
 */
#include "engine/ui/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UIWalk.h"

namespace gx {
namespace {

constexpr float kTolerance = 1.0f;  // screen pixels: rounding of edges and glyph pens

// All four corners are transformed because the matrix may rotate; the result is the upright box
// around them.
Rect ScreenBox(const Matrix4x4& m, const Rect& r) {
  Vector3 c[4] = {m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0}), m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0}),
                  m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0}), m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector3& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

// Boxes that merely touch have no overlap, so a returned rectangle has a positive width and
// height.
std::optional<Rect> Overlap(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return Rect::MinMax(x0, y0, x1, y1);
}

// The shared area must exceed `by` in both directions: with `by` 1, a strip of 50 x 0.8 pixels
// does not count.
bool OverlapsBy(const Rect& a, const Rect& b, float by) {
  auto i = Overlap(a, b);
  return i && i->width > by && i->height > by;
}

std::string PathOf(const GameObject* go) {
  std::string path = go->name;
  for (Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
  return path;
}

std::string Show(const Rect& r) {
  char b[96];
  std::snprintf(b, sizeof b, "(%.0f,%.0f %.0fx%.0f)", r.x, r.y, r.width, r.height);
  return b;
}

// A control and something inside it overlap by design, so such pairs are left out of the collision
// checks.
bool Related(const GameObject* a, const GameObject* b) {
  return a->transform()->IsChildOf(b->transform()) || b->transform()->IsChildOf(a->transform());
}

struct Control {
  Selectable* selectable;
  GameObject* go;
  Rect full, shown;  // the whole control; the part inside its clip
};

struct TextInk {
  Text* text;
  Rect ink;  // screen
};

// Where the text's glyphs land, in the text's local units; false when it has nothing to draw.
// `issue` is set when the text does not fit its rectangle.
bool MeasureInk(Text& t, const Rect& r, float ppu, Rect& ink, std::string& issue) {
  Font* f = t.activeFont();
  if (!f || ppu <= 0) return false;
  const Text::Lines& laid = t.Layout(r.width, ppu);
  // Glyphs come in whole pixel sizes, so font size 14 at 2.5 pixels per unit is measured at 35.
  // The metrics below use this rounded size and are divided by `ppu` to return to local units.
  int px = std::clamp(static_cast<int>(std::lround(t.fontSize * ppu)), 1, 512);
  float pxf = static_cast<float>(px);
  float lineH = f->LineHeight(pxf) * t.lineSpacing / ppu;
  float ascent = f->Ascent(pxf) / ppu;
  float blockH = lineH * static_cast<float>(laid.lines.size());
  // Spare height is split by the alignment. A block taller than the rectangle makes it negative,
  // so centred text spills equally at top and bottom.
  float top = r.yMax() - (r.height - blockH) * (1.0f - AnchorY(t.alignment));
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (size_t li = 0; li < laid.lines.size(); ++li) {
    const TextLine& line = laid.lines[li];
    // A line that starts after neither a space nor a newline was wrapped inside a word.
    if (li > 0 && line.begin > 0 && line.begin < laid.cps.size()) {
      uint32_t before = laid.cps[line.begin - 1];
      if (before != ' ' && before != '\n') issue = "breaks a word (box too narrow)";
    }
    float baseline = top - ascent - lineH * static_cast<float>(li);
    // Tests the bottom of the line with half a unit of slack. The first line is measured even when
    // it does not fit; lines from the first dropped one on add no ink.
    if (t.verticalOverflow == VerticalWrapMode::Truncate && baseline + ascent - lineH < r.yMin() - 0.5f && li > 0) {
      issue = "loses lines (box too low)";
      break;
    }
    float x = r.xMin() + (r.width - line.width) * AnchorX(t.alignment);
    float pen = 0;
    for (size_t k = line.begin; k < line.end; ++k) {
      const Glyph& g = f->GetGlyph(laid.cps[k], px);
      // Glyphs without a bitmap, such as a space, add no ink but still move the pen.
      if (g.valid && g.w > 0 && g.h > 0) {
        float gx = x + (pen + g.x0) / ppu, gy = baseline + g.y0 / ppu;
        x0 = std::min(x0, gx), x1 = std::max(x1, gx + g.w / ppu);
        y0 = std::min(y0, gy), y1 = std::max(y1, gy + g.h / ppu);
      }
      pen += g.advance;
      if (k + 1 < line.end) pen += f->Kerning(laid.cps[k], laid.cps[k + 1], pxf);
    }
  }
  // The bounds are still at their infinite start values when no glyph had ink.
  if (x1 < x0) return false;
  ink = Rect::MinMax(x0, y0, x1, y1);
  return true;
}

// Accepts a point where nothing takes touches, or where the front hit is an ancestor of `go`, as
// when a label's touch lands on its button.
bool OnTop(const GameObject* go, Vector2 at) {
  std::vector<UIHit> hits = RaycastUI(at);
  return hits.empty() || go->transform()->IsChildOf(hits.front().gameObject->transform());
}

}  // namespace

LayoutReport LayoutCheck::Run(float pxPerDp) {
  LayoutReport rep;
  rep.pxPerDp = pxPerDp;
  std::vector<Control> controls;
  std::vector<TextInk> texts;
  const float minSide = kMinControlDp * pxPerDp;
  WalkUI([&](const UIVisit& v) {
    GameObject* go = v.graphic->gameObject();
    if (v.alpha <= 0.01f) return;
    if (auto* t = dynamic_cast<Text*>(v.graphic)) {
      if (t->text.find_first_not_of(" \n") == std::string::npos || t->drawColor().a <= 0.01f) return;
      Rect ink;
      std::string issue;
      if (!MeasureInk(*t, v.rect, v.pixelsPerUnit, ink, issue)) return;
      Rect box = ScreenBox(v.toScreen, v.rect), inkScreen = ScreenBox(v.toScreen, ink);
      // Leaves before the counter, so `texts` holds only texts with some ink in view.
      if (v.clip && !Overlap(inkScreen, *v.clip)) return;  // scrolled out of view
      ++rep.texts;
      // A wrapping or truncation problem found while measuring takes precedence, so a text yields
      // at most one overflow issue.
      if (issue.empty() && (inkScreen.xMin() < box.xMin() - kTolerance || inkScreen.xMax() > box.xMax() + kTolerance ||
                            inkScreen.yMin() < box.yMin() - kTolerance || inkScreen.yMax() > box.yMax() + kTolerance))
        issue = "runs out of its box";
      if (!issue.empty())
        rep.issues.push_back({"text-overflow", PathOf(go), "",
                              "\"" + t->text + "\" " + issue + ": text " + Show(inkScreen) + " in box " + Show(box)});
      texts.push_back({t, inkScreen});
      return;
    }
    if (!v.raycastable) return;
    auto* s = go->GetComponent<Selectable>();
    if (!s || !s->IsInteractable() || !s->isActiveAndEnabled()) return;
    // An object can have more than one graphic and so be visited again; its control is listed
    // once.
    for (const Control& c : controls)
      if (c.selectable == s) return;
    RectTransform* rt = s->rectTransform();
    if (!rt) return;
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // Corner 0 is the bottom left and corner 2 the top right.
    Rect full = Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    std::optional<Rect> shown = v.clip ? Overlap(full, *v.clip) : std::optional<Rect>(full);
    // The touch is tried at the centre of the visible part. A button 100 high with 60 clipped away
    // is tested in the middle of the remaining 40, not at a point that is scrolled out of view.
    if (!shown || !OnTop(go, shown->center())) return;
    controls.push_back({s, go, full, *shown});
  });

  Screen::Insets in = Screen::safeInsets();
  // The origin is at the bottom left, so the top inset comes off the height: 2400 high with 100 at
  // the top ends at 2300.
  Rect safe = Rect::MinMax(in.left, in.bottom, static_cast<float>(Screen::width()) - in.right,
                           static_cast<float>(Screen::height()) - in.top);
  for (size_t i = 0; i < controls.size(); ++i) {
    const Control& c = controls[i];
    std::string path = PathOf(c.go);
    rep.controls.push_back({path, c.full});
    // Only the visible part counts here, so a scroll entry clipped inside the safe area is not
    // reported for its hidden part.
    if (c.shown.xMin() < safe.xMin() - kTolerance || c.shown.yMin() < safe.yMin() - kTolerance ||
        c.shown.xMax() > safe.xMax() + kTolerance || c.shown.yMax() > safe.yMax() + kTolerance)
      rep.issues.push_back({"outside-safe-area", path, "", Show(c.shown) + " outside " + Show(safe)});
    // Uses the whole control, so one that is half scrolled away is not called too small. At 2.5
    // pixels per dp the limit is 120 pixels, and a shorter side below 119 is reported.
    if (std::min(c.full.width, c.full.height) < minSide - kTolerance) {
      char b[96];
      std::snprintf(b, sizeof b, "%.0f x %.0f dp, below %.0f dp", c.full.width / pxPerDp, c.full.height / pxPerDp,
                    kMinControlDp);
      rep.issues.push_back({"too-small", path, "", b});
    }
    // Starting after `i` reports each pair once and never compares a control with itself.
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const Control& o = controls[j];
      if (Related(c.go, o.go) || !OverlapsBy(c.shown, o.shown, kTolerance)) continue;
      rep.issues.push_back({"overlap", path, PathOf(o.go), Show(c.shown) + " and " + Show(o.shown)});
    }
  }
  for (const TextInk& t : texts) {
    GameObject* go = t.text->gameObject();
    if (!OnTop(go, t.ink.center())) continue;  // under a panel's dim, or lying on a control
    for (const Control& c : controls) {
      // A label inside its own button is related to it and passes; the same label reaching a
      // neighbouring button is reported.
      if (Related(go, c.go) || !OverlapsBy(t.ink, c.shown, kTolerance)) continue;
      rep.issues.push_back({"text-into-control", PathOf(go), PathOf(c.go),
                            "\"" + t.text->text + "\" " + Show(t.ink) + " runs into " + Show(c.shown)});
    }
  }
  return rep;
}

// The screen size is read now and not taken from the report, so call this before the screen
// changes after Run.
void LayoutCheck::Write(const LayoutReport& rep, JsonWriter& w) {
  w.BeginObject();
  w.Key("width").Value(Screen::width());
  w.Key("height").Value(Screen::height());
  w.Key("pxPerDp").Value(static_cast<double>(rep.pxPerDp));
  w.Key("texts").Value(rep.texts);
  w.Key("controls").BeginArray();
  for (const LayoutControl& c : rep.controls) {
    w.BeginObject();
    w.Key("object").Value(c.object);
    w.Key("x").Value(static_cast<double>(c.rect.x)).Key("y").Value(static_cast<double>(c.rect.y));
    w.Key("w").Value(static_cast<double>(c.rect.width)).Key("h").Value(static_cast<double>(c.rect.height));
    w.EndObject();
  }
  w.EndArray();
  w.Key("issues").BeginArray();
  for (const LayoutIssue& i : rep.issues) {
    w.BeginObject();
    w.Key("kind").Value(i.kind);
    w.Key("object").Value(i.object);
    w.Key("other").Value(i.other);
    w.Key("detail").Value(i.detail);
    w.EndObject();
  }
  w.EndArray();
  w.EndObject();
}

}  // namespace gx
