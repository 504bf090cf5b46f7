/*
 * Turns the argument list into a CommandLine, or into a one-line reason why it cannot. One pass
 * over the arguments fills the fields and checks each value by itself; a later option overwrites
 * an earlier one of the same name. Rules that join two options, such as the frame limit or
 * --headless with --screenshot, wait until the pass is over, so the order of the options does not
 * matter to them. The first mistake found ends the parsing, and `error` is written only then.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

// Takes the whole text or nothing: from_chars skips no spaces and stops at the first character
// that does not fit, so `60fps` fails on ptr, and a value too large for Number fails on ec. For an
// unsigned Number a minus sign fails too.
template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Splits at the first x: 540x960 gives 540 and 960, while 540x960x2 fails because `960x2` is not a
// number. Width and height may be changed even on failure, so the caller must drop them.
bool ParseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width >= 64 &&
         height >= 64 && width <= 8192 && height <= 8192;
}

// The frame counter is an int that reads 1 in the first frame; a screenshot run steps 1/60 s frames.
constexpr double kMaxFrames = INT_MAX;
constexpr int kScreenshotFrameRate = 60;

// Rounds down so that a limit quoted to the user is itself accepted: at 1000 frames per second it
// is 2147483.647 seconds, and rounding to nearest would name 2147484, which is refused.
std::string SecondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", std::floor(seconds));
  return text;
}

}  // namespace

// The defaults, allowed combinations and exit codes are written out by hand here; change them
// together with CommandLine and the checks in ParseCommandLine.
std::string Usage() {
  return "usage: switchyard [options]\n"
         "  --headless          run without a window and print a JSON summary at the end\n"
         "  --seconds N         simulated seconds of a headless run (default 10)\n"
         "  --seed S            seed of the random source (default 1)\n"
         "  --data-dir D        folder of the settings store and the log\n"
         "                      (default $XDG_DATA_HOME/switchyard)\n"
         "  --frame-rate HZ     frames per simulated second of a headless run (default 60)\n"
         "  --log FILE          log file (default switchyard.log in the data folder)\n"
         "  --script FILE       replay timed pointer and key events (see README)\n"
         "  --size WxH          screen size in pixels (default 540x960)\n"
         "  --scene NAME        start at this scene instead of the first\n"
         "  --autopilot         let the autopilot play\n"
         "  --autopilot-continues\n"
         "                      the autopilot plays and continues a lost run (default: declines)\n"
         "  --samples FILE      (headless) figures of every simulated minute, one JSON line each\n"
         "  --screenshot FILE   (window) write a PNG of the screen, then quit\n"
         "  --at SECONDS        simulated seconds before the screenshot (default 0)\n"
         "  --verbose           copy the log to stderr\n"
         "  --help              print this text\n"
         "exit codes: 0 done, 1 screenshot not written, 2 wrong arguments, 3 no window,\n"
         "            4 the game is already running with this data folder\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Options that take a value read the next argument.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      // Moves the loop past the value as well. The value is taken whatever it looks like: `--log
      // --verbose` names a log file --verbose.
      out = args[++i];
      return true;
    };
    // Options naming a file, folder or scene: an empty name would silently mean none, or the default.
    auto name = [&](auto& out) {
      std::string text;
      if (!value(text)) return false;
      if (text.empty()) {
        error = arg + " wants a name, not an empty one";
        return false;
      }
      out = text;
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      cl.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      // Only a flag: the remaining arguments are still parsed, and a mistake in them returns
      // nullopt despite --help.
      cl.help = true;
    } else if (arg == "--verbose") {
      cl.verbose = true;
    } else if (arg == "--seconds") {
      if (!value(v)) return std::nullopt;
      char* end = nullptr;
      cl.seconds = std::strtod(v.c_str(), &end);
      // An empty text leaves `end` on its terminator, just as a full parse does, so it needs its
      // own test. strtod also accepts inf and nan, hence isfinite.
      if (v.empty() || *end != '\0' || !std::isfinite(cl.seconds) || cl.seconds < 0) {
        error = "--seconds wants a number of seconds of 0 or more, not '" + v + "'";
        return std::nullopt;
      }
    } else if (arg == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, cl.seed)) {
        error = "--seed wants a whole number of 0 or more, not '" + v + "'";
        return std::nullopt;
      }
    } else if (arg == "--frame-rate") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, cl.frameRate) || cl.frameRate < 1 || cl.frameRate > 1000) {
        error = "--frame-rate wants frames per second from 1 to 1000, not '" + v + "'";
        return std::nullopt;
      }
    } else if (arg == "--size") {
      if (!value(v)) return std::nullopt;
      if (!ParseSize(v, cl.width, cl.height)) {
        error = "--size wants WIDTHxHEIGHT in pixels from 64 to 8192, not '" + v + "'";
        return std::nullopt;
      }
    } else if (arg == "--data-dir") {
      if (!name(cl.dataDir)) return std::nullopt;
    } else if (arg == "--log") {
      if (!name(cl.logFile)) return std::nullopt;
    } else if (arg == "--script") {
      if (!name(cl.scriptFile)) return std::nullopt;
    } else if (arg == "--scene") {
      if (!name(cl.scene)) return std::nullopt;
    } else if (arg == "--autopilot") {
      cl.autopilot = true;
    } else if (arg == "--autopilot-continues") {
      // Implies --autopilot, so it works alone.
      cl.autopilot = true;
      cl.autopilotContinues = true;
    } else if (arg == "--samples") {
      if (!name(cl.samplesFile)) return std::nullopt;
    } else if (arg == "--screenshot") {
      if (!name(cl.screenshot)) return std::nullopt;
    } else if (arg == "--at") {
      if (!value(v)) return std::nullopt;
      char* end = nullptr;
      cl.screenshotAt = std::strtod(v.c_str(), &end);
      if (v.empty() || *end != '\0' || !std::isfinite(cl.screenshotAt) || cl.screenshotAt < 0) {
        error = "--at wants a number of seconds of 0 or more, not '" + v + "'";
        return std::nullopt;
      }
    } else {
      error = "unknown option '" + arg + "'";
      return std::nullopt;
    }
  }
  // The product is a double, so it can exceed the int limit and still be compared. The check
  // applies to windowed runs too; at 60 frames per second the limit is 35791394 seconds.
  if (cl.seconds * cl.frameRate > kMaxFrames) {
    error = "--seconds " + SecondsText(cl.seconds) + " at " + std::to_string(cl.frameRate) +
            " frames per second is more frames than a run counts (at most " +
            SecondsText(kMaxFrames / cl.frameRate) + " seconds)";
    return std::nullopt;
  }
  if (cl.screenshotAt * kScreenshotFrameRate > kMaxFrames) {
    error = "--at " + SecondsText(cl.screenshotAt) + " is more frames than a run counts (at most " +
            SecondsText(kMaxFrames / kScreenshotFrameRate) + " seconds)";
    return std::nullopt;
  }
  if (cl.headless && !cl.screenshot.empty()) {
    error = "--screenshot needs a window; leave out --headless";
    return std::nullopt;
  }
  if (!cl.headless && !cl.samplesFile.empty()) {
    error = "--samples needs --headless";
    return std::nullopt;
  }
  return cl;
}

}  // namespace app
