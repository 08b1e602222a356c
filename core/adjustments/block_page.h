#pragma once
// What the pages that edit a scanner block share, without a window: the block read when the
// page is created, and the refusal of every button whose block that read did not get whole.
//
// The pages edit the program's current copy of the block (ScannerLink::Current()), never a
// private one, so a page's write keeps what the main window or another page changed before.

#include <span>

#include "core/link/current_blocks.h"
#include "core/link/scanner_link.h"
#include "core/operator/operator_interface.h"

namespace orvik::adjustments {

// The blocks a page reads when it is created.
enum class PageBlocks { kSettings, kSettingsAndCalibration };

class BlockPage {
 public:
  // `link` may be null (no scanner link): nothing is read and every button is refused. `link`
  // and `ui` must outlive the object.
  BlockPage(link::ScannerLink* link, operators::IOperatorInterface& ui) : link_(link), ui_(ui) {}

  // Whether the page's read of block 7 / block 23 arrived whole (damaged or not).
  bool SettingsOk() const { return settings_ok_; }
  bool CalibrationOk() const { return calibration_ok_; }
  // Whether the current copy of the block arrived whole with a wrong checksum: its values are
  // shown as read, and single values are not written into block 7.
  bool SettingsDamaged() const;
  bool CalibrationDamaged() const;
  // Whether the last button's block went out and its verified write did not end verified (not
  // refused before sending): the operator is then told with link::TellWriteFailure(LastWrite()).
  bool WriteFailed() const { return write_failed_; }
  link::WriteCheck LastWrite() const { return last_write_; }
  // After a button that returned false: tells the operator how its write ended when it went out
  // and did not verify (link::TellWriteFailure); nothing when the button was refused before
  // sending (the refusal told its own message). The one way the pages' views and orvik-cli
  // report a failed write.
  void TellWriteFailure();

 protected:
  // Reads block 7, and block 23 when asked, into the current copies (CurrentBlocks: only a whole,
  // valid block is kept); remembers which arrived whole. True when every block asked for did.
  bool ReadBlocks(PageBlocks blocks);

  // Before a button's work on block 7 / block 23: false, after telling the operator (message
  // 137), when the page's read of that block did not arrive whole; nothing is sent then. After a
  // failed write the copy is read again first (the scanner may hold either block). Block 7 is
  // also refused while its copy is damaged (link::kDamagedSettingsRefusal): a button changes
  // single values, and sealing them would make the damaged rest look valid. A damaged block 23
  // is not refused: its writer (the rewind speed) rewrites it with a fresh checksum.
  bool SettingsReady();
  bool CalibrationReady();

  // Sends the current copy through the verified write (CurrentBlocks::SendSettings /
  // SendCalibration) and notes how it ended for WriteFailed and LastWrite. True when verified.
  bool SendSettings();
  bool SendCalibration();

  // The current copy of block 7; zeros without a link.
  std::span<const uint8_t, protocol::block::kSettingsLength> Settings() const;
  std::span<const uint8_t, protocol::block::kCalibrationLength> Calibration() const;

  link::CurrentBlocks& Current() { return link_->Current(); }
  operators::IOperatorInterface& Ui() { return ui_; }

 private:
  link::ScannerLink* link_;
  operators::IOperatorInterface& ui_;
  bool settings_ok_ = false;
  bool calibration_ok_ = false;
  bool write_failed_ = false;
  link::WriteCheck last_write_ = link::WriteCheck::kRefused;
  int32_t last_block_ = protocol::block::kSettings;
};

}  // namespace orvik::adjustments
