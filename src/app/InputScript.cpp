/*
 * Reads a script of timed pointer and key events, one per line, into a list sorted by time.
 * ReadInputScript checks and loads the file, then hands its text to ParseInputScript, which can
 * also be called on text from elsewhere. Both return nullopt and set `error` at the first mistake,
 * so a partly read script is never returned. `origin` and the line number lead each parse error.
 */
#include "app/InputScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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
    // Counted before blank and comment lines are skipped, so that errors give the line's place in
    // the file.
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
    // The word is not empty here, so a leftover character is enough to show a bad number: `1.5s`
    // stops at the s. strtod accepts nan and inf, which isfinite refuses; a NaN would also break
    // the ordering the sort relies on.
    if (*end != '\0' || !std::isfinite(event.time) || event.time < 0) {
      return fail("'" + timeWord + "' is not a time in seconds");
    }
    std::string kindWord;
    // A line with only a time leaves the word empty, and KindOf refuses it.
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
  // Stable, so that events with equal times, such as a press and a release both at 2, keep the
  // order of the file.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
  return events;
}

std::optional<std::vector<ScriptEvent>> ReadInputScript(const std::filesystem::path& file,
                                                        std::string& error) {
  if (file.empty()) {
    error = "a script needs a file name";
    return std::nullopt;
  }
  // Non-blocking, so that opening a pipe with no writer cannot hang; only regular files are read.
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = "cannot read the script '" + file.string() + "': " + std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  std::string text;
  std::string problem;
  // Asks about the open descriptor, not the path, so the answer is about the very file that is
  // read.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    problem = "the script '" + file.string() + "' is not a regular file";
  } else if (static_cast<std::uintmax_t>(info.st_size) > kMaxScriptBytes) {
    problem =
        "the script '" + file.string() + "' is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
  } else {
    // Read to the end whatever the size says: files of /proc report 0 and may hold more, or fail.
    char buffer[65536];
    ssize_t got;
    // Stops once the text has passed the limit, so it grows at most one buffer beyond; a file of
    // exactly the limit is read to its end and accepted.
    while ((got = read(fd, buffer, sizeof buffer)) > 0 && text.size() <= kMaxScriptBytes)
      text.append(buffer, static_cast<std::size_t>(got));
    if (got < 0) {
      problem = "cannot read the script '" + file.string() + "': " + std::strerror(errno);
    } else if (text.size() > kMaxScriptBytes) {
      problem = "the script '" + file.string() + "' is larger than " + std::to_string(kMaxScriptBytes >> 20) +
                " MB";
    }
  }
  // The messages above are built first, because close may change errno.
  close(fd);
  if (!problem.empty()) {
    error = std::move(problem);
    return std::nullopt;
  }
  return ParseInputScript(text, file.string(), error);
}

}  // namespace app
