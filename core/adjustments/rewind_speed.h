#pragma once
// The "Rewind speed" page without its window: RewindSpeed (byte 300) of the calibration block
// (block 23), 1 slow and 3 fast; any value but 1 reads as fast. CUsbCheck and orvik-cli use it
// alike. Each choice sends the whole block, also when it is the one already selected.

#include <cstdint>

#include "core/adjustments/block_page.h"

namespace orvik::adjustments {

inline constexpr int32_t kRewindSlow = 1;
inline constexpr int32_t kRewindFast = 3;

enum class Rewind { kSlow, kFast };

class RewindSpeed : public BlockPage {
 public:
  using BlockPage::BlockPage;

  // When the page is created: reads block 7 (not used further) and block 23 when a link exists.
  // The page writes only block 23, so only that read decides whether it may send.
  bool Open() {
    ReadBlocks(PageBlocks::kSettingsAndCalibration);
    return CalibrationOk();
  }

  // True when the current copy's RewindSpeed is anything but 1.
  bool Fast() const;

  // Sets RewindSpeed to 3 (fast) or 1 (slow) and sends block 23 under the wait cursor. False
  // when nothing was sent (the page's read failed, message 137).
  bool SetSpeed(Rewind speed);
};

}  // namespace orvik::adjustments
