#pragma once
// TerminalOperator: the operator interface of orvik-cli.
//
// Messages are the dialog application's texts, one per line on the output stream. Questions
// print their text followed by the locale's yes and no ("[y/N]", "[j/N]" in German) and read
// one line, which the locale's own rule reads as yes or no (rpmatch: "y", "yes", "j", "ja",
// "はい", ... as the language has it). Anything else is No, and so is the end of the input
// (nobody there to answer), a line longer than kMaxInputLine and a read that a stop signal
// ended; once a stop is asked for, no question is read any more. With `assume_yes` every Yes/No
// question and the target prompt are answered Yes/OK without reading. The wait cursor has no
// terminal form; a progress window prints its lines once. Texts are shown in the language in
// use (translation.h).

#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "core/operator/operator_interface.h"
#include "core/operator/translatable.h"

namespace orvik::operators {

// Said when a line typed at a prompt passes kMaxInputLine (line_input.h); the question then
// counts as answered No, a file choice as cancelled.
inline constexpr std::string_view kAnswerTooLongText = ORVIK_TRANSLATE_NOOP(
    "FixedText", "The answer is longer than 4096 characters and is not taken.");

class TerminalOperator final : public IOperatorInterface {
 public:
  // The streams and the pause service must outlive the object. `waiting_for_input` (empty:
  // nothing) is called with true before a read from `in` and with false after it: the program
  // lets a stop signal end the read meanwhile.
  TerminalOperator(std::istream& in, std::ostream& out, bool assume_yes, IPauseService& pauses,
                   std::function<void(bool)> waiting_for_input = {});

  void ShowMessage(int string_id) override;
  void ShowText(std::string_view text) override;
  bool AskYesNo(int string_id) override;
  bool AskYesNoText(std::string_view text) override;
  // The prompt's label as a y/N question: Yes is OK; No, an empty line or the end of the input
  // cancel.
  bool ShowTargetPrompt() override;
  // Asks for a path on one line; an empty line or the end of the input cancel.
  std::optional<std::filesystem::path> ChooseFile(const FileChoice& choice) override;
  IPauseService& Pauses() override { return pauses_; }

 protected:
  void BeginWaitCursor() override {}
  void RestoreWaitCursor() override {}
  void EndWaitCursor() override {}
  void OpenProgressWindow(const ProgressWindowContent& content) override;
  void CloseProgressWindow() override {}

 private:
  // A message or a question already in the language in use.
  void Print(std::string_view text);
  bool Ask(std::string_view text);
  // One line of input without its line end; nullopt at the end of the input, for a line that
  // is too long (told) and once a stop is asked for.
  std::optional<std::string> ReadLine();

  std::istream& in_;
  std::ostream& out_;
  bool assume_yes_;
  IPauseService& pauses_;
  std::function<void(bool)> waiting_for_input_;
};

// The locale's yes and no as a question shows them, No being the default: "[y/N]", "[j/N]",
// "[はい/いいえ]" (whole words where they do not start with a Latin letter).
std::string YesNoChoices();
// Its Yes alone ("y", "j"), as --yes answers.
std::string YesChoice();

// Whether `answer` is Yes by the rule of the locale's messages (LC_MESSAGES).
bool IsYesAnswer(const std::string& answer);

// The text of `string_id` from the English table, or "(message N)" for an id it lacks.
std::string MessageText(int string_id);

}  // namespace orvik::operators
