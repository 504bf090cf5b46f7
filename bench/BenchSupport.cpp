/*
 * Scratch path and allocation figure shared by the benchmarks.
 */
#include "BenchSupport.h"

#include "AllocationCounter.h"

namespace bench {

std::filesystem::path DataFolder() {
  return std::filesystem::temp_directory_path() / "switchyard-bench";
}

double ReportAllocationsPerFrame(benchmark::State& state, std::uint64_t before) {
  // Call after the timed loop, once the iteration count is final: 30 allocations over 120
  // iterations give 0.25.
  const double perFrame =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = perFrame;
  return perFrame;
}

}  // namespace bench
