#pragma once
// Decoding the names stored in a cabinet's file entries.

#include <string>
#include <string_view>

namespace orvik::firmware {

// `utf8` true: the bytes are UTF-8 (invalid sequences become U+FFFD); false: Windows-1252 (the
// five unassigned bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D map to the C1 controls of the same value).
std::wstring DecodeMemberName(std::string_view stored, bool utf8);

}  // namespace orvik::firmware
