#include "engine/platform/web/WebHost.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PackagedData.h"
#include "engine/core/Routine.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Redraw.h"

namespace gx {

namespace {

// Waiting calls run per frame once the second download is in (each may decode a picture).
constexpr size_t kLandingsPerFrame = 4;

// A game that has drawn nothing for this many frames, with no data on its way and no routine working
// a step a frame (the slime list is built that way, off the screen), rests: it then steps
// on every kIdleInterval-th animation frame only (timers, routines and sounds keep going, a quarter
// as often), until it draws again or an input event wakes it for the very next animation frame.
constexpr int kIdleAfterFrames = 30;
constexpr int kIdleInterval = 4;

// The canvas' top left corner in the page's client coordinates (for mouse events on the window).
// clang-format off
EM_JS(void, gx_web_canvas_origin, (const char* selector, double* out), {
  var c = document.querySelector(UTF8ToString(selector));
  var r = c ? c.getBoundingClientRect() : { left: 0, top: 0 };
  HEAPF64[out >> 3] = r.left;
  HEAPF64[(out >> 3) + 1] = r.top;
});
// clang-format on

// The browser's safe-area insets in CSS pixels (left, bottom, right, top), read through a probe
// element padded by them.
// clang-format off
EM_JS(void, gx_web_safe_insets, (double* out), {
  let probe = document.getElementById('gx-safe-probe');
  if (!probe) {
    probe = document.createElement('div');
    probe.id = 'gx-safe-probe';
    probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;left:0;top:0;' +
      'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
    document.body.appendChild(probe);
  }
  const cs = getComputedStyle(probe);
  const px = (v) => parseFloat(v) || 0;
  HEAPF64[(out >> 3) + 0] = px(cs.paddingLeft);
  HEAPF64[(out >> 3) + 1] = px(cs.paddingBottom);
  HEAPF64[(out >> 3) + 2] = px(cs.paddingRight);
  HEAPF64[(out >> 3) + 3] = px(cs.paddingTop);
});
// clang-format on

// clang-format off
EM_JS(void, gx_web_no_webgl2, (), {
  if (Module.gloopixNoWebGL2) Module.gloopixNoWebGL2();
});
// clang-format on

// The page's shell fetches the rest of the data after the first frame (see shell.js): it says so,
// and marks when the download has landed or failed.
// clang-format off
EM_JS(int, gx_web_more_data_coming, (), { return Module.gloopixMoreData ? 1 : 0; });
EM_JS(int, gx_web_more_data_done, (), { return window.gloopixMoreDataMs || window.gloopixMoreDataFailed ? 1 : 0; });
// clang-format on

// clang-format off
EM_JS(void, gx_web_first_frame, (), {
  if (Module.gloopixFirstFrame) Module.gloopixFirstFrame();
});
// clang-format on

// The page drops its audio while hidden; the frame loop itself stops with the animation frames.
// clang-format off
EM_JS(void, gx_web_audio_visible, (int visible), {
  if (Module.gloopixAudioVisible) Module.gloopixAudioVisible(!!visible);
});
// clang-format on

Key KeyFromCode(std::string_view code) {
  if (code == "Tab") return Key::Tab;
  if (code == "KeyR") return Key::R;
  if (code == "ShiftLeft") return Key::LeftShift;
  if (code == "ControlLeft") return Key::LeftControl;
  if (code == "Escape") return Key::Escape;
  if (code == "BrowserBack") return Key::Back;
  return Key::Other;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
  auto* host = static_cast<WebHost*>(user);
  InputEvent::Type kind = InputEvent::Type::FingerMove;
  if (type == EMSCRIPTEN_EVENT_TOUCHSTART) kind = InputEvent::Type::FingerDown;
  if (type == EMSCRIPTEN_EVENT_TOUCHEND) kind = InputEvent::Type::FingerUp;
  if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) kind = InputEvent::Type::FingerCancel;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    InputEvent ev{.type = kind, .finger = static_cast<int64_t>(t.identifier)};
    host->ToFramebuffer(static_cast<double>(t.targetX), static_cast<double>(t.targetY), ev.x, ev.y);
    host->Queue(ev);
  }
  return EM_TRUE;  // no scrolling, zooming or emulated mouse events
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
  auto* host = static_cast<WebHost*>(user);
  if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  InputEvent ev{.finger = WebHost::kMouseFinger};
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    if (host->mouseDown) return EM_TRUE;
    host->mouseDown = true;
    ev.type = InputEvent::Type::FingerDown;
  } else if (!host->mouseDown) {
    return EM_FALSE;
  } else if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
    host->mouseDown = false;
    ev.type = InputEvent::Type::FingerUp;
  }
  double origin[2];
  gx_web_canvas_origin(host->canvas().c_str(), origin);
  host->ToFramebuffer(e->clientX - origin[0], e->clientY - origin[1], ev.x, ev.y);
  host->Queue(ev);
  return EM_TRUE;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* user) {
  Key key = KeyFromCode(e->code);
  if (key == Key::Other || (type == EMSCRIPTEN_EVENT_KEYDOWN && e->repeat)) return key == Key::Tab;
  InputEvent ev{.type = type == EMSCRIPTEN_EVENT_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp,
                .key = key};
  static_cast<WebHost*>(user)->Queue(ev);
  return key == Key::Tab;  // Tab would move the page's focus; browser shortcuts keep working
}

