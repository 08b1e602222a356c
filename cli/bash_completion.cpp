/*
 * Turns the commands' declarations into the text of one bash script that completes orvik-cli. A
 * first pass over the declarations collects the command names and the options that take a value; a
 * second writes one case arm a command. The helpers write the parts: Words joins a word list,
 * Reply writes the line that fills COMPREPLY, ValueCompletion handles the word after a valued
 * option, and FormLines sets the variables of one form. At completion time the script finds the
 * command and form already typed, answers for the previous word if that takes a value, and
 * otherwise offers options, words or arguments.
 */
#include "cli/bash_completion.h"

#include <map>
#include <set>
#include <sstream>

namespace orvik::cli {
namespace {

// Words go into the script inside double quotes: declarations hold no characters that bash
// would expand there ($, `, \, ").
std::string Words(const std::vector<std::string_view>& words) {
  std::string text;
  for (const auto word : words) {
    // The space goes between words only, so "-o" and "--output" give "-o --output", and an empty
    // list gives an empty string, which FormLines tests for.
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

// Fills COMPREPLY with compgen's lines, one reply a line: no word splitting at spaces and no
// glob expansion of names such as "[ab]".
std::string Reply(std::string_view compgen_arguments) {
  // The `--` ends compgen's own options, so a current word such as "-o" is taken as the prefix to
  // match. Process substitution keeps mapfile in the shell that runs the function; in a pipe it
  // would fill COMPREPLY in a subshell and the replies would be lost.
  return "mapfile -t COMPREPLY < <(compgen " + std::string(compgen_arguments) + " -- \"$cur\")";
}

// What to offer after an option that takes a value.
std::string ValueCompletion(const OptionDeclaration& option) {
  // A fixed list of choices wins over the kind of the value.
  if (!option.choices.empty()) {
    return Reply("-W \"" + Words(option.choices) + "\"");
  }
  switch (option.kind) {
    case ValueKind::kFile:
      // With `-o filenames` readline treats the replies as file names: it adds a slash to folders
      // and quotes special characters.
      return "compopt -o filenames 2>/dev/null; " + Reply("-f");
    case ValueKind::kFolder:
      return "compopt -o filenames 2>/dev/null; " + Reply("-d");
    case ValueKind::kText:
    case ValueKind::kInteger:
      break;
  }
  // Free text and numbers get an empty reply rather than unrelated words.
  return "COMPREPLY=()";
}

// The lines that set `options`, `words` and `arguments` for one form.
std::string FormLines(const FormDeclaration& form, std::string_view indent) {
  std::vector<std::string_view> options;
  for (const auto& option : FormOptions(form)) {
    if (!option.short_name.empty()) options.push_back(option.short_name);
    options.push_back(option.name);
  }
  // The confirmation switches are offered only for forms that ask a question.
  if (form.asks) {
    options.push_back("-y");
    options.push_back("--yes");
  }
  options.push_back("-h");
  options.push_back("--help");
  std::string arguments;
  for (const auto& argument : form.arguments) {
    // All positional arguments share one slot: a later one with a file kind or choices replaces an
    // earlier one, and choices win over "@file" for the same argument. "@file" is a marker that
    // the end of the script tests for to list file names.
    if (argument.kind == ValueKind::kFile) arguments = "@file";
    if (!argument.choices.empty()) arguments = Words(argument.choices);
  }
  std::string lines = std::string(indent) + "options=\"" + Words(options) + "\"\n";
  // Left out when empty, because the script has already set `arguments` to an empty string.
  if (!arguments.empty()) lines += std::string(indent) + "arguments=\"" + arguments + "\"\n";
  return lines;
}

}  // namespace

std::string BashCompletionScript(const CommandList& commands) {
  std::vector<std::string_view> names;
  std::map<std::string_view, const OptionDeclaration*> valued;  // by every name it has
  for (const auto& command : commands) {
    names.push_back(command->Name());
    for (const auto& form : command->Declaration().forms) {
      for (const auto& option : form.options) {
        // An option without a value must stay out of the map, or the script would skip the word
        // after it as its value.
        if (option.value.empty()) continue;
        // The first declaration of a name is kept, so the script has a single arm for each name,
        // whichever command was typed.
        valued.try_emplace(option.name, &option);
        if (!option.short_name.empty()) valued.try_emplace(option.short_name, &option);
      }
    }
  }
  std::vector<std::string_view> valued_names;
  for (const auto& [name, option] : valued) valued_names.push_back(name);
  std::string value_pattern;
  for (const auto name : valued_names)
    value_pattern += (value_pattern.empty() ? "" : "|") + std::string(name);

  std::ostringstream script;
  script
      << "# bash completion of orvik-cli, made from its commands by `orvik-cli --completion "
         "bash`.\n"
         "_orvik_cli() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
         "  local command='' form='' skip='' word i\n"
         "  COMPREPLY=()\n"
         "  # The command word and its subcommand: the first words that are neither options\n"
         "  # nor option values (\"--simulate=PROFILE\" comes as three words, the middle one =).\n"
         "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
         "    word=${COMP_WORDS[i]}\n"
         "    if [[ -n $skip ]]; then skip=''; continue; fi\n"
         "    case $word in\n";
  // Written only when there are names, since a case pattern that begins with | is a bash syntax
  // error. The arm stands before `-*` because bash takes the first arm that matches.
  if (!value_pattern.empty()) script << "      " << value_pattern << "|=) skip=1 ;;\n";
  script << "      -*) ;;\n"
            "      *) if [[ -z $command ]]; then command=$word; elif [[ -z $form ]]; then "
            "form=$word; fi ;;\n"
            "    esac\n"
            "  done\n"
            "  [[ $prev == = || $cur == = ]] && return\n"
            "  case $prev in\n"
            "    --completion) "
         << Reply("-W bash") << "; return ;;\n";
  // Each arm returns, so the options and arguments below are not offered where a value is
  // expected.
  for (const auto& [name, option] : valued) {
    script << "    " << name << ") " << ValueCompletion(*option) << "; return ;;\n";
  }
  script << "  esac\n"
            "  local options='' words='' arguments=''\n"
            "  case $command in\n"
            "    '')\n"
            "      options=\"--simulate --simulate= -y --yes --verbose -h --help --version "
            "--completion\"\n"
            "      words=\"help "
         << Words(names)
         << "\" ;;\n"
            "    help) [[ -z $form ]] && words=\""
         << Words(names) << "\" ;;\n";
  for (const auto& command : commands) {
    const CommandDeclaration& declaration = command->Declaration();
    script << "    " << declaration.name << ")\n";
    // A single form without a word of its own has no subcommand, so its options and arguments
    // apply as soon as the command is typed.
    if (declaration.forms.size() == 1 && declaration.forms[0].word.empty()) {
      script << FormLines(declaration.forms[0], "      ") << "      ;;\n";
      continue;
    }
    std::vector<std::string_view> words;
    for (const auto& form : declaration.forms) words.push_back(form.word);
    // Until a subcommand is typed, only the subcommand words are set; after that, the arm of that
    // form sets its options and arguments instead.
    script << "      case $form in\n"
              "        '') words=\""
           << Words(words) << "\" ;;\n";
    for (const auto& form : declaration.forms) {
      script << "        " << form.word << ")\n"
             << FormLines(form, "          ") << "          ;;\n";
    }
    script << "      esac ;;\n";
  }
  // The order decides what is offered: a current word that starts with a dash gets options, then
  // command or subcommand words come before arguments. If none is set, COMPREPLY stays empty.
  script << "  esac\n"
            "  if [[ $cur == -* ]]; then\n"
            "    "
         << Reply("-W \"$options\"")
         << "\n"
            "  elif [[ -n $words ]]; then\n"
            "    "
         << Reply("-W \"$words\"")
         << "\n"
            "  elif [[ $arguments == @file ]]; then\n"
            "    compopt -o filenames 2>/dev/null\n"
            "    "
         << Reply("-f")
         << "\n"
            "  elif [[ -n $arguments ]]; then\n"
            "    "
         << Reply("-W \"$arguments\"")
         << "\n"
            "  fi\n"
            "}\n"
            "complete -F _orvik_cli orvik-cli\n";
  return script.str();
}

}  // namespace orvik::cli
