/*
 * Builds the roff source of the manual page as one string, partly from the commands' declarations
 * and partly from fixed text. ManualPage writes the sections in order; multi-line help goes
 * through RoffParagraphs, which cuts it into blocks and lets DefinitionList claim those laid out
 * in columns before setting the rest as prose. Single texts go through RoffLine, directly or by
 * way of Item. Plain text must pass RoffLine exactly once: unescaped it can be read as roff
 * requests, and escaped twice it shows its backslashes.
 */
#include "cli/manual_page.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "cli/command_line.h"
#include "cli/program_usage.h"

namespace orvik::cli {
namespace {

// One line of text with roff's special characters made plain: the escape character, a hyphen
// (a minus in options and names that must copy and search as typed), and a control character
// at the start of a line.
std::string RoffLine(std::string_view line) {
  // Takes one line without a newline, since only the first character is checked for a leading dot
  // or quote. The replacement is a single pass, so added backslashes are not escaped again: ".x
  // -y" becomes "\&.x \-y".
  std::string text;
  if (!line.empty() && (line[0] == '.' || line[0] == '\'')) text += "\\&";
  for (const char c : line) {
    if (c == '\\') {
      text += "\\e";
    } else if (c == '-') {
      text += "\\-";
    } else {
      text += c;
    }
  }
  return text;
}

// The views point into text, which must outlive them. Empty lines are kept because RoffParagraphs
// splits at them, while a final newline adds no extra line.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    const size_t stop = end == std::string_view::npos ? text.size() : end;
    lines.push_back(text.substr(start, stop - start));
    start = stop + 1;
  }
  return lines;
}

std::string_view Trimmed(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  const size_t end = text.find_last_not_of(' ');
  return text.substr(start, end - start + 1);
}

// A block laid out as a list ("--mode        color (default), ..." and its continuation
// lines under the text) as roff's tagged paragraphs; empty when the block is prose.
std::string DefinitionList(const std::vector<std::string_view>& block) {
  // The block must hold at least one line, and its first line a non-blank character;
  // RoffParagraphs sees to both, so term_start is a real position.
  const std::string_view first = block.front();
  const size_t term_start = first.find_first_not_of(' ');
  // Searching from the term skips the indentation, which may itself be two blanks. In "  --json
  // print" the term starts at 2, the gap at 8 and the text column at 11.
  const size_t gap = first.find("  ", term_start);
  if (gap == std::string_view::npos) return {};
  const size_t column = first.find_first_not_of(' ', gap);
  if (column == std::string_view::npos) return {};
  // What is gathered here is thrown away if a later line does not fit the columns: the result is
  // then empty and the whole block is set as prose.
  std::string roff;
  for (const auto line : block) {
    const std::string_view head = line.substr(0, std::min(column, line.size()));
    // Nothing left of the text column means a continuation, which joins the tagged paragraph
    // opened before it. The first line has a term, so a .TP is already there.
    if (Trimmed(head).empty()) {
      roff += RoffLine(Trimmed(line)) + '\n';
      continue;
    }
    // A new term must end in two blanks before the text column.
    if (line.size() <= column || line.substr(column - 2, 2) != "  ") return {};
    roff +=
        ".TP\n.B " + RoffLine(Trimmed(head)) + '\n' + RoffLine(Trimmed(line.substr(column))) + '\n';
  }
  return roff;
}

// The form as the synopsis shows it: the program, the options every scanner command takes,
// then the command's own words.
std::string Synopsis(const CommandDeclaration& command, const FormDeclaration& form) {
  std::string line = "orvik-cli ";
  if (command.scanner) line += "[--simulate[=PROFILE]] ";
  if (form.asks) line += "[--yes] ";
  return line + FormUsage(command, form);
}

void Section(std::ostream& page, std::string_view title) { page << ".SH " << title << '\n'; }

// A definition list: the term in bold, then its text.
void Item(std::ostream& page, std::string_view term, std::string_view text) {
  // Both strings must be single lines, as RoffLine expects; .TP takes the .B line as the tag and
  // indents the text after it.
  page << ".TP\n.B " << RoffLine(term) << '\n' << RoffLine(text) << '\n';
}

}  // namespace

