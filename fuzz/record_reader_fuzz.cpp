// Reads arbitrary text as an escape record. What is read must write back to lines that read
// the same, and a replay of it must answer each recorded escape from the record alone: the
// output areas are exactly the recorded sizes, so a read or write past them shows.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/usb_port/escape_record.h"
#include "usb_component/escape_replay.h"

using namespace orvik::usb_port;
using orvik::usb::EscapeReplay;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool Same(const EscapeEntry& a, const EscapeEntry& b) {
  return a.time_ms == b.time_ms && a.code == b.code && a.in == b.in && a.out_size == b.out_size &&
         a.result == b.result && a.count == b.count && a.out == b.out &&
         a.by_checksum == b.by_checksum && a.out_length == b.out_length &&
         a.out_crc32 == b.out_crc32;
}

// Output areas larger than this are not replayed (the fuzzer's memory is limited).
constexpr uint32_t kMaxReplayedOutput = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto record = ParseEscapeRecord(text, &error, 1 << 20);
  if (!record) {
    Check(error.starts_with("line "));
    return 0;
  }
  Check(!record->lines.empty() && record->lines.front().header);

  std::string again;
  for (const RecordLine& line : record->lines) {
    again += line.header ? FormatRecordHeader(false) : FormatEscapeLine(line.escape);
  }
  const auto reread = ParseEscapeRecord(again, &error, again.size());
  Check(reread.has_value() && reread->lines.size() == record->lines.size());
  for (size_t i = 0; i < record->lines.size(); ++i) {
    Check(reread->lines[i].header == record->lines[i].header);
    if (!record->lines[i].header) Check(Same(reread->lines[i].escape, record->lines[i].escape));
  }

  // Each header starts the part of one component object.
  EscapeReplay replay(*record, "fuzz");
  for (const RecordLine& line : record->lines) {
    if (line.header) {
      replay.BeginComponent();
      continue;
    }
    const EscapeEntry& e = line.escape;
    if (e.out_size > kMaxReplayedOutput) break;
    std::vector<uint8_t> out(e.out_size);
    uint32_t count = 0;
    const auto result =
        replay.Answer(e.code, e.in, out.empty() ? nullptr : out.data(), e.out_size, &count);
    Check(replay.failure().empty() && result == e.result && count == e.count);
  }
  replay.EndComponent();
  return 0;
}
