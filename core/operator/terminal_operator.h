#pragma once
// TerminalOperator: the operator interface of orvik-cli.
//
// Messages are the dialog application's texts, one per line on the output stream. Questions
// print their text followed by " [y/N] " and read one line: "y" or "yes" (any case) is Yes,
// anything else is No, and so is the end of the input (nobody there to answer). With
// `assume_yes` every Yes/No question and the target prompt are answered Yes/OK without reading.
// The wait cursor has no terminal form; a progress window prints its lines once. Texts are
// shown in the language in use (translation.h); the answers stay "y" and "yes".

#include <istream>
#include <ostream>
#include <string>

#include "core/operator/operator_interface.h"

namespace orvik::operators {

class TerminalOperator final : public IOperatorInterface {
 public:
  // The streams and the pause service must outlive the object.
  TerminalOperator(std::istream& in, std::ostream& out, bool assume_yes, IPauseService& pauses);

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
  // One line of input without its line end; nullopt at the end of the input.
  std::optional<std::string> ReadLine();

  std::istream& in_;
  std::ostream& out_;
  bool assume_yes_;
  IPauseService& pauses_;
};

// The text of `string_id` from the English table, or "(message N)" for an id it lacks.
std::string MessageText(int string_id);

}  // namespace orvik::operators
