/*
 * Turns a text script into a list of commands and plays it into the running game. Load parses the
 * whole file first, so a script with a bad line never starts. Install hooks two phases into the
 * frame loop: the input phase runs commands until one has to wait, and the end-of-frame phase
 * writes the screenshots and state files they queued. Waits, a drag and a tap's release are kept
 * in members between frames. Input and game commands go out through the host's hooks, while test
 * cameras, the clock and service answers are set directly.
 */
#include "apps/script/ScriptRunner.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/services/CameraSource.h"
#include "engine/services/Gallery.h"
#include "engine/services/ImagePicker.h"
#include "engine/services/ShareSheet.h"

namespace gx {

namespace {
constexpr int kTapFinger = 1000;  // apart from the ids scripts use for their own fingers

// Matches case and spelling exactly. Parse refuses a name that gives nullopt here, and Execute
// counts on that when it dereferences the result.
std::optional<Key> KeyNamed(const std::string& n) {
  if (n == "Tab") return Key::Tab;
  if (n == "R") return Key::R;
  if (n == "LeftShift") return Key::LeftShift;
  if (n == "LeftControl") return Key::LeftControl;
  if (n == "Backspace") return Key::Backspace;
  if (n == "Return") return Key::Return;
  return std::nullopt;
}
// Runs at parse time. For advert only the first word is checked, so "advert fail no network"
// passes and keeps its message in args.
bool GameCommandWellFormed(const std::string& op, const std::string& args) {
  if (op == "advert") {
    std::istringstream w(args);
    std::string sub;
    w >> sub;
    return sub == "test" || sub == "ok" || sub == "never" || sub == "close" || sub == "complete" || sub == "fail";
  }
  if (op == "reward") return args.size() == 1 && args[0] >= '0' && args[0] <= '6';
  if (op == "showads" || op == "banner") return args == "on" || args == "off";
  if (op == "devtools") return args == "on";
  return args.empty();
}
}  // namespace

// Keeps going after a bad line so that one run logs all of them, and returns nullopt only at the
// end. A text with no commands gives an empty list, which is a valid script.
std::optional<std::vector<ScriptCommand>> ScriptRunner::Parse(const std::string& text) {
  std::vector<ScriptCommand> out;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool ok = true;
  while (std::getline(in, line)) {
    ++number;
    std::istringstream words(line);
    std::string op;
    if (!(words >> op) || op[0] == '#') continue;
    ScriptCommand c{};
    c.line = number;
    bool good = true;
    // Takes what is left of the line, so names and paths may hold spaces. Leading blanks go, and
    // so do trailing spaces and the carriage return of a CRLF file, which getline leaves in place.
    auto rest = [&] {
      std::string r;
      std::getline(words >> std::ws, r);
      while (!r.empty() && (r.back() == '\r' || r.back() == ' ')) r.pop_back();
      return r;
    };
    if (op == "wait") {
      c.op = ScriptCommand::Op::Wait;
      good = static_cast<bool>(words >> c.frames) && c.frames >= 0;
    } else if (op == "waitsec") {
      c.op = ScriptCommand::Op::WaitSec;
      good = static_cast<bool>(words >> c.a) && c.a >= 0;
    } else if (op == "down" || op == "move") {
      c.op = op == "down" ? ScriptCommand::Op::Down : ScriptCommand::Op::Move;
      good = static_cast<bool>(words >> c.id >> c.a >> c.b);
    } else if (op == "up") {
      c.op = ScriptCommand::Op::Up;
      good = static_cast<bool>(words >> c.id);
    } else if (op == "drag") {
      c.op = ScriptCommand::Op::Drag;
      good = static_cast<bool>(words >> c.id >> c.a >> c.b >> c.c >> c.d >> c.frames) && c.frames >= 1;
    } else if (op == "tap") {
      c.op = ScriptCommand::Op::Tap;
      c.text = rest();
      good = !c.text.empty();
    } else if (op == "key") {
      c.op = ScriptCommand::Op::Key;
      std::string state;
      good = static_cast<bool>(words >> c.text >> state) && KeyNamed(c.text) && (state == "down" || state == "up");
      c.down = state == "down";
    } else if (op == "type") {
      c.op = ScriptCommand::Op::Type;
      c.text = rest();
      good = !c.text.empty();
    } else if (op == "screenshot" || op == "state") {
      c.op = op == "state" ? ScriptCommand::Op::State : ScriptCommand::Op::Screenshot;
      c.text = rest();
      good = !c.text.empty();
    } else if (op == "camera") {
      c.op = ScriptCommand::Op::Camera;
      std::string facing = "both";
      good = static_cast<bool>(words >> c.text);
      words >> facing;
      // The facing travels in the float d: 0 both, 1 rear, 2 front. Execute reads it back by these
      // numbers.
      c.d = facing == "rear" ? 1 : facing == "front" ? 2 : 0;
      good = good && (facing == "both" || facing == "rear" || facing == "front");
    } else if (op == "pick") {
      c.op = ScriptCommand::Op::Pick;
      c.text = rest();
      good = !c.text.empty();
    } else if (op == "share" || op == "gallery") {
      c.op = op == "share" ? ScriptCommand::Op::Share : ScriptCommand::Op::Gallery;
      good = static_cast<bool>(words >> c.text) &&
             (c.text == "ok" || c.text == "fail" || (op == "share" && c.text == "cancel"));
    } else if (op == "clock") {
      c.op = ScriptCommand::Op::Clock;
      std::string by;
      // The sign is required and is cut off before the number is read, then put back below: "-1.5"
      // is read as 1.5 and stored as -1.5. Text after the number, infinity and NaN are refused.
      good = static_cast<bool>(words >> by) && by.size() > 1 && (by[0] == '+' || by[0] == '-');
      if (good) {
        char* end = nullptr;
        c.a = std::strtof(by.c_str() + 1, &end);
        good = end && *end == '\0' && std::isfinite(c.a);
        if (by[0] == '-') c.a = -c.a;
      }
    } else if (op == "stopwrite") {
      c.op = ScriptCommand::Op::StopWrite;
      good = static_cast<bool>(words >> c.frames) && c.frames >= 0;
    } else if (op == "quit") {
      c.op = ScriptCommand::Op::Quit;
    } else if (op == "advert" || op == "reward" || op == "adpress" || op == "showads" || op == "banner" ||
               op == "pushtest" || op == "devtools") {
      c.op = ScriptCommand::Op::Game;
      c.text = op;
      c.args = rest();
      good = GameCommandWellFormed(op, c.args);
    } else {
      good = false;
    }
    if (!good) {
      Log::Error("Script line " + std::to_string(number) + " not understood: " + line);
      ok = false;
      continue;
    }
    out.push_back(std::move(c));
  }
  if (!ok) return std::nullopt;
  return out;
}

std::optional<ScriptRunner> ScriptRunner::Load(const std::string& path, ScriptHooks hooks) {
  auto text = Files::ReadText(path);
  if (!text) {
    Log::Error("Couldn't read the script '" + path + "'");
    return std::nullopt;
  }
  auto cmds = Parse(*text);
  if (!cmds) return std::nullopt;
  return ScriptRunner(std::move(*cmds), std::move(hooks));
}

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, ScriptHooks hooks)
    : commands_(std::move(commands)), hooks_(std::move(hooks)) {}

