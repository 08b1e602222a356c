// Feeds arbitrary bytes to the cabinet reader as a cabinet file. The first input byte chooses the
// search text; the rest is the file. Nothing may crash, read or write out of bounds, or hand over
// a member that is not exactly as long as its declared size within the block limit.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/firmware/cabinet_reader.h"
#include "platform/files/unique_fd.h"

namespace {

const std::filesystem::path& CabinetPath() {
  static const std::filesystem::path path = [] {
    const char* base = std::getenv("TMPDIR");
    return std::filesystem::path(base && base[0] == '/' ? base : "/tmp") /
           ("orvik-cabinet-fuzz-" + std::to_string(::getpid()) + ".cab");
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const wchar_t* const kTexts[] = {L".sec", L".spi", L".bin", L"", L".c"};
  const wchar_t* text = kTexts[data[0] % (sizeof kTexts / sizeof kTexts[0])];
  {
    orvik::files::UniqueFd fd =
        orvik::files::OpenRegularFile(CabinetPath(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!fd.valid() || !orvik::files::WriteAll(fd.get(), {data + 1, size - 1})) std::abort();
  }
  const orvik::firmware::CabinetExtraction result =
      orvik::firmware::ExtractMember(CabinetPath(), text);
  if (result.status == orvik::firmware::CabinetStatus::kFound) {
    if (!result.member.matched() || result.member.size() > orvik::firmware::kMaxMemberSize) {
      std::abort();
    }
    volatile uint8_t sum = 0;  // touches every byte handed over
    for (const uint8_t b : result.member.bytes()) sum = static_cast<uint8_t>(sum + b);
  } else if (result.member.matched()) {
    std::abort();
  }
  return 0;
}
