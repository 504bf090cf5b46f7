// Frames of the endless run in the play scene, headless: the runner alone on the recycled track
// (its physics step, the swipe and double-tap components, the follow camera), and the whole yard with
// its groups, coins and placements over minutes of play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "game/runner/Playermuving.h"
#include "game/scenes/mainlv/MainlvScene.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct PlayScene {
  engine::Runtime runtime;
  explicit PlayScene(bool emptyYard) : runtime(Settings(emptyYard)) {
    runtime.LoadFirstScene(0);
    // Past the start build: blocks laid, groups built and the start groups placed.
    for (int i = 0; i < 300; ++i)
      runtime.RunFrame(kFrame);
    game::Playermuving::isplay = true;
    game::Playermuving::speedmuving = 16;
    for (int i = 0; i < 120; ++i)
      Frame();  // lists grow in the first frames
  }
  static engine::RuntimeSettings Settings(bool emptyYard) {
    engine::RuntimeSettings settings;
    settings.buildList = {{"mainlv", [emptyYard](engine::Scene& scene) {
                             game::BuildMainlv(scene, game::MainlvOptions{.emptyYard = emptyYard});
                           }}};
    settings.dataPath = bench::DataFolder();
    return settings;
  }
  /// One frame, the runner kept running above the yard, where nothing can stop it.
  void Frame() {
    game::Playermuving& runner = *game::Playermuving::player;
    engine::Vec3 p = runner.transform().position();
    if (p.y != 9) {
      p.y = 9;
      runner.transform().SetPosition(p);
      runner.rb->SetUseGravity(false);
      runner.rb->SetVelocity({0, 0, 0});
    }
    runtime.RunFrame(kFrame);
  }
};

void BM_RunnerFrame(benchmark::State& state) {
  PlayScene play(true);
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state)
    play.Frame();
  bench::ReportAllocationsPerFrame(state, before);
}
BENCHMARK(BM_RunnerFrame);

// The same with a lane change every half second, alternating sides (routines are created then).
void BM_RunnerFrameChangingLanes(benchmark::State& state) {
  PlayScene play(true);
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 30 == 0) {
      engine::Input::Queue(
          {engine::InputEvent::KeyDown, {}, (frame / 30) % 2 ? engine::Key::Right : engine::Key::Left});
    } else if (frame % 30 == 1) {
      engine::Input::Queue(
          {engine::InputEvent::KeyUp, {}, (frame / 30) % 2 ? engine::Key::Right : engine::Key::Left});
    }
    play.Frame();
  }
}
BENCHMARK(BM_RunnerFrameChangingLanes);

// Three minutes of the whole yard at 60 frames per second: groups placed every 80 units with their
// coins, passed coins and items removed, blocks recycled. Reports the median, 99th percentile and
// worst frame, which are where placements show.
void BM_YardFrame(benchmark::State& state) {
  PlayScene play(false);
  std::vector<double> micros;
  micros.reserve(static_cast<std::size_t>(state.max_iterations));
  const std::uint64_t before = bench::AllocationCount();
  // Frames in which no object was created or destroyed, and the allocations made in them.
  double quietFrames = 0;
  double quietAllocations = 0;
  for (auto _ : state) {
    const int objects = play.runtime.scene().objectCount();
    const std::uint64_t allocations = bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    play.Frame();
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    if (play.runtime.scene().objectCount() == objects) {
      quietFrames += 1;
      quietAllocations += static_cast<double>(bench::AllocationCount() - allocations);
    }
  }
  bench::ReportAllocationsPerFrame(state, before);
  state.counters["quiet_allocs/frame"] = quietFrames > 0 ? quietAllocations / quietFrames : 0;
  std::sort(micros.begin(), micros.end());
  const auto at = [&micros](double q) {
    return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
  };
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["worst_us"] = micros.back();
}
BENCHMARK(BM_YardFrame)->Iterations(3 * 60 * 60)->Unit(benchmark::kMicrosecond);

}  // namespace
