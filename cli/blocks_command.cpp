#include "cli/blocks_command.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iomanip>
#include <limits>
#include <span>
#include <vector>

#include "cli/scanner_session.h"
#include "core/commands/checksum.h"
#include "core/link/scanner_blocks.h"
#include "core/operator/terminal_operator.h"
#include "platform/files/atomic_replace.h"

namespace orvik::cli {
namespace {

namespace sb = link::settings_block;
namespace cb = link::calibration_block;

void Field(std::ostream& out, std::string_view name, std::span<const uint8_t> block,
           std::initializer_list<size_t> offsets) {
  out << "  " << std::left << std::setw(22) << name << std::right;
  bool first = true;
  for (const size_t offset : offsets) {
    out << (first ? "" : " ") << link::BlockWord(block, offset);
    first = false;
  }
  out << '\n';
}

void Stitch(std::ostream& out, std::string_view name, std::span<const uint8_t> block,
            size_t offset) {
  Field(out, name, block, {offset, offset + 4, offset + 8, offset + 12, offset + 16});
}

std::string_view Verdict(std::span<const uint8_t> block) {
  return commands::BlockCrcValid(block) ? "checksum valid" : "checksum WRONG";
}

void DumpSettings(std::ostream& out, const app::StartupResult& startup) {
  out << "Settings block (block 7, 512 bytes): ";
  if (!startup.settings_read) {
    out << "could not be read\n";
    return;
  }
  const std::span<const uint8_t> block = startup.settings;
  out << Verdict(block) << '\n';
  Field(out, "PowerSaveOn", block, {sb::kPowerSaveOn});
  Field(out, "PowerSaveSeconds", block, {sb::kPowerSaveSeconds});
  Stitch(out, "FrontBackStitch600", block, sb::kFrontBackStitch600);
  Stitch(out, "FrontBackStitch1200", block, sb::kFrontBackStitch1200);
  Stitch(out, "RightLeftStitch600", block, sb::kRightLeftStitch600);
  Stitch(out, "RightLeftStitch1200", block, sb::kRightLeftStitch1200);
  Field(out, "MotorSpeed", block, {sb::kMotorSpeed});
  Field(out, "PaperEnd", block, {sb::kPaperEnd});
  Field(out, "PaperStage", block, {sb::kPaperStage});
  Field(out, "LoadDelay", block, {sb::kLoadDelay});
  Field(out, "SettingsVersion", block, {sb::kSettingsVersion});
}

void DumpCalibration(std::ostream& out, const app::StartupResult& startup) {
  const std::span<const uint8_t> block = startup.calibration;
  out << "Calibration block (block 23, 1024 bytes): " << Verdict(block) << '\n';
  Field(out, "State words 0 to 5", block, {0, 4, 8, 12, 16, 20});
  Field(out, "State words 8 and 9", block, {32, 36});
  Field(out, "RewindSpeed", block, {cb::kRewindSpeed});
}

// Commands of a raw block read: announce {length, id} to the scanner, then read the data.
constexpr int32_t kAnnounceFromScanner = 112;
constexpr int32_t kReadData = 150;
// With command 150 this id selects the image data of a scan instead of a block.
constexpr int64_t kImageDataSelector = 1;

template <typename T>
bool ParseWhole(const std::string& text, T& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Reads `length` bytes of block `id`; `actual` receives what the scanner returned.
bool ReadRawBlock(link::ScannerLink& link, int32_t id, std::span<uint8_t> bytes, uint32_t& actual) {
  uint8_t header[8];
  link::SetBlockWord(header, 0, static_cast<int32_t>(bytes.size()));
  link::SetBlockWord(header, 4, id);
  uint8_t reply = 0;
  actual = 0;
  if (!link.Escape(kAnnounceFromScanner, header, sizeof header, &reply, 1, &actual)) return false;
  actual = 0;
  const bool read = link.Escape(kReadData, header, sizeof header, bytes.data(),
                                static_cast<uint32_t>(bytes.size()), &actual);
  actual = std::min<uint32_t>(actual, static_cast<uint32_t>(bytes.size()));
  (void)read;  // a short block reports failure with the bytes it did deliver
  return actual > 0;
}

// Sends what the program writes to standard output (the component's device diagnostics among
// it) to standard error for the life of the object, so that raw bytes on standard output stay
// clean.
class StdoutToStderr {
 public:
  StdoutToStderr() {
    std::fflush(stdout);
    saved_ = ::dup(STDOUT_FILENO);
    if (saved_ >= 0) ::dup2(STDERR_FILENO, STDOUT_FILENO);
  }
  ~StdoutToStderr() {
    std::fflush(stdout);
    if (saved_ >= 0) {
      ::dup2(saved_, STDOUT_FILENO);
      ::close(saved_);
    }
  }
  StdoutToStderr(const StdoutToStderr&) = delete;
  StdoutToStderr& operator=(const StdoutToStderr&) = delete;

 private:
  int saved_ = -1;
};

int RunRead(CliContext& context, std::span<const std::string> args, std::string_view help) {
  auto usage = [&](std::string_view why) {
    context.err << "orvik-cli: blocks read: " << why << "\n\n" << help;
    return kExitUsage;
  };
  std::vector<std::string> positional;
  std::string output;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" || args[i] == "--output") {
      if (i + 1 == args.size()) return usage("-o needs a file name");
      output = args[++i];
    } else {
      positional.push_back(args[i]);
    }
  }
  if (positional.size() != 2) return usage("give the block id and the length in bytes");
  int64_t id = 0;
  int64_t length = 0;
  if (!ParseWhole(positional[0], id) || id < 0 || id > std::numeric_limits<int32_t>::max()) {
    return usage("the block id must be a number from 0 to 2147483647");
  }
  if (!ParseWhole(positional[1], length) || length < 1 || length > link::kMaxBlockLength) {
    return usage("the length must be a number of bytes from 1 to 10485760");
  }
  if (id == kImageDataSelector) {
    context.err << "orvik-cli: blocks read: block id 1 cannot be read: for the read command (150) "
                   "id 1 selects the image data of a scan, not a stored block\n";
    return kExitUsage;
  }
  if (output.empty() && context.out_is_terminal) {
    context.err << "orvik-cli: blocks read: will not write raw bytes to a terminal; give -o FILE "
                   "or redirect the output\n";
    return kExitUsage;
  }

