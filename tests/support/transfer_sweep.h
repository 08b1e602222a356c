#pragma once
// The fail-at-every-transfer sweep: an operation is run once on a clean virtual scanner, which
// counts its transfers, then once more for each of them with that transfer failing.

#include <cstdint>
#include <functional>

#include "simulator/virtual_scanner.h"

namespace orvik::testing {

// Fails the `fail_at`-th transfer the scanner answers from now on (1: the next one; 0: none), and
// counts the transfers answered since it was made.
class TransferFault {
 public:
  TransferFault(sim::VirtualScanner& scanner, int64_t fail_at);
  int64_t transfers() const;

 private:
  sim::VirtualScanner& scanner_;
  int64_t start_;
};

// Calls `run_with_fault(n)` for n = 1 .. `transfers` (the clean run's count), each under a trace
// naming the transfer.
void SweepEveryTransfer(int64_t transfers, const std::function<void(int64_t n)>& run_with_fault);

}  // namespace orvik::testing
