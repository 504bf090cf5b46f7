// Replaces the global operator new of the benchmark program with a counting one, and routes Bullet's
// allocations (malloc underneath) through a counting function too.
#include "AllocationCounter.h"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so it is ready before any static initialiser allocates. Relaxed order is
// enough because only the tally matters; it orders no other memory.
std::atomic<std::uint64_t> allocations{0};

void* Allocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would pass for exhaustion here and throw, while operator new
  // owes even a zero-size request a non-null pointer.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  const auto a = static_cast<std::size_t>(alignment);
  // Rounds the size up to a multiple of the alignment, as aligned_alloc requires: 100 bytes at
  // alignment 64 become 163 / 64 * 64 = 128.
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

void* BulletAllocate(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // Unlike operator new, failure comes back to Bullet as null; the attempt is counted either way.
  return std::malloc(size);
}

void BulletFree(void* p) {
  std::free(p);
}

// Before any Bullet object exists (static initialisation of the program).
const bool kBulletCounted = [] {
  btAlignedAllocSetCustom(BulletAllocate, BulletFree);
  return true;
}();
}  // namespace

namespace bench {
std::uint64_t AllocationCount() {
  return allocations.load(std::memory_order_relaxed);
}
}  // namespace bench

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // An exception leaving a noexcept function would terminate the program, so bad_alloc becomes the
  // null that nothrow callers test for.
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, alignment);
}
void operator delete(void* p) noexcept {
  // Blocks from malloc and aligned_alloc both go back through free, so every form of delete can
  // share this body.
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