// A hidden page gets no more animation frames and may be discarded without another word, so the
// focus loss (the game's moment to save) is sent at once, not queued for a frame that may never come.
bool g_backgroundSent = false;
void EnterBackground() {
  if (g_backgroundSent) return;
  g_backgroundSent = true;
  Engine::SendApplicationFocus(false);
}

// clang-format off
EM_JS(void, gx_web_watch_pagehide, (), {
  window.addEventListener('pagehide', function() { ccall('gloopix_page_hide', null, [], []); });
});
// clang-format on

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
  bool visible = !e->hidden;
  gx_web_audio_visible(visible);
  if (visible)
    g_backgroundSent = false;
  else
    EnterBackground();
  static_cast<WebHost*>(user)->Queue(InputEvent{.type = InputEvent::Type::Focus, .focused = visible});
  return EM_FALSE;
}

// The browser may take the context away (GPU reset, too many contexts) and give a new one back:
// the renderer drops to the null device meanwhile and remakes its GL objects afterwards.
EM_BOOL OnContextLost(int, const void*, void*) {
  Log::Warning("The browser took the WebGL2 context away; drawing waits until it gives it back");
  Graphics::ShutdownDevice();
  return EM_TRUE;  // asks for it back
}

EM_BOOL OnContextRestored(int, const void*, void* user) {
  static_cast<WebHost*>(user)->MakeCurrent();
  Graphics::InitDevice();
  Log::Info("The WebGL2 context is back");
  return EM_TRUE;
}

void StepThunk(void* host) { static_cast<WebHost*>(host)->StepFrame(); }

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void gloopix_page_hide() { EnterBackground(); }

WebHost::WebHost(HostDesc desc) : desc_(std::move(desc)) {
  if (gx_web_more_data_coming()) PackagedData::SetArriving();
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;
  attrs.minorVersion = 0;
  attrs.alpha = EM_FALSE;
  attrs.depth = EM_TRUE;
  attrs.stencil = EM_FALSE;
  attrs.antialias = EM_TRUE;
  attrs.premultipliedAlpha = EM_FALSE;
  attrs.preserveDrawingBuffer = EM_FALSE;
  attrs.enableExtensionsByDefault = EM_TRUE;
  context_ = emscripten_webgl_create_context(canvas_.c_str(), &attrs);
  if (context_ <= 0) {
    Log::Error("This browser cannot draw the game: WebGL2 is not available");
    gx_web_no_webgl2();
    context_ = 0;
    return;
  }
  emscripten_webgl_make_context_current(context_);
  Graphics::InitDevice();
  FollowSize();
  RegisterCallbacks();
}

WebHost::~WebHost() {
  if (context_ <= 0) return;
  Graphics::ShutdownDevice();
  emscripten_webgl_destroy_context(context_);
}

void WebHost::MakeCurrent() { emscripten_webgl_make_context_current(context_); }

