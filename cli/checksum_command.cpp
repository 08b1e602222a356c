#include "cli/checksum_command.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "utility/link/checksum.h"

namespace orvik::cli {
namespace {

// The functions return the checksum byte-swapped; the stored bytes are its little-endian form.
std::string StoredBytes(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02X %02X %02X %02X", value & 0xFF, (value >> 8) & 0xFF,
                (value >> 16) & 0xFF, value >> 24);
  return text;
}

int ChecksumFile(CliContext& context, const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    context.err << "orvik-cli: cannot open " << path << '\n';
    return kExitFailure;
  }
  const std::vector<uint8_t> data{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  if (in.bad()) {
    context.err << "orvik-cli: cannot read " << path << '\n';
    return kExitFailure;
  }
  context.out << path << ": " << data.size() << " bytes\n"
              << "  block checksum  " << StoredBytes(link::BlockCrc(data)) << '\n'
              << "  image checksum  " << StoredBytes(link::ImageCrc(data)) << '\n'
              << "  ends in a valid block checksum: " << (link::BlockCrcValid(data) ? "yes" : "no")
              << '\n';
  return kExitOk;
}

}  // namespace

std::string_view ChecksumCommand::Summary() const {
  return "print the block and image checksums of files";
}

std::string_view ChecksumCommand::Help() const {
  return "usage: orvik-cli checksum FILE...\n"
         "\n"
         "Prints, for each file, its block and image checksums as they stand in a payload (most\n"
         "significant byte first) and whether the file ends in a valid block checksum, as a\n"
         "settings block read from the scanner must. Needs no scanner.\n";
}

int ChecksumCommand::Run(CliContext& context, std::span<const std::string> args) {
  if (args.empty()) {
    context.err << Help();
    return kExitUsage;
  }
  int status = kExitOk;
  for (const auto& path : args) {
    if (ChecksumFile(context, path) != kExitOk) status = kExitFailure;
  }
  return status;
}

}  // namespace orvik::cli
