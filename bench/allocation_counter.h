#pragma once
// Counts every allocation of the program through a replaced global operator new, so a benchmark
// can show that its timed loop allocates nothing. Link allocation_counter.cpp into the program.

#include <cstdint>

namespace orvik::bench {

// Allocations made by the program so far.
int64_t AllocationCount();

}  // namespace orvik::bench
