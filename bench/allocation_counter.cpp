/*
 * Replaces the global operator new and delete with malloc and free, keeping relaxed atomic totals
 * beside them. A successful new adds the block's usable size to the bytes in use and raises the
 * peak when the new sum passes it. Delete asks for the same size before freeing, so the two cancel
 * out.
 */
#include "bench/allocation_counter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<int64_t> g_allocations{0};
std::atomic<int64_t> g_bytes{0};
std::atomic<int64_t> g_peak{0};

void Took(void* p) {
  const auto size = static_cast<int64_t>(malloc_usable_size(p));
  const int64_t now = g_bytes.fetch_add(size, std::memory_order_relaxed) + size;
  int64_t peak = g_peak.load(std::memory_order_relaxed);
  // A failed exchange reloads peak, so the loop ends when this value is stored or another thread's
  // is at least as high.
  while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
}

void Gave(void* p) {
  if (p != nullptr) {
    g_bytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
  }
  std::free(p);
}
}  // namespace

// GCC takes the replacement pair for a mismatch; it is the standard way to count allocations.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be thrown as bad_alloc.
  if (void* p = std::malloc(size == 0 ? 1 : size)) {
    Took(p);
    return p;
  }
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { Gave(p); }
void operator delete(void* p, size_t) noexcept { Gave(p); }
#pragma GCC diagnostic pop

namespace orvik::bench {

int64_t AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

int64_t BytesInUse() { return g_bytes.load(std::memory_order_relaxed); }

int64_t PeakBytes() { return g_peak.load(std::memory_order_relaxed); }

void ResetPeakBytes() { g_peak.store(BytesInUse(), std::memory_order_relaxed); }

}  // namespace orvik::bench
