/*
 * Reads and writes the stitch values, motor speed and load delay held as words in the scanner's
 * settings block. Getters take the words from the block as it stands. Setters first require
 * SettingsReady, then change the block and only then call Send, which passes the settings on, so
 * the order of those steps matters.
 */
#include "core/pages/manual_stitch.h"

#include "core/link/scanner_blocks.h"

namespace orvik::pages {
namespace {

namespace sb = link::settings_block;

size_t RightLeftSet(bool dpi1200) {
  return dpi1200 ? sb::kRightLeftStitch1200 : sb::kRightLeftStitch600;
}
size_t FrontBackSet(bool dpi1200) {
  return dpi1200 ? sb::kFrontBackStitch1200 : sb::kFrontBackStitch600;
}
// Byte offset of stitch box `index` in block 7.
size_t StitchOffset(size_t index, bool dpi1200) {
  // Each value takes 4 bytes. Indices from kStitchValueCount on count from zero again in the
  // front/back set, so index kStitchValueCount is that set's first word.
  return index < sb::kStitchValueCount
             ? RightLeftSet(dpi1200) + 4 * index
             : FrontBackSet(dpi1200) + 4 * (index - sb::kStitchValueCount);
}

}  // namespace

// Exclusive upper bound: at 1200 dpi a right/left value of 199 is taken and 200 is refused.
int32_t StitchLimit(size_t index, bool dpi1200) {
  if (index < sb::kStitchValueCount) return dpi1200 ? 200 : 100;
  return dpi1200 ? 64 : 32;
}

StitchValues ManualStitch::Stitch(bool dpi1200) const {
  StitchValues values{};
  for (size_t i = 0; i < kStitchBoxCount; ++i) {
    values[i] = link::BlockWord(Settings(), StitchOffset(i, dpi1200));
  }
  return values;
}

int32_t ManualStitch::MotorSpeed() const { return link::BlockWord(Settings(), sb::kMotorSpeed); }

int32_t ManualStitch::LoadDelay() const { return link::BlockWord(Settings(), sb::kLoadDelay); }

bool ManualStitch::Send() { return Current().SendSettings(Ui().Pauses()); }

std::optional<std::array<bool, kStitchBoxCount>> ManualStitch::SetStitch(const StitchValues& values,
                                                                         bool dpi1200) {
  if (!SettingsReady()) return std::nullopt;
  ui::WaitCursor wait(Ui());
  std::array<bool, kStitchBoxCount> taken{};
  for (size_t i = 0; i < kStitchBoxCount; ++i) {
    // A refused box keeps its old word while the others are still sent.
    taken[i] = values[i] < StitchLimit(i, dpi1200);
    if (taken[i]) link::SetBlockWord(Current().Settings(), StitchOffset(i, dpi1200), values[i]);
  }
  Send();
  return taken;
}

bool ManualStitch::SetMotorSpeed(int32_t speed) {
  if (!SettingsReady()) return false;
  ui::WaitCursor wait(Ui());
  link::SetBlockWord(Current().Settings(), sb::kMotorSpeed, speed);
  return Send();
}

bool ManualStitch::SetLoadDelay(int32_t delay) {
  // Checked first, so an out-of-range delay changes nothing.
  if (delay < kMinLoadDelay || delay > kMaxLoadDelay) return false;
  if (!SettingsReady()) return false;
  ui::WaitCursor wait(Ui());
  link::SetBlockWord(Current().Settings(), sb::kLoadDelay, delay);
  return Send();
}

}  // namespace orvik::pages