std::string RoffParagraphs(std::string_view text) {
  std::ostringstream roff;
  std::vector<std::string_view> block;
  const auto flush = [&roff, &block] {
    // Several blank lines in a row come here with nothing collected, and DefinitionList needs a
    // line for block.front().
    if (block.empty()) return;
    if (const std::string list = DefinitionList(block); !list.empty()) {
      roff << list;
    } else {
      // .PP also ends the indentation of a list set before it.
      roff << ".PP\n";
      // Prose is filled: a line that started with a blank would break it.
      for (const auto line : block) roff << RoffLine(Trimmed(line)) << '\n';
    }
    block.clear();
  };
  for (const auto line : Lines(text)) {
    if (line.find_first_not_of(' ') == std::string_view::npos) {
      flush();
    } else {
      block.push_back(line);
    }
  }
  // A last block with no blank line after it is still waiting here and would be lost without this
  // call.
  flush();
  return roff.str();
}

std::string ManualPage(const CommandList& commands, std::string_view version) {
  std::ostringstream page;
  page << ".\\\" The manual page of orvik-cli, made by orvik-cli-manual-page from the commands'\n"
          ".\\\" declarations.\n"
       << ".TH ORVIK\\-CLI 1 \"\" \"orvik-cli " << RoffLine(version) << "\" \"User Commands\"\n";
  // Left-aligned and unhyphenated: option names and paths must read as typed.
  page << ".ad l\n.nh\n";
  Section(page, "NAME");
  // Written with its roff escapes already in place, so it bypasses RoffLine; a hyphen added here
  // needs its backslash by hand.
  page << "orvik\\-cli \\- service operations on an Orvik scanner from a terminal\n";

  Section(page, "SYNOPSIS");
  page << ".nf\n"
       << RoffLine("orvik-cli [--simulate[=PROFILE]] [--yes] [--verbose] COMMAND [ARGS...]") << '\n'
       << RoffLine("orvik-cli help [COMMAND]") << '\n'
       << RoffLine("orvik-cli --help | --version | --completion bash") << '\n'
       << ".fi\n";

  Section(page, "DESCRIPTION");
  page << RoffParagraphs(
      "orvik-cli runs the operations of the desktop utility orvik-utilities from a terminal,\n"
      "an SSH session or a script, through the same code: it finds an Orvik or Plenvo Kelto\n"
      "scanner on USB or on the network, shows its model and firmware, calibrates it, checks\n"
      "and repairs its stored settings, sets its stitch, motor, paper and power-save values,\n"
      "installs firmware and scans a page. Its questions are the window's messages; --yes\n"
      "answers them. Results go to standard output and errors to standard error; with --json\n"
      "or raw bytes on standard output, every message and question goes to standard error.\n"
      "\n"
      "Texts a person reads are in the language of the locale (German, French, Czech, Polish,\n"
      "Portuguese, Russian, Chinese and Japanese have translations), and a question takes\n"
      "the locale's own yes and no. JSON keys and data stay English.\n");

  Section(page, "OPTIONS");
  page << RoffParagraphs(kProgramOptionsHelp);

  Section(page, "COMMANDS");
  for (const auto& command : commands) {
    const CommandDeclaration& declaration = command->Declaration();
    page << ".SS " << RoffLine(declaration.name) << '\n'
         << RoffLine(declaration.summary) << ".\n"
         << ".PP\n";
    // Filled, so that a long form breaks at the margin; one line a form.
    for (const auto& form : declaration.forms) {
      page << RoffLine(Synopsis(declaration, form)) << "\n.br\n";
    }
    // One form with a summary is enough to have them all listed; with none, the synopsis lines
    // stand alone.
    bool subcommands = false;
    for (const auto& form : declaration.forms) subcommands = subcommands || !form.summary.empty();
    if (subcommands) {
      for (const auto& form : declaration.forms) Item(page, form.word, form.summary);
    }
    std::string description(declaration.description);
    // The figures as the help fills them in.
    for (size_t i = 0; i < declaration.figures.size() && i < 9; ++i) {
      // Figure 0 replaces %1, and so on up to %9. Stopping at nine keeps the placeholders to one
      // digit, since a search for %1 would also hit the start of %10.
      const std::string placeholder = "%" + std::to_string(i + 1);
      // The search starts again from the front after each replacement, so repeated placeholders
      // are filled too; a figure must therefore not contain its own placeholder, or the loop would
      // not end.
      for (size_t at; (at = description.find(placeholder)) != std::string::npos;) {
        description.replace(at, placeholder.size(), declaration.figures[i]);
      }
    }
    // Comes after the figures are filled in, so that the column check and the escaping work on the
    // final text.
    page << RoffParagraphs(description);
    bool json = false;
    bool factory = false;
    for (const auto& form : declaration.forms) {
      json = json || form.json;
      factory = factory || form.factory;
    }
    if (json) page << RoffParagraphs(kJsonHelp);
    if (factory) page << RoffParagraphs(kFactoryGateHelp);
  }

  Section(page, "EXIT STATUS");
  // Apart from kProgramStopsHelp, the text from here on is fixed: a changed exit status, variable
  // or path has to be changed here by hand, as no declaration supplies it.
  Item(page, "0", "The command did what it was asked.");
  Item(page, "1",
       "It failed: no scanner, a refused model, a transfer or a write that did not arrive, a "
       "cancelled question, a file that could not be read or written, output that could not "
       "be written. Nothing is reported as done that did not arrive.");
  Item(page, "2", "The command line was wrong (one line says what, on standard error).");
  Item(page, "100", "firmware check: newer firmware is published.");
  // N is the signal number: 128 + 2 for SIGINT, 128 + 15 for SIGTERM.
  Item(page, "128 + N",
       "Stopped by signal N: 130 for Ctrl-C (SIGINT), 143 for SIGTERM, after the running "
       "operation reached its next safe point.");
  page << RoffParagraphs(kProgramStopsHelp);

  Section(page, "ENVIRONMENT");
  Item(page, "ORVIK_VIRTUAL_SCANNER",
       "The profile of the built-in virtual scanner (for example model=52,firmware=1.07) to "
       "talk to instead of USB hardware; --simulate sets it. The user's manual lists the "
       "profile keys.");
  Item(page, "ORVIK_USB_VID, ORVIK_USB_PID",
       "The scanner's USB vendor and product id (hexadecimal); they override usb.conf.");
  Item(page,
       "ORVIK_USB_BULK_TIMEOUT_MS, ORVIK_USB_CONTROL_TIMEOUT_MS, "
       "ORVIK_USB_READ_STALL_LIMIT_MS",
       "Time limits of the USB transfers in milliseconds; they override usb.conf.");
  Item(page, "ORVIK_USB_VERBOSE",
       "When set, the USB component also writes its device lines to standard error "
       "(--verbose sets it).");
  Item(page, "ORVIK_COM_SYSTEM_REGISTRATION",
       "The system-wide registration file of the USB communications component, in place of "
       "/etc/orvik/com-registration.conf.");
  Item(page, "LANGUAGE, LC_ALL, LC_MESSAGES, LANG",
       "The language of the messages and the locale's yes and no, as the C library chooses "
       "them; numbers stay in the C form.");
  Item(page, "XDG_CONFIG_HOME, XDG_STATE_HOME, HOME",
       "Where the per-user settings and logs are kept (below).");
  Item(page, "TMPDIR", "Where a downloaded firmware cabinet is kept while it is installed.");
  Item(page, "https_proxy, http_proxy, no_proxy",
       "The proxy for the maker's web server, as libcurl reads them.");

  Section(page, "FILES");
  Item(page, "$XDG_CONFIG_HOME/Vantoro/Orvik Utilities/1.1/settings.xml",
       "The program settings: the web server (section Web), time limits, the factory "
       "password's hash.");
  Item(page, "$XDG_CONFIG_HOME/Vantoro/Orvik Utilities/1.1/scanner.xml",
       "What the program records of its runs (the first-run record, update bookkeeping).");
  Item(page, "$XDG_CONFIG_HOME/orvik/usb.conf, /etc/orvik/usb.conf",
       "The scanner's USB ids and transfer time limits (orvik-cli usb-setup writes the first).");
  Item(page, "$XDG_CONFIG_HOME/PlenvoData/UtilityConnect.dat",
       "The connection settings: whether and where to look for the scanner on the network.");
  Item(page, "$XDG_STATE_HOME/Plenvo Utils/Plenvo Kelto utils.log", "The activity log.");
  Item(page, "$XDG_STATE_HOME/Plenvo Kelto42 Com/MyTraceLog.txt",
       "The USB component's trace of every escape.");
  Item(page, "/etc/orvik/com-registration.conf",
       "The system-wide registration of the USB communications component.");
  // Closes the tagged list, so that the note returns to the margin instead of reading as part of
  // the last file's entry.
  page << ".PP\n"
       << "$XDG_CONFIG_HOME is ~/.config and $XDG_STATE_HOME is ~/.local/state when they are not "
          "set.\n";

  Section(page, "SEE ALSO");
  // .BR sets its arguments in bold and roman by turns and joins them without a blank: the name
  // comes out bold, the section number roman.
  page << ".BR orvik\\-utilities (1),\n"
          ".BR orvik\\-virtual\\-scanner\\-net (1),\n"
          ".BR orvik\\-com\\-register (1),\n"
          ".BR sane\\-orvik (5),\n"
          ".BR scanimage (1)\n"
          ".PP\n"
          "The user's manual, which Help in the main window opens: "
          "/usr/share/orvik\\-utilities/manual/index.html.\n";
  return page.str();
}

}  // namespace orvik::cli
