#pragma once
// Counts every allocation of the program through a replaced global operator new, so a benchmark
// can show that its timed loop allocates nothing. Link allocation_counter.cpp into the program.

#include <cstdint>

namespace orvik::bench {

// Allocations made by the program so far.
int64_t AllocationCount();

// Bytes the program holds through operator new now, and the most it has held since the last
// ResetPeakBytes (both as the allocator counts them, which may round a request up).
int64_t BytesInUse();
int64_t PeakBytes();
void ResetPeakBytes();

}  // namespace orvik::bench
