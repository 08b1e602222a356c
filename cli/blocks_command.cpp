#include "cli/blocks_command.h"

#include <iomanip>
#include <span>

#include "cli/scanner_session.h"
#include "utility/link/checksum.h"
#include "utility/link/scanner_blocks.h"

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
  return link::BlockCrcValid(block) ? "checksum valid" : "checksum WRONG";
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

}  // namespace

std::string_view BlocksCommand::Summary() const {
  return "show the fields of the scanner's settings and calibration blocks";
}

std::string_view BlocksCommand::Help() const {
  return "usage: orvik-cli [--simulate[=PROFILE]] blocks dump\n"
         "\n"
         "Finds the scanner as 'info' does, reads its settings block (block 7) and its\n"
         "calibration block (block 23) and prints their named fields: power save, the four\n"
         "stitch sets, motor speed, paper end and paper stage, load delay, settings version,\n"
         "the calibration state words and the rewind speed, each block with its checksum\n"
         "verdict. A block whose checksum is wrong is also reported as the utility always\n"
         "does (a message and a line in the activity log). Writes nothing to the scanner.\n";
}

int BlocksCommand::Run(CliContext& context, std::span<const std::string> args) {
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
