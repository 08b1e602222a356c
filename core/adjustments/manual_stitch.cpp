/*
 * Reads and writes the page's values as words inside the shared copy of block 7. Each setter
 * checks that the block is ready, changes the copy in place and sends all of it, so the other
 * fields go out as they stand. Two helpers turn a box number into a field set and a word within
 * it, so that reading and writing agree on the position.
 */
#include "core/adjustments/manual_stitch.h"

#include "core/link/scanner_blocks.h"

namespace orvik::adjustments {
namespace {

namespace sb = protocol::settings_block;
namespace fields = protocol::settings_fields;

// The Right/Left set of the boxes 0 to 4 and the Front/Back set of the boxes 5 to 9.
const protocol::SettingsField& StitchSet(size_t index, StitchResolution resolution) {
  const bool dpi1200 = resolution == StitchResolution::k1200Dpi;
  if (index < sb::kStitchValueCount) {
    return dpi1200 ? fields::kRightLeftStitch1200 : fields::kRightLeftStitch600;
  }
  return dpi1200 ? fields::kFrontBackStitch1200 : fields::kFrontBackStitch600;
}

// Byte offset of stitch box `index` in block 7.
size_t StitchOffset(size_t index, StitchResolution resolution) {
  // The remainder restarts the count for the second set: box 7 is word 2 of Front/Back.
  return StitchSet(index, resolution).WordOffset(index % sb::kStitchValueCount);
}

}  // namespace

int32_t StitchLimit(size_t index, StitchResolution resolution) {
  return protocol::LimitOf(*StitchSet(index, resolution).entry);
}

StitchValues ManualStitch::Stitch(StitchResolution resolution) const {
  StitchValues values{};
  for (size_t i = 0; i < kStitchBoxCount; ++i) {
    values[i] = link::BlockWord(Settings(), StitchOffset(i, resolution));
  }
  return values;
}

int32_t ManualStitch::MotorSpeed() const { return link::BlockWord(Settings(), sb::kMotorSpeed); }

int32_t ManualStitch::LoadDelay() const { return link::BlockWord(Settings(), sb::kLoadDelay); }

bool ManualStitch::Send() { return SendSettings(); }

std::optional<std::array<bool, kStitchBoxCount>> ManualStitch::SetStitch(
    const StitchValues& values, StitchResolution resolution) {
  if (!SettingsReady()) return std::nullopt;
  operators::WaitCursor wait(Ui());
  std::array<bool, kStitchBoxCount> taken{};
  for (size_t i = 0; i < kStitchBoxCount; ++i) {
    // The limit itself is refused. A refused box keeps the word already in the copy, and the block
    // is sent even if no box was taken.
    taken[i] = values[i] < StitchLimit(i, resolution);
    if (taken[i]) link::SetBlockWord(Current().Settings(), StitchOffset(i, resolution), values[i]);
  }
  if (!Send()) return std::nullopt;
  return taken;
}

bool ManualStitch::SetMotorSpeed(int32_t speed) {
  if (!SettingsReady()) return false;
  operators::WaitCursor wait(Ui());
  link::SetBlockWord(Current().Settings(), sb::kMotorSpeed, speed);
  return Send();
}

bool ManualStitch::SetLoadDelay(int32_t delay) {
  if (!SettingsReady()) return false;
  // Tested before the copy is touched; WriteFailed() stays false, which tells this refusal from a
  // failed send.
  if (!fields::kLoadDelay.entry->Contains(delay)) return false;
  operators::WaitCursor wait(Ui());
  link::SetBlockWord(Current().Settings(), sb::kLoadDelay, delay);
  return Send();
}

}  // namespace orvik::adjustments
