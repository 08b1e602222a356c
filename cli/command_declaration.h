#pragma once
// What an orvik-cli command takes, declared as data: its forms (subcommands), their arguments
// and options. The parser, the usage lines, `help COMMAND` and the bash completion are all made
// from these declarations, so that they cannot disagree.
//
// Summaries and descriptions are marked for translation (cli/cli_texts.h) and shown in the
// language in use.
//
// A new command declares itself in one place, for example
//
//   const CommandDeclaration& Declaration() const override {
//     static const CommandDeclaration kDeclaration{
//         .name = "scan",
//         .summary = "scan a page into a file",
//         .forms = {{.arguments = {{.name = "FILE", .kind = ValueKind::kFile}},
//                    .options = {{.name = "--dpi", .value = "DPI", .kind = ValueKind::kInteger}},
//                    .asks = true}},
//         .description = "Scans ...\n"};
//     return kDeclaration;
//   }

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/operator/translatable.h"

namespace orvik::cli {

// What a value is: checked while parsing (kInteger) and offered by the completion (kFile,
// kFolder).
enum class ValueKind { kText, kInteger, kFile, kFolder };

struct OptionDeclaration {
  std::string_view name{};        // "--output"
  std::string_view short_name{};  // "-o", or empty; the usage shows it when there is one
  std::string_view value{};       // what follows the option in the usage ("FILE"); empty: a flag
  ValueKind kind = ValueKind::kText;
  std::vector<std::string_view> choices{};  // the only values taken, when they are a fixed few
  bool required = false;  // must be given; the usage then shows it without brackets
};

struct ArgumentDeclaration {
  std::string_view name{};  // "N"; empty: the choices joined by '|' name it ("slow|fast")
  ValueKind kind = ValueKind::kText;
  std::vector<std::string_view> choices{};
  bool repeated = false;  // the last argument only: one or more ("FILE...")
  // For a number: what a user can set, as a refusal says it ("of minutes from %1 to %2 ..."),
  // with %1 and %2 standing for `min` and `max`; empty: any whole number the command takes.
  std::string_view range{};
  int32_t min = 0;
  int32_t max = 0;
};

// One way of calling a command: a subcommand word (or none) with its arguments and options.
struct FormDeclaration {
  std::string_view word{};     // "dump"; empty for a command with a single form
  std::string_view summary{};  // one line for the list of subcommands
  std::vector<ArgumentDeclaration> arguments{};
  std::vector<OptionDeclaration> options{};
  bool asks = false;     // asks the operator questions, which --yes answers
  bool factory = false;  // behind the factory password; takes --password-stdin
  bool json = false;     // takes --json
};

struct CommandDeclaration {
  std::string_view name{};     // the word that selects the command
  std::string_view summary{};  // one line for the command list
  bool scanner = true;         // talks to the scanner, so --simulate applies
  std::vector<FormDeclaration> forms{};
  std::string_view description{};  // the help's text after the usage lines
  // Filled into the description's %1, %2, ... once it is in the language in use.
  std::vector<std::string> figures{};
};

inline constexpr std::string_view kJsonOption = "--json";
inline constexpr std::string_view kPasswordStdinOption = "--password-stdin";

// The options a form takes: its own, then --json and --password-stdin when it has them.
std::vector<OptionDeclaration> FormOptions(const FormDeclaration& form);

}  // namespace orvik::cli
