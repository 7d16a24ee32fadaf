/*
 * Opens a window or an offscreen surface with a GL ES 3 context, turns SDL's events into
 * InputEvents and paces the frame loop. The constructor stops at the first step that fails, which
 * leaves context_ null: ok() reports that and Run then does nothing. Each turn of Run drains the
 * events, runs Engine::Frame, shows what was drawn and sleeps off the time left. FollowSize passes
 * the drawable's size on to Display, and input positions are scaled to the Screen size.
 */
#include "engine/platform/sdl/SdlHost.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Redraw.h"

namespace gx {
namespace {

bool HasDisplay() {
#if defined(__linux__)
  // A variable that is set but empty still counts as a display; SDL_Init then has the last word.
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
#else
  return true;
#endif
}

void NoDisplayHelp(const char* why) {
  std::fprintf(stderr,
               "Gloopix cannot open a window here (%s).\n"
               "  Without a display, render offscreen:  gloopix --offscreen --frames 60 --screenshot shot.png\n"
               "  Or play it in a browser:              scripts/play --web\n",
               why);
}

// A key outside this list still makes an event, as Key::Other. Both Enter keys give Return, while
// the right Shift and Control fall under Other.
Key ToKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_TAB: return Key::Tab;
    case SDLK_r: return Key::R;
    case SDLK_LSHIFT: return Key::LeftShift;
    case SDLK_LCTRL: return Key::LeftControl;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    default: return Key::Other;
  }
}

}  // namespace

std::unique_ptr<Host> CreateHost(const HostDesc& desc) { return std::make_unique<SdlHost>(desc); }

SdlHost::SdlHost(HostDesc desc) : desc_(std::move(desc)) {
  if (desc_.offscreen) {
    // SDL picks its video driver inside SDL_Init, so the hint has to come before it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The last argument, 0, leaves a value already set in the environment alone.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);  // the same pictures on every machine
  } else if (!HasDisplay()) {
    NoDisplayHelp("no display");
    return;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (desc_.offscreen)
      std::fprintf(stderr, "Gloopix: the offscreen video driver failed: %s\n", SDL_GetError());
    else
      NoDisplayHelp(SDL_GetError());
    return;
  }
  // From here on the destructor owes an SDL_Quit, even if the window or the context fails below.
  sdlUp_ = true;
  // SDL reads these hints and attributes when it makes the window and the context, so they must
  // all be set before SDL_CreateWindow.
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (desc_.offscreen) flags &= ~static_cast<Uint32>(SDL_WINDOW_RESIZABLE);
  window_ = SDL_CreateWindow(desc_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, desc_.width,
                             desc_.height, flags);
  if (!window_) {
    std::fprintf(stderr, "Gloopix: no window: %s\n", SDL_GetError());
    return;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    std::fprintf(stderr, "Gloopix: no OpenGL ES 3 context: %s\n", SDL_GetError());
    return;
  }
  SDL_GL_MakeCurrent(window_, context_);
  if (desc_.offscreen) Display::SetVSyncCount(0);  // nothing to wait for
  // Holds the interval SDL was last given, so that Run can tell when the game changes the vsync
  // count.
  swapInterval_ = Display::vSyncCount();
  SDL_GL_SetSwapInterval(swapInterval_);
  SDL_DisplayMode mode{};
  // A display that reports no rate leaves the default of 60, so the pacing in Run has a usable
  // number.
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) refreshRate_ = mode.refresh_rate;
  Graphics::InitDevice();
  float dpi = 0;
  if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) Screen::Set(Screen::width(), Screen::height(), dpi);
  // The stored size starts at 0 by 0, so this first call passes on any real size.
  FollowSize();
}

// Undoes the constructor in reverse, each part only if it was made. The graphics device goes
// first, while the context its GL objects live in still exists.
SdlHost::~SdlHost() {
  if (context_) {
    Graphics::ShutdownDevice();
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  if (sdlUp_) SDL_Quit();
}

// The drawable is measured in pixels, not window points: a 540 by 960 window on a screen with a
// scale of 2 gives 1080 by 1920. An unchanged size goes no further.
void SdlHost::FollowSize() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  if (w == drawW_ && h == drawH_) return;
  drawW_ = w;
  drawH_ = h;
  Display::SetDrawableSize(w, h);
}

void SdlHost::ToFramebuffer(float wx, float wy, float& x, float& y) const {
  // Window points (origin top left) to the game's screen pixels (origin bottom left).
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  // With a 540 by 960 window and a 1080 by 1920 screen both factors are 2, so the window point
  // (270, 240) becomes (540, 1440). The lower bound of 1 avoids a division by zero.
  float sx = static_cast<float>(Screen::width()) / static_cast<float>(std::max(ww, 1));
  float sy = static_cast<float>(Screen::height()) / static_cast<float>(std::max(wh, 1));
  x = wx * sx;
  y = (static_cast<float>(wh) - wy) * sy;
}

void SdlHost::Emit(const InputEvent& e) {
  if (desc_.onEvent) desc_.onEvent(e);
}

