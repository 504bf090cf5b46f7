// The game's executable with a one-scene build list whose only object writes down what Input says in
// each frame: the pointer going down, moving and going up, and keys going down and up. Run in a
// window or headless with --script, it shows whether a device and a script deliver the same input.
//
//   input_probe RECORD_FILE [the game's options...]
//
// Each line of the record is "<frame> ready", "<frame> down|move|up <x> <y>" or
// "<frame> keydown|keyup <key>"; a move is written only when the position changed.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/WindowedRun.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace {

std::FILE* record = nullptr;

class InputRecorder final : public engine::Behaviour {
 public:
  void Update() override {
    using engine::Input;
    const int frame = engine::Time::frameCount();
    if (!started_) Write(frame, "ready");
    started_ = true;
    const engine::Vec2 at = Input::mousePosition();
    const auto point = [&](const char* what) {
      Write(frame, std::string(what) + " " + Number(at.x) + " " + Number(at.y));
      last_ = at;
    };
    if (Input::GetMouseButtonDown(0)) point("down");
    if (!Input::GetMouseButtonDown(0) && !Input::GetMouseButtonUp(0) && at != last_) point("move");
    for (int k = 1; k < static_cast<int>(engine::Key::Count); ++k) {
      const auto key = static_cast<engine::Key>(k);
      if (Input::GetKeyDown(key)) Write(frame, "keydown " + std::string(engine::KeyName(key)));
      if (Input::GetKeyUp(key)) Write(frame, "keyup " + std::string(engine::KeyName(key)));
    }
    if (Input::GetMouseButtonUp(0)) point("up");
  }

 private:
  static std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
  }
  static void Write(int frame, const std::string& line) {
    std::fprintf(record, "%d %s\n", frame, line.c_str());
    // The test reads the record while the probe runs.
    std::fflush(record);
  }

  engine::Vec2 last_{0.0f};
  bool started_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: input_probe RECORD_FILE [switchyard options]\n");
    return 2;
  }
  std::string error;
  const auto options = app::ParseCommandLine(std::vector<std::string>(argv + 2, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "input_probe: %s\n", error.c_str());
    return 2;
  }
  std::vector<app::ScriptEvent> script;
  if (!options->scriptFile.empty()) {
    auto events = app::ReadInputScript(options->scriptFile, error);
    if (!events) {
      std::fprintf(stderr, "input_probe: %s\n", error.c_str());
      return 2;
    }
    script = std::move(*events);
  }
  record = std::fopen(argv[1], "w");
  if (!record) {
    std::fprintf(stderr, "input_probe: cannot write %s\n", argv[1]);
    return 2;
  }
  std::vector<engine::SceneEntry> buildList = {
      {"probe", [](engine::Scene& s) { s.CreateObject("probe").AddComponent<InputRecorder>(); }}};
  const int code = options->headless ? app::RunHeadless(*options, std::move(buildList), script)
                                     : app::RunWindowed(*options, std::move(buildList), script);
  std::fclose(record);
  return code;
}
