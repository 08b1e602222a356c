#pragma once
// The "Manual Stitch" page without its window: the ten stitch values at 600 or 1200 dpi, the
// motor speed and the load delay of the settings block (block 7). CNormStitchDlg and orvik-cli
// use it alike. Every button ends by sending the whole block (SendSettingsBlock).
//
// Stitch values, in the order of the page's boxes: 0 to 4 Right/Left (RightLeftStitch600 or
// RightLeftStitch1200), 5 to 9 Front/Back (FrontBackStitch600 or FrontBackStitch1200). A value
// is taken only when below the limit of its set (signed: negative values are taken), as the
// settings field table gives it (protocol/settings_fields.h).

#include <array>
#include <cstdint>
#include <optional>

#include "core/adjustments/block_page.h"
#include "protocol/settings_fields.h"

namespace orvik::adjustments {

inline constexpr size_t kStitchBoxCount = 2 * protocol::settings_block::kStitchValueCount;
using StitchValues = std::array<int32_t, kStitchBoxCount>;

// The set of stitch values a page shows and writes.
enum class StitchResolution { k600Dpi, k1200Dpi };

inline constexpr int32_t kMinLoadDelay = protocol::settings_fields::kLoadDelay.entry->min;
inline constexpr int32_t kMaxLoadDelay = protocol::settings_fields::kLoadDelay.entry->max;

// The limit of stitch box `index` (0 to 9) at the given resolution.
int32_t StitchLimit(size_t index, StitchResolution resolution);

class ManualStitch : public BlockPage {
 public:
  using BlockPage::BlockPage;

  // When the page is created: reads block 7 when a link exists.
  bool Open() { return ReadBlocks(PageBlocks::kSettings); }

  // The values of the current copy of block 7.
  StitchValues Stitch(StitchResolution resolution) const;
  int32_t MotorSpeed() const;
  int32_t LoadDelay() const;

  // "Set Stitch": stores each value below its limit into the set of the resolution and sends
  // the block. Returns which positions were taken; nullopt when nothing was sent (the page's
  // read failed, message 137) or the send failed (the scanner may hold either block).
  std::optional<std::array<bool, kStitchBoxCount>> SetStitch(const StitchValues& values,
                                                             StitchResolution resolution);
  // "Set Motor Speed": no limit. False when nothing was sent.
  bool SetMotorSpeed(int32_t speed);
  // "Set Load Delay": false with nothing sent when the page's read failed or `delay` is outside
  // kMinLoadDelay to kMaxLoadDelay (the caller tells the range).
  bool SetLoadDelay(int32_t delay);

 private:
  bool Send();
};

}  // namespace orvik::adjustments
