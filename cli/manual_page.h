#pragma once
// orvik-cli(1), made from the commands' declarations: every command with its forms, arguments,
// options and help text, the global options, the exit statuses, the environment and the
// files. The build writes it with orvik-cli-manual-page; the package installs it.

#include <string>

#include "cli/command_list.h"

namespace orvik::cli {

// The whole page in roff with the man macros, in English. `version` goes into its header.
std::string ManualPage(const CommandList& commands, std::string_view version);

// `text` (plain, wrapped lines; blank lines between paragraphs) as roff: a paragraph of prose
// is filled, one laid out in columns (an indented line, two blanks inside a line) stays as it
// is written.
std::string RoffParagraphs(std::string_view text);

}  // namespace orvik::cli
