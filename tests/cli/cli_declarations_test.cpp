// The command line made from the commands' declarations: the parser's verdicts, every help made
// from its declaration, and the bash completion checked against the declarations by running it
// in bash.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "cli/bash_completion.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/command_list.h"
#include "tests/support/cli_runner.h"
#include "tests/support/temp_dir.h"

namespace orvik::cli {
namespace {

// Pins down what users meet at the command line: which arguments pass, how refusals are worded,
// what help prints and what Tab offers. A made-up command, built once here and shared by
// reference, lets the parser and help tests spell out exact results, while the tests over
// AllCommands compare the real commands with their own declarations. The completion tests take the
// script from the program itself, store it in a temporary folder and query it in a fresh bash each
// time. The last test covers the text helpers for placeholders and column widths.
const CommandDeclaration& Sample() {
  static const CommandDeclaration kSample{
      .name = "sample",
      .summary = "a command of every kind of argument",
      .forms = {{.word = "get",
                 .summary = "one",
                 .arguments = {{.name = "N", .kind = ValueKind::kInteger},
                               {.choices = {"slow", "fast"}}},
                 .options = {{.name = "--output", .short_name = "-o", .value = "FILE"},
                             {.name = "--dpi", .value = "DPI", .choices = {"600", "1200"}},
                             {.name = "--quiet"}},
                 .json = true},
                {.word = "put",
                 .summary = "two",
                 .arguments = {{.name = "FILE", .kind = ValueKind::kFile, .repeated = true}},
                 .factory = true}},
      .description = "Says nothing.\n"};
  return kSample;
}

TEST(CommandLine, ParsesWhatTheDeclarationTakesAndNamesWhatItDoesNot) {
  struct Case {
    std::vector<std::string> args;
    // Only the start of the message is compared, so a case may leave out its tail.
    const char* why;  // empty: parsed
  };
  // "-5" passes as the integer N although it starts with a dash, and after "--" even "-a" counts
  // as a FILE. 99999999999 does not fit in 32 bits and is refused like a non-number. The argument
  // without a name is called by its choices, slow|fast. --json is known only to get and
  // --password-stdin only to put, because of the json and factory flags of their forms.
  const Case cases[] = {
      {{"get", "5", "slow"}, ""},
      {{"get", "-5", "fast", "-o", "a.bin", "--dpi=600", "--quiet", "--json"}, ""},
      {{"get", "--output=x", "2", "slow"}, ""},
      {{"put", "a", "b", "--password-stdin"}, ""},
      {{"put", "--", "-a"}, ""},
      {{}, "give one of get, put"},
      {{"take"}, "no subcommand take (there are get, put)"},
      {{"get", "5"}, "missing slow|fast"},
      {{"get", "5", "slow", "extra"}, "unexpected argument extra"},
      {{"get", "x", "slow"}, "N must be a whole number"},
      {{"get", "99999999999", "slow"}, "N must be a whole number"},
      {{"get", "5", "medium"}, "slow|fast must be slow or fast, not 'medium'"},
      {{"get", "5", "slow", "--dpi", "300"}, "--dpi must be 600 or 1200, not '300'"},
      {{"get", "5", "slow", "-o"}, "-o needs FILE"},
      {{"get", "5", "slow", "-o", ""}, "-o needs FILE"},
      {{"get", "5", "slow", "--quiet=1"}, "--quiet takes no value"},
      {{"get", "5", "slow", "--quiet", "--quiet"}, "--quiet is given twice"},
      {{"get", "5", "slow", "--password-stdin"}, "unknown option --password-stdin"},
      {{"put"}, "missing FILE..."},
      {{"put", "a", "--json"}, "unknown option --json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::string why;
    const auto parsed = ParseCommandLine(Sample(), c.args, &why);
    EXPECT_EQ(parsed.has_value(), std::string(c.why).empty());
    // rfind with position 0 can match only at the very start, which makes it a prefix test. An
    // empty prefix matches whatever the parser left in why.
    EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
  }

  std::string why;
  const std::vector<std::string> args = {"get", "-7", "fast", "-o", "a.bin", "--quiet"};
  const auto parsed = ParseCommandLine(Sample(), args, &why);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->word(), "get");
  EXPECT_EQ(parsed->Integer(0), -7);
  // Positions count from after the subcommand word: 0 is -7, 1 is fast.
  EXPECT_EQ(parsed->arguments()[1], "fast");
  // Given as -o, looked up by the long name.
  EXPECT_EQ(parsed->Value("--output"), "a.bin");
  EXPECT_TRUE(parsed->Has("--quiet"));
  EXPECT_FALSE(parsed->Has("--dpi"));
}

TEST(CommandLine, TheHelpIsMadeFromTheDeclaration) {
  // The second usage line is indented by 17 columns, the width of "usage: orvik-cli ", so options
  // line up under the command. An option shows its value name (DPI) and not its choices. The two
  // closing paragraphs belong to the json and factory flags in the sample.
  EXPECT_EQ(HelpText(Sample()),
            "usage: orvik-cli [--simulate[=PROFILE]] sample get N slow|fast [-o FILE]\n"
            "                 [--dpi DPI] [--quiet] [--json]\n"
            "       orvik-cli [--simulate[=PROFILE]] sample put FILE... [--password-stdin]\n"
            "\n"
            "Subcommands:\n"
            "  get       one\n"
            "  put       two\n"
            "\n"
            "Says nothing.\n"
            "\n" +
                std::string(kJsonHelp) + "\n" + std::string(kFactoryGateHelp));
}

// Every command's help names every form and option it declares, and is what --help shows.
TEST(CommandLine, EveryCommandsHelpNamesItsFormsAndOptions) {
  testing::CliRunner cli;
  for (const auto& command : AllCommands()) {
    const CommandDeclaration& declaration = command->Declaration();
    SCOPED_TRACE(declaration.name);
    ASSERT_EQ(cli.Run({"help", std::string(declaration.name)}), 0);
    const std::string help = cli.out();
    EXPECT_EQ(help, command->Help());
    EXPECT_EQ(help.rfind("usage: orvik-cli ", 0), 0u);
    for (const auto& form : declaration.forms) {
      // A form without a word is called by the command name alone, so no space may follow it.
      const std::string called =
          std::string(declaration.name) + (form.word.empty() ? "" : " ") + std::string(form.word);
      EXPECT_NE(help.find(called), std::string::npos) << called;
      for (const auto& option : FormOptions(form)) {
        EXPECT_NE(help.find(option.name), std::string::npos) << option.name;
      }
    }
    ASSERT_EQ(cli.Run({std::string(declaration.name), "--help"}), 0);
    EXPECT_EQ(cli.out(), help);
  }
}

// A required option shows without brackets, an optional one inside them.
TEST(CommandLine, UsageTellsRequiredOptionsFromOptionalOnes) {
  // The single form has no word, so the parsed arguments start directly with options.
  const CommandDeclaration declaration{
      .name = "make",
      .forms = {
          {.options = {{.name = "--output", .short_name = "-o", .value = "FILE", .required = true},
                       {.name = "--mode", .value = "M"}}}}};
  EXPECT_EQ(FormUsage(declaration, declaration.forms[0]), "make -o FILE [--mode M]");
  std::string why;
  EXPECT_FALSE(ParseCommandLine(declaration, std::vector<std::string>{"--mode", "x"}, &why));
  EXPECT_EQ(why, "-o FILE is missing");
  EXPECT_TRUE(ParseCommandLine(declaration, std::vector<std::string>{"-o", "f"}, &why));
  const CommandList commands = AllCommands();
  const CliCommand* scan = FindCommand(commands, "scan");
  ASSERT_NE(scan, nullptr);
  // The newline in the pattern demands that the bare -o FILE closes a line of the help; the next
  // check rules out the bracketed spelling anywhere.
  EXPECT_NE(scan->Help().find(" -o FILE\n"), std::string::npos) << scan->Help();
  EXPECT_EQ(scan->Help().find("[-o FILE]"), std::string::npos);
}

class Completion : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test queries a script that
    // was not produced.
    ASSERT_EQ(cli_.Run({"--completion", "bash"}), 0);
    EXPECT_EQ(cli_.out(), BashCompletionScript(commands_));
    testing::WriteFileText(script_, cli_.out());
  }