// The hooks keep the address of this runner, so install it only once it sits in its final place;
// moving it afterwards would leave them pointing at the old object.
void ScriptRunner::Install() {
  Engine::AddHook(
      FramePhase::Input, [this] { InputPhase(); }, HookOrder::ScriptInput);
  Engine::AddHook(
      FramePhase::EndOfFrame, [this] { EndOfFramePhase(); }, HookOrder::ScriptEndOfFrame);
}

void ScriptRunner::Push(InputEvent::Type type, int id, float x, float y) {
  if (!hooks_.pushEvent) return;
  InputEvent e;
  e.type = type;
  e.finger = id;
  e.x = x;
  e.y = y;
  hooks_.pushEvent(e);
}

// Finishes what earlier frames began before starting anything new. A tap's release does not end
// the phase, so the commands after a tap can run in the same frame as its release; a drag does, so
// nothing else starts until its finger is up.
void ScriptRunner::InputPhase() {
  if (tapUpFinger_) {
    Push(InputEvent::Type::FingerUp, *tapUpFinger_, 0, 0);
    tapUpFinger_.reset();
  }
  if (drag_) {
    const ScriptCommand& c = drag_->cmd;
    // With "drag 1 0 0 100 0 4" the press is in frame N, the moves to x 25, 50, 75 and 100 are in
    // N+1 to N+4, the release is in N+5 and the next command runs in N+6.
    if (drag_->step < c.frames) {
      float t = static_cast<float>(++drag_->step) / static_cast<float>(c.frames);
      Push(InputEvent::Type::FingerMove, c.id, c.a + (c.c - c.a) * t, c.b + (c.d - c.b) * t);
      return;
    }
    Push(InputEvent::Type::FingerUp, c.id, c.c, c.d);
    drag_.reset();
    return;
  }
  // After "wait 3" in frame N the count falls to 2, 1 and 0 over the next three frames, and the
  // last of them goes on, so the next command runs in N+3.
  if (waitFrames_ > 0 && --waitFrames_ > 0) return;
  if (waitUntil_ >= 0) {
    // The small margin keeps a rounding error in the time from costing one more frame.
    if (Time::time() + 1e-6 < waitUntil_) return;
    waitUntil_ = -1;
  }
  // next_ moves on before the command runs, so one that returns false is not run again next frame.
  while (next_ < commands_.size())
    if (!Execute(commands_[next_++])) break;
}

