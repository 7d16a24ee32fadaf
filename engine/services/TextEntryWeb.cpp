// The browser's own text box over a field: an <input> laid where the field is drawn, so a tap on
// the field is a tap on the box and the phone's keyboard opens. While it has the keyboard it floats
// at the top of the visual viewport (what the keyboard leaves visible) and follows it as it changes.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Engine.h"

#include "engine/services/TextEntry.h"

namespace {

// clang-format off
EM_JS(void, gx_text_entry_show, (int id, double x, double y, double w, double h, const char* text, int maxBytes), {
  Module.gxTextBoxes = Module.gxTextBoxes || {};
  var entry = Module.gxTextBoxes[id];
  if (!entry) {
    var input = document.createElement('input');
    input.type = 'text';
    input.className = 'gx-text-entry';
    input.id = 'gx-text-entry-' + id;
    input.setAttribute('enterkeyhint', 'done');
    input.setAttribute('autocomplete', 'off');
    input.setAttribute('spellcheck', 'false');
    entry = { input: input, changed: false, finished: false, at: null };
    var place = function() {
      var s = input.style;
      if (document.activeElement === input) {
        // Above the keyboard: the top of what is visible, centred across it.
        var vv = window.visualViewport;
        var vw = vv ? vv.width : window.innerWidth, top = vv ? vv.offsetTop : 0, left = vv ? vv.offsetLeft : 0;
        var width = Math.min(vw - 32, 480);
        s.left = (left + (vw - width) / 2) + 'px';
        s.top = (top + 16) + 'px';
        s.width = width + 'px';
        s.height = '52px';
        s.fontSize = '22px';
      } else if (entry.at) {
        s.left = entry.at.left + 'px';
        s.top = entry.at.top + 'px';
        s.width = entry.at.width + 'px';
        s.height = entry.at.height + 'px';
        s.fontSize = Math.max(14, entry.at.height * 0.42) + 'px';
      }
    };
    entry.place = place;
    input.addEventListener('input', function() { entry.changed = true; });
    input.addEventListener('keydown', function(e) {
      if (e.key === 'Enter') { e.preventDefault(); input.blur(); }
    });
    input.addEventListener('focus', function() { input.classList.add('editing'); place(); input.select(); });
    input.addEventListener('blur', function() { input.classList.remove('editing'); entry.finished = true; place(); });
    if (window.visualViewport) {
      window.visualViewport.addEventListener('resize', place);
      window.visualViewport.addEventListener('scroll', place);
    }
    document.body.appendChild(input);
    Module.gxTextBoxes[id] = entry;
  }
  // x, y, w, h are shares of the screen, from its bottom left.
  var r = Module.canvas.getBoundingClientRect();
  entry.at = { left: r.left + x * r.width, top: r.top + (1 - y - h) * r.height, width: w * r.width, height: h * r.height };
  entry.input.maxLength = maxBytes;
  if (document.activeElement !== entry.input) entry.input.value = UTF8ToString(text);
  entry.input.hidden = false;
  entry.place();
});
EM_JS(void, gx_text_entry_hide, (int id), {
  var entry = Module.gxTextBoxes && Module.gxTextBoxes[id];
  if (!entry) return;
  if (document.activeElement === entry.input) entry.input.blur();
  entry.input.hidden = true;
});
// "" when nothing happened, else a flag letter for each ("c" changed, "f" finished), a "|" and the text.
EM_JS(char*, gx_text_entry_take, (int id), {
  var entry = Module.gxTextBoxes && Module.gxTextBoxes[id];
  if (!entry || (!entry.changed && !entry.finished)) return 0;
  var out = (entry.changed ? "c" : "") + (entry.finished ? "f" : "") + "|" + entry.input.value;
  entry.changed = entry.finished = false;
  var size = lengthBytesUTF8(out) + 1;
  var p = _malloc(size);
  stringToUTF8(out, p, size);
  return p;
});
// clang-format on

}  // namespace

namespace gx::TextEntry {

bool Available() { return true; }

void Show(int id, const Rect& rect, const std::string& text, size_t maxBytes) {
  // The interface's pixels are the screen's, which may be fewer than the canvas' own.
  const double w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
  gx_text_entry_show(id, rect.x / w, rect.y / h, rect.width / w, rect.height / h, text.c_str(),
                     static_cast<int>(maxBytes));
}

void Hide(int id) { gx_text_entry_hide(id); }

Edit Take(int id) {
  Edit e;
  char* raw = gx_text_entry_take(id);
  if (!raw) return e;
  const std::string s(raw);
  std::free(raw);
  const size_t bar = s.find('|');
  const std::string flags = s.substr(0, bar);
  e.changed = flags.find('c') != std::string::npos;
  e.finished = flags.find('f') != std::string::npos;
  if (e.changed && bar != std::string::npos) e.text = s.substr(bar + 1);
  return e;
}

}  // namespace gx::TextEntry
