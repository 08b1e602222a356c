// The published version text: any bytes the server sends are read without fault, and read as
// the C library's "%d.%d" reads the same text wherever that is defined (numbers that fit).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/firmware/version_text.h"

namespace {

// A digit run too long for 32 bits, where the C library's result is undefined.
bool HasLongNumber(const std::string& text) {
  size_t run = 0;
  for (char c : text) {
    run = (c >= '0' && c <= '9') ? run + 1 : 0;
    if (run >= 10) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // As the check reads it: at most 1,023 bytes, ending at the first NUL.
  std::string text(reinterpret_cast<const char*>(data), size < 1023 ? size : 1023);
  text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));

  const auto parsed = orvik::firmware::ParsePublishedVersion(text);
  if (HasLongNumber(text)) return 0;
  int major = 0;
  int minor = 0;
  const bool c_parsed = std::sscanf(text.c_str(), "%d.%d", &major, &minor) == 2;
  if (c_parsed != parsed.has_value()) std::abort();
  if (parsed && (parsed->major != major || parsed->minor != minor)) std::abort();
  return 0;
}
