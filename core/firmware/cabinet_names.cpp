/*
 * Turns a stored name into wide text, either through the UTF-8 decoder or byte by byte.
 */
#include "core/firmware/cabinet_names.h"

#include "platform/text/wide_text.h"

namespace orvik::firmware {
namespace {

// Windows-1252 code points of the bytes 0x80 to 0x9F; the rest equals Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

std::wstring DecodeMemberName(std::string_view stored, bool utf8) {
  if (utf8) return text::Utf8ToWide(stored);
  std::wstring name;
  name.reserve(stored.size());
  for (const char c : stored) {
    // Where char is signed, bytes from 0x80 up would be negative and miss the table without this
    // cast.
    const auto byte = static_cast<unsigned char>(c);
    // Byte 0x80 takes entry 0, U+20AC; 0xE9 skips the table and stays U+00E9.
    name.push_back(byte >= 0x80 && byte < 0xA0 ? static_cast<wchar_t>(kCp1252High[byte - 0x80])
                                               : static_cast<wchar_t>(byte));
  }
  return name;
}

}  // namespace orvik::firmware
