#pragma once
// The program's one current copy of each settings block the windows and pages edit: block 7
// (SettingsBlock, 512 bytes) and block 23 (CalibrationBlock, 1024 bytes).
//
// Each copy holds the last contents read from or written to the scanner, and whether a read of
// that block ever succeeded. Every window, page and command edits this copy rather than a
// private one, so a whole-block write from one of them carries the changes another made before
// it. A copy that was never read successfully is never written back: its bytes are not the
// scanner's.
//
// Only a whole block becomes a copy: a read that failed, came back short or fails its checksum
// leaves the copy as it was (and unknown, if it never was known), and Keep refuses a block whose
// checksum does not hold. So while SettingsKnown() / CalibrationKnown() is false, the bytes of
// Settings() / Calibration() are zeros and not the scanner's, and the Send operations refuse.
//
// The copies belong to the link they were read through (ScannerLink::Current()).

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/link/scanner_link.h"
#include "core/operator/pause_service.h"
#include "protocol/block_layouts.h"

namespace orvik::link {

class CurrentBlocks {
 public:
  explicit CurrentBlocks(ScannerLink& link) : link_(link) {}
  CurrentBlocks(const CurrentBlocks&) = delete;
  CurrentBlocks& operator=(const CurrentBlocks&) = delete;

  // Reads the block from the scanner (ReadSettingsBlock / ReadCalibrationBlock). When the read
  // succeeds (whole, checksum valid) the copy becomes what was read; otherwise the copy keeps
  // its contents and its known state. Returns the read's result.
  bool ReadSettings();
  bool ReadCalibration();

  // Takes a block read elsewhere (the start-up's reads) as the current copy. A block whose
  // checksum residue test fails is refused: false, and the copy stays as it was.
  bool KeepSettings(std::span<const uint8_t, kSettingsBlockLength> block);
  bool KeepCalibration(std::span<const uint8_t, kCalibrationBlockLength> block);

  // The scanner may no longer hold what the copy holds (a write went out but its read-back
  // failed): the copy is unknown until the next whole read.
  void ForgetSettings() { settings_known_ = false; }
  void ForgetCalibration() { calibration_known_ = false; }

  // True once a read of the block succeeded through this link.
  bool SettingsKnown() const { return settings_known_; }
  bool CalibrationKnown() const { return calibration_known_; }

  std::span<uint8_t, kSettingsBlockLength> Settings() { return settings_; }
  std::span<const uint8_t, kSettingsBlockLength> Settings() const { return settings_; }
  std::span<uint8_t, kCalibrationBlockLength> Calibration() { return calibration_; }
  std::span<const uint8_t, kCalibrationBlockLength> Calibration() const { return calibration_; }

  // Stores the checksum of the copy in its last four bytes, writes it whole (WriteBlock with
  // block id 7 or 23) and, when the write succeeded, pauses protocol::block::kAfterWriteMs on
  // `pauses`. Returns the write's result; after a failed write the copy is unknown again (the
  // scanner may hold either block), so the next user reads it first. False with nothing sent
  // and no pause when the block was never read whole.
  bool SendSettings(operators::IPauseService& pauses);
  bool SendCalibration(operators::IPauseService& pauses);

 private:
  ScannerLink& link_;
  std::array<uint8_t, kSettingsBlockLength> settings_{};
  std::array<uint8_t, kCalibrationBlockLength> calibration_{};
  bool settings_known_ = false;
  bool calibration_known_ = false;
};

// What the operator is told after a failed send of block 7 or 23 (the scanner may hold the old
// or the new block): the link's failure text of that block.
std::string_view SendFailureText(int32_t block_id);

}  // namespace orvik::link
