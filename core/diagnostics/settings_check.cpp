#include "core/diagnostics/settings_check.h"

#include "core/link/scanner_blocks.h"

namespace orvik::calibration {
namespace {

namespace sb = link::settings_block;

struct Range {
  const char* name;
  size_t offset;
  size_t count;
  int32_t min;
  int32_t max;
};

constexpr Range kRanges[] = {
    {"PowerSaveOn", sb::kPowerSaveOn, 1, 1, 1},
    {"PowerSaveSeconds", sb::kPowerSaveSeconds, 1, 60, 3600},
    {"FrontBackStitch600", sb::kFrontBackStitch600, sb::kStitchValueCount, 0, 64},
    {"FrontBackStitch1200", sb::kFrontBackStitch1200, sb::kStitchValueCount, 0, 128},
    {"RightLeftStitch600", sb::kRightLeftStitch600, sb::kStitchValueCount, 0, 88},
    {"RightLeftStitch1200", sb::kRightLeftStitch1200, sb::kStitchValueCount, 0, 176},
    {"MotorSpeed", sb::kMotorSpeed, 1, 70000, 85000},
    {"PaperEnd", sb::kPaperEnd, 1, 1000, 2500},
    {"PaperStage", sb::kPaperStage, 1, 500, 1500},
    {"LoadDelay", sb::kLoadDelay, 1, 500, 5000},
    {"SettingsVersion", sb::kSettingsVersion, 1, 2, 2},
};

bool Outside(int32_t value, int32_t min, int32_t max) { return value < min || value > max; }

}  // namespace

std::vector<RangeFault> SettingsRangeFaults(
    std::span<const uint8_t, link::kSettingsBlockLength> block) {
  std::vector<RangeFault> faults;
  for (const Range& range : kRanges) {
    for (size_t i = 0; i < range.count; ++i) {
      const int32_t value = link::BlockWord(block, range.offset + 4 * i);
      if (!Outside(value, range.min, range.max)) continue;
      std::string name = range.name;
      if (range.count > 1) name += "[" + std::to_string(i) + "]";
      faults.push_back({std::move(name), value, range.min, range.max});
    }
  }
  return faults;
}

bool SettingsVersionUsable(int32_t version) { return version < 0 || version == 2; }

void RepairSettings(std::span<uint8_t, link::kSettingsBlockLength> block) {
  if (!SettingsVersionUsable(link::BlockWord(block, sb::kSettingsVersion))) {
    link::SetBlockWord(block, sb::kSettingsVersion, 2);
  }
  if (link::BlockWord(block, sb::kSettingsVersion) != 2) return;  // negative: left alone
  link::SetBlockWord(block, sb::kPowerSaveOn, 1);
  link::SetBlockWord(block, sb::kPowerSaveSeconds, 900);
  for (const size_t set : {sb::kFrontBackStitch600, sb::kFrontBackStitch1200,
                           sb::kRightLeftStitch600, sb::kRightLeftStitch1200}) {
    for (size_t i = 0; i < sb::kStitchValueCount; ++i) link::SetBlockWord(block, set + 4 * i, 0);
  }
  link::SetBlockWord(block, sb::kLoadDelay, 1000);
  const auto keep_or = [&](size_t offset, int32_t min, int32_t max, int32_t repaired) {
    if (Outside(link::BlockWord(block, offset), min, max)) {
      link::SetBlockWord(block, offset, repaired);
    }
  };
  keep_or(sb::kMotorSpeed, 70000, 85000, 78500);
  keep_or(sb::kPaperEnd, 1000, 2500, 1500);
  keep_or(sb::kPaperStage, 500, 1500, 1000);
}

}  // namespace orvik::calibration
