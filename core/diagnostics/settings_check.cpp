/*
 * Compares the words of a settings block with the field table and repairs them in place.
 * SettingsRangeFaults only reports, while RepairSettings writes into the caller's block and leaves
 * the checksum to be renewed afterwards. For a block with a wrong checksum, ForceRepairableVersion
 * has to run before RepairSettings, which otherwise stops at a negative version.
 */
#include "core/diagnostics/settings_check.h"

#include "core/link/scanner_blocks.h"

namespace orvik::diagnostics {
namespace {

namespace fields = protocol::settings_fields;

static_assert(fields::kChecksum.End() == protocol::block::kSettingsLength,
              "the settings block ends in its checksum");

}  // namespace

std::vector<RangeFault> SettingsRangeFaults(
    std::span<const uint8_t, protocol::block::kSettingsLength> block) {
  std::vector<RangeFault> faults;
  for (const protocol::SettingsField& field : fields::kValues) {
    // Every field in kValues must have an accepted range, as it is dereferenced unchecked.
    const protocol::WordRange range = *field.accepted;
    for (size_t i = 0; i < field.words; ++i) {
      const int32_t value = link::BlockWord(block, field.WordOffset(i));
      if (range.Contains(value)) continue;
      std::string name(field.name);
      if (field.words > 1) name += "[" + std::to_string(i) + "]";
      faults.push_back({std::move(name), value, range.min, range.max});
    }
  }
  return faults;
}

bool SettingsVersionUsable(int32_t version) {
  // So -1 and 2 are usable, while 0, 1 and 3 are not.
  return version < 0 || fields::kSettingsVersion.accepted->Contains(version);
}

void RepairSettings(std::span<uint8_t, protocol::block::kSettingsLength> block) {
  const size_t version_offset = fields::kSettingsVersion.offset;
  if (!SettingsVersionUsable(link::BlockWord(block, version_offset))) {
    link::SetBlockWord(block, version_offset, fields::kSettingsVersion.repaired);
  }
  // A negative version is left alone, and so is every value with it.
  if (!fields::kSettingsVersion.accepted->Contains(link::BlockWord(block, version_offset))) return;
  for (const protocol::SettingsField& field : fields::kValues) {
    for (size_t i = 0; i < field.words; ++i) {
      const size_t offset = field.WordOffset(i);
      // kAlways overwrites even a value in range; kWhenOutside judges each word of a field on its
      // own.
      const bool write = field.repair == protocol::Repair::kAlways ||
                         (field.repair == protocol::Repair::kWhenOutside &&
                          !field.accepted->Contains(link::BlockWord(block, offset)));
      if (write) link::SetBlockWord(block, offset, field.repaired);
    }
  }
}

void ForceRepairableVersion(std::span<uint8_t, protocol::block::kSettingsLength> block) {
  link::SetBlockWord(block, fields::kSettingsVersion.offset, fields::kSettingsVersion.repaired);
}

}  // namespace orvik::diagnostics
