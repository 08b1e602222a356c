#pragma once
// The escape record: every Escape call a component object carried, one JSON object a line, so a
// person can read it and a program (the replay, a script) can parse it.
//
// The first line of every component object's part is its header:
//   {"orvik_escape_record":1,"scan_data":"checksum"}       ("bytes" with the scan data kept)
// Each later line is one escape, in the order the component received them:
//   {"t_ms":12,"code":1120,"in":"","out_size":48,"result":"S_OK","count":48,"out":"2800..."}
//     t_ms      milliseconds since the component object started recording
//     code      EscapeFunction as received (1000 not taken off)
//     in        the input bytes, in hex (lower case, two digits a byte)
//     out_size  cbOutDataSize
//     result    the HRESULT: S_OK, S_FALSE, E_NOTIMPL, E_UNEXPECTED, E_FAIL, E_POINTER,
//               E_OUTOFMEMORY, E_SCANNER_IN_USE, or "0x" and eight hex digits for any other
//     count     *pcbActualData after the call
//     out       the output area's first min(count, out_size) bytes after the call, in hex
// Scan data (code 1150 whose input selects the image data) is kept by length and checksum only
// unless the record was asked to keep its bytes: "out_length" (bytes) and "out_crc32" (the
// CRC-32 of IEEE 802.3, eight hex digits) stand in place of "out".
//
// A reader refuses, naming the line, any line that is not one of these (an unknown or missing
// field, a value out of its range, bytes that are not hex, more output than out_size), a file
// that does not start with a header, a last line without its line end (a cut file), and a file
// larger than kMaxRecordBytes.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/hresult.h"

namespace orvik::usb_port {

inline constexpr size_t kMaxRecordBytes = size_t{256} << 20;  // 256 MiB

// Where the component records its escapes when nothing else is said: the record file's path,
// and whether scan data is kept whole ("1") rather than by checksum.
inline constexpr const char* kEscapeRecordVariable = "ORVIK_ESCAPE_RECORD";
inline constexpr const char* kEscapeRecordScanDataVariable = "ORVIK_ESCAPE_RECORD_SCAN_DATA";

struct EscapeEntry {
  int64_t time_ms = 0;
  uint32_t code = 0;
  std::vector<uint8_t> in;
  uint32_t out_size = 0;
  com::HRESULT result = com::S_OK;
  uint32_t count = 0;
  // The returned bytes, or (by_checksum) only their length and CRC-32.
  std::vector<uint8_t> out;
  bool by_checksum = false;
  uint32_t out_length = 0;
  uint32_t out_crc32 = 0;
};

// One line of a record as read: a component object's header or an escape.
struct RecordLine {
  size_t number = 0;  // 1 for the file's first line
  bool header = false;
  EscapeEntry escape;  // when not a header
};

struct EscapeRecord {
  std::vector<RecordLine> lines;
};

// The header line (with its line end).
std::string FormatRecordHeader(bool scan_data);
// One escape line (with its line end).
std::string FormatEscapeLine(const EscapeEntry& entry);

// Parses a whole record of at most `limit` bytes. nullopt with `error` set ("line 3: ...")
// when it is not one.
std::optional<EscapeRecord> ParseEscapeRecord(std::string_view text, std::string* error,
                                              size_t limit = kMaxRecordBytes);
// Reads and parses the record file at `path` (a regular file, at most `limit` bytes; no more
// than limit + 1 bytes are read).
std::optional<EscapeRecord> ReadEscapeRecord(const std::filesystem::path& path, std::string* error,
                                             size_t limit = kMaxRecordBytes);

// CRC-32 (IEEE 802.3, the one of zip and PNG) of `bytes`.
uint32_t RecordCrc32(std::span<const uint8_t> bytes);
// "S_OK", "E_FAIL", ... or "0x80070057".
std::string ResultName(com::HRESULT result);
// Bytes as the record writes them: two lower-case hex digits each.
std::string HexBytes(std::span<const uint8_t> bytes);

}  // namespace orvik::usb_port
