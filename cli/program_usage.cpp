#include "cli/program_usage.h"

#include "cli/cli_command.h"
#include "cli/cli_texts.h"

namespace orvik::cli {

const std::string_view kProgramOptionsHelp = ORVIK_TRANSLATE_NOOP(
    "OrvikCli",
    "  --simulate[=PROFILE]  talk to the built-in virtual scanner instead of a real one;\n"
    "                        PROFILE is the profile text of ORVIK_VIRTUAL_SCANNER, for\n"
    "                        example model=52,firmware=1.07 (empty: the default scanner)\n"
    "  --yes, -y             answer Yes to every question (and OK to the target prompt);\n"
    "                        without it questions are read from standard input, and\n"
    "                        no input counts as No\n"
    "  --record FILE         write every escape the USB component carries in this run\n"
    "                        into FILE, one JSON line each, for a developer to read or\n"
    "                        replay (scan data by length and checksum only)\n"
    "  --record-scan-data    with --record: keep the scanned images' bytes in FILE too;\n"
    "                        a scanned page may be confidential, so send such a record\n"
    "                        only where the page itself may go\n"
    "  --verbose             also show the USB component's device lines (path, speed,\n"
    "                        endpoints) on standard error; they are always in its trace\n"
    "  --help, -h            show this text; 'orvik-cli help COMMAND' shows a command's\n"
    "  --version             show the utility version\n"
    "  --completion bash     print the bash completion script of the commands and "
    "options\n");

const std::string_view kProgramStopsHelp = ORVIK_TRANSLATE_NOOP(
    "OrvikCli",
    "Ctrl-C (SIGINT), SIGTERM, SIGHUP (a dropped session) or SIGQUIT stops a calibration\n"
    "or a firmware installation at its next safe point, with the outcome of a failed run;\n"
    "the program then exits with status 128 + the signal's number (130, 143, 129, 131). A\n"
    "second one (but SIGHUP) ends the program at once. At a question or the password\n"
    "prompt the first one ends it at once, as a No, with the terminal as it was. Output\n"
    "that cannot be written (a full disk, a closed pipe) makes the exit status 1.\n");

void PrintProgramUsage(std::ostream& out, const CommandList& commands) {
  out << "usage: orvik-cli [--simulate[=PROFILE]] [--yes] COMMAND [ARGS...]\n"
         "       orvik-cli help [COMMAND]\n"
         "\n"
      << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli",
                                      "Service operations on an Orvik scanner from a terminal."))
      << "\n\n"
      << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "Commands:")) << '\n';
  for (const auto& command : commands) {
    out << "  " << PaddedTo(command->Name(), 18) << CliText(command->Summary()) << '\n';
  }
  out << '\n'
      << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "Options:")) << '\n'
      << CliText(kProgramOptionsHelp) << '\n'
      << CliText(kProgramStopsHelp);
}

int ProgramUsageError(std::ostream& err, std::string_view why) {
  err << "orvik-cli: " << why << '\n'
      << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "Try '%1' for more information."),
                 {"orvik-cli --help"})
      << '\n';
  return kExitUsage;
}

}  // namespace orvik::cli