void WebHost::RegisterCallbacks() {
  const char* canvas = canvas_.c_str();
  emscripten_set_touchstart_callback(canvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(canvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(canvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, OnTouch);
  // A mouse drag keeps its finger when it leaves the canvas, so moves and releases are watched on the window.
  emscripten_set_mousedown_callback(canvas, this, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
  gx_web_watch_pagehide();
  emscripten_set_webglcontextlost_callback(canvas, this, EM_TRUE, OnContextLost);
  emscripten_set_webglcontextrestored_callback(canvas, this, EM_TRUE, OnContextRestored);
}

// The canvas' CSS size can change without a resize event (layout, device pixel ratio when the page
// moves between screens), so it is compared on every frame; the check is two reads.
void WebHost::FollowSize() {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(canvas_.c_str(), &cssW, &cssH);
  double ratio = emscripten_get_device_pixel_ratio();
  if (cssW == cssWidth_ && cssH == cssHeight_ && ratio == ratio_) return;
  cssWidth_ = cssW;
  cssHeight_ = cssH;
  ratio_ = ratio;
  width_ = std::max(1, static_cast<int>(cssW * ratio + 0.5));
  height_ = std::max(1, static_cast<int>(cssH * ratio + 0.5));
  emscripten_set_canvas_element_size(canvas_.c_str(), width_, height_);
  Screen::Set(width_, height_, static_cast<float>(160.0 * ratio));
  double inset[4] = {0, 0, 0, 0};
  gx_web_safe_insets(inset);
  Screen::SetSafeInsets({static_cast<float>(inset[0] * ratio), static_cast<float>(inset[1] * ratio),
                         static_cast<float>(inset[2] * ratio), static_cast<float>(inset[3] * ratio)});
  Display::SetDrawableSize(width_, height_);
  queued_.push_back(InputEvent{.type = InputEvent::Type::Resize, .width = width_, .height = height_});
}

void WebHost::ToFramebuffer(double cssX, double cssY, float& x, float& y) const {
  double sx = cssWidth_ > 0 ? width_ / cssWidth_ : 1.0;
  double sy = cssHeight_ > 0 ? height_ / cssHeight_ : 1.0;
  x = static_cast<float>(cssX * sx);
  y = static_cast<float>(height_ - cssY * sy);
}

void WebHost::StepFrame() {
  double now = emscripten_get_now();
  ++frame_;
  // After the tab was hidden the animation frames resume with a long gap; one frame never
  // advances the game by more than a third of a second.
  float dt = run_.fixedStep > 0 ? run_.fixedStep
             : frame_ == 1      ? 1.0f / 60.0f
                                : static_cast<float>(std::clamp((now - lastFrameMs_) / 1000.0, 0.0, 1.0 / 3.0));
  lastFrameMs_ = now;
  FollowSize();
  // A few pictures a frame, so taking in the second download's is no long frame of its own.
  if ((PackagedData::arriving() && gx_web_more_data_done()) || PackagedData::landing())
    PackagedData::Arrived(kLandingsPerFrame);
  std::vector<InputEvent> events;
  events.swap(queued_);
  for (const InputEvent& e : events) {
    if (desc_.onEvent) desc_.onEvent(e);
    // Losses went out when they happened (EnterBackground).
    if (e.type == InputEvent::Type::Focus && e.focused) Engine::SendApplicationFocus(true);
  }
  Engine::Frame(dt);
  if (run_.afterFrame) run_.afterFrame(frame_);
  // Every n-th animation frame; "no vsync" still waits for animation frames (never a timer).
  const bool resting = run_.fixedStep <= 0 && Redraw::skippedInARow() >= kIdleAfterFrames &&
                       !PackagedData::arriving() && !PackagedData::landing() && Routines::FrameBound() == 0;
  SetInterval(std::max(1, Display::vSyncCount()) * (resting ? kIdleInterval : 1));
  if (frame_ == 1) gx_web_first_frame();
  if (Engine::quitRequested() || (run_.maxFrames > 0 && frame_ >= run_.maxFrames)) {
    Log::Info("Gloopix has quit");
    Engine::SendApplicationQuit();
    emscripten_cancel_main_loop();
  }
}

void WebHost::SetInterval(int interval) {
  if (interval == swapInterval_) return;
  swapInterval_ = interval;
  emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
}

void WebHost::Queue(const InputEvent& e) {
  queued_.push_back(e);
  SetInterval(std::max(1, Display::vSyncCount()));  // a resting game answers at the next animation frame
}

void WebHost::Run(const RunDesc& run) {
  run_ = run;
  // fps 0: the browser's animation frames drive the loop, never a timer. The endless loop is
  // simulated: main stops here without unwinding, so what it owns (this host too) stays alive.
  emscripten_set_main_loop_arg(StepThunk, this, 0, EM_TRUE);
}

std::unique_ptr<Host> CreateHost(const HostDesc& desc) { return std::make_unique<WebHost>(desc); }

}  // namespace gx
