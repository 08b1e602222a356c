/*
 * Turns a GUID into its braced text by writing each field as fixed-width hex.
 */
#include "platform/com/guid.h"

namespace orvik::com {

std::string FormatGuid(const GUID& guid) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "{";
  auto put = [&text](uint64_t value, int digits) {
    // Starts at the highest digit, so leading zeros are kept: 0x1F with 4 digits gives 001F.
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
      text += kDigits[(value >> shift) & 15];
  };
  put(guid.Data1, 8);
  text += '-';
  put(guid.Data2, 4);
  text += '-';
  put(guid.Data3, 4);
  text += '-';
  put(guid.Data4[0], 2);
  put(guid.Data4[1], 2);
  text += '-';
  for (size_t i = 2; i < 8; ++i) put(guid.Data4[i], 2);
  text += '}';
  return text;
}

}  // namespace orvik::com
