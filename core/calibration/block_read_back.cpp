#include "core/calibration/block_read_back.h"

#include <algorithm>
#include <vector>

namespace orvik::calibration {

bool BlockReadsBackAs(link::ScannerLink& link, int32_t block_id,
                      std::span<const uint8_t> expected) {
  if (expected.empty() || expected.size() > link::kMaxBlockLength) return false;
  std::vector<uint8_t> read(expected.size());
  uint32_t actual = 0;
  return link.TransferBlockIn(block_id, read, actual) && actual == expected.size() &&
         std::ranges::equal(read, expected);
}

}  // namespace orvik::calibration
