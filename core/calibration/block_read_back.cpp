/*
 * Fetches a block from the scanner in two requests, announcing it first and then reading its data
 * with the same header, and compares the result with the expected bytes.
 */
#include "core/calibration/block_read_back.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/bytes/little_endian.h"
#include "protocol/escape_codes.h"

namespace orvik::calibration {
bool BlockReadsBackAs(link::ScannerLink& link, int32_t block_id,
                      std::span<const uint8_t> expected) {
  if (expected.empty() || expected.size() > link::kMaxBlockLength) return false;
  const auto length = static_cast<uint32_t>(expected.size());
  std::array<uint8_t, 8> header{};
  bytes::StoreLe32(header, 0, length);
  bytes::StoreLeInt32(header, 4, block_id);
  uint8_t reply = 0;
  uint32_t actual = 0;
  if (!link.Escape(protocol::escape::kAnnounceFromScanner, header.data(), header.size(), &reply, 1,
                   &actual))
    return false;
  std::vector<uint8_t> read(expected.size());
  actual = 0;
  if (!link.Escape(protocol::escape::kReadData, header.data(), header.size(), read.data(), length,
                   &actual)) {
    return false;
  }
  // The count is needed as well as the comparison: bytes that never arrived are still zero in the
  // buffer and could match expected zeros.
  return actual == length && std::ranges::equal(read, expected);
}

}  // namespace orvik::calibration
