#pragma once
// Cabinets made at test time with gcab, and the shared fixture folder.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/firmware/firmware_descriptor.h"
#include "core/firmware/firmware_installer.h"

namespace orvik::testing {

struct CabMember {
  std::string name;  // as stored, UTF-8
  std::vector<uint8_t> bytes;
};

// Writes the members into a folder beside `cabinet` and packs them with gcab (MSZIP when `zip`,
// else stored), in the order given. False (and a test failure) when gcab fails.
bool MakeCabinet(const std::filesystem::path& cabinet, const std::vector<CabMember>& members,
                 bool zip = false);

// True when gcab can be run.
bool HaveGcab();

// `count` bytes of a pattern that does not repeat every few bytes.
std::vector<uint8_t> PatternBytes(size_t count, uint32_t seed = 1);

// A firmware cabinet: descriptor "fw.sec", images "fw.spi" and "fw.bin".
struct FirmwareParts {
  std::vector<uint8_t> descriptor;
  std::vector<uint8_t> first_image;
  std::vector<uint8_t> second_image;
};
FirmwareParts MakeFirmwareParts(firmware::ChecksumRoutine routine, std::vector<int32_t> models,
                                std::vector<uint8_t> first_image,
                                std::vector<uint8_t> second_image);
bool MakeFirmwareCabinet(const std::filesystem::path& cabinet, const FirmwareParts& parts);

// The checksum routine the installer expects of the images of a variant's cabinet.
inline firmware::ChecksumRoutine RoutineOf(firmware::InstallVariant variant) {
  return variant == firmware::InstallVariant::kWebVariant ? firmware::ChecksumRoutine::kBlockCrc
                                                          : firmware::ChecksumRoutine::kImageCrc;
}

// The folder of the shared MS-CAB fixtures (ORVIK_CAB_FIXTURES in the environment, else the
// build's setting), or nullopt when it does not exist.
std::optional<std::filesystem::path> CabFixtures();

}  // namespace orvik::testing
