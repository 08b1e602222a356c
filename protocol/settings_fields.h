#pragma once
// The fields of the settings block (block 7, 512 bytes of 32-bit signed little-endian words), one
// row each: where the field lies, what the page (or the main window) that edits it takes, what
// the diagnostics accept and what their autocorrection writes. Every other place that needs an
// offset, an entry limit, an accepted range or a repaired value reads it from here.
//
// The entry limits and the accepted ranges are not the same: a page takes some values the
// diagnostics then call out of range (a stitch value of 90 at 600 dpi, a power save time of two
// hours). Every repaired value can be typed in again, though.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace orvik::protocol {

// A closed range of word values.
struct WordRange {
  int32_t min;
  int32_t max;
  constexpr bool Contains(int32_t value) const { return value >= min && value <= max; }
};

// Every value below `limit` (negative ones too): the stitch boxes' rule.
constexpr WordRange Below(int32_t limit) {
  return {std::numeric_limits<int32_t>::min(), limit - 1};
}

// The first value a range refuses from above: the "below" limit of a Below range.
constexpr int32_t LimitOf(WordRange range) { return range.max + 1; }

// What the diagnostics' autocorrection does with a field.
enum class Repair {
  kAlways,       // writes the repaired value
  kWhenOutside,  // writes it only when the value lies outside the accepted range
  kVersion,      // the settings version: 0, 1 or above 2 become the repaired value
  kRecomputed,   // the checksum, sealed over the rest of the block
};

struct SettingsField {
  std::string_view name;  // as the diagnostics and the block dump name it
  size_t offset;          // byte offset in the block
  size_t words = 1;       // a stitch set has five
  // What the editing page takes, in the unit it is typed in; none: no limit (or not edited).
  std::optional<WordRange> entry = std::nullopt;
  // The stored word is the entered value times this (the power save time is typed in minutes).
  int32_t entry_unit = 1;
  // The diagnostics' accepted range of each word; none for the checksum.
  std::optional<WordRange> accepted = std::nullopt;
  int32_t repaired = 0;
  Repair repair = Repair::kAlways;

  constexpr size_t WordOffset(size_t index) const { return offset + 4 * index; }
  constexpr size_t End() const { return offset + 4 * words; }
};