  // What bash offers for the command line `words`, the last one being completed.
  std::set<std::string> Complete(const std::vector<std::string>& words) {
    // Sets the variables bash itself would fill before calling a completion function. orvik-cli
    // takes index 0, so the index of the last word equals words.size(): {"help", "fi"} gives
    // COMP_WORDS=(orvik-cli 'help' 'fi') and COMP_CWORD=2. Words sit in single quotes and so must
    // not contain one.
    std::string line = "source '" + script_.string() + "'; COMP_WORDS=(orvik-cli";
    for (const auto& word : words) line += " '" + word + "'";
    line += "); COMP_CWORD=" + std::to_string(words.size()) +
            "; _orvik_cli; printf '%s\\n' \"${COMPREPLY[@]}\"";
    std::string quoted;
    // The whole line is quoted a second time for bash -c. Each single quote becomes '\'', which
    // closes the string, adds a literal quote and opens it again.
    for (const char c : line) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    const auto run =
        testing::RunProgram("cd '" + home_.path().string() + "' && bash -c '" + quoted + "' 2>&1");
    EXPECT_EQ(run.status, 0) << run.out;
    std::set<std::string> offered;
    size_t start = 0;
    for (size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1) {
      // With an empty COMPREPLY, printf still prints one blank line; skipping it yields an empty
      // set. The set also drops order and duplicates.
      if (end > start) offered.insert(run.out.substr(start, end - start));
    }
    return offered;
  }

  testing::TempDir home_;
  // Built from home_, which must therefore be declared first. The script lies in the folder where
  // names are completed.
  std::filesystem::path script_ = home_ / "orvik-cli";
  testing::CliRunner cli_;
  const CommandList commands_ = AllCommands();
};

