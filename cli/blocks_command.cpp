/*
 * Shows two of the scanner's stored blocks as named fields, or reads one block as raw bytes. The
 * dump form does no reading of its own: it prints the settings and calibration blocks held in the
 * session's startup result, as text or as JSON. The read form goes through the scanner link,
 * judges the checksum where the whole block is at hand, and writes the bytes to a file or to
 * standard output. CheckArguments sets the ranges that Read relies on, and Prepare refuses a
 * terminal as the target. In both forms damaged data is still output, and the exit status tells of
 * the damage.
 */
#include "cli/blocks_command.h"

#include <cstring>
#include <iomanip>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_texts.h"
#include "cli/json_output.h"
#include "core/calibration/calibration_tables.h"
#include "core/commands/checksum.h"
#include "core/link/scanner_blocks.h"
#include "core/link/scanner_link.h"
#include "platform/files/atomic_replace.h"
#include "protocol/block_layouts.h"

namespace orvik::cli {
namespace {

namespace cb = link::calibration_block;

// One name for the declaration and the lookups in WritesData, Prepare and Read, which must agree.
constexpr std::string_view kOutputOption = "--output";

// "FrontBackStitch600" as --json names it: "front_back_stitch_600".
std::string JsonKey(std::string_view name) {
  // An underscore goes before each capital letter and before the first digit of a run, but not at
  // the start. In "Stitch600" the 6 follows a letter and gets one, while the zeros follow digits
  // and do not. Only ASCII letters are changed, whatever the locale. The results are keys of the
  // JSON output, so a change here renames them for its readers.
  std::string key;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool upper = c >= 'A' && c <= 'Z';
    const bool digit_starts =
        c >= '0' && c <= '9' && i > 0 && !(name[i - 1] >= '0' && name[i - 1] <= '9');
    if (i > 0 && (upper || digit_starts)) key += '_';
    key += upper ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return key;
}

// Reads one word for each offset, in the order given. The offsets count bytes, not words, and each
// must leave room for a whole word in the block.
std::vector<int32_t> Words(std::span<const uint8_t> block, std::span<const size_t> offsets) {
  std::vector<int32_t> words;
  for (const size_t offset : offsets) words.push_back(link::BlockWord(block, offset));
  return words;
}

// The byte offsets of a field's words in index order, ready for Words; a field of one word gives a
// list of one.
std::vector<size_t> Offsets(const protocol::SettingsField& field) {
  std::vector<size_t> offsets;
  for (size_t i = 0; i < field.words; ++i) offsets.push_back(field.WordOffset(i));
  return offsets;
}

// setw holds for the name alone, but std::left stays set on the stream, so std::right follows to
// keep later output from being left-aligned.
void PrintField(std::ostream& out, std::string_view name, const std::vector<int32_t>& words) {
  out << "  " << std::left << std::setw(22) << name << std::right;
  for (size_t i = 0; i < words.size(); ++i) out << (i == 0 ? "" : " ") << words[i];
  out << '\n';
}

// Only words the result: DumpText prints the fields whichever text comes back.
std::string Verdict(std::span<const uint8_t> block) {
  return commands::BlockCrcValid(block)
             ? CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "checksum valid"))
             : CliText(ORVIK_TRANSLATE_NOOP("OrvikCli",
                                            "checksum WRONG (damaged: values shown as read)"));
}

// The whole length of a block that ends in its BlockCrc, or 0 for an id without one known here.
size_t ChecksummedLength(int32_t id) {
  namespace ids = protocol::block;
  // The correction tables' lengths follow from their resolution, the others are constants. A new
  // block that ends in a checksum needs a case here, or ReadDamaged will not judge it.
  switch (id) {
    case ids::kColourCorrection600:
      return calibration::ColourBlockLength(600);
    case ids::kGreyCorrection600:
      return calibration::GreyBlockLength(600);
    case ids::kSettings:
      return ids::kSettingsLength;
    case ids::kColourToneTable:
      return ids::kColourToneTableLength;
    case ids::kGreyToneTable:
      return ids::kGreyToneTableLength;
    case ids::kColourCorrection1200:
      return calibration::ColourBlockLength(1200);
    case ids::kGreyCorrection1200:
      return calibration::GreyBlockLength(1200);
    case ids::kCalibration:
      return ids::kCalibrationLength;
    default:
      return 0;
  }
}

