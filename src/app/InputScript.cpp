#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace app {

namespace {

std::optional<ScriptEvent::Kind> KindOf(const std::string& word) {
  using K = ScriptEvent::Kind;
  if (word == "press") return K::Press;
  if (word == "move") return K::Move;
  if (word == "release") return K::Release;
  if (word == "key") return K::Key;
  if (word == "keydown") return K::KeyDown;
  if (word == "keyup") return K::KeyUp;
  return std::nullopt;
}

bool IsPointer(ScriptEvent::Kind kind) {
  return kind == ScriptEvent::Kind::Press || kind == ScriptEvent::Kind::Move ||
         kind == ScriptEvent::Kind::Release;
}

}  // namespace

std::optional<std::vector<ScriptEvent>> ParseInputScript(const std::string& text, const std::string& origin,
                                                         std::string& error) {
  std::vector<ScriptEvent> events;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string timeWord;
    if (!(words >> timeWord)) continue;
    auto fail = [&](const std::string& reason) {
      error = origin + ":" + std::to_string(number) + ": " + reason;
      return std::nullopt;
    };
    ScriptEvent event;
    char* end = nullptr;
    event.time = std::strtod(timeWord.c_str(), &end);
    if (*end != '\0' || !std::isfinite(event.time) || event.time < 0) {
      return fail("'" + timeWord + "' is not a time in seconds");
    }
    std::string kindWord;
    words >> kindWord;
    const auto kind = KindOf(kindWord);
    if (!kind) return fail("unknown event '" + kindWord + "' (press, move, release, key, keydown, keyup)");
    event.kind = *kind;
    if (IsPointer(event.kind)) {
      if (!(words >> event.x >> event.y) || !std::isfinite(event.x) || !std::isfinite(event.y)) {
        return fail(kindWord + " wants a position: x y in pixels from the bottom-left");
      }
    } else {
      std::string keyWord;
      if (!(words >> keyWord)) return fail(kindWord + " wants a key name");
      event.key = engine::KeyFromName(keyWord);
      if (event.key == engine::Key::None) return fail("unknown key '" + keyWord + "'");
    }
    std::string extra;
    if (words >> extra) return fail("unexpected '" + extra + "'");
    events.push_back(std::move(event));
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
  return events;
}

std::optional<std::vector<ScriptEvent>> ReadInputScript(const std::filesystem::path& file,
                                                        std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = "cannot read the script " + file.string();
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return ParseInputScript(text.str(), file.string(), error);
}

}  // namespace app
