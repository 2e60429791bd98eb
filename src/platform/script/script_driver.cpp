/*
 * Runs text scripts against the engine, one command a line, by looking up the first word in a
 * table of functions and passing it the rest. A command returns an empty string for success or a
 * message, and Run stops at the first message. Commands that need game time step the engine
 * themselves in fixed frames, so the script and the game advance in turn on one thread of control.
 * Input commands queue their events first and then run the frames that consume them. The table is
 * filled at construction from the built-in commands and a process-wide registry.
 */
#include "platform/script/script_driver.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input_system.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"
#include "platform/script/scene_dump.h"
#include "platform/script/script_number.h"
#include "platform/storage/player_prefs.h"

namespace wl {

namespace {
// The fixed step for every frame the built-in commands run, so script timing does not depend on
// the speed of the machine.
constexpr float kFrame = 1.0f / 60.0f;

std::map<std::string, std::function<std::string(ScriptDriver&, const ScriptDriver::Args&)>>&
Globals() {
  // A local static is built on first use, so commands may be registered during static
  // initialisation of other source files, whatever the order.
  static std::map<std::string, std::function<std::string(ScriptDriver&, const ScriptDriver::Args&)>> g;
  return g;
}

// The interface object at a path of names from a root ("HUD/Pause"), active or not.
GameObject* FindUiObject(const std::string& path) {
  World* w = World::Current();
  if (!w) return nullptr;
  size_t slash = path.find('/');
  // Without a slash the position is npos, and substr then yields the whole path.
  std::string rootName = path.substr(0, slash);
  for (Scene* s : w->scenes())
    for (GameObject* root : s->roots()) {
      // Several roots may share a name: when the rest of the path is not found under one, the
      // search goes on to the next.
      if (root->name != rootName) continue;
      Transform* t = slash == std::string::npos ? root->transform()
                                                 : root->transform()->Find(path.substr(slash + 1));
      if (t) return t->gameObject();
    }
  // A name alone may also be any object of that name.
  return slash == std::string::npos ? GameObject::Find(path) : nullptr;
}

// Projects a point on the z = 0 plane through the main camera. On false, the output is left
// untouched.
bool WorldToScreen(Vector2 world, Vector2& screen) {
  Camera* cam = Camera::main();
  if (!cam) return false;
  Vector3 p = cam->WorldToScreenPoint({world.x, world.y, 0});
  screen = {p.x, p.y};
  return true;
}

std::string Join(const ScriptDriver::Args& a, size_t from) {
  std::string s;
  for (size_t i = from; i < a.size(); ++i) s += (i > from ? " " : "") + a[i];
  return s;
}

bool WriteFile(const std::string& path, const std::string& text, std::string& error) {
  // An error in making the folders is not reported here; if the folder is really absent, opening
  // the file fails and the stream check below catches it.
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}
}  // namespace

// Splits on spaces and tabs outside double quotes. Quotes are dropped and may sit inside a word:
// a"b c"d is the single word ab cd. A quote left open runs to the end of the line.
std::vector<std::string> SplitScriptLine(const std::string& line) {
  std::vector<std::string> words;
  std::string cur;
  // The flag any records that a word has begun even if it has no characters, so "" counts as an
  // empty argument while repeated spaces produce nothing.
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (any) words.push_back(cur);
      cur.clear();
      any = false;
    } else {
      cur += c;
      any = true;
    }
  }
  if (any) words.push_back(cur);
  return words;
}

// Affects drivers constructed afterwards, since the constructor copies the registry. A second
// registration under the same name replaces the first.
void ScriptDriver::RegisterGlobal(const std::string& name,
                                  std::function<std::string(ScriptDriver&, const Args&)> command) {
  Globals()[name] = std::move(command);
}

ScriptDriver::ScriptDriver(Engine& engine) : engine_(engine) {
  // Built-ins go in first, so a global command with the same name takes their place.
  AddBuiltins();
  for (const auto& entry : Globals()) {
    const auto& cmd = entry.second;
    // The lambda holds its own copy of the command, so later changes to the registry do not reach
    // this driver.
    Add(entry.first, [this, cmd](const Args& a) { return cmd(*this, a); });
  }
}

void ScriptDriver::Add(const std::string& name, Command command) {
  commands_[name] = std::move(command);
}

void ScriptDriver::Wait(float seconds) {
  // Rounds to the nearest frame: 0.5 seconds gives 30 frames, 0.01 gives 1, and 0.005 gives none.
  int frames = static_cast<int>(seconds / kFrame + 0.5f);
  for (int i = 0; i < frames && !engine_.quitRequested(); ++i) engine_.Frame(kFrame);
}