// A block read whole (it ended before the length asked for, or has its whole length) whose
// checksum fails: the bytes are not a valid block. A part of a block asked for is not judged.
bool ReadDamaged(int32_t id, std::span<const uint8_t> bytes, size_t asked) {
  // For the 512 bytes of block 7: asking for 256 and getting 256 is a part and is not judged;
  // asking for 1024 and getting 512 is judged, as is asking for 512 and getting 512. Asking for
  // 256 and getting 100 is judged too, because the block ended early.
  const size_t whole = ChecksummedLength(id);
  if (whole == 0 || (bytes.size() == asked && asked < whole)) return false;
  return !commands::BlockCrcValid(bytes);
}

// The calibration state words the dump shows, as two rows.
constexpr size_t kStateWordsLow[] = {0, 4, 8, 12, 16, 20};
// Byte offsets at four bytes a word: 32 and 36 are words 8 and 9, as the row's label says. Words 6
// and 7 are in neither row.
constexpr size_t kStateWordsHigh[] = {32, 36};

// The settings block may be missing, and then a note takes the place of its fields. The
// calibration block has no such flag here and is printed in every case.
void DumpText(std::ostream& out, const session::StartupResult& startup) {
  out << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "Settings block (block %1, %2 bytes):"),
                 {"7", "512"})
      << ' ';
  if (!startup.settings_read) {
    out << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "could not be read")) << '\n';
  } else {
    const std::span<const uint8_t> block = startup.settings;
    out << Verdict(block) << '\n';
    // DumpJson walks the same table, so a field added to it appears in both outputs.
    for (const auto& field : protocol::settings_fields::kValues) {
      PrintField(out, field.name, Words(block, Offsets(field)));
    }
  }
  const std::span<const uint8_t> block = startup.calibration;
  out << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "Calibration block (block %1, %2 bytes):"),
                 {"23", "1024"})
      << ' ' << Verdict(block) << '\n';
  PrintField(out, CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "State words 0 to 5")),
             Words(block, kStateWordsLow));
  PrintField(out, CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "State words 8 and 9")),
             Words(block, kStateWordsHigh));
  // Words takes a span of offsets, so the single offset is wrapped in an array, which lives until
  // the call is over.
  PrintField(out, "RewindSpeed", Words(block, std::array{size_t{cb::kRewindSpeed}}));
}

// A field of one word becomes a plain number and any other an array, so a change in a field's word
// count also changes the type its JSON readers see.
nlohmann::json Dumped(std::span<const size_t> offsets, std::span<const uint8_t> block) {
  const auto words = Words(block, offsets);
  return words.size() == 1 ? nlohmann::json(words[0]) : nlohmann::json(words);
}

void DumpJson(std::ostream& out, const session::StartupResult& startup) {
  nlohmann::json settings;
  settings["block"] = protocol::block::kSettings;
  settings["length"] = protocol::block::kSettingsLength;
  settings["read"] = startup.settings_read;
  // When the block was not read, "read" is false and the checksum, damage and field keys are
  // absent, rather than filled with values that did not come from the scanner.
  if (startup.settings_read) {
    const std::span<const uint8_t> block = startup.settings;
    settings["checksum_valid"] = commands::BlockCrcValid(block);
    settings["damaged"] = startup.settings_damaged;
    for (const auto& field : protocol::settings_fields::kValues) {
      // The fields share the object with the fixed keys set above; a field whose key came out as
      // "block" or "length" would replace that value.
      settings[JsonKey(field.name)] = Dumped(Offsets(field), block);
    }
  }
  const std::span<const uint8_t> block = startup.calibration;
  nlohmann::json calibration;
  calibration["block"] = protocol::block::kCalibration;
  calibration["length"] = protocol::block::kCalibrationLength;
  calibration["checksum_valid"] = commands::BlockCrcValid(block);
  calibration["damaged"] = startup.calibration_damaged;
  nlohmann::json state_words;
  for (const size_t word : cb::kStateWords) {
    // The key is the word's number, while the read takes a byte offset: word 8 is read at byte 32.
    state_words[std::to_string(word)] = link::BlockWord(block, 4 * word);
  }
  calibration["state_words"] = state_words;
  calibration["rewind_speed"] = link::BlockWord(block, cb::kRewindSpeed);
  PrintJson(out, {{"settings", settings}, {"calibration", calibration}});
}

