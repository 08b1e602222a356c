/*
 * Computes firmware checksums and lays out a descriptor of fixed size around them. One routine
 * serves all three checksums, and the descriptor's own comes last because it covers the two stored
 * before it.
 */
#include "core/firmware/firmware_descriptor.h"

#include <algorithm>

#include "core/commands/checksum.h"
#include "platform/bytes/little_endian.h"

namespace orvik::firmware {

uint32_t FirmwareChecksum(ChecksumRoutine routine, std::span<const uint8_t> bytes) {
  return routine == ChecksumRoutine::kBlockCrc ? commands::BlockCrc(bytes)
                                               : commands::ImageCrc(bytes);
}

std::vector<uint8_t> PaddedFirstImage(std::span<const uint8_t> first_image) {
  std::vector<uint8_t> padded(first_image.begin(), first_image.end());
  // Rounds up to a multiple of 4: 5 bytes become 8, while 8 stay 8 and an empty image stays empty.
  padded.resize((first_image.size() + 3) / 4 * 4, 0xFF);
  return padded;
}

std::vector<uint8_t> BuildFirmwareDescriptor(ChecksumRoutine routine,
                                             std::span<const int32_t> models,
                                             std::span<const uint8_t> first_image,
                                             std::span<const uint8_t> second_image) {
  std::vector<uint8_t> d(descriptor::kSize, 0);
  // Without this cap a 101st model would land at offset 400, on the first image's checksum.
  const size_t count = std::min(models.size(), descriptor::kModelCount);
  for (size_t i = 0; i < count; ++i) bytes::StoreLeInt32(d, 4 * i, models[i]);
  bytes::StoreLe32(d, descriptor::kFirstImageChecksum,
                   FirmwareChecksum(routine, PaddedFirstImage(first_image)));
  // The second image is summed without padding, just as the installer sends it.
  bytes::StoreLe32(d, descriptor::kSecondImageChecksum, FirmwareChecksum(routine, second_image));
  bytes::StoreLe32(d, descriptor::kOwnChecksum,
                   FirmwareChecksum(routine, std::span(d).first(descriptor::kOwnChecksum)));
  return d;
}

}  // namespace orvik::firmware
