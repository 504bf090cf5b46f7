// A frame of the endless run in the play scene, headless: the runner's physics step, the swipe and
// double-tap components, the follow camera and the physics of the ground, straight on and with lane
// changes.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchSupport.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "game/runner/Playermuving.h"
#include "game/scenes/BuildList.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct PlayScene {
  engine::Runtime runtime;
  PlayScene() : runtime(Settings()) {
    runtime.LoadFirstScene(runtime.sceneManager().IndexOf("mainlv"));
    runtime.RunFrame(kFrame);
    game::Playermuving::isplay = true;
    game::Playermuving::speedmuving = 16;
    for (int i = 0; i < 120; ++i)
      runtime.RunFrame(kFrame);  // lists grow in the first frames
  }
  static engine::RuntimeSettings Settings() {
    engine::RuntimeSettings settings;
    settings.buildList = game::BuildList();
    settings.dataPath = bench::DataFolder();
    return settings;
  }
  /// Keeps the runner on the laid ground: back to the start once it nears the end.
  void KeepOnTheGround(benchmark::State& state) {
    game::Playermuving& runner = *game::Playermuving::player;
    if (runner.transform().position().z < 3000) return;
    state.PauseTiming();
    for (engine::Transform* t : {&runner.transform(), &runner.checkdie->transform()}) {
      engine::Vec3 p = t->position();
      p.z = 0;
      t->SetPosition(p);
    }
    runtime.RunFrame(kFrame);
    state.ResumeTiming();
  }
};

void BM_RunnerFrame(benchmark::State& state) {
  PlayScene play;
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    play.runtime.RunFrame(kFrame);
    play.KeepOnTheGround(state);
  }
  bench::ReportAllocationsPerFrame(state, before);
}
BENCHMARK(BM_RunnerFrame);

// The same with a lane change every half second, alternating sides (routines are created then).
void BM_RunnerFrameChangingLanes(benchmark::State& state) {
  PlayScene play;
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 30 == 0) {
      engine::Input::Queue(
          {engine::InputEvent::KeyDown, {}, (frame / 30) % 2 ? engine::Key::Right : engine::Key::Left});
    } else if (frame % 30 == 1) {
      engine::Input::Queue(
          {engine::InputEvent::KeyUp, {}, (frame / 30) % 2 ? engine::Key::Right : engine::Key::Left});
    }
    play.runtime.RunFrame(kFrame);
    play.KeepOnTheGround(state);
  }
}
BENCHMARK(BM_RunnerFrameChangingLanes);

}  // namespace
