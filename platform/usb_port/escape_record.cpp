#include "platform/usb_port/escape_record.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/files/unique_fd.h"

namespace orvik::usb_port {
namespace {

using Json = nlohmann::json;

constexpr int kRecordVersion = 1;
constexpr std::string_view kHeaderKey = "orvik_escape_record";

struct NamedResult {
  std::string_view name;
  com::HRESULT value;
};
constexpr NamedResult kResultNames[] = {
    {"S_OK", com::S_OK},
    {"S_FALSE", com::S_FALSE},
    {"E_NOTIMPL", com::E_NOTIMPL},
    {"E_UNEXPECTED", com::E_UNEXPECTED},
    {"E_FAIL", com::E_FAIL},
    {"E_POINTER", com::E_POINTER},
    {"E_OUTOFMEMORY", com::E_OUTOFMEMORY},
    {"E_SCANNER_IN_USE", com::E_BUSY},
};

constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

std::string Hex32(uint32_t value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(8, '0');
  for (int i = 7; i >= 0; --i, value >>= 4) text[static_cast<size_t>(i)] = kDigits[value & 0xF];
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::vector<uint8_t>> ParseHex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<uint8_t> bytes(text.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const int high = HexDigit(text[2 * i]);
    const int low = HexDigit(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = static_cast<uint8_t>(high << 4 | low);
  }
  return bytes;
}

std::optional<com::HRESULT> ParseResult(std::string_view text) {
  for (const auto& named : kResultNames) {
    if (named.name == text) return named.value;
  }
  if (text.size() != 10 || !text.starts_with("0x")) return std::nullopt;
  uint32_t bits = 0;
  for (char c : text.substr(2)) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    bits = bits << 4 | static_cast<uint32_t>(digit);
  }
  return com::MakeHresult(bits);
}

// Why `line` is not a record line (empty: it is one, and `parsed` holds it).
std::string ParseLine(std::string_view line, RecordLine& parsed) {
  const Json object = Json::parse(line, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) return "not a JSON object";
  if (object.contains(kHeaderKey)) {
    const Json& version = object[kHeaderKey];
    if (!version.is_number_unsigned() || version.get<uint64_t>() != kRecordVersion) {
      return "a record of a version this program does not read";
    }
    for (const auto& [key, value] : object.items()) {
      if (key == kHeaderKey) continue;
      if (key != "scan_data") return "unknown field \"" + key + "\" in the header";
      if (value != "checksum" && value != "bytes") return "scan_data must be checksum or bytes";
    }
    parsed.header = true;
    return {};
  }
  EscapeEntry& entry = parsed.escape;
  bool seen_out = false;
  bool seen_length = false;
  bool seen_crc = false;
  int required = 0;  // t_ms, code, in, out_size, result, count
  for (auto item = object.begin(); item != object.end(); ++item) {
    const std::string& key = item.key();
    const Json& value = item.value();
    const auto u32 = [&value](uint32_t& field) {
      if (!value.is_number_unsigned() ||
          value.get<uint64_t>() > std::numeric_limits<uint32_t>::max()) {
        return false;
      }
      field = static_cast<uint32_t>(value.get<uint64_t>());
      return true;
    };
    const auto bytes = [&value](std::vector<uint8_t>& field) {
      if (!value.is_string()) return false;
      auto parsed_bytes = ParseHex(value.get_ref<const std::string&>());
      if (!parsed_bytes) return false;
      field = std::move(*parsed_bytes);
      return true;
    };
    bool ok = true;
    if (key == "t_ms") {
      ok = value.is_number_integer() && value.get<int64_t>() >= 0;
      if (ok) entry.time_ms = value.get<int64_t>();
      ++required;
    } else if (key == "code") {
      ok = u32(entry.code);
      ++required;
    } else if (key == "in") {
      ok = bytes(entry.in);
      ++required;
    } else if (key == "out_size") {
      ok = u32(entry.out_size);
      ++required;
    } else if (key == "result") {
      const auto result =
          value.is_string() ? ParseResult(value.get_ref<const std::string&>()) : std::nullopt;
      ok = result.has_value();
      if (ok) entry.result = *result;
      ++required;
    } else if (key == "count") {
      ok = u32(entry.count);
      ++required;
    } else if (key == "out") {
      ok = bytes(entry.out);
      seen_out = true;
    } else if (key == "out_length") {
      ok = u32(entry.out_length);
      seen_length = true;
    } else if (key == "out_crc32") {
      std::vector<uint8_t> crc;
      ok = value.is_string() && value.get_ref<const std::string&>().size() == 8 && bytes(crc);
      if (ok) {
        entry.out_crc32 = uint32_t{crc[0]} << 24 | uint32_t{crc[1]} << 16 | uint32_t{crc[2]} << 8 |
                          uint32_t{crc[3]};
      }
      seen_crc = true;
    } else {
      return "unknown field \"" + key + "\"";
    }
    if (!ok) return "field \"" + key + "\" has a value that is not valid for it";
  }
  if (required != 6) return "an escape line needs t_ms, code, in, out_size, result and count";
  if (seen_length != seen_crc) return "out_length and out_crc32 go together";
  if (seen_out == seen_length) return "an escape line holds either out or out_length and out_crc32";
  entry.by_checksum = seen_length;
  const size_t returned = entry.by_checksum ? entry.out_length : entry.out.size();
  if (returned > entry.out_size) return "more output bytes than out_size";
  return {};
}

}  // namespace

uint32_t RecordCrc32(std::span<const uint8_t> bytes) {
  static constexpr std::array<uint32_t, 256> kTable = MakeCrcTable();
  uint32_t c = 0xFFFFFFFFu;
  for (const uint8_t b : bytes) c = kTable[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string ResultName(com::HRESULT result) {
  for (const auto& named : kResultNames) {
    if (named.value == result) return std::string(named.name);
  }
  return "0x" + Hex32(static_cast<uint32_t>(result));
}

std::string HexBytes(std::span<const uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 0xF];
  }
  return text;
}

std::string FormatRecordHeader(bool scan_data) {
  return "{\"" + std::string(kHeaderKey) + "\":" + std::to_string(kRecordVersion) +
         ",\"scan_data\":\"" + (scan_data ? "bytes" : "checksum") + "\"}\n";
}

std::string FormatEscapeLine(const EscapeEntry& entry) {
  std::string line = "{\"t_ms\":" + std::to_string(entry.time_ms) +
                     ",\"code\":" + std::to_string(entry.code) + ",\"in\":\"" + HexBytes(entry.in) +
                     "\",\"out_size\":" + std::to_string(entry.out_size) + ",\"result\":\"" +
                     ResultName(entry.result) + "\",\"count\":" + std::to_string(entry.count);
  if (entry.by_checksum) {
    line += ",\"out_length\":" + std::to_string(entry.out_length) + ",\"out_crc32\":\"" +
            Hex32(entry.out_crc32) + "\"}\n";
  } else {
    line += ",\"out\":\"" + HexBytes(entry.out) + "\"}\n";
  }
  return line;
}

std::optional<EscapeRecord> ParseEscapeRecord(std::string_view text, std::string* error,
                                              size_t limit) {
  EscapeRecord record;
  size_t number = 0;
  const auto refuse = [&](std::string_view why) {
    if (error) *error = "line " + std::to_string(number) + ": " + std::string(why);
    return std::nullopt;
  };
  if (text.size() > limit) {
    // The line where the limit is passed.
    number = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + limit, '\n'));
    return refuse("the record is larger than " + std::to_string(limit) + " bytes");
  }
  if (text.empty()) {
    number = 1;
    return refuse("the record is empty");
  }
  while (!text.empty()) {
    ++number;
    const size_t end = text.find('\n');
    if (end == std::string_view::npos) return refuse("the file ends inside the line (cut short)");
    RecordLine line;
    line.number = number;
    if (const std::string why = ParseLine(text.substr(0, end), line); !why.empty()) {
      return refuse(why);
    }
    if (record.lines.empty() && !line.header) return refuse("a record starts with its header");
    record.lines.push_back(std::move(line));
    text.remove_prefix(end + 1);
  }
  return record;
}

std::optional<EscapeRecord> ReadEscapeRecord(const std::filesystem::path& path, std::string* error,
                                             size_t limit) {
  const files::UniqueFd fd = files::OpenRegularFile(path, O_RDONLY);
  std::vector<uint8_t> bytes;
  if (!fd.valid() || !files::ReadAll(fd.get(), bytes, limit + 1)) {
    if (error) *error = "cannot read " + path.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  std::string why;
  auto record = ParseEscapeRecord(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &why, limit);
  if (!record && error) *error = path.string() + ": " + why;
  return record;
}

}  // namespace orvik::usb_port
