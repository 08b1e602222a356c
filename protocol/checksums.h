#pragma once
// The two 32-bit checksums the scanner verifies: CRCs processed most significant bit first (no
// reflection), register preset to kCrcInitial, result inverted. The block checksum covers
// settings, calibration, tone and correction tables and the firmware of a web download; the
// image checksum covers firmware installed from a file. Stored as a little-endian word of the
// byte-swapped value, a checksum stands most significant byte first.

#include <cstdint>

namespace orvik::protocol {

inline constexpr uint32_t kBlockCrcPolynomial = 0x04C11DB7;
inline constexpr uint32_t kImageCrcPolynomial = 0x1EDC6F41;
inline constexpr uint32_t kCrcInitial = 0xFFFFFFFF;
// The block checksum's register (before inversion) after a payload and its stored checksum.
inline constexpr uint32_t kBlockCrcResidue = 0xC704DD7B;

}  // namespace orvik::protocol
