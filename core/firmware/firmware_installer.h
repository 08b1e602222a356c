#pragma once
// InstallFirmwareCabinet: writes new scanner firmware from a firmware cabinet.
//
// A firmware cabinet is an MS-CAB file with three members, found by the first name (in cabinet
// order) that contains the text, case-sensitively:
//   ".sec"  FirmwareDescriptor, 412 bytes, checked and never sent
//   ".spi"  first image, sent as block 1: the bytes, 0xFF up to a multiple of 4, then the
//           checksum of everything before it as a little-endian word
//   ".bin"  second image, sent as block 2: the bytes, then their checksum; no padding
//
// FirmwareDescriptor (little-endian words), 412 bytes or longer:
//     0  100 model codes the firmware is meant for
//   400  checksum of the padded first image
//   404  checksum of the second image
//   last word: checksum of every byte before it (408 in a 412-byte descriptor)
//
// The two variants differ in three points only:
//                              WebVariant   FileVariant
//   checksum routine           BlockCrc     ImageCrc
//   scanner model listed       checked      not checked
//   progress window, GetDeviceInfo  no      yes
//
// The procedure asks message 105 first; then it runs to its end on the caller's thread (more than
// 70 seconds: a 40 s wait after block 1 and a 30 s wait after block 2, both through the pause
// service, shown as progress "Do not power off") and tells its outcome in a message: 103 for a
// cabinet that is missing, damaged, lacks a member or does not vouch for the scanner; 104 for an
// image whose checksum differs from the descriptor, a block the link reports as not arrived, or
// a stop asked for through the pause service before the first image; 143 when the second image
// could not be written after the first was; 119 when done.
//
// All three members are extracted and checked before block 1 is sent, so a cabinet that fails
// any check (message 103 or 104) leaves the scanner untouched. The scanner cannot give the image
// blocks back, so a block counts as arrived when WriteBlock reports both its announcement and its
// data transfer done; an image whose transfer failed is sent again, announcement and data, up to
// three times in all. The pause service's StopRequested is asked before the first image; from
// its write on, stop requests are held (IPauseService::HoldStops) until both images are written
// and waited for, so a stop never leaves one image new and the other old. When the second image
// still cannot be written, message 143 says that the scanner holds a mix of images and that the
// same installation must run again before the scanner is switched off (nothing stands in the way
// of running it again). After any failure nothing more is sent. Never throws.

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/firmware/cabinet_reader.h"
#include "core/link/scanner_link.h"
#include "core/operator/operator_interface.h"

namespace orvik::firmware {

enum class InstallVariant {
  kWebVariant,   // the cabinet the web update downloaded
  kFileVariant,  // a cabinet the person chose on disk
};

// How an installation ended; each outcome but kDeclined was told to the person in a message
// (the ids of core/operator/string_table.h).
enum class InstallOutcome {
  kDeclined,     // No to kFirmwareWarning: nothing extracted, nothing sent
  kNoCabinet,    // empty path: kPowerCycle, nothing extracted or sent
  kDataCorrupt,  // kDataCorrupt, nothing sent
  kImageFailed,  // kFirmwareUpdateFailed (nothing sent when an image failed its checksum)
  kImagesMixed,  // kFirmwareImagesMixed: the first image was written, the second could not be
  kInstalled,    // both blocks sent and waited for; kPowerCycle
};

// The waits after each block, in milliseconds, and the step name of their progress display
// (done and total count the milliseconds of both waits).
inline constexpr int64_t kFirstImageWaitMs = 40'000;
inline constexpr int64_t kSecondImageWaitMs = 30'000;
inline constexpr std::string_view kInstallProgressStep =
    ORVIK_TRANSLATE_NOOP("FixedText", "Do not power off");

// Installs the cabinet `cabinet` (a path, or an open file; an empty path: see kNoCabinet) through
// `link`, asking and telling `ui`, pausing through ui.Pauses(). The link must be connected for
// anything to be sent.
InstallOutcome InstallFirmwareCabinet(link::ScannerLink& link, operators::IOperatorInterface& ui,
                                      const CabinetSource& cabinet, InstallVariant variant);

// The two callers' forms.
// The web update, with the temporary file it downloaded: BlockCrc and the model check.
InstallOutcome WebVariant(link::ScannerLink& link, operators::IOperatorInterface& ui,
                          const CabinetSource& cabinet);
// The "Download" button of the firmware page: ImageCrc, progress window, device query.
InstallOutcome FileVariant(link::ScannerLink& link, operators::IOperatorInterface& ui,
                           const CabinetSource& cabinet);

// True when both blocks went out (kInstalled).
inline bool Succeeded(InstallOutcome outcome) { return outcome == InstallOutcome::kInstalled; }

}  // namespace orvik::firmware
