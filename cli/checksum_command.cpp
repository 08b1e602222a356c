/*
 * Prints the block and image checksums of each file on the command line and whether the file ends
 * in a valid block checksum. Execute hands the paths one at a time to ChecksumFile, which opens
 * and reads a file, refuses one over the size limit, and writes the results to the context's
 * output stream. A failure goes to the error stream and comes back as a status; Execute remembers
 * it and carries on with the next path.
 */
#include "cli/checksum_command.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "cli/cli_texts.h"
#include "core/commands/checksum.h"
#include "platform/files/unique_fd.h"
#include "protocol/block_layouts.h"

namespace orvik::cli {
namespace {

// The functions return the checksum byte-swapped; the stored bytes are its little-endian form.
std::string StoredBytes(uint32_t value) {
  // Two digits a byte and three blanks make 11 characters, 12 with the terminator. The lowest byte
  // is written first: 0x12345678 gives "78 56 34 12".
  char text[16];
  std::snprintf(text, sizeof text, "%02X %02X %02X %02X", value & 0xFF, (value >> 8) & 0xFF,
                (value >> 16) & 0xFF, value >> 24);
  return text;
}

// The largest block or firmware image: nothing longer is a payload.

int ChecksumFile(CliContext& context, const std::string& path) {
  // A regular file only, opened without waiting: a FIFO or a device in the list cannot block
  // the command or feed it without end.
  const files::UniqueFd file = files::OpenRegularFile(path, O_RDONLY);
  if (!file.valid()) {
    // Copied at once, since the translation and stream calls below may change errno.
    const int error = errno;
    context.err << "orvik-cli: "
                << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "cannot open %1: %2"),
                           {path, FileErrorText(error)})
                << '\n';
    return kExitFailure;
  }
  std::vector<uint8_t> data;
  // The limit leaves room for one byte too many, so that a file of exactly kMaxLength passes and a
  // longer one shows by its size in the check below.
  if (!files::ReadAll(file.get(), data, protocol::block::kMaxLength + 1)) {
    const int error = errno;
    context.err << "orvik-cli: "
                << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "cannot read %1: %2"),
                           {path, std::strerror(error)})
                << '\n';
    return kExitFailure;
  }
  if (data.size() > protocol::block::kMaxLength) {
    context.err << "orvik-cli: "
                << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli",
                                                "%1 is larger than %2 bytes, the largest block "
                                                "or image"),
                           {path, std::to_string(protocol::block::kMaxLength)})
                << '\n';
    return kExitFailure;
  }
  // The two labels in one column, wide enough for the longer in the language in use.
  const std::string block_label = CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "block checksum"));
  const std::string image_label = CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "image checksum"));
  // Columns, not bytes, since a translated label may hold wide characters. Both English labels
  // take 14, so the checksums start 16 columns after the indent.
  const size_t width = std::max(DisplayWidth(block_label), DisplayWidth(image_label)) + 2;
  context.out << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1: %2 bytes"),
                         {path, std::to_string(data.size())})
              << '\n'
              << "  " << PaddedTo(block_label, width) << StoredBytes(commands::BlockCrc(data))
              << '\n'
              << "  " << PaddedTo(image_label, width) << StoredBytes(commands::ImageCrc(data))
              << '\n'
              << "  "
              << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "ends in a valid block checksum: %1"),
                         {commands::BlockCrcValid(data)
                              ? CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "yes"))
                              : CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "no"))})
              << '\n';
  return kExitOk;
}

}  // namespace

const CommandDeclaration& ChecksumCommand::Declaration() const {
  // Built at the first call and kept, so the reference returned stays good for callers that hold
  // on to it.
  static const CommandDeclaration kDeclaration{
      .name = "checksum",
      .summary = ORVIK_TRANSLATE_NOOP("OrvikCli", "print the block and image checksums of files"),
      .scanner = false,
      .forms = {{.arguments = {{.name = "FILE", .kind = ValueKind::kFile, .repeated = true}}}},
      .description = ORVIK_TRANSLATE_NOOP(
          "OrvikCli",
          "Prints, for each file, its block and image checksums as they stand in a payload (most\n"
          "significant byte first) and whether the file ends in a valid block checksum, as a\n"
          "settings block read from the scanner must. Needs no scanner.\n"
          "\n"
          "A file that cannot be read (a folder, a device, a pipe, one larger than 10485760\n"
          "bytes) gets a line on standard error; the others are still printed, and the exit\n"
          "status is then 1.\n")};
  return kDeclaration;
}

int ChecksumCommand::Execute(CliContext& context, const ParsedCommand& command) {
  int status = kExitOk;
  for (const auto& path : command.arguments()) {
    // One failure settles the status for the whole list; a later success does not reset it.
    if (ChecksumFile(context, path) != kExitOk) status = kExitFailure;
  }
  return status;
}

}  // namespace orvik::cli