namespace settings_fields {

inline constexpr SettingsField kPowerSaveOn{
    .name = "PowerSaveOn", .offset = 0, .accepted = WordRange{1, 1}, .repaired = 1};
inline constexpr SettingsField kPowerSaveSeconds{.name = "PowerSaveSeconds",
                                                 .offset = 4,
                                                 .entry = WordRange{2, 240},
                                                 .entry_unit = 60,
                                                 .accepted = WordRange{60, 3600},
                                                 .repaired = 900};
inline constexpr SettingsField kFrontBackStitch600{.name = "FrontBackStitch600",
                                                   .offset = 60,
                                                   .words = 5,
                                                   .entry = Below(32),
                                                   .accepted = WordRange{0, 64}};
inline constexpr SettingsField kFrontBackStitch1200{.name = "FrontBackStitch1200",
                                                    .offset = 84,
                                                    .words = 5,
                                                    .entry = Below(64),
                                                    .accepted = WordRange{0, 128}};
inline constexpr SettingsField kRightLeftStitch600{.name = "RightLeftStitch600",
                                                   .offset = 132,
                                                   .words = 5,
                                                   .entry = Below(100),
                                                   .accepted = WordRange{0, 88}};
inline constexpr SettingsField kRightLeftStitch1200{.name = "RightLeftStitch1200",
                                                    .offset = 156,
                                                    .words = 5,
                                                    .entry = Below(200),
                                                    .accepted = WordRange{0, 176}};
inline constexpr SettingsField kMotorSpeed{.name = "MotorSpeed",
                                           .offset = 204,
                                           .accepted = WordRange{70000, 85000},
                                           .repaired = 78500,
                                           .repair = Repair::kWhenOutside};
inline constexpr SettingsField kPaperEnd{.name = "PaperEnd",
                                         .offset = 208,
                                         .accepted = WordRange{1000, 2500},
                                         .repaired = 1500,
                                         .repair = Repair::kWhenOutside};
inline constexpr SettingsField kPaperStage{.name = "PaperStage",
                                           .offset = 212,
                                           .accepted = WordRange{500, 1500},
                                           .repaired = 1000,
                                           .repair = Repair::kWhenOutside};
inline constexpr SettingsField kLoadDelay{.name = "LoadDelay",
                                          .offset = 216,
                                          .entry = WordRange{0, 5000},
                                          .accepted = WordRange{500, 5000},
                                          .repaired = 1000};
inline constexpr SettingsField kSettingsVersion{.name = "SettingsVersion",
                                                .offset = 224,
                                                .accepted = WordRange{2, 2},
                                                .repaired = 2,
                                                .repair = Repair::kVersion};
inline constexpr SettingsField kChecksum{
    .name = "Checksum", .offset = 508, .repair = Repair::kRecomputed};

// Every field, in block order.
inline constexpr std::array kAll = {kPowerSaveOn,         kPowerSaveSeconds,   kFrontBackStitch600,
                                    kFrontBackStitch1200, kRightLeftStitch600, kRightLeftStitch1200,
                                    kMotorSpeed,          kPaperEnd,           kPaperStage,
                                    kLoadDelay,           kSettingsVersion,    kChecksum};

// The fields that hold values (all but the checksum), in block order.
inline constexpr std::array<SettingsField, kAll.size() - 1> kValues = [] {
  std::array<SettingsField, kAll.size() - 1> values{};
  for (size_t i = 0; i < values.size(); ++i) values[i] = kAll[i];
  return values;
}();

// The facts hold together: fields word-aligned, in order and apart, the checksum last, every
// value field with an accepted range that holds its repaired value, and every repaired value one
// its page takes.
consteval bool TableHolds() {
  for (size_t i = 0; i < kAll.size(); ++i) {
    const SettingsField& field = kAll[i];
    if (field.offset % 4 != 0 || field.words == 0) return false;
    if (i > 0 && kAll[i - 1].End() > field.offset) return false;
    const bool checksum = field.repair == Repair::kRecomputed;
    if (checksum != (i + 1 == kAll.size())) return false;
    if (checksum) continue;
    if (!field.accepted || !field.accepted->Contains(field.repaired)) return false;
    if (field.entry && !field.entry->Contains(field.repaired / field.entry_unit)) return false;
    if (field.entry && field.repaired % field.entry_unit != 0) return false;
  }
  return true;
}
static_assert(TableHolds());

}  // namespace settings_fields

// Thin names for the byte offsets, as the code that reads and writes single words uses them.
namespace settings_block {
inline constexpr size_t kPowerSaveOn = settings_fields::kPowerSaveOn.offset;
inline constexpr size_t kPowerSaveSeconds = settings_fields::kPowerSaveSeconds.offset;
inline constexpr size_t kFrontBackStitch600 = settings_fields::kFrontBackStitch600.offset;
inline constexpr size_t kFrontBackStitch1200 = settings_fields::kFrontBackStitch1200.offset;
inline constexpr size_t kRightLeftStitch600 = settings_fields::kRightLeftStitch600.offset;
inline constexpr size_t kRightLeftStitch1200 = settings_fields::kRightLeftStitch1200.offset;
inline constexpr size_t kStitchValueCount = settings_fields::kFrontBackStitch600.words;
inline constexpr size_t kMotorSpeed = settings_fields::kMotorSpeed.offset;
inline constexpr size_t kPaperEnd = settings_fields::kPaperEnd.offset;
inline constexpr size_t kPaperStage = settings_fields::kPaperStage.offset;
inline constexpr size_t kLoadDelay = settings_fields::kLoadDelay.offset;
inline constexpr size_t kSettingsVersion = settings_fields::kSettingsVersion.offset;
inline constexpr size_t kChecksum = settings_fields::kChecksum.offset;

static_assert(settings_fields::kFrontBackStitch1200.words == kStitchValueCount &&
                  settings_fields::kRightLeftStitch600.words == kStitchValueCount &&
                  settings_fields::kRightLeftStitch1200.words == kStitchValueCount,
              "the stitch boxes show five values of each set");
}  // namespace settings_block

}  // namespace orvik::protocol
