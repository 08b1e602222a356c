/*
 * Checks how a 28-byte settings image becomes a ConnectionSettings and how loading from disk
 * treats good, short, overlong and absent files. FileBytes builds an image in memory, which the
 * tests either hand straight to the decoder or put on disk with WriteFile. The last test works on
 * the one program-wide object and redirects the configuration folder through XDG_CONFIG_HOME, so
 * it must put that object back when it is done.
 */
#include "core/settings/connection_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace orvik::settings {
namespace {

namespace fs = std::filesystem;
using orvik::testing::ScopedEnv;
using orvik::testing::TempDir;

// Layout: byte 0 is the flag, 1 to 3 are filler, 4 to 19 the address padded with zeros, 20 to 23
// the command port and 24 to 27 the data port.
std::vector<uint8_t> FileBytes(uint8_t use_ethernet, const std::string& address, uint32_t command,
                               uint32_t data) {
  std::vector<uint8_t> bytes(kConnectionSettingsSize, 0);
  bytes[0] = use_ethernet;
  bytes[1] = bytes[2] = bytes[3] = 0xEE;  // unused bytes are ignored
  // At most 16 characters are copied, so a 16-character address fills the field and leaves no
  // terminating zero, which one of the decoding cases relies on.
  std::copy_n(address.begin(), std::min<size_t>(address.size(), 16), bytes.begin() + 4);
  // Both ports are stored lowest byte first: 5000 is 0x1388, so bytes 20 to 23 become 88 13 00 00.
  for (int i = 0; i < 4; ++i) {
    bytes[20 + i] = static_cast<uint8_t>(command >> (8 * i));
    bytes[24 + i] = static_cast<uint8_t>(data >> (8 * i));
  }
  return bytes;
}

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
  // before a test loads the file.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

TEST(ConnectionSettings, DecodesTheFields) {
  // A flag other than zero counts as true (0x80 here), and the ports are read as signed, so
  // 0xFFFFFFFF comes back as -1. A refused address is no failure of the decode: it just comes back
  // empty beside valid ports.
  const struct {
    uint8_t first;
    std::string address;
    uint32_t command, data;
    bool use_ethernet;
    std::string expected_address;
    int32_t expected_command, expected_data;
  } cases[] = {
      {0, "10.0.0.5", 5000, 5001, false, "10.0.0.5", 5000, 5001},
      {1, "192.168.100.200", 5000, 5001, true, "192.168.100.200", 5000, 5001},
      {0x80, "", 0xFFFFFFFF, 0x80000000, true, "", -1, INT32_MIN},
      {1, "scanner.local", 1, 2, true, "", 1, 2},     // not a dotted address
      {1, "1.2.3.4 ", 1, 2, true, "", 1, 2},          // trailing blank
      {1, "1.2.3.256", 1, 2, true, "", 1, 2},         // part out of range
      {1, "010.1.1.1", 1, 2, true, "", 1, 2},         // leading zero: ambiguous
      {1, "1111111111111111", 1, 2, true, "", 1, 2},  // no zero byte in the field
  };
  for (const auto& c : cases) {
    const auto decoded = DecodeConnectionSettings(FileBytes(c.first, c.address, c.command, c.data));
    ASSERT_TRUE(decoded) << c.address;
    EXPECT_EQ(decoded->UseEthernet, c.use_ethernet) << c.address;
    EXPECT_EQ(decoded->ScannerAddress, c.expected_address) << c.address;
    EXPECT_EQ(decoded->CommandPort, c.expected_command) << c.address;
    EXPECT_EQ(decoded->DataPort, c.expected_data) << c.address;
  }
  std::vector<uint8_t> short_file = FileBytes(1, "1.2.3.4", 5000, 5001);
  short_file.pop_back();
  EXPECT_FALSE(DecodeConnectionSettings(short_file));
}

TEST(ConnectionSettings, MissingOrShortFileOnlyClearsUseEthernet) {
  TempDir dir;
  ConnectionSettings settings{true, 7000, 7001, "10.1.1.1"};
  LoadConnectionSettings(settings, dir / "UtilityConnect.dat");
  EXPECT_FALSE(settings.UseEthernet);
  EXPECT_EQ(settings.CommandPort, 7000);
  EXPECT_EQ(settings.DataPort, 7001);

  std::vector<uint8_t> bytes = FileBytes(1, "1.2.3.4", 5000, 5001);
  bytes.resize(27);
  WriteFile(dir / "short.dat", bytes);
  // The load before this one cleared the flag, so it is set again; otherwise the check below would
  // pass even if loading did nothing.
  settings.UseEthernet = true;
  LoadConnectionSettings(settings, dir / "short.dat");
  EXPECT_FALSE(settings.UseEthernet);
  EXPECT_EQ(settings.CommandPort, 7000);

  fs::create_directory(dir / "folder.dat");  // not a plain file
  settings.UseEthernet = true;
  LoadConnectionSettings(settings, dir / "folder.dat");
  EXPECT_FALSE(settings.UseEthernet);

  // A longer file is read for its first 28 bytes.
  bytes = FileBytes(1, "1.2.3.4", 5000, 5001);
  bytes.resize(4096, 0xAB);
  WriteFile(dir / "long.dat", bytes);
  LoadConnectionSettings(settings, dir / "long.dat");
  EXPECT_TRUE(settings.UseEthernet);
  EXPECT_EQ(settings.CommandPort, 5000);
  EXPECT_EQ(settings.ScannerAddress, "1.2.3.4");
}

TEST(ConnectionSettings, ProgramWideValuesComeFromTheDataFolder) {
  TempDir dir;
  // A configuration path that already ends with a separator still leads to PlenvoData below it.
  ScopedEnv config("XDG_CONFIG_HOME", (dir.path().string() + "/").c_str());
  EXPECT_EQ(DataFolder(), dir / "PlenvoData");
  WriteFile(dir / "PlenvoData" / "UtilityConnect.dat", FileBytes(1, "", 5000, 5001));

  ConnectionSettings& settings = GetConnectionSettings();
  EXPECT_EQ(&settings, &GetConnectionSettings());
  LoadConnectionSettings();
  EXPECT_TRUE(settings.UseEthernet);
  EXPECT_EQ(settings.CommandPort, 5000);
  EXPECT_EQ(settings.DataPort, 5001);
  EXPECT_TRUE(settings.ScannerAddress.empty());

  fs::remove_all(dir / "PlenvoData");
  LoadConnectionSettings();
  EXPECT_FALSE(settings.UseEthernet);
  EXPECT_FALSE(fs::exists(dir / "PlenvoData"));  // never created
  // The object outlives this test, so its defaults are restored for whatever runs later in the
  // same process.
  settings = ConnectionSettings{};
}

}  // namespace
}  // namespace orvik::settings
