/*
 * Places one failure relative to the scanner's running transfer count, and repeats an operation
 * for each position.
 */
#include "tests/support/transfer_sweep.h"

#include <gtest/gtest.h>

namespace orvik::testing {

TransferFault::TransferFault(sim::VirtualScanner& scanner, int64_t fail_at)
    : scanner_(scanner), start_(scanner.transfers_answered()) {
  // With 7 transfers already answered, fail_at 3 arms the scanner's transfer 10.
  if (fail_at > 0) scanner_.FailAt(start_ + fail_at);
}

int64_t TransferFault::transfers() const { return scanner_.transfers_answered() - start_; }

void SweepEveryTransfer(int64_t transfers, const std::function<void(int64_t n)>& run_with_fault) {
  for (int64_t n = 1; n <= transfers; ++n) {
    SCOPED_TRACE(::testing::Message() << "fault at transfer " << n << " of " << transfers);
    run_with_fault(n);
  }
}

}  // namespace orvik::testing
