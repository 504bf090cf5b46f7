// The executable as a player starts it: seconds from the process's start to its first interactive
// frame, headless (the summary's firstFrameSeconds) and windowed (the log's "First interactive frame"
// line of a screenshot run: window, GL context, shaders, the scene and its first picture), and the
// peak resident memory of autopilot runs, headless and windowed. Each iteration is a fresh process.
// The windowed ones use the X display in DISPLAY (run under xvfb-run for a virtual one), else SDL's
// offscreen driver. Not part of the CTest run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Finished {
  bool ok = false;
  double wallSeconds = 0;
  double peakMegabytes = 0;
  std::string out;
  std::string log;
};

/// Runs the game with `args` on a fresh data folder; its stdout and log are returned.
Finished Run(std::vector<std::string> args) {
  const fs::path folder = fs::temp_directory_path() / ("switchyard-start-bench-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  args.insert(args.begin(), SWITCHYARD_EXE);
  const fs::path logFile = folder / "log.txt";
  for (const std::string& extra :
       {std::string("--data-dir"), folder.string(), std::string("--log"), logFile.string()})
    args.push_back(extra);
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    env.emplace_back(*e);
  if (!std::getenv("DISPLAY")) env.emplace_back("SDL_VIDEODRIVER=offscreen");
  env.emplace_back("SDL_AUDIODRIVER=dummy");
  std::vector<char*> envp;
  for (std::string& e : env)
    envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string outFile = (folder / "out.txt").string();
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  Finished finished;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    finished.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    finished.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
  }
  finished.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream out(outFile);
  std::ostringstream text;
  text << out.rdbuf();
  finished.out = text.str();
  std::ifstream log(logFile);
  std::ostringstream logText;
  logText << log.rdbuf();
  finished.log = logText.str();
  fs::remove_all(folder);
  return finished;
}

/// The number after `key` in `text`, or -1.
double NumberAfter(const std::string& text, const std::string& key) {
  const auto at = text.find(key);
  if (at == std::string::npos) return -1;
  return std::strtod(text.c_str() + at + key.size(), nullptr);
}

void Report(benchmark::State& state, const std::vector<double>& firsts, const std::vector<double>& peaks) {
  double first = 0, peak = 0;
  for (double f : firsts)
    first += f;
  for (double p : peaks)
    peak = std::max(peak, p);
  if (!firsts.empty()) state.counters["first_frame_s"] = first / static_cast<double>(firsts.size());
  state.counters["peak_MB"] = peak;
}

void BM_HeadlessStart(benchmark::State& state) {
  std::vector<double> firsts, peaks;
  for (auto _ : state) {
    const Finished run = Run({"--headless", "--seconds", "0.02"});
    const double first = NumberAfter(run.out, "\"firstFrameSeconds\":");
    if (!run.ok || first < 0) state.SkipWithError("the headless run failed");
    firsts.push_back(first);
    peaks.push_back(run.peakMegabytes);
  }
  Report(state, firsts, peaks);
}
BENCHMARK(BM_HeadlessStart)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WindowedStart(benchmark::State& state) {
  std::vector<double> firsts, peaks;
  for (auto _ : state) {
    const Finished run = Run({"--screenshot", "/dev/null", "--at", "0.05"});
    const double first = NumberAfter(run.log, "First interactive frame ");
    if (first < 0) state.SkipWithError("the windowed run drew no frame");
    firsts.push_back(first);
    peaks.push_back(run.peakMegabytes);
  }
  Report(state, firsts, peaks);
}
BENCHMARK(BM_WindowedStart)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// Peak memory over five minutes of autopilot play.
void BM_HeadlessAutopilotPeakMemory(benchmark::State& state) {
  std::vector<double> peaks;
  for (auto _ : state) {
    const Finished run = Run({"--headless", "--autopilot", "--seconds", "300"});
    if (!run.ok) state.SkipWithError("the headless run failed");
    peaks.push_back(run.peakMegabytes);
  }
  Report(state, {}, peaks);
}
BENCHMARK(BM_HeadlessAutopilotPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Peak memory over a minute of windowed autopilot play (the picture drawn every frame).
void BM_WindowedAutopilotPeakMemory(benchmark::State& state) {
  std::vector<double> peaks;
  for (auto _ : state) {
    const Finished run = Run({"--autopilot", "--screenshot", "/dev/null", "--at", "60"});
    if (run.log.find("First interactive frame") == std::string::npos) state.SkipWithError("no window");
    peaks.push_back(run.peakMegabytes);
  }
  Report(state, {}, peaks);
}
BENCHMARK(BM_WindowedAutopilotPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
