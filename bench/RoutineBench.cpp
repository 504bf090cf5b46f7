#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchSupport.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Runtime.h"

namespace {

struct Waiter : engine::Behaviour {
  engine::Routine Sleep() { co_await engine::WaitForSeconds(1e6f); }
};

// 1,000 routines waiting on scaled time: the scheduler's per-frame cost while nothing resumes.
void BM_ThousandWaitingRoutines(benchmark::State& state) {
  engine::RuntimeSettings settings;
  settings.buildList = {{"waiters", [](engine::Scene& scene) {
                           auto& waiter = scene.CreateObject("waiter").AddComponent<Waiter>();
                           for (int i = 0; i < 1000; ++i) waiter.StartRoutine(waiter.Sleep());
                         }}};
  settings.dataPath = bench::DataFolder();
  engine::Runtime runtime(std::move(settings));
  runtime.LoadFirstScene();
  // Lists grow in the first frames, and the first physics step comes in the second.
  for (int i = 0; i < 3; ++i) runtime.RunFrame(1.0 / 60.0);
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) runtime.RunFrame(1.0 / 60.0);
  bench::ReportAllocationsPerFrame(state, before);
  state.counters["running"] = runtime.routines().runningCount();
}
BENCHMARK(BM_ThousandWaitingRoutines);

// Routines that each wait one frame, forever: every frame resumes all 1,000.
struct Ticker : engine::Behaviour {
  engine::Routine Tick() {
    for (;;) co_await engine::NextFrame();
  }
};

void BM_ThousandRoutinesResumedEachFrame(benchmark::State& state) {
  engine::RuntimeSettings settings;
  settings.buildList = {{"tickers", [](engine::Scene& scene) {
                           auto& ticker = scene.CreateObject("ticker").AddComponent<Ticker>();
                           for (int i = 0; i < 1000; ++i) ticker.StartRoutine(ticker.Tick());
                         }}};
  settings.dataPath = bench::DataFolder();
  engine::Runtime runtime(std::move(settings));
  runtime.LoadFirstScene();
  // Lists grow in the first frames, and the first physics step comes in the second.
  for (int i = 0; i < 3; ++i) runtime.RunFrame(1.0 / 60.0);
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) runtime.RunFrame(1.0 / 60.0);
  bench::ReportAllocationsPerFrame(state, before);
}
BENCHMARK(BM_ThousandRoutinesResumedEachFrame);

}  // namespace
