#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>

namespace bench {

/// Where benchmark runtimes keep their settings store and log.
std::filesystem::path DataFolder();

/// Sets the state's "allocs/frame" counter to the heap allocations made since `before` (an
/// AllocationCount() taken just before the timed loop) per iteration, and returns that figure.
double ReportAllocationsPerFrame(benchmark::State& state, std::uint64_t before);

}  // namespace bench