TEST_F(Completion, OffersEveryDeclaredCommandFormAndOption) {
  const auto first = Complete({""});
  for (const auto& command : commands_) {
    const CommandDeclaration& declaration = command->Declaration();
    SCOPED_TRACE(declaration.name);
    EXPECT_TRUE(first.contains(std::string(declaration.name)));
    // The first form decides for the whole command whether a subcommand word is expected.
    const bool words = !declaration.forms[0].word.empty();
    if (words) {
      const auto offered = Complete({std::string(declaration.name), ""});
      for (const auto& form : declaration.forms) {
        EXPECT_TRUE(offered.contains(std::string(form.word))) << form.word;
      }
    }
    for (const auto& form : declaration.forms) {
      // The leading --yes makes the script find the command behind a global option.
      std::vector<std::string> line = {"--yes", std::string(declaration.name)};
      if (words) line.emplace_back(form.word);
      line.emplace_back("-");
      const auto offered = Complete(line);
      for (const auto& option : FormOptions(form)) {
        EXPECT_TRUE(offered.contains(std::string(option.name))) << form.word << option.name;
      }
    }
  }
  // Bash by default also breaks words at "=", so the option's value arrives in words of its own,
  // which must not be taken for the command.
  EXPECT_TRUE(Complete({"--simulate", "=", "model=52", "in"}).contains("info"));
  EXPECT_EQ(Complete({"help", "fi"}), (std::set<std::string>{"firmware"}));
  EXPECT_EQ(Complete({"--completion", ""}), (std::set<std::string>{"bash"}));
  // Every option of the program's usage, in both spellings, before and after the command.
  const auto global = Complete({"-"});
  for (const char* option :
       {"-y", "--yes", "--verbose", "-h", "--help", "--version", "--simulate", "--completion"}) {
    EXPECT_TRUE(global.contains(option)) << option;
  }
  EXPECT_TRUE(Complete({"calibrate", "-"}).contains("-y"));
}

TEST_F(Completion, OffersChoicesFilesAndFolders) {
  EXPECT_EQ(Complete({"rewind", ""}), (std::set<std::string>{"slow", "fast"}));
  EXPECT_EQ(Complete({"stitch", "set", "--dpi", ""}), (std::set<std::string>{"600", "1200"}));
  EXPECT_EQ(Complete({"paper", "s"}), (std::set<std::string>{"stage"}));
  std::filesystem::create_directory(home_ / "reports");
  testing::WriteFileText(home_ / "firmware.cab", "");
  EXPECT_EQ(Complete({"calibrate", "--report", "r"}), (std::set<std::string>{"reports"}));
  EXPECT_EQ(Complete({"firmware", "install", "fi"}), (std::set<std::string>{"firmware.cab"}));
  EXPECT_EQ(Complete({"blocks", "read", "3", "64", "-o", "fi"}),
            (std::set<std::string>{"firmware.cab"}));
  EXPECT_TRUE(Complete({"info", "x"}).empty());
}

// A name is one reply as it is: not split at its spaces, not taken as a pattern.
TEST_F(Completion, OffersFileNamesWhole) {
  // Taken as a pattern, [ab] would match the existing file a and be replaced by it. Split at its
  // space, the first name would become two replies.
  for (const char* name : {"two words.cab", "[ab]", "a"}) testing::WriteFileText(home_ / name, "");
  EXPECT_EQ(Complete({"firmware", "install", "tw"}), (std::set<std::string>{"two words.cab"}));
  EXPECT_EQ(Complete({"firmware", "install", "["}), (std::set<std::string>{"[ab]"}));
  EXPECT_EQ(Complete({"blocks", "read", "3", "64", "-o", "["}), (std::set<std::string>{"[ab]"}));
}

}  // namespace
}  // namespace orvik::cli

namespace orvik::cli {
namespace {

// A translation may move the placeholders; a wide character takes two columns of a column.
TEST(CliTexts, PlaceholdersAndColumns) {
  // %3 has no value here and the last % no digit, so both stay as written.
  EXPECT_EQ(FillPlaceholders("%2 vor %1, %3 bleibt, 100%", {"a", "b"}), "b vor a, %3 bleibt, 100%");
  const char* before = std::setlocale(LC_CTYPE, nullptr);
  // Copied because a later setlocale call may overwrite the string it returned.
  const std::string saved = before != nullptr ? before : "C";
  // Character widths depend on the locale. A refused call changes nothing, so leaving the test
  // here needs no restoring.
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  EXPECT_EQ(DisplayWidth("ツール"), 6u);
  // Three characters of two columns make 6, so four spaces follow. Énergie is 8 bytes but 7
  // columns and gets three. Text already too wide is not cut and still gets one space, which keeps
  // columns apart.
  EXPECT_EQ(PaddedTo("ツール", 10), "ツール    ");
  EXPECT_EQ(PaddedTo("Énergie", 10), "Énergie   ");
  EXPECT_EQ(PaddedTo("longer than that", 4), "longer than that ");
  // The locale belongs to the whole process, so later tests would inherit it.
  std::setlocale(LC_CTYPE, saved.c_str());
}

}  // namespace
}  // namespace orvik::cli
