#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchSupport.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Runtime.h"

namespace {

/// Times 60 Hz frames of a scene where one behaviour of type B has started 1,000 routines made by
/// `start`, and reports allocations per frame and the routines still running.
template <class B>
void TimeThousandRoutines(benchmark::State& state, engine::Routine (B::*start)()) {
  engine::RuntimeSettings settings;
  settings.buildList = {{"routines", [start](engine::Scene& scene) {
                           auto& owner = scene.CreateObject("owner").AddComponent<B>();
                           for (int i = 0; i < 1000; ++i)
                             owner.StartRoutine((owner.*start)());
                         }}};
  settings.dataPath = bench::DataFolder();
  engine::Runtime runtime(std::move(settings));
  runtime.LoadFirstScene();
  // Lists grow in the first frames, and the first physics step comes in the second.
  for (int i = 0; i < 3; ++i)
    runtime.RunFrame(1.0 / 60.0);
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state)
    runtime.RunFrame(1.0 / 60.0);
  bench::ReportAllocationsPerFrame(state, before);
  state.counters["running"] = runtime.routines().runningCount();
}

struct Waiter : engine::Behaviour {
  engine::Routine Sleep() { co_await engine::WaitForSeconds(1e6f); }
};

// 1,000 routines waiting on scaled time: the scheduler's per-frame cost while nothing resumes.
void BM_ThousandWaitingRoutines(benchmark::State& state) {
  TimeThousandRoutines(state, &Waiter::Sleep);
}
BENCHMARK(BM_ThousandWaitingRoutines);

// Routines that each wait one frame, forever: every frame resumes all 1,000.
struct Ticker : engine::Behaviour {
  engine::Routine Tick() {
    for (;;)
      co_await engine::NextFrame();
  }
};

void BM_ThousandRoutinesResumedEachFrame(benchmark::State& state) {
  TimeThousandRoutines(state, &Ticker::Tick);
}
BENCHMARK(BM_ThousandRoutinesResumedEachFrame);

}  // namespace
