#pragma once
// What the virtual scanner records of every transfer, for tests to inspect.

#include <cstdint>
#include <string_view>
#include <vector>

namespace orvik::sim {

enum class TransferKind : uint8_t { kControlIn, kControlOut, kBulkIn, kBulkOut };

enum class TransferResult : uint8_t {
  kOk,        // everything asked for was moved
  kFailed,    // refused (a stall) or the device is gone; nothing moved
  kTimedOut,  // the scanner did not answer within the time-out (some bytes may have moved)
  kShort,     // a read that delivered fewer bytes than asked for
};

std::string_view TransferKindName(TransferKind kind);
std::string_view TransferResultName(TransferResult result);

struct TransferRecord {
  TransferKind kind = TransferKind::kControlIn;
  uint8_t target = 0;    // request number (control) or endpoint address (bulk)
  size_t requested = 0;  // length the host asked to move
  size_t moved = 0;      // bytes that crossed the bus
  // A copy of the bytes: for reads what the scanner delivered, for writes what the host sent.
  // Image data (bulk-in 0x83) keeps at most the scanner's image log limit; `moved` still
  // counts all of it.
  std::vector<uint8_t> data;
  TransferResult result = TransferResult::kOk;
  int64_t time_ms = 0;  // clock reading when the transfer ended
};

}  // namespace orvik::sim
