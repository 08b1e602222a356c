/*
 * Reads a firmware version out of an installed image pair. InstalledFirmwareVersion looks up both
 * blocks, requires a recorded checksum kind on each, and passes only the second to
 * ParseVirtualFirmwareTag, which reads the text at its start.
 */
#include "simulator/installed_firmware.h"

#include <algorithm>

namespace orvik::sim {
namespace {

// A decimal number of 1 to 3 digits, at most 255, at `pos`; advances `pos`.
std::optional<uint8_t> Number(std::string_view text, size_t& pos) {
  const size_t start = pos;
  unsigned value = 0;
  while (pos < text.size() && pos - start < 3 && text[pos] >= '0' && text[pos] <= '9') {
    value = value * 10 + static_cast<unsigned>(text[pos] - '0');
    ++pos;
  }
  if (pos == start || value > 255) return std::nullopt;
  return static_cast<uint8_t>(value);
}

}  // namespace

std::optional<FirmwareVersion> ParseVirtualFirmwareTag(std::span<const uint8_t> image) {
  // Eight bytes past the tag hold the longest version, "255.255", and one character more, which
  // the last test needs to see a digit too many.
  const std::string_view text(reinterpret_cast<const char*>(image.data()),
                              std::min<size_t>(image.size(), kVirtualFirmwareTag.size() + 8));
  if (!text.starts_with(kVirtualFirmwareTag)) return std::nullopt;
  size_t pos = kVirtualFirmwareTag.size();
  const auto major = Number(text, pos);
  if (!major || pos >= text.size() || text[pos] != '.') return std::nullopt;
  ++pos;
  const auto minor = Number(text, pos);
  // Number stops after three digits, so "1.2555" would otherwise pass as 1.255. A leading zero
  // adds nothing to the value: "1.07" is minor 7.
  if (!minor || (pos < text.size() && text[pos] >= '0' && text[pos] <= '9')) return std::nullopt;
  return FirmwareVersion{*major, *minor};
}

std::optional<FirmwareVersion> InstalledFirmwareVersion(const BlockStore& blocks) {
  const StoredBlock* first = blocks.Find(kFirstImageBlock);
  const StoredBlock* second = blocks.Find(kSecondImageBlock);
  if (first == nullptr || second == nullptr) return std::nullopt;
  if (first->checksum == ChecksumKind::kNone || second->checksum == ChecksumKind::kNone) {
    return std::nullopt;
  }
  return ParseVirtualFirmwareTag(second->bytes);
}

}  // namespace orvik::sim