// Empties the whole queue before answering, so events queued behind a quit are still delivered and
// the false comes only at the end.
bool SdlHost::Pump() {
  SDL_Event ev;
  bool open = true;
  while (SDL_PollEvent(&ev)) {
    InputEvent e;
    switch (ev.type) {
      case SDL_QUIT:
        e.type = InputEvent::Type::Quit;
        Emit(e);
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          // The new drawable size is handed on before the Screen size is read for the event.
          FollowSize();
          e.type = InputEvent::Type::Resize;
          e.width = Screen::width();
          e.height = Screen::height();
          Emit(e);
        } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          e.type = InputEvent::Type::Focus;
          e.focused = ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          Emit(e);
          Engine::SendApplicationFocus(e.focused);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // SDL also makes mouse events out of touches and marks them with this id. Dropping them
        // keeps one touch from arriving twice, as a finger and as the mouse. Buttons other than
        // the left make no finger.
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = ev.type == SDL_MOUSEBUTTONDOWN;
        e.type = mouseDown_ ? InputEvent::Type::FingerDown : InputEvent::Type::FingerUp;
        e.finger = kMouseFinger;
        ToFramebuffer(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y), e.x, e.y);
        Emit(e);
        break;
      case SDL_MOUSEMOTION:
        // A mouse that merely hovers has no finger down, so its moves are not reported.
        if (ev.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        e.type = InputEvent::Type::FingerMove;
        e.finger = kMouseFinger;
        ToFramebuffer(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y), e.x, e.y);
        Emit(e);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        e.type = ev.type == SDL_FINGERDOWN ? InputEvent::Type::FingerDown
                 : ev.type == SDL_FINGERUP ? InputEvent::Type::FingerUp
                                           : InputEvent::Type::FingerMove;
        // Clearing the sign bit keeps touch ids at 0 or above, so none can equal kMouseFinger: an
        // id of -1 becomes INT64_MAX.
        e.finger = static_cast<int64_t>(ev.tfinger.fingerId) & INT64_MAX;
        // Touch positions come normalised to the window, origin top left.
        e.x = ev.tfinger.x * static_cast<float>(Screen::width());
        e.y = (1.0f - ev.tfinger.y) * static_cast<float>(Screen::height());
        Emit(e);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key thus gives one KeyDown and one KeyUp, without the system's repeats between
        // them.
        if (ev.key.repeat) break;
        e.type = ev.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        e.key = ToKey(ev.key.keysym.sym);
        Emit(e);
        break;
      case SDL_TEXTINPUT:
        e.type = InputEvent::Type::Text;
        e.text = ev.text.text;
        Emit(e);
        break;
      default: break;
    }
  }
  return open;
}

void SdlHost::Run(const RunDesc& run) {
  if (!ok()) return;
  Uint64 freq = SDL_GetPerformanceFrequency(), last = SDL_GetPerformanceCounter();
  for (int frame = 1; run.maxFrames <= 0 || frame <= run.maxFrames; ++frame) {
    if (!Pump()) {
      Engine::SendApplicationQuit();
      break;
    }
    Uint64 now = SDL_GetPerformanceCounter();
    // A fixed step takes the place of the clock. Otherwise the first frame, having none before it,
    // counts as a sixtieth of a second, and later ones as ticks passed over ticks per second: 20
    // million at a frequency of one billion are 0.02 s.
    float dt = run.fixedStep > 0
                   ? run.fixedStep
                   : (frame == 1 ? 1.0f / 60.0f : static_cast<float>(now - last) / static_cast<float>(freq));
    last = now;
    Engine::Frame(dt);
    // This must come before the swap, after which the back buffer's content is undefined and could
    // not be read for a screenshot.
    if (run.afterFrame) run.afterFrame(frame);
    if (Display::vSyncCount() != swapInterval_) {
      swapInterval_ = Display::vSyncCount();
      SDL_GL_SetSwapInterval(swapInterval_);
    }
    const bool drawn = Redraw::drawing();
    if (drawn) SDL_GL_SwapWindow(window_);  // an undrawn frame keeps the last one on show
    // Without waiting for the display, keep to the target frame rate (fixed-step runs go flat out).
    // An undrawn frame has no swap to wait on, and a swap may return at once (a virtual display):
    // those keep to the display's refresh rate at most; after a swap that waited nothing is left.
    int fps = Time::targetFrameRate();
    // With a refresh rate of 60: vsync on gives 60 whatever the target; vsync off and a drawn
    // frame keeps the target, where 0 means no wait; vsync off and an undrawn frame keeps a target
    // of 30 but brings 0 or 120 to 60.
    if ((!drawn || swapInterval_ != 0) && (fps <= 0 || fps > refreshRate_ || swapInterval_ != 0)) fps = refreshRate_;
    // The wait sleeps (to within a fraction of a millisecond), never spins on the clock.
    if (run.fixedStep <= 0 && fps > 0) {
      // The due time counts from the frame's start, so work and any wait in the swap are already
      // taken off: at 60 frames per second, a frame that took 10 ms sleeps about 6.7 ms. The test
      // before the sleep keeps the unsigned difference from wrapping when the frame ran late.
      const Uint64 due = now + freq / static_cast<Uint64>(fps), t = SDL_GetPerformanceCounter();
      if (t < due) std::this_thread::sleep_for(std::chrono::nanoseconds((due - t) * 1000000000ull / freq));
    }
    // Checked after the swap, so the frame in which the game asked to quit is still shown if it
    // drew.
    if (Engine::quitRequested()) {
      Engine::SendApplicationQuit();
      break;
    }
  }
}

}  // namespace gx
