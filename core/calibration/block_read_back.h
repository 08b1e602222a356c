#pragma once
// Read-back of a block just written: the calibration reports success only for blocks the
// scanner gives back exactly as they were sent.
//
// A block is read as the link reads blocks 7 and 23 (ScannerLink::TransferBlockIn).

#include <cstdint>
#include <span>

#include "core/link/scanner_link.h"

namespace orvik::calibration {

// Reads block `block_id` with the length of `expected` and compares it byte for byte. True only
// when both requests succeeded, the scanner returned every byte and each equals `expected`.
bool BlockReadsBackAs(link::ScannerLink& link, int32_t block_id, std::span<const uint8_t> expected);

}  // namespace orvik::calibration