// Needs arguments that CheckArguments has accepted: the length sizes the buffer without another
// test here. Notes and errors go to the error stream, because the output stream may be carrying
// the block's bytes.
int Read(CliContext& context, const ParsedCommand& command, link::ScannerLink& link) {
  const int32_t id = command.Integer(0);
  const int32_t length = command.Integer(1);
  std::vector<uint8_t> bytes(static_cast<size_t>(length));
  uint32_t actual = 0;
  if (!link.ReadRawBlock(id, bytes, actual)) {
    context.err << "orvik-cli: blocks read: "
                << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "the scanner returned no block %1"),
                           {std::to_string(id)})
                << '\n';
    return kExitFailure;
  }
  // The buffer was made as long as the request; cutting it to what arrived keeps unfilled zeros
  // out of the checksum and the output. It also lets ReadDamaged see that a block ended early,
  // since it compares this size with the length asked for.
  bytes.resize(actual);
  // A short block is a note, not a failure: asking for 1024 bytes of a 512-byte block whose
  // checksum holds still ends with kExitOk.
  if (actual < static_cast<uint32_t>(length)) {
    context.err << "orvik-cli: blocks read: "
                << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli",
                                                "block %1: the scanner returned %2 of %3 bytes"),
                           {std::to_string(id), std::to_string(actual), std::to_string(length)})
                << '\n';
  }
  // Written as read all the same: that is what the command is for.
  const bool damaged = ReadDamaged(id, bytes, static_cast<size_t>(length));
  if (damaged) {
    context.err << "orvik-cli: blocks read: "
                << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli",
                                                "block %1: the checksum is wrong: the bytes are "
                                                "written as read, but they are not a valid block"),
                           {std::to_string(id)})
                << '\n';
  }
  // Settled before the output is written, so both targets return the same verdict; a file that
  // cannot be written returns kExitFailure in any case.
  const int status = damaged ? kExitFailure : kExitOk;
  const auto output = command.Value(kOutputOption);
  if (!output) {
    // Nothing else is written to the output stream on this path, so a redirected file holds
    // exactly the block's bytes.
    context.out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
    return status;
  }
  if (const int error = files::ReplaceFileAtomically(*output, bytes); error != 0) {
    context.err << "orvik-cli: blocks read: " << *output << ": " << FileErrorText(error) << '\n';
    return kExitFailure;
  }
  // The bytes went to the file, so the output stream is free for this message.
  context.out << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "Block %1: %2 bytes written to %3"),
                         {std::to_string(id), std::to_string(actual), *output})
              << '\n';
  return status;
}

}  // namespace

// Built once at the first call and kept until the program ends, so callers may hold on to the
// reference and the views in it. The order of the read form's arguments matters: ID is Integer(0)
// and LENGTH is Integer(1) in CheckArguments and Read.
const CommandDeclaration& BlocksCommand::Declaration() const {
  static const CommandDeclaration kDeclaration{
      .name = "blocks",
      .summary = ORVIK_TRANSLATE_NOOP(
          "OrvikCli", "show the scanner's settings and calibration blocks, or read any block raw"),
      .forms = {{.word = "dump",
                 .summary = ORVIK_TRANSLATE_NOOP("OrvikCli", "the named fields of blocks 7 and 23"),
                 .json = true},
                {.word = "read",
                 .summary = ORVIK_TRANSLATE_NOOP("OrvikCli", "the raw bytes of any block"),
                 .arguments = {{.name = "ID", .kind = ValueKind::kInteger},
                               {.name = "LENGTH", .kind = ValueKind::kInteger}},
                 .options = {{.name = kOutputOption,
                              .short_name = "-o",
                              .value = "FILE",
                              .kind = ValueKind::kFile}}}},
      .description = ORVIK_TRANSLATE_NOOP(
          "OrvikCli",
          "dump: finds the scanner as 'info' does, reads its settings block (block 7) and its\n"
          "calibration block (block 23) and prints their named fields: power save, the four\n"
          "stitch sets, motor speed, paper end and paper stage, load delay, settings version,\n"
          "the calibration state words and the rewind speed, each block with its checksum\n"
          "verdict. A block whose checksum is wrong is damaged: its fields are shown as read,\n"
          "marked (--json: \"damaged\": true), and it is also reported as the utility always\n"
          "does (a message and a line in the activity log). Exit status 1 when a block is\n"
          "damaged or could not be read. Writes nothing to the scanner.\n"
          "\n"
          "read: reads LENGTH bytes (1 to 10485760) of block ID as the scanner keeps it\n"
          "(commands 112 and 150) and writes the raw bytes to FILE (-o or --output), or to\n"
          "standard output when that is not a terminal; messages then go to standard error. A\n"
          "block shorter than LENGTH comes back whole, with a note of its size. A whole block\n"
          "that ends in a checksum (3, 4, 7, 10 to 13, 23) and fails it is written as read,\n"
          "with a warning, and the exit status is 1. Block ids: 3\n"
          "and 4 the 600-dpi correction tables, 7 settings, 10 and 11 the tone tables, 12 and\n"
          "13 the 1200-dpi correction tables, 23 calibration. Id 1 is refused: for the read\n"
          "command it selects image data. Writes nothing to the scanner.\n")};
  return kDeclaration;
}

