// Firmware images written to the virtual scanner: kept byte for byte with their checksum
// verdict, and the version an image pair announces taken at the next power-up.

#include "simulator/installed_firmware.h"

#include <gtest/gtest.h>

#include <string>

#include "protocol/escape_codes.h"
#include "tests/simulator/scanner_fixture.h"

namespace orvik::sim {
namespace {

namespace escape = protocol::escape;

std::vector<uint8_t> Text(std::string_view text) { return {text.begin(), text.end()}; }

// `body` followed by its checksum under `kind`, most significant byte first.
std::vector<uint8_t> Sealed(std::vector<uint8_t> body, ChecksumKind kind) {
  uint32_t crc = kind == ChecksumKind::kBlock ? BlockChecksum(body) : ImageChecksum(body);
  // The complement and the constant together flip sixteen bits of the block checksum, so the
  // trailer cannot equal it whatever the body holds.
  if (kind == ChecksumKind::kNone) crc = ~BlockChecksum(body) ^ 0x5A5A5A5A;
  // The simulator's checksum is the byte-swapped form of the host's, so writing it high byte first
  // puts the host's value in the image low byte first, the order SealBlock and the host check work
  // with.
  for (int shift = 24; shift >= 0; shift -= 8) body.push_back(static_cast<uint8_t>(crc >> shift));
  return body;
}

class InstalledFirmware : public ScannerTest {
 protected:
  // Sends an image in the two steps the scanner expects: announce its size and block id, then move
  // exactly that many bytes. A failed assertion leaves only this helper, so the test body carries
  // on after it.
  void Write(uint32_t id, const std::vector<uint8_t>& bytes) {
    ASSERT_EQ(Out(escape::kAnnounceToScanner,
                  Words({static_cast<int32_t>(bytes.size()), static_cast<int32_t>(id)})),
              TransferResult::kOk);
    size_t moved = 0;
    ASSERT_EQ(scanner_->BulkOut(kBulkOutEndpoint, bytes, moved, 2000), TransferResult::kOk);
    ASSERT_EQ(moved, bytes.size());
  }
  std::pair<int, int> Identity() {
    const auto reply = In(escape::kGetDeviceIdentity, 48);
    // The major number is in byte 13 and the minor in byte 12, so firmware 1.03 reads as the pair
    // (1, 3).
    return {reply[13], reply[12]};
  }
  // Unplugs and replugs the same scanner object, so the images written before are still there when
  // it powers up. Calling Make instead would build a new scanner.
  void PowerCycle() {
    scanner_->SetPlugged(false);
    scanner_->SetPlugged(true);
  }
};

TEST_F(InstalledFirmware, KeepsEachImageByteForByteWithItsChecksumVerdict) {
  for (const ChecksumKind kind :
       {ChecksumKind::kBlock, ChecksumKind::kImage, ChecksumKind::kNone}) {
    SCOPED_TRACE(static_cast<int>(kind));
    // The odd length keeps the image off round transfer sizes. The values i * 7 wrap at 256, so
    // byte 37 holds 259 - 256 = 3, and shifted data would show up as a mismatch.
    std::vector<uint8_t> first(100001);
    for (size_t i = 0; i < first.size(); ++i) first[i] = static_cast<uint8_t>(i * 7);
    const auto image1 = Sealed(first, kind);
    const auto image2 = Sealed(Text("ORVIK-VIRTUAL-FW 2.11 second image"), kind);
    Write(1, image1);
    Write(2, image2);
    // The stored bytes include the four checksum bytes, so the comparison is with the sealed image
    // and not with its body alone.
    EXPECT_EQ(scanner_->Block(1)->bytes, image1);
    EXPECT_EQ(scanner_->Block(2)->bytes, image2);
    EXPECT_EQ(scanner_->Block(1)->checksum, kind);
    EXPECT_EQ(scanner_->Block(2)->checksum, kind);
  }
}

TEST_F(InstalledFirmware, AnImagePairAnnouncesItsVersionAtTheNextPowerUp) {
  Make("firmware=1.03");
  Write(1, Sealed(Text("first"), ChecksumKind::kImage));
  // The tag stands in the second image, and the line feed after 1.07 ends the number without
  // spoiling it.
  Write(2, Sealed(Text("ORVIK-VIRTUAL-FW 1.07\n"), ChecksumKind::kImage));
  EXPECT_EQ(Identity(), std::make_pair(1, 3));  // still the running firmware
  PowerCycle();
  EXPECT_EQ(Identity(), std::make_pair(1, 7));
}

TEST_F(InstalledFirmware, ImagesThatDoNotVerifyOrLackTheTagChangeNothing) {
  struct Case {
    std::vector<uint8_t> first;
    std::vector<uint8_t> second;
  };
  // One condition is broken in each case: the first image's checksum, the second image's checksum,
  // the digits after the tag, then the tag itself.
  const Case cases[] = {
      {Sealed(Text("a"), ChecksumKind::kNone),
       Sealed(Text("ORVIK-VIRTUAL-FW 3.0"), ChecksumKind::kBlock)},
      {Sealed(Text("a"), ChecksumKind::kBlock),
       Sealed(Text("ORVIK-VIRTUAL-FW 3.0"), ChecksumKind::kNone)},
      {Sealed(Text("a"), ChecksumKind::kBlock),
       Sealed(Text("ORVIK-VIRTUAL-FW x"), ChecksumKind::kBlock)},
      {Sealed(Text("a"), ChecksumKind::kBlock), Sealed(Text("firmware 3.0"), ChecksumKind::kBlock)},
  };
  for (const Case& c : cases) {
    // A new scanner for each case keeps images from the case before out of the result.
    Make("firmware=2.10");
    Write(1, c.first);
    Write(2, c.second);
    PowerCycle();
    EXPECT_EQ(Identity(), std::make_pair(2, 10));
  }
}

TEST(VirtualFirmwareTag, Parses) {
  struct Case {
    const char* text;
    int major;  // -1: no version
    int minor;
  };
  // Both numbers may reach 255, and a leading zero is dropped, so 1.07 gives minor 7. Text after
  // the number is ignored when a space parts them. Refused are 256, a four-digit minor, a missing
  // number on either side of the point, a missing space after the tag and lower case.
  const Case cases[] = {
      {"ORVIK-VIRTUAL-FW 1.07", 1, 7},        {"ORVIK-VIRTUAL-FW 2.11 rest", 2, 11},
      {"ORVIK-VIRTUAL-FW 255.255", 255, 255}, {"ORVIK-VIRTUAL-FW 256.1", -1, 0},
      {"ORVIK-VIRTUAL-FW 1.1234", -1, 0},     {"ORVIK-VIRTUAL-FW 1.", -1, 0},
      {"ORVIK-VIRTUAL-FW .5", -1, 0},         {"ORVIK-VIRTUAL-FW1.5", -1, 0},
      {"orvik-virtual-fw 1.5", -1, 0},        {"", -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto version = ParseVirtualFirmwareTag(Text(c.text));
    // A negative major marks text that must give no version; the minor in those rows is not
    // compared.
    ASSERT_EQ(version.has_value(), c.major >= 0);
    if (version) {
      EXPECT_EQ(version->major, c.major);
      EXPECT_EQ(version->minor, c.minor);
    }
  }
}

}  // namespace
}  // namespace orvik::sim
