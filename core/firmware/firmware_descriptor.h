#pragma once
// FirmwareDescriptor, the ".sec" member of a firmware cabinet: 412 bytes of little-endian words.
//     0  100 model codes the firmware is meant for (unused places 0)
//   400  checksum of the first image after its 0xFF padding to a multiple of 4
//   404  checksum of the second image
//   408  checksum of bytes 0 to 407
// A longer descriptor is read the same way, except that its own checksum is its last word, over
// every byte before it.
// The checksums are all BlockCrc (cabinets the web update publishes) or all ImageCrc (cabinets
// installed from a file). The installer reads this layout; BuildFirmwareDescriptor writes it for
// the project's cabinet tool and the tests.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orvik::firmware {

namespace descriptor {
inline constexpr size_t kSize = 412;
inline constexpr size_t kModelCount = 100;
inline constexpr size_t kFirstImageChecksum = 400;
inline constexpr size_t kSecondImageChecksum = 404;
inline constexpr size_t kOwnChecksum = 408;  // in a descriptor of kSize bytes
}  // namespace descriptor

enum class ChecksumRoutine { kBlockCrc, kImageCrc };

// The checksum of `bytes` under `routine`, as the installer compares it.
uint32_t FirmwareChecksum(ChecksumRoutine routine, std::span<const uint8_t> bytes);

// The first image as block 1 carries it before its checksum: the bytes, then 0xFF up to the next
// multiple of 4.
std::vector<uint8_t> PaddedFirstImage(std::span<const uint8_t> first_image);

// A descriptor for the two images. `models` fills the model places from place 0 (at most 100;
// more are ignored).
std::vector<uint8_t> BuildFirmwareDescriptor(ChecksumRoutine routine,
                                             std::span<const int32_t> models,
                                             std::span<const uint8_t> first_image,
                                             std::span<const uint8_t> second_image);

}  // namespace orvik::firmware
