#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchSupport.h"

#include "engine/runtime/Runtime.h"

namespace {

// The loop's own overhead: an empty scene, one frame per iteration.
void BM_EmptyFrame(benchmark::State& state) {
  engine::RuntimeSettings settings;
  settings.buildList = {{"empty", [](engine::Scene&) {}}};
  settings.dataPath = bench::DataFolder();
  engine::Runtime runtime(std::move(settings));
  runtime.LoadFirstScene();
  // Lists grow in the first frames, and Bullet's solver sizes its pool in the first physics step,
  // which only the second 60 Hz frame reaches.
  for (int i = 0; i < 3; ++i) {
    runtime.RunFrame(1.0 / 60.0);
  }
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state)
    runtime.RunFrame(1.0 / 60.0);
  bench::ReportAllocationsPerFrame(state, before);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace
