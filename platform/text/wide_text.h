#pragma once
// Conversions between the wide strings the original interfaces use (wchar_t, UTF-32 here), UTF-8
// (file names, terminal) and UTF-16 (the wire and file format of every wide text the product
// writes). Invalid code points become U+FFFD; nothing throws.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvik::text {

std::string WideToUtf8(std::wstring_view wide);
std::wstring Utf8ToWide(std::string_view utf8);
std::u16string WideToUtf16(std::wstring_view wide);

// UTF-16 code units as little-endian bytes, without a byte-order mark.
std::vector<uint8_t> Utf16LeBytes(std::u16string_view text);

}  // namespace orvik::text