void ScriptDriver::AddBuiltins() {
  Add("scene", [this](const Args& a) -> std::string {
    if (a.size() != 1) return "usage: scene NAME";
    LogCapture probe;
    engine_.world().LoadScene(a[0], LoadSceneMode::Single);
    // One frame runs before the check, which then judges success by the name of the active scene.
    engine_.Frame(kFrame);
    if (!engine_.world().activeScene() || engine_.world().activeScene()->name != a[0])
      return "scene \"" + a[0] + "\" could not be loaded";
    return "";
  });
  Add("wait", [this](const Args& a) -> std::string {
    float s = 0;
    if (a.size() != 1 || !ScriptNumber::Parse(a[0], s) || s < 0) return "usage: wait SECONDS";
    Wait(s);
    return "";
  });
  Add("frames", [this](const Args& a) -> std::string {
    long n = 0;
    if (a.size() != 1 || !ScriptNumber::Parse(a[0], n) || n < 0) return "usage: frames N";
    // A quit request ends the loop early, and Run then stops the script after this command.
    for (long i = 0; i < n && !engine_.quitRequested(); ++i) engine_.Frame(kFrame);
    return "";
  });
  Add("pref", [](const Args& a) -> std::string {
    if (a.size() >= 2 && a[0] == "set" && a.size() == 3) {
      long v = 0;
      float f = 0;
      // The order of attempts sets the stored type: 3 is kept as an integer, 3.5 as a float, and
      // anything that is not a number as a string.
      if (ScriptNumber::Parse(a[2], v)) PlayerPrefs::SetInt(a[1], static_cast<int>(v));
      else if (ScriptNumber::Parse(a[2], f)) PlayerPrefs::SetFloat(a[1], f);
      else PlayerPrefs::SetString(a[1], a[2]);
      return "";
    }
    if (a.size() >= 2 && a[0] == "get" && a.size() <= 3) {
      std::string value;
      if (!PlayerPrefs::HasKey(a[1])) value = "";
      else {
        value = PlayerPrefs::GetString(a[1], "");
        if (value.empty()) {
          // Stored as a number: show whichever form holds it.
          int i = PlayerPrefs::GetInt(a[1], INT32_MIN);
          // std::to_string writes a float with six decimals, so a value of 0.5 that takes this
          // branch prints as 0.500000, and an expected value has to be written that way.
          value = i != INT32_MIN ? std::to_string(i) : std::to_string(PlayerPrefs::GetFloat(a[1], 0));
        }
      }
      std::cout << a[1] << " = " << value << "\n";
      // The comparison is on text, not on numbers. A key that is not stored compares as an empty
      // string.
      if (a.size() == 3 && value != a[2])
        return "preference \"" + a[1] + "\" is \"" + value + "\", expected \"" + a[2] + "\"";
      return "";
    }
    return "usage: pref set KEY VALUE | pref get KEY [VALUE]";
  });
  Add("tap", [this](const Args& a) -> std::string {
    InputSystem* input = InputSystem::Current();
    if (!input) return "no input system";
    Vector2 screen;
    if (a.size() == 2 && a[0] == "ui") {
      // Rectangles follow the camera and the screen: aim at where they are now, even
      // before the first frame of a scene has laid them out.
      if (UiLayout* layout = UiLayout::Get()) layout->LayoutAll();
      GameObject* go = FindUiObject(a[1]);
      if (!go) return "no interface object \"" + a[1] + "\"";
      if (!go->activeInHierarchy()) return "interface object \"" + a[1] + "\" is not active";
      RectTransform* rt = go->GetComponent<RectTransform>();
      // The object's position is the target unless it has a rectangle, whose middle then replaces
      // it.
      Vector2 centre{go->transform()->position().x, go->transform()->position().y};
      if (rt) {
        Vector2 min, max;
        rt->GetWorldCorners(min, max);
        // The mean of opposite corners: (2,1) and (6,3) give (4,2).
        centre = (min + max) * 0.5f;
      }
      if (!WorldToScreen(centre, screen)) return "no camera to aim with";
    } else if (a.size() == 3 && a[0] == "world") {
      float x = 0, y = 0;
      if (!ScriptNumber::Parse(a[1], x) || !ScriptNumber::Parse(a[2], y)) return "usage: tap world X Y";
      if (!WorldToScreen({x, y}, screen)) return "no camera to aim with";
    } else {
      return "usage: tap ui PATH | tap world X Y";
    }
    input->InjectTap(screen);
    // Down in one frame, up in the next: the tap has landed when this returns.
    engine_.Frame(kFrame);
    engine_.Frame(kFrame);
    return "";
  });
  Add("drag", [this](const Args& a) -> std::string {
    InputSystem* input = InputSystem::Current();
    float v[4];
    if (a.size() != 4) return "usage: drag X1 Y1 X2 Y2";
    for (int i = 0; i < 4; ++i)
      if (!ScriptNumber::Parse(a[static_cast<size_t>(i)], v[i])) return "usage: drag X1 Y1 X2 Y2";
    if (!input) return "no input system";
    Vector2 from, to;
    // Both ends are projected before any frame runs, so a camera that moves during the drag does
    // not shift its end point.
    if (!WorldToScreen({v[0], v[1]}, from) || !WorldToScreen({v[2], v[3]}, to))
      return "no camera to aim with";
    constexpr int kSteps = 10;
    input->InjectDrag(from, to, kSteps);
    // Runs 12 frames for the 10 steps, two more than the movement itself takes.
    for (int i = 0; i < kSteps + 2; ++i) engine_.Frame(kFrame);
    return "";
  });
  Add("key", [this](const Args& a) -> std::string {
    InputSystem* input = InputSystem::Current();
    if (a.size() != 1) return "usage: key NAME (e.g. key back)";
    Key key = Input::KeyFromName(a[0]);
    if (key == Key::None) return "unknown key \"" + a[0] + "\"";
    if (!input) return "no input system";
    input->InjectKey(key, true);
    // Keeps press and release apart, so that game code sees the key held in one frame and let go
    // in the next; the two frames below cover both sides.
    input->InjectFrameBreak();
    input->InjectKey(key, false);
    engine_.Frame(kFrame);
    engine_.Frame(kFrame);
    return "";
  });
  Add("wheel", [this](const Args& a) -> std::string {
    const char* usage = "usage: wheel NOTCHES [X Y] (positive: away from the player)";
    InputSystem* input = InputSystem::Current();
    float notches = 0, x = 0, y = 0;
    if ((a.size() != 1 && a.size() != 3) || !ScriptNumber::Parse(a[0], notches)) return usage;
    if (a.size() == 3 && (!ScriptNumber::Parse(a[1], x) || !ScriptNumber::Parse(a[2], y))) return usage;
    if (!input) return "no input system";
    // The pointer rests on the world point, or the middle of the screen, as it turns.
    Vector2 at{Screen::width() * 0.5f, Screen::height() * 0.5f};
    if (a.size() == 3 && !WorldToScreen({x, y}, at)) return "no camera to aim with";
    // The pointer is moved before the wheel turns, so the turn applies at the new place.
    input->InjectMouseMove(at);
    input->InjectWheel(notches);
    engine_.Frame(kFrame);
    engine_.Frame(kFrame);
    return "";
  });
  Add("dump", [this](const Args& a) -> std::string {
    if (a.size() != 1) return "usage: dump FILE";
    std::string error;
    // The argument to dump asks for line breaks and an indent of one space.
    if (!WriteFile(a[0], SceneDump::Build(engine_.world()).dump(1) + "\n", error)) return error;
    return "";
  });
  Add("screenshot", [](const Args& a) -> std::string {
    if (a.size() != 1) return "usage: screenshot FILE";
    RenderSystem* render = RenderSystem::Current();
    if (!render) return "no render system";
    std::string error;
    if (!render->Screenshot(a[0], &error)) return error;
    return "";
  });
  Add("log", [this](const Args& a) -> std::string {
    if (a.size() != 1) return "usage: log FILE";
    std::string text, error;
    // Writes every line the driver's log holds at this moment, one to a row.
    for (const LogLine& l : log_.lines()) text += l.text + "\n";
    if (!WriteFile(a[0], text, error)) return error;
    return "";
  });
  Add("expect", [this](const Args& a) -> std::string {
    if (a.size() < 2 || (a[0] != "log" && a[0] != "nolog"))
      return "usage: expect log TEXT | expect nolog TEXT";
    // Words are joined again with single spaces, so unquoted text loses repeated spaces while text
    // in one pair of quotes keeps them.
    std::string text = Join(a, 1);
    bool found = log_.Contains(text);
    if (a[0] == "log" && !found) return "no log line contains \"" + text + "\"";
    if (a[0] == "nolog" && found) return "a log line contains \"" + text + "\"";
    return "";
  });
  Add("quit", [this](const Args& a) -> std::string {
    if (!a.empty()) return "usage: quit";
    // Only sets the flag; Run looks at it once the command has returned.
    quit_ = true;
    return "";
  });
}

