#pragma once
#include <cstdint>

namespace bench {

/// Heap allocations made by this process so far (operator new is replaced in this binary).
std::uint64_t AllocationCount();

}  // namespace bench
