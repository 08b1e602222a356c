/*
 * Fits the words typed after a command to that command's declaration, and makes its usage and help
 * from the same declaration. ParseCommandLine picks the form, sorts the words into arguments and
 * options, then checks required options, argument count and argument values; the first misfit ends
 * it with a reason in `*why`. The parser and the usage both take their options from FormOptions,
 * so what is accepted is also what is shown.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <sstream>

#include "cli/cli_texts.h"
#include "cli/command_arguments.h"

namespace orvik::cli {
namespace {

// A limit in bytes, not a guarantee: only an option may start a new line, so long arguments can
// run past it.
constexpr size_t kUsageWidth = 79;
// Both line starts in HelpText are this wide: 7 for "usage: " or the blanks in its place, plus 10
// for "orvik-cli ". Change them together.
constexpr size_t kUsageIndent = 17;  // under "usage: orvik-cli "

// "a or b or c" in the language in use.
std::string Alternatives(const std::vector<std::string_view>& words) {
  // Built from the left: "a", then "a or b", then "a or b or c", with the text so far passed in as
  // %1 each time. An empty list gives empty text.
  std::string text;
  for (const auto word : words) {
    text = text.empty() ? std::string(word)
                        : CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 or %2"), {text, word});
  }
  return text;
}

std::string Joined(const std::vector<std::string_view>& words, std::string_view separator) {
  std::string text;
  for (const auto word : words) {
    if (!text.empty()) text += separator;
    text += word;
  }
  return text;
}

// An argument without a name goes by its choices, such as "on|off"; a repeated one gets dots, as
// in "FILE...".
std::string ArgumentName(const ArgumentDeclaration& argument) {
  std::string name(argument.name.empty() ? Joined(argument.choices, "|") : argument.name);
  return argument.repeated ? name + "..." : name;
}

// The option as the usage shows it: "-o FILE" for a required one, "[--json]" otherwise.
std::string OptionUsage(const OptionDeclaration& option) {
  // The short name is preferred here, although a parsed option is kept under its long name.
  std::string text(option.short_name.empty() ? option.name : option.short_name);
  if (!option.value.empty()) {
    text += ' ';
    text += option.value;
  }
  return option.required ? text : "[" + text + "]";
}

// Checks a value against its kind and choices; the reason it is refused, or empty.
std::string Refusal(std::string_view what, const std::string& value, ValueKind kind,
                    const std::vector<std::string_view>& choices,
                    const ArgumentDeclaration* argument = nullptr) {
  // The comparison is exact, case included; an empty list of choices allows every value.
  if (!choices.empty() && std::find(choices.begin(), choices.end(), value) == choices.end()) {
    return CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 must be %2, not '%3'"),
                   {what, Alternatives(choices), value});
  }
  // The declared range only words the message: a whole number outside it passes here, and a
  // command has to check its own bounds.
  if (kind == ValueKind::kInteger && !ParseInt32(value)) {
    if (argument != nullptr && !argument->range.empty()) {
      // The range is itself a text with %1 and %2, so it is filled in first and then set into the
      // sentence as its %2.
      const std::string range =
          CliText(argument->range, {std::to_string(argument->min), std::to_string(argument->max)});
      return CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 must be a whole number %2, not '%3'"),
                     {what, range, value});
    }
    return CliText(
        ORVIK_TRANSLATE_NOOP("OrvikCli",
                             "%1 must be a whole number from -2147483648 to 2147483647, not '%2'"),
        {what, value});
  }
  return {};
}

// The result points into `options`, so the caller has to keep that list alive while using it.
const OptionDeclaration* FindOption(const std::vector<OptionDeclaration>& options,
                                    std::string_view name) {
  for (const auto& option : options) {
    if (option.name == name || (!option.short_name.empty() && option.short_name == name)) {
      return &option;
    }
  }
  return nullptr;
}

// "-5" is a number, not an option.
bool LooksLikeOption(const std::string& arg) {
  // A lone "-" and an empty word are arguments too, because of the length test. "--" does count as
  // an option here, which is how it reaches its own test in the parser.
  return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

}  // namespace

// Works on a copy, so the declaration stays as it is. The added options come last, and the usage
// shows them in that order.
std::vector<OptionDeclaration> FormOptions(const FormDeclaration& form) {
  std::vector<OptionDeclaration> options = form.options;
  if (form.json) options.push_back({.name = kJsonOption});
  if (form.factory) options.push_back({.name = kPasswordStdinOption});
  return options;
}

// The index starts at 0 after the subcommand word, and at() throws when it is past the end. The
// fallback 0 is reached only for an argument that was not declared kInteger.
int32_t ParsedCommand::Integer(size_t argument) const {
  return ParseInt32(arguments_.at(argument)).value_or(0);
}

// An option that takes no value gives an empty string when present, while nullopt means it was not
// typed.
std::optional<std::string> ParsedCommand::Value(std::string_view option) const {
  const auto found = options_.find(option);
  if (found == options_.end()) return std::nullopt;
  return found->second;
}

std::optional<ParsedCommand> ParseCommandLine(const CommandDeclaration& command,
                                              std::span<const std::string> args, std::string* why) {
  const FormDeclaration* form = nullptr;
  // A single form with an empty word means the command has no subcommands, so the first word is
  // already an argument or option.
  if (command.forms.size() == 1 && command.forms[0].word.empty()) {
    form = &command.forms[0];
  } else {
    std::vector<std::string_view> words;
    // The loop goes on after a match because `words` must hold every subcommand for the messages
    // below.
    for (const auto& candidate : command.forms) {
      words.push_back(candidate.word);
      if (!args.empty() && args[0] == candidate.word) form = &candidate;
    }
    if (form == nullptr) {
      *why =
          args.empty()
              ? CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "give one of %1"), {Joined(words, ", ")})
              : CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "no subcommand %1 (there are %2)"),
                        {args[0], Joined(words, ", ")});
      return std::nullopt;
    }
    // A form was matched through args[0], so there is at least one word to drop here.
    args = args.subspan(1);
  }

  const std::vector<OptionDeclaration> options = FormOptions(*form);
  std::vector<std::string> arguments;
  std::map<std::string, std::string, std::less<>> values;
  // Set by a bare "--": from then on even words with a leading dash are arguments.
  bool only_arguments = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (only_arguments || !LooksLikeOption(arg)) {
      arguments.push_back(arg);
      continue;
    }
    if (arg == "--") {
      only_arguments = true;
      continue;
    }
    // "--name=value" is "--name value".
    const size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
    // Without an equals sign substr takes the whole word. Only "--" words are split, so "-o=x" is
    // looked up as it stands and not as "-o".
    const std::string name = arg.substr(0, equals);
    const OptionDeclaration* option = FindOption(options, name);
    if (option == nullptr) {
      *why = CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "unknown option %1"), {name});
      return std::nullopt;
    }
    // Keyed by the long name, so that "-o a --output b" is caught as the same option given twice.
    const std::string key(option->name);
    if (values.contains(key)) {
      *why = CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 is given twice"), {key});
      return std::nullopt;
    }
    if (option->value.empty()) {
      if (equals != std::string::npos) {
        *why = CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 takes no value"), {key});
        return std::nullopt;
      }
      // The empty entry is what Has finds later, and what the test for a second use sees.
      values[key];
      continue;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // Takes the next word whatever it looks like: in "-o --json" the value of -o is "--json".
      // The increment keeps the loop from reading that word again.
      value = args[++i];
    }
    // Covers "--output=", an empty next word and an option at the very end of the line.
    if (value.empty()) {
      *why = CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 needs %2"), {name, option->value});
      return std::nullopt;
    }
    // No ArgumentDeclaration is passed, so a refused integer option gets the message with the full
    // 32-bit limits.
    if (auto refused = Refusal(name, value, option->kind, option->choices); !refused.empty()) {
      *why = std::move(refused);
      return std::nullopt;
    }
    values[key] = std::move(value);
  }

  // Can only be checked after the loop, since options may stand anywhere among the words.
  for (const auto& option : options) {
    if (option.required && !values.contains(option.name)) {
      *why = CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 is missing"), {OptionUsage(option)});
      return std::nullopt;
    }
  }

  const auto& declared = form->arguments;
  const bool repeated = !declared.empty() && declared.back().repeated;
  // A repeated last argument needs at least one value: with A and B... declared, one word is too
  // few, while two or five fit.
  if (arguments.size() < declared.size() || (!repeated && arguments.size() > declared.size())) {
    if (arguments.size() > declared.size()) {
      *why = CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "unexpected argument %1"),
                     {arguments[declared.size()]});
    } else {
      *why = CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "missing %1"),
                     {ArgumentName(declared[arguments.size()])});
    }
    return std::nullopt;
  }
  for (size_t i = 0; i < arguments.size(); ++i) {
    // Further values belong to the last declared argument: with A and B... and four words the
    // indexes are 0, 1, 1, 1. With nothing declared, the count check above has left no words, so
    // size() - 1 is not evaluated on an empty list.
    const ArgumentDeclaration& argument = declared[std::min(i, declared.size() - 1)];
    if (auto refused = Refusal(ArgumentName(argument), arguments[i], argument.kind,
                               argument.choices, &argument);
        !refused.empty()) {
      *why = std::move(refused);
      return std::nullopt;
    }
    if (argument.kind == ValueKind::kFile && arguments[i].empty()) {
      *why = CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 must not be empty"),
                     {ArgumentName(argument)});
      return std::nullopt;
    }
  }
  // The result keeps the address of the form inside `command`, so the declaration must outlive it.
  return ParsedCommand(*form, std::move(arguments), std::move(values));
}

namespace {

// The form's parts as the usage shows them: the command and its word, each argument, each
// option with its value.
std::vector<std::string> UsageParts(const CommandDeclaration& command,
                                    const FormDeclaration& form) {
  // An option and its value form one part, so HelpText cannot break a line between them.
  std::vector<std::string> parts = {std::string(command.name)};
  if (!form.word.empty()) parts.emplace_back(form.word);
  for (const auto& argument : form.arguments) parts.push_back(ArgumentName(argument));
  for (const auto& option : FormOptions(form)) parts.push_back(OptionUsage(option));
  return parts;
}

}  // namespace

std::string FormUsage(const CommandDeclaration& command, const FormDeclaration& form) {
  std::string text;
  for (const auto& part : UsageParts(command, form)) text += (text.empty() ? "" : " ") + part;
  return text;
}

std::string HelpText(const CommandDeclaration& command) {
  std::ostringstream help;
  bool first = true;
  for (const auto& form : command.forms) {
    std::string line = first ? "usage: orvik-cli " : "       orvik-cli ";
    if (command.scanner) line += "[--simulate[=PROFILE]] ";
    if (form.asks) line += "[--yes] ";
    // Long lines break before an option (required or not), the rest indented under the
    // program's name.
    size_t column = line.size();
    // The prefix already ends in a space, so the first part gets neither a separator nor a line
    // break.
    bool first_part = true;
    for (const auto& part : UsageParts(command, form)) {
      // Options are told from arguments by their first character. The 1 is the separating space:
      // at column 70 an 8-character "[--json]" ends at 79 and stays, at column 71 it moves down.
      if (!first_part && (part.starts_with("[") || part.starts_with("-")) &&
          column + 1 + part.size() > kUsageWidth) {
        line += "\n" + std::string(kUsageIndent, ' ');
        // The column is tracked apart from line.size(), which also counts the lines already broken
        // off.
        column = kUsageIndent;
      } else if (!first_part) {
        line += ' ';
        ++column;
      }
      line += part;
      column += part.size();
      first_part = false;
    }
    help << line << '\n';
    first = false;
  }
  bool any_summary = false;
  // One form with a summary is enough to print the list, and the list then shows every form.
  for (const auto& form : command.forms) any_summary = any_summary || !form.summary.empty();
  if (any_summary) {
    help << '\n' << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "Subcommands:")) << '\n';
    for (const auto& form : command.forms) {
      help << "  " << PaddedTo(form.word, 10) << CliText(form.summary) << '\n';
    }
  }
  // The figures go in after translation, so a translated description must keep the same
  // placeholders.
  help << '\n' << FillPlaceholders(CliText(command.description), command.figures);
  // The shared paragraphs appear once, however many forms have the option.
  const bool json = std::any_of(command.forms.begin(), command.forms.end(),
                                [](const FormDeclaration& form) { return form.json; });
  const bool factory = std::any_of(command.forms.begin(), command.forms.end(),
                                   [](const FormDeclaration& form) { return form.factory; });
  if (json) help << '\n' << CliText(kJsonHelp);
  if (factory) help << '\n' << CliText(kFactoryGateHelp);
  return help.str();
}

}  // namespace orvik::cli
