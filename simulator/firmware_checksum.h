#pragma once
// The scanner's own checksum code, as its firmware verifies stored blocks: the two CRCs of
// protocol/checksums.h, computed bit by bit apart from the host's code. A block carries its
// checksum in its last four bytes, most significant byte first.

#include <cstdint>
#include <span>

namespace orvik::sim {

// The plain checksum value (not byte-swapped) of `data`.
uint32_t BlockChecksum(std::span<const uint8_t> data);
uint32_t ImageChecksum(std::span<const uint8_t> data);

// Which checksum the last four bytes of `block` carry over the bytes before them.
enum class ChecksumKind : uint8_t { kNone, kBlock, kImage };
ChecksumKind TrailingChecksum(std::span<const uint8_t> block);

// Writes the block checksum of all but the last four bytes into the last four bytes, most
// significant byte first. Blocks shorter than five bytes are left alone.
void SealBlock(std::span<uint8_t> block);

}  // namespace orvik::sim
