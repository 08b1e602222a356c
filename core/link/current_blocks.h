#pragma once
// The program's one current copy of each settings block the windows and pages edit: block 7
// (SettingsBlock, 512 bytes) and block 23 (CalibrationBlock, 1024 bytes), and the one verified
// block write every writer of the program goes through (Write).
//
// Each copy holds the last contents read from the scanner, and whether a read of that block
// ever arrived whole. Every window, page and command edits this copy rather than a private one,
// so a whole-block write from one of them carries the changes another made before it. A copy
// that was never read whole is never written back: its bytes are not the scanner's.
//
// A block that arrived whole but fails its checksum is damaged: it is kept and shown as read,
// marked (SettingsDamaged / CalibrationDamaged). Only the writes that rewrite the whole block may
// seal it again with a fresh checksum: the autocorrection of block 7 (Seal::kRewrite), and the
// calibration and rewind writes of block 23. A write of single values into a damaged block 7
// is refused (kRefused, nothing sent): it would seal the damage as valid.
//
// A read that failed or came back short leaves the copy as it was (and unknown, if it never was
// known). While SettingsKnown() / CalibrationKnown() is false, the bytes of Settings() /
// Calibration() are not the scanner's, and the Send operations refuse.
//
// The copies belong to the link they were read through (ScannerLink::Current()).

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/link/scanner_link.h"
#include "core/link/write_check.h"
#include "core/operator/pause_service.h"
#include "protocol/block_layouts.h"

namespace orvik::link {

class CurrentBlocks {
 public:
  explicit CurrentBlocks(ScannerLink& link) : link_(link) {}
  CurrentBlocks(const CurrentBlocks&) = delete;
  CurrentBlocks& operator=(const CurrentBlocks&) = delete;

  // Reads the block from the scanner (ReadSettingsBlock / ReadCalibrationBlock). When it arrived
  // whole the copy becomes what was read, damaged or not; otherwise the copy keeps its contents
  // and its known state. Returns the read's result (true also for a damaged block).
  bool ReadSettings();
  bool ReadCalibration();

  // Takes a whole block read elsewhere (the start-up's reads) as the current copy, marked
  // damaged when its checksum residue test fails. Returns whether the checksum holds.
  bool KeepSettings(std::span<const uint8_t, protocol::block::kSettingsLength> block);
  bool KeepCalibration(std::span<const uint8_t, protocol::block::kCalibrationLength> block);

  // The scanner may no longer hold what the copy holds (a write went out but its read-back
  // failed): the copy is unknown until the next whole read.
  void ForgetSettings() { settings_known_ = false; }
  void ForgetCalibration() { calibration_known_ = false; }

  // True once a read of the block arrived whole through this link.
  bool SettingsKnown() const { return settings_known_; }
  bool CalibrationKnown() const { return calibration_known_; }
  // The known copy fails its checksum: the bytes are as the scanner sent them.
  bool SettingsDamaged() const { return settings_known_ && settings_damaged_; }
  bool CalibrationDamaged() const { return calibration_known_ && calibration_damaged_; }

  std::span<uint8_t, protocol::block::kSettingsLength> Settings() { return settings_; }
  std::span<const uint8_t, protocol::block::kSettingsLength> Settings() const { return settings_; }
  std::span<uint8_t, protocol::block::kCalibrationLength> Calibration() { return calibration_; }
  std::span<const uint8_t, protocol::block::kCalibrationLength> Calibration() const {
    return calibration_;
  }

  // What a write of block 7 does to the values of the copy.
  enum class Seal {
    kEdit,     // single values changed: refused while the copy is damaged
    kRewrite,  // every value made anew (the autocorrection): may seal a damaged copy
  };
  // Stores the checksum of the copy in its last four bytes and writes it whole through Write
  // (block id 7 or 23). kRefused with nothing sent and no pause when the block was never read
  // whole, and for block 7 with Seal::kEdit while the copy is damaged.
  WriteCheck SendSettings(operators::IPauseService& pauses, Seal seal = Seal::kEdit);
  WriteCheck SendCalibration(operators::IPauseService& pauses);

  // The one verified block write: WriteBlock(bytes, block_id), a pause of `pause_ms` while the
  // scanner stores the block, the block read back with the same length, compared byte for
  // byte. Blocks 7 and 23 are read back with ReadSettingsBlock / ReadCalibrationBlock, and what
  // came back whole becomes the current copy (what the scanner holds, not what was meant to
  // arrive); a read-back that did not arrive leaves the copy unknown. A failed write pauses
  // nothing, reads nothing back and leaves the copy of 7 or 23 unknown. Any other block is
  // read back raw (ScannerLink::TransferBlockIn): a read that is refused or brings no data is
  // kUnchecked, a shorter or different block kDiffers. The bytes are sent unchanged: a caller
  // seals a block that carries a checksum before.
  WriteCheck Write(int32_t block_id, std::span<const uint8_t> bytes,
                   operators::IPauseService& pauses,
                   int64_t pause_ms = protocol::block::kAfterWriteMs, std::string_view step = {});

 private:
  WriteCheck ReadBack(int32_t block_id, std::span<const uint8_t> sent);

  ScannerLink& link_;
  std::array<uint8_t, protocol::block::kSettingsLength> settings_{};
  std::array<uint8_t, protocol::block::kCalibrationLength> calibration_{};
  bool settings_known_ = false;
  bool calibration_known_ = false;
  bool settings_damaged_ = false;
  bool calibration_damaged_ = false;
};

// What the operator is told after a failed write of block 7 or 23 (the scanner may hold the old
// or the new block): the link's failure text of that block.
std::string_view SendFailureText(int32_t block_id);

}  // namespace orvik::link
