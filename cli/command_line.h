#pragma once
// A command's arguments parsed against its declaration, and its help made from it.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_declaration.h"
#include "core/operator/translatable.h"

namespace orvik::cli {

class ParsedCommand {
 public:
  ParsedCommand(const FormDeclaration& form, std::vector<std::string> arguments,
                std::map<std::string, std::string, std::less<>> options)
      : form_(&form), arguments_(std::move(arguments)), options_(std::move(options)) {}

  const FormDeclaration& form() const { return *form_; }
  std::string_view word() const { return form_->word; }
  // The arguments after the subcommand word, in order.
  const std::vector<std::string>& arguments() const { return arguments_; }
  // An argument declared kInteger (already checked by the parser).
  int32_t Integer(size_t argument) const;
  // Options by their long name ("--output" also when "-o" was typed).
  bool Has(std::string_view option) const { return options_.contains(option); }
  std::optional<std::string> Value(std::string_view option) const;

 private:
  const FormDeclaration* form_;
  std::vector<std::string> arguments_;
  std::map<std::string, std::string, std::less<>> options_;
};

// Parses `args` (what follows the command word). nullopt with `why` set (one line, without the
// program's name) when they do not fit the declaration.
std::optional<ParsedCommand> ParseCommandLine(const CommandDeclaration& command,
                                              std::span<const std::string> args, std::string* why);

// "blocks read ID LENGTH [-o FILE]": the form as the usage shows it, without the program's name
// and global options.
std::string FormUsage(const CommandDeclaration& command, const FormDeclaration& form);

// The whole help of a command: its usage lines, the list of its subcommands, its description
// and the paragraphs every --json and factory command shares.
std::string HelpText(const CommandDeclaration& command);

// The lines the factory commands add to their help.
inline constexpr std::string_view kFactoryGateHelp = ORVIK_TRANSLATE_NOOP(
    "OrvikCli",
    "Asks for the factory password first (not shown while typed); --password-stdin reads it\n"
    "from the first line of standard input instead. A wrong password changes nothing and\n"
    "exits with status 1.\n");

// The lines the commands with --json add to their help.
inline constexpr std::string_view kJsonHelp = ORVIK_TRANSLATE_NOOP(
    "OrvikCli",
    "--json prints the result as one JSON object on standard output instead (its keys are\n"
    "listed in the user's manual); messages and questions then go to standard error. A command\n"
    "that fails before it has a result prints no object and exits with its usual status.\n");

}  // namespace orvik::cli
