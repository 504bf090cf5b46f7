#pragma once
#include <cstdint>

namespace bench {

/// Heap allocations made so far through operator new (every form) and through Bullet's allocator,
/// which bypasses operator new. Frees are not counted.
std::uint64_t AllocationCount();

}  // namespace bench
