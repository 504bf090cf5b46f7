#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "engine/runtime/Runtime.h"

namespace {

// The loop's own overhead: an empty scene, one frame per iteration.
void BM_EmptyFrame(benchmark::State& state) {
  engine::RuntimeSettings settings;
  settings.buildList = {{"empty", [](engine::Scene&) {}}};
  settings.dataPath = std::filesystem::temp_directory_path() / "switchyard-bench";
  engine::Runtime runtime(std::move(settings));
  runtime.LoadFirstScene();
  runtime.RunFrame(1.0 / 60.0);  // lists grow in the first frames
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) runtime.RunFrame(1.0 / 60.0);
  state.counters["allocs/frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EmptyFrame);

}  // namespace
