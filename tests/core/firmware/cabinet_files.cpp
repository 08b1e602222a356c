/*
 * Makes the input cabinets for the firmware tests. Image bytes, often from PatternBytes, go into
 * MakeFirmwareParts, which derives a matching descriptor. MakeFirmwareCabinet then names the three
 * parts and hands them to MakeCabinet, which packs them by running gcab through the shell. Tests
 * ask HaveGcab first and skip without it, while CabFixtures finds ready-made cabinets on disk.
 */
#include "tests/core/firmware/cabinet_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace orvik::testing {

bool HaveGcab() { return std::system("gcab --version > /dev/null 2>&1") == 0; }

bool MakeCabinet(const std::filesystem::path& cabinet, const std::vector<CabMember>& members,
                 bool zip) {
  // For "fw1.cab" this is "fw1.cab.members", so cabinets made side by side keep separate folders.
  const std::filesystem::path folder = cabinet.string() + ".members";
  std::filesystem::create_directories(folder);
  std::string names;
  for (const CabMember& member : members) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // gcab runs.
    std::ofstream(folder / member.name, std::ios::binary)
        .write(reinterpret_cast<const char*>(member.bytes.data()),
               static_cast<std::streamsize>(member.bytes.size()));
    // Quoted for the shell; a member name must therefore hold no single quote.
    names += " '" + member.name + "'";
  }
  // The cd keeps folder names out of the stored names, and it is why the cabinet's path has to be
  // absolute.
  const std::string command = "cd '" + folder.string() + "' && gcab -c " + (zip ? "-z " : "") +
                              "'" + std::filesystem::absolute(cabinet).string() + "'" + names +
                              " > /dev/null 2>&1";
  const bool ok = std::system(command.c_str()) == 0;
  std::filesystem::remove_all(folder);
  EXPECT_TRUE(ok) << command;
  return ok;
}

std::vector<uint8_t> PatternBytes(size_t count, uint32_t seed) {
  std::vector<uint8_t> bytes(count);
  // A xorshift state of zero would stay zero; the +1 makes seed 0 start at 1.
  uint32_t x = seed * 2654435761u + 1;
  for (auto& b : bytes) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b = static_cast<uint8_t>(x >> 7);
  }
  return bytes;
}

FirmwareParts MakeFirmwareParts(firmware::ChecksumRoutine routine, std::vector<int32_t> models,
                                std::vector<uint8_t> first_image,
                                std::vector<uint8_t> second_image) {
  FirmwareParts parts;
  // Must come before the moves below, which empty both images.
  parts.descriptor = firmware::BuildFirmwareDescriptor(routine, models, first_image, second_image);
  parts.first_image = std::move(first_image);
  parts.second_image = std::move(second_image);
  return parts;
}

bool MakeFirmwareCabinet(const std::filesystem::path& cabinet, const FirmwareParts& parts) {
  return MakeCabinet(cabinet, {{"fw.sec", parts.descriptor},
                               {"fw.spi", parts.first_image},
                               {"fw.bin", parts.second_image}});
}

std::optional<std::filesystem::path> CabFixtures() {
  const char* env = std::getenv("ORVIK_CAB_FIXTURES");
  // A variable that is set but empty counts as unset.
  const std::filesystem::path folder = env && *env ? env : ORVIK_CAB_FIXTURES;
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
  return folder;
}

}  // namespace orvik::testing
