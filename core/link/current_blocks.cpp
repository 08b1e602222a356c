/*
 * Keeps a copy of the scanner's settings and calibration blocks, each with a known and a damaged
 * flag, and writes blocks to the scanner with a check afterwards. A send needs a known copy, seals
 * it and passes it to Write, which sends, pauses and lets ReadBack fetch the block again and
 * compare. For these two blocks the read-back also refreshes the copy, and a failed write or
 * read-back marks it unknown, so it must be read or kept again before the next send.
 */
#include "core/link/current_blocks.h"

#include <algorithm>
#include <vector>

#include "core/commands/checksum.h"
#include "core/link/scanner_blocks.h"
#include "core/operator/translatable.h"

namespace orvik::link {
namespace {

constexpr std::string_view kStoringSettings =
    ORVIK_TRANSLATE_NOOP("FixedText", "Storing the settings block");
constexpr std::string_view kStoringCalibration =
    ORVIK_TRANSLATE_NOOP("FixedText", "Storing the calibration block");

}  // namespace

// True means only that the link delivered the block: a bad CRC shows in settings_damaged_, not in
// the result. When the link fails, the copy and its flags stay as they were.
bool CurrentBlocks::ReadSettings() {
  std::array<uint8_t, protocol::block::kSettingsLength> read{};
  if (!link_.ReadSettingsBlock(read)) return false;
  KeepSettings(read);
  return true;
}

bool CurrentBlocks::ReadCalibration() {
  std::array<uint8_t, protocol::block::kCalibrationLength> read{};
  if (!link_.ReadCalibrationBlock(read)) return false;
  KeepCalibration(read);
  return true;
}

// A block with a bad CRC is still kept and counts as known; only the result and the damaged flag
// tell it apart.
bool CurrentBlocks::KeepSettings(std::span<const uint8_t, protocol::block::kSettingsLength> block) {
  std::ranges::copy(block, settings_.begin());
  settings_known_ = true;
  settings_damaged_ = !commands::BlockCrcValid(block.data(), static_cast<int32_t>(block.size()));
  return !settings_damaged_;
}

bool CurrentBlocks::KeepCalibration(
    std::span<const uint8_t, protocol::block::kCalibrationLength> block) {
  std::ranges::copy(block, calibration_.begin());
  calibration_known_ = true;
  calibration_damaged_ = !commands::BlockCrcValid(block.data(), static_cast<int32_t>(block.size()));
  return !calibration_damaged_;
}

WriteCheck CurrentBlocks::SendSettings(operators::IPauseService& pauses, Seal seal) {
  if (!settings_known_) return WriteCheck::kRefused;
  // A damaged copy is refused for Seal::kEdit only; with another seal it is sealed anew and sent.
  if (settings_damaged_ && seal == Seal::kEdit) return WriteCheck::kRefused;
  SealBlock(settings_);
  const std::array<uint8_t, protocol::block::kSettingsLength> sent = settings_;
  return Write(protocol::block::kSettings, sent, pauses, protocol::block::kAfterWriteMs,
               kStoringSettings);
}

WriteCheck CurrentBlocks::SendCalibration(operators::IPauseService& pauses) {
  if (!calibration_known_) return WriteCheck::kRefused;
  SealBlock(calibration_);
  const std::array<uint8_t, protocol::block::kCalibrationLength> sent = calibration_;
  return Write(protocol::block::kCalibration, sent, pauses, protocol::block::kAfterWriteMs,
               kStoringCalibration);
}

WriteCheck CurrentBlocks::Write(int32_t block_id, std::span<const uint8_t> bytes,
                                operators::IPauseService& pauses, int64_t pause_ms,
                                std::string_view step) {
  // The bytes may be the copy itself, which the read-back replaces.
  const std::vector<uint8_t> sent(bytes.begin(), bytes.end());
  if (!link_.WriteBlock(sent, block_id)) {
    // What the scanner holds now is not known: the next user reads it again.
    if (block_id == protocol::block::kSettings) settings_known_ = false;
    if (block_id == protocol::block::kCalibration) calibration_known_ = false;
    return WriteCheck::kNotWritten;
  }
  // The wait gives the scanner time to store the block before it is asked to return it.
  pauses.Pause(pause_ms, step);
  return ReadBack(block_id, sent);
}

WriteCheck CurrentBlocks::ReadBack(int32_t block_id, std::span<const uint8_t> sent) {
  const auto compare = [&](std::span<const uint8_t> held) {
    return std::ranges::equal(held, sent) ? WriteCheck::kVerified : WriteCheck::kDiffers;
  };
  if (block_id == protocol::block::kSettings && sent.size() == protocol::block::kSettingsLength) {
    if (!ReadSettings()) {
      // ReadSettings leaves this flag alone on failure, so it is cleared here: the scanner's
      // content is unconfirmed.
      settings_known_ = false;
      return WriteCheck::kUnchecked;
    }
    return compare(settings_);
  }
  if (block_id == protocol::block::kCalibration &&
      sent.size() == protocol::block::kCalibrationLength) {
    if (!ReadCalibration()) {
      calibration_known_ = false;
      return WriteCheck::kUnchecked;
    }
    return compare(calibration_);
  }
  std::vector<uint8_t> held(sent.size());
  uint32_t actual = 0;
  const bool read = link_.TransferBlockIn(block_id, held, actual);
  // A scanner that does not give this block back (refused, or nothing came) cannot show
  // whether it arrived; a block that did come is compared.
  if (!read || actual == 0) return WriteCheck::kUnchecked;
  // A short answer counts as different: with 256 bytes sent and 100 returned, held shrinks to 100
  // and the lengths no longer match.
  held.resize(std::min<size_t>(actual, held.size()));
  return compare(held);
}

// Every block other than calibration gets the settings text.
std::string_view SendFailureText(int32_t block_id) {
  return block_id == protocol::block::kCalibration ? kCalibrationBlockFailureText
                                                   : kSettingsBlockFailureText;
}

}  // namespace orvik::link
