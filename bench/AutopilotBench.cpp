// The endless run as the autopilot plays it, headless, from a fresh install's first run: the cost of
// our frame (the runtime's frame alone: the autopilot's looking and planning, which a player does in
// their head, are timed apart), its median and 99th percentile, the heap allocations in it and in the
// frames that create and destroy nothing, and the cost of the autopilot itself. One core; the warm-up
// takes the run past its opening and the pace's ramp.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"
#include "game/autopilot/Autopilot.h"
#include "game/runner/RunLog.h"
#include "game/scenes/BuildList.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
using Clock = std::chrono::steady_clock;

struct PilotedRun {
  engine::Runtime runtime;
  game::autopilot::Autopilot pilot;

  PilotedRun() : runtime(Settings()) {
    runtime.LoadFirstScene(runtime.sceneManager().IndexOf("mainlv"));
    for (int i = 0; i < 30 * 60; ++i)
      Frame();
  }
  static engine::RuntimeSettings Settings() {
    std::filesystem::remove_all(bench::DataFolder() / "autopilot");
    engine::RuntimeSettings settings;
    settings.buildList = game::BuildList();
    settings.dataPath = bench::DataFolder() / "autopilot";
    return settings;
  }
  void Frame() {
    pilot.BeforeFrame(kFrame);
    runtime.RunFrame(kFrame);
  }
};

double Quantile(std::vector<double>& values, double q) {
  if (values.empty()) return 0;
  const auto at = static_cast<std::ptrdiff_t>(q * static_cast<double>(values.size() - 1));
  std::nth_element(values.begin(), values.begin() + at, values.end());
  return values[static_cast<std::size_t>(at)];
}

// Five minutes of play at 60 frames per second.
void BM_AutopilotRunFrame(benchmark::State& state) {
  PilotedRun run;
  std::vector<double> frame;
  std::vector<double> pilot;
  frame.reserve(static_cast<std::size_t>(state.max_iterations));
  pilot.reserve(static_cast<std::size_t>(state.max_iterations));
  double allocations = 0;
  double quietFrames = 0;
  double quietAllocations = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    run.pilot.BeforeFrame(kFrame);
    const int objects = run.runtime.scene().objectCount();
    const std::uint64_t before = bench::AllocationCount();
    const auto frameStart = Clock::now();
    run.runtime.RunFrame(kFrame);
    const auto end = Clock::now();
    const auto made = static_cast<double>(bench::AllocationCount() - before);
    allocations += made;
    if (run.runtime.scene().objectCount() == objects) {
      quietFrames += 1;
      quietAllocations += made;
    }
    frame.push_back(std::chrono::duration<double, std::micro>(end - frameStart).count());
    pilot.push_back(std::chrono::duration<double, std::micro>(frameStart - start).count());
  }
  const auto frames = static_cast<double>(frame.size());
  state.counters["allocs/frame"] = allocations / frames;
  state.counters["quiet_allocs/frame"] = quietFrames > 0 ? quietAllocations / quietFrames : 0;
  state.counters["median_us"] = Quantile(frame, 0.5);
  state.counters["p99_us"] = Quantile(frame, 0.99);
  state.counters["worst_us"] = *std::max_element(frame.begin(), frame.end());
  state.counters["pilot_median_us"] = Quantile(pilot, 0.5);
  state.counters["pilot_p99_us"] = Quantile(pilot, 0.99);
  state.counters["deaths"] = static_cast<double>(game::RunLog::deaths().size());
}
BENCHMARK(BM_AutopilotRunFrame)->Iterations(5 * 60 * 60)->Unit(benchmark::kMicrosecond);

}  // namespace