// The read form puts raw data on standard output only when no file is named; for the dump form the
// base class decides.
bool BlocksCommand::WritesData(const ParsedCommand& command) const {
  return command.word() == "read" ? !command.Has(kOutputOption)
                                  : ScannerCommand::WritesData(command);
}

// An empty string means the arguments are accepted, otherwise the text is the message for the
// user. The dump form has no arguments, so it must leave before Integer is asked for one.
std::string BlocksCommand::CheckArguments(const ParsedCommand& command) const {
  if (command.word() != "read") return {};
  if (command.Integer(0) < 0)
    return CliText(
        ORVIK_TRANSLATE_NOOP("OrvikCli", "the block id must be a number from 0 to 2147483647"));
  // The upper limit also bounds the buffer that Read allocates and keeps its conversion to 32 bits
  // exact.
  if (command.Integer(1) < 1 ||
      command.Integer(1) > static_cast<int64_t>(protocol::block::kMaxLength)) {
    return CliText(
        ORVIK_TRANSLATE_NOOP("OrvikCli", "the length must be a number of bytes from 1 to %1"),
        {std::to_string(protocol::block::kMaxLength)});
  }
  if (command.Integer(0) == protocol::block::kImageDataSelector) {
    return CliText(
        ORVIK_TRANSLATE_NOOP("OrvikCli",
                             "block id 1 cannot be read: for the read command (150) id 1 selects "
                             "the image data of a scan, not a stored block"));
  }
  return {};
}

// Takes no scanner session, so a terminal is refused without one. Naming a file lifts the refusal,
// as does an output stream that is not a terminal.
int BlocksCommand::Prepare(CliContext& context, const ParsedCommand& command) {
  if (command.word() != "read") return kExitOk;
  if (!command.Has(kOutputOption) && context.out_is_terminal) {
    context.err << "orvik-cli: blocks read: "
                << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli",
                                                "will not write raw bytes to a terminal; give %1 "
                                                "or redirect the output"),
                           {"-o FILE"})
                << '\n';
    // A usage error rather than a failure: the same command works once it is given a file or a
    // redirection.
    return kExitUsage;
  }
  return kExitOk;
}

int BlocksCommand::Run(CliContext& context, const ParsedCommand& command,
                       const ScannerSession& scanner_session) {
  // The raw read has its own exit status; damage found in the startup blocks does not change it.
  if (command.word() == "read") return Read(context, command, *scanner_session.link);
  if (command.Has(kJsonOption)) {
    DumpJson(context.out, scanner_session.startup);
  } else {
    DumpText(context.out, scanner_session.startup);
  }
  // What is shown is what the scanner sent; a block not read, or read damaged, is not what a
  // valid block holds.
  const session::StartupResult& startup = scanner_session.startup;
  // Worked out after the printing and alike for text and JSON: a dump with a damaged calibration
  // block shows its fields in full and then returns kExitFailure.
  return startup.SettingsWhole() && !startup.calibration_damaged ? kExitOk : kExitFailure;
}

}  // namespace orvik::cli