  // Raw bytes may go to standard output: the session's messages go to standard error then.
  ui::TerminalOperator messages(context.in, context.err, false, context.ui.Pauses());
  CliContext session_context{context.in,        context.err, context.err,       messages,
                             context.make_link, false,       context.time_scale};
  std::vector<uint8_t> bytes(static_cast<size_t>(length));
  uint32_t actual = 0;
  bool read = false;
  {
    std::optional<StdoutToStderr> diverted;
    if (output.empty()) diverted.emplace();
    const auto session = OpenScannerSession(output.empty() ? session_context : context);
    if (session.startup.Refused()) return kExitFailure;
    read = ReadRawBlock(*session.link, static_cast<int32_t>(id), bytes, actual);
  }
  if (!read) {
    context.err << "orvik-cli: blocks read: the scanner returned no block " << id << '\n';
    return kExitFailure;
  }
  bytes.resize(actual);
  if (actual < length) {
    context.err << "orvik-cli: blocks read: block " << id << ": the scanner returned " << actual
                << " of " << length << " bytes\n";
  }
  if (output.empty()) {
    context.out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
    context.out.flush();
    return context.out ? kExitOk : kExitFailure;
  }
  if (const int error = files::ReplaceFileAtomically(output, bytes); error != 0) {
    context.err << "orvik-cli: blocks read: " << output << ": " << std::strerror(error) << '\n';
    return kExitFailure;
  }
  context.out << "Block " << id << ": " << actual << " bytes written to " << output << '\n';
  return kExitOk;
}

}  // namespace

std::string_view BlocksCommand::Summary() const {
  return "show the scanner's settings and calibration blocks, or read any block raw";
}

std::string_view BlocksCommand::Help() const {
  return "usage: orvik-cli [--simulate[=PROFILE]] blocks dump\n"
         "       orvik-cli [--simulate[=PROFILE]] blocks read ID LENGTH [-o FILE]\n"
         "\n"
         "Finds the scanner as 'info' does, reads its settings block (block 7) and its\n"
         "calibration block (block 23) and prints their named fields: power save, the four\n"
         "stitch sets, motor speed, paper end and paper stage, load delay, settings version,\n"
         "the calibration state words and the rewind speed, each block with its checksum\n"
         "verdict. A block whose checksum is wrong is also reported as the utility always\n"
         "does (a message and a line in the activity log). Writes nothing to the scanner.\n"
         "\n"
         "'read' reads LENGTH bytes (1 to 10485760) of block ID as the scanner keeps it\n"
         "(commands 112 and 150) and writes the raw bytes to FILE, or to standard output\n"
         "when that is not a terminal; messages then go to standard error. A block shorter\n"
         "than LENGTH comes back whole, with a note of its size. Block ids: 3 and 4 the\n"
         "600-dpi correction tables, 7 settings, 10 and 11 the tone tables, 12 and 13 the\n"
         "1200-dpi correction tables, 23 calibration. Id 1 is refused: for the read command\n"
         "it selects image data. Writes nothing to the scanner.\n";
}

int BlocksCommand::Run(CliContext& context, std::span<const std::string> args) {
  if (!args.empty() && args[0] == "read") return RunRead(context, args.subspan(1), Help());
  if (args.size() != 1 || args[0] != "dump") {
    context.err << Help();
    return kExitUsage;
  }
  const auto session = OpenScannerSession(context);
  if (session.startup.Refused()) return kExitFailure;
  DumpSettings(context.out, session.startup);
  DumpCalibration(context.out, session.startup);
  return kExitOk;
}

}  // namespace orvik::cli
