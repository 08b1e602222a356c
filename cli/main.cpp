// orvik-cli: service operations from a terminal.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "utility/link/checksum.h"

namespace {

constexpr const char* kUsage =
    "usage: orvik-cli checksum FILE...\n"
    "  checksum  prints the block and image checksums of each file (as stored in a payload,\n"
    "            most significant byte first) and whether the file ends in a valid block "
    "checksum\n";

int Checksum(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "orvik-cli: cannot open %s\n", path);
    return 1;
  }
  const std::vector<uint8_t> data{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  if (in.bad()) {
    std::fprintf(stderr, "orvik-cli: cannot read %s\n", path);
    return 1;
  }
  // The functions return the checksum byte-swapped; the stored bytes are its little-endian form.
  const auto stored = [](uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02X %02X %02X %02X", value & 0xFF, (value >> 8) & 0xFF,
                  (value >> 16) & 0xFF, value >> 24);
    return std::string(text);
  };
  std::printf("%s: %zu bytes\n", path, data.size());
  std::printf("  block checksum  %s\n", stored(orvik::link::BlockCrc(data)).c_str());
  std::printf("  image checksum  %s\n", stored(orvik::link::ImageCrc(data)).c_str());
  std::printf("  ends in a valid block checksum: %s\n",
              orvik::link::BlockCrcValid(data) ? "yes" : "no");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || std::strcmp(argv[1], "checksum") != 0) {
    std::fputs(kUsage, argc < 2 ? stdout : stderr);
    return argc < 2 ? 0 : 2;
  }
  int status = 0;
  for (int i = 2; i < argc; ++i) status |= Checksum(argv[i]);
  return status;
}
