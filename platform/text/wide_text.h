#pragma once
// Conversions between the wide strings the original interfaces use (wchar_t, UTF-32 here), UTF-8
// (file names, terminal) and UTF-16 (the wire and file format of every wide text the product
// writes). Invalid code points become U+FFFD; nothing throws.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvik::text {

std::string WideToUtf8(std::wstring_view wide);
std::wstring Utf8ToWide(std::string_view utf8);
std::u16string WideToUtf16(std::wstring_view wide);
// Surrogate pairs are joined; a lone surrogate becomes U+FFFD.
std::wstring Utf16ToWide(std::u16string_view utf16);

// UTF-16 code units as little-endian bytes, without a byte-order mark.
std::vector<uint8_t> Utf16LeBytes(std::u16string_view text);
// The reverse: every two bytes, low byte first, make one code unit; an odd last byte is ignored.
std::u16string Utf16FromLeBytes(std::span<const uint8_t> bytes);

}  // namespace orvik::text
