// Drives the real game from a text script, one command a line (tests and demos rely on these; keep
// them stable):
//   wait N                      N frames
//   waitsec S                   S game seconds
//   down ID X Y | move ID X Y | up ID     a finger, screen pixels, origin bottom left
//   drag ID X1 Y1 X2 Y2 FRAMES  down, FRAMES moves ending at X2 Y2, then up on the next frame
//   tap NAME                    press and release on the centre of the first active UI object of that name
//   key NAME down|up            Tab, R, LeftShift, LeftControl
//   screenshot FILE             PNG of this frame
//   state FILE                  JSON of the game's state (see docs/script.md)
//   camera SOURCE [FACING]      test cameras: SOURCE pattern, a picture file, none or refused;
//                               FACING both (default), rear or front
//   pick FILE | pick none       the answer of the next picture pick
//   share ok|cancel|fail        the answer of the next share
//   gallery ok|fail             the answer of the next gallery save
//   clock +HOURS | clock -HOURS the wall clock moves (a test clock from then on)
//   quit
//   advert test|ok|never|close|complete | advert fail [MESSAGE]   the test advert provider
//   reward N | adpress | showads on|off | banner on|off | pushtest   the advert controller's actions
//   devtools on                 shows the developer tools (as the hidden gesture does)
//   type TEXT                   types TEXT (the rest of the line) on the keyboard
// Blank lines and lines starting with # are skipped.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace gx {

struct ScriptCommand {
  enum class Op {
    Wait,
    WaitSec,
    Down,
    Move,
    Up,
    Drag,
    Tap,
    Key,
    Type,
    Screenshot,
    State,
    Camera,
    Pick,
    Share,
    Gallery,
    Clock,
    StopWrite,
    Quit,
    Game
  } op;
  int line = 0;
  int id = 0;
  float a = 0, b = 0, c = 0, d = 0;  // coordinates or seconds
  int frames = 0;
  std::string text;  // file, object or key name; a service's answer; a game command's verb
  std::string args;  // a game command's words after the verb
  bool down = false;
};

struct ScriptHooks {
  std::function<void(const InputEvent&)> pushEvent;
  std::function<std::optional<Vector2>(const std::string& name)> findTapTarget;  // screen pixels
  std::function<bool(const std::string& path)> screenshot;                       // called after the frame is drawn
  std::function<void()> willCapture;            // before that frame is drawn: it must be drawn, changed or not
  std::function<void(JsonWriter&)> writeState;  // adds the game's fields to the open object
  // A game command ("advert close", "reward 3"); false when the game cannot do it now.
  std::function<bool(const std::string& verb, const std::string& args)> gameCommand;
};

class ScriptRunner {
 public:
  // Parses a script; a bad line is logged with its number and the script is refused.
  static std::optional<std::vector<ScriptCommand>> Parse(const std::string& text);
  static std::optional<ScriptRunner> Load(const std::string& path, ScriptHooks hooks);

  ScriptRunner(std::vector<ScriptCommand> commands, ScriptHooks hooks);
  // Runs the commands due this frame; called once per frame in the input phase.
  void InputPhase();
  // Takes the screenshots and state dumps asked for this frame; called at the end of the frame.
  void EndOfFramePhase();
  bool finished() const { return next_ >= commands_.size() && !drag_; }
  // Registers both phases with the frame loop (the runner must outlive the loop).
  void Install();

 private:
  struct DragState {
    ScriptCommand cmd;
    int step = 0;
  };
  void Push(InputEvent::Type type, int id, float x, float y);
  bool Execute(const ScriptCommand& c);  // false: wait before the next command
  void WriteState(const std::string& path);

  std::vector<ScriptCommand> commands_;
  ScriptHooks hooks_;
  size_t next_ = 0;
  int waitFrames_ = 0;
  double waitUntil_ = -1;
  std::optional<DragState> drag_;
  std::optional<int> tapUpFinger_;
  std::vector<ScriptCommand> endOfFrame_;
};

}  // namespace gx
