#pragma once
// The two 32-bit payload checksums of scanner blocks, tables and firmware images.
//
// Both are most-significant-bit-first CRCs (no reflection) with a preset register and a final
// inversion; their polynomials are in protocol/checksums.h:
//   BlockCrc  settings, calibration, tone and correction tables
//   ImageCrc  firmware images installed from a file
//
// Value form: each function returns the checksum byte-swapped. Stored as a little-endian word,
// the checksum then stands in the payload most significant byte first, which is what the scanner
// expects. Example over "123456789": BlockCrc returns 0x181989FC (stored bytes FC 89 19 18).

#include <cstddef>
#include <cstdint>
#include <span>

namespace orvik::commands {

// Returns the byte-swapped BlockCrc of `length` bytes at `data`; 0 when length <= 0.
uint32_t BlockCrc(const void* data, int32_t length);
uint32_t BlockCrc(std::span<const uint8_t> data);

// Residue test over a payload followed by its four stored checksum bytes: runs the BlockCrc
// register over all `length` bytes without the final inversion and returns true exactly when
// the register ends as protocol::kBlockCrcResidue. Returns false when length <= 0.
bool BlockCrcValid(const void* data, int32_t length);
bool BlockCrcValid(std::span<const uint8_t> data);

// Returns the byte-swapped ImageCrc of `length` bytes at `data`; 0 when length <= 0.
uint32_t ImageCrc(const void* data, int32_t length);
uint32_t ImageCrc(std::span<const uint8_t> data);

}  // namespace orvik::commands