// Returns true when the next command may run in this same frame, so "down", "move" and "up" with
// no wait between them all go out at once.
bool ScriptRunner::Execute(const ScriptCommand& c) {
  using Op = ScriptCommand::Op;
  switch (c.op) {
    case Op::Wait: waitFrames_ = c.frames; return c.frames == 0;
    case Op::WaitSec: waitUntil_ = Time::time() + c.a; return false;
    case Op::Down: Push(InputEvent::Type::FingerDown, c.id, c.a, c.b); return true;
    case Op::Move: Push(InputEvent::Type::FingerMove, c.id, c.a, c.b); return true;
    case Op::Up: Push(InputEvent::Type::FingerUp, c.id, 0, 0); return true;
    case Op::Drag:
      Push(InputEvent::Type::FingerDown, c.id, c.a, c.b);
      drag_ = DragState{c, 0};
      return false;
    case Op::Tap: {
      // Looked up when the tap runs, so the object need only be active by then. If none is found,
      // the script logs it and goes on.
      std::optional<Vector2> at = hooks_.findTapTarget ? hooks_.findTapTarget(c.text) : std::nullopt;
      if (!at) {
        Log::Error("Script line " + std::to_string(c.line) + ": no active UI object named '" + c.text + "'");
        return true;
      }
      Push(InputEvent::Type::FingerDown, kTapFinger, at->x, at->y);
      tapUpFinger_ = kTapFinger;
      return false;
    }
    case Op::Key: {
      if (!hooks_.pushEvent) return true;
      InputEvent e;
      e.type = c.down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
      e.key = *KeyNamed(c.text);
      hooks_.pushEvent(e);
      return true;
    }
    case Op::Type: {
      if (!hooks_.pushEvent) return true;
      InputEvent e;
      e.type = InputEvent::Type::Text;
      e.text = c.text;
      hooks_.pushEvent(e);
      return true;
    }
    case Op::Screenshot:
      // Called now because the frame has yet to be drawn; the picture itself waits for the end of
      // the frame and so comes after the later commands of this frame too.
      if (hooks_.willCapture) hooks_.willCapture();
      endOfFrame_.push_back(c);
      return true;
    case Op::State: endOfFrame_.push_back(c); return true;
    case Op::Camera: {
      if (c.text == "none") {
        TestCameraDesc none;
        none.rear = none.front = false;
        CameraDevices::UseTestCameras(none);
        return true;
      }
      TestCameraDesc d;
      d.rear = c.d != 2;
      d.front = c.d != 1;
      d.refuse = c.text == "refused";
      if (c.text != "pattern" && c.text != "refused") d.picture = c.text;
      CameraDevices::UseTestCameras(d);
      return true;
    }
    case Op::Pick:
      ImagePicker::QueueTestAnswer(c.text == "none" ? std::nullopt : std::optional<std::string>(c.text));
      return true;
    case Op::Share:
      ShareSheet::QueueTestAnswer(c.text == "ok"       ? ShareResult::Shared
                                  : c.text == "cancel" ? ShareResult::Cancelled
                                                       : ShareResult::Failed);
      return true;
    case Op::Gallery: Gallery::QueueTestAnswer(c.text == "ok"); return true;
    case Op::Clock: Clock::AdvanceTestClock(static_cast<double>(c.a) * 3600.0); return true;
    case Op::StopWrite: Files::StopBeforeChange(c.frames); return true;
    case Op::Quit: Engine::Quit(); return false;
    case Op::Game:
      if (!hooks_.gameCommand || !hooks_.gameCommand(c.text, c.args))
        Log::Error("Script line " + std::to_string(c.line) + ": the game could not do '" + c.text + " " + c.args +
                   "' now");
      return true;
  }
  return true;
}

void ScriptRunner::EndOfFramePhase() {
  for (const ScriptCommand& c : endOfFrame_) {
    if (c.op == ScriptCommand::Op::State)
      WriteState(c.text);
    else if (!hooks_.screenshot || !hooks_.screenshot(c.text))
      Log::Error("Script line " + std::to_string(c.line) + ": couldn't write the screenshot '" + c.text + "'");
  }
  endOfFrame_.clear();
}

// Writes a setting whose kind is neither int nor float as a string. The host's hook runs while the
// root object is still open, so it must close whatever it opens but not the root.
void ScriptRunner::WriteState(const std::string& path) {
  JsonWriter w;
  w.BeginObject();
  w.Key("frame").Value(Time::frameCount());
  w.Key("time").Value(Time::time());
  w.Key("settings").BeginObject();
  for (const std::string& k : Settings::Keys()) {
    w.Key(k);
    std::string kind = Settings::KindOf(k);
    if (kind == "int")
      w.Value(Settings::GetInt(k));
    else if (kind == "float")
      w.Value(Settings::GetFloat(k));
    else
      w.Value(Settings::GetString(k));
  }
  w.EndObject();
  if (hooks_.writeState) hooks_.writeState(w);
  w.EndObject();
  if (!Files::WriteAtomic(path, w.str() + "\n")) Log::Error("Couldn't write the state file '" + path + "'");
}

}  // namespace gx