// Runs one command from code and hands back its message. Unlike Run, it neither prints the message
// nor acts on the quit flag.
std::string ScriptDriver::Call(const std::string& name, const Args& args) {
  auto it = commands_.find(name);
  if (it == commands_.end()) return "unknown command \"" + name + "\"";
  return it->second(args);
}

int ScriptDriver::RunFile(const std::string& path) {
  // Opened in binary so the bytes arrive unchanged on every platform, which is why Run strips the
  // carriage return of a CRLF ending.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "wardline: cannot read script " << path << "\n";
    return 1;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return Run(ss.str(), path);
}

int ScriptDriver::Run(const std::string& text, const std::string& source) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  // Cleared so that a driver can run another script after one that ended with quit.
  quit_ = false;
  while (std::getline(lines, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The cut comes before quotes are read, so a # inside quotes starts a comment too.
    auto hash = line.find('#');
    std::string code = hash == std::string::npos ? line : line.substr(0, hash);
    Args words = SplitScriptLine(code);
    // Blank and comment-only lines are skipped, but they were counted above, so messages give the
    // line number in the file.
    if (words.empty()) continue;
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) {
      std::cerr << source << ":" << number << ": unknown command \"" << words[0] << "\"\n";
      return 1;
    }
    Args args(words.begin() + 1, words.end());
    std::string error = it->second(args);
    if (!error.empty()) {
      std::cerr << source << ":" << number << ": " << words[0] << ": " << error << "\n";
      return 1;
    }
    // Tested after each command, so a quit from the script or from the game ends the run early and
    // still returns 0.
    if (quit_ || engine_.quitRequested()) break;
  }
  return 0;
}

}  // namespace wl
