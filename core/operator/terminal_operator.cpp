#include "core/operator/terminal_operator.h"

#include <langinfo.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "core/operator/line_input.h"
#include "core/operator/string_table.h"
#include "core/operator/translation.h"

namespace orvik::operators {
namespace {

bool IsLatinLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The word's first letter where it is a Latin one, the whole word otherwise.
std::string Choice(const char* word, const char* fallback, bool upper) {
  std::string text = word != nullptr && *word != '\0' ? word : fallback;
  if (!IsLatinLetter(text[0])) return text;
  const char letter = text[0];
  if (upper) return std::string(1, letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
  return std::string(1, letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
}

}  // namespace

std::string YesNoChoices() {
  return "[" + YesChoice() + "/" + Choice(::nl_langinfo(NOSTR), "no", true) + "]";
}

std::string YesChoice() { return Choice(::nl_langinfo(YESSTR), "yes", false); }

bool IsYesAnswer(const std::string& answer) { return ::rpmatch(answer.c_str()) == 1; }

std::string MessageText(int string_id) {
  if (const auto text = EnglishString(string_id)) return std::string(*text);
  return "(message " + std::to_string(string_id) + ")";
}

TerminalOperator::TerminalOperator(std::istream& in, std::ostream& out, bool assume_yes,
                                   IPauseService& pauses,
                                   std::function<void(bool)> waiting_for_input)
    : in_(in),
      out_(out),
      assume_yes_(assume_yes),
      pauses_(pauses),
      waiting_for_input_(std::move(waiting_for_input)) {}

void TerminalOperator::ShowMessage(int string_id) { Print(TranslatedTableText(string_id)); }

void TerminalOperator::ShowText(std::string_view text) { Print(TranslatedFixedText(text)); }

void TerminalOperator::Print(std::string_view text) {
  pauses_.EndProgress();
  out_ << text << '\n';
  out_.flush();
}

bool TerminalOperator::AskYesNo(int string_id) { return Ask(TranslatedTableText(string_id)); }

bool TerminalOperator::AskYesNoText(std::string_view text) {
  return Ask(TranslatedFixedText(text));
}

bool TerminalOperator::Ask(std::string_view text) {
  pauses_.EndProgress();
  out_ << text << ' ' << YesNoChoices() << ' ';
  if (assume_yes_) {
    out_ << YesChoice() << '\n';
    out_.flush();
    return true;
  }
  out_.flush();
  const auto line = ReadLine();
  return line && IsYesAnswer(*line);
}

// The prompt's picture has no terminal form; its label becomes a y/N question, so that a
// stray Enter never starts a calibration without the target in place.
bool TerminalOperator::ShowTargetPrompt() {
  return Ask(Translate("TargetPrompt", kTargetPromptText));
}

std::optional<std::filesystem::path> TerminalOperator::ChooseFile(const FileChoice& choice) {
  pauses_.EndProgress();
  if (!choice.caption.empty()) out_ << choice.caption << '\n';
  out_ << "File (" << choice.filter << "): ";
  out_.flush();
  const auto line = ReadLine();
  if (!line || line->empty()) return std::nullopt;
  std::error_code error;
  auto path = std::filesystem::absolute(*line, error);
  if (error) return std::filesystem::path(*line);
  return path;
}

void TerminalOperator::OpenProgressWindow(const ProgressWindowContent& content) {
  pauses_.EndProgress();
  for (const auto line : content.lines) out_ << TranslatedFixedText(line) << '\n';
  out_.flush();
}

std::optional<std::string> TerminalOperator::ReadLine() {
  // Waiting first, then the look at the stop: a stop that comes between the two still ends the
  // read, and one that came before it is seen here.
  if (waiting_for_input_) waiting_for_input_(true);
  // A stop already asked for: nobody is meant to answer any more.
  if (pauses_.StopRequested()) {
    if (waiting_for_input_) waiting_for_input_(false);
    out_ << '\n';
    return std::nullopt;
  }
  std::string line;
  const LineRead read = ReadInputLine(in_, line);
  if (waiting_for_input_) waiting_for_input_(false);
  if (read == LineRead::kTooLong) {
    out_ << "\n" << TranslatedFixedText(kAnswerTooLongText) << '\n';
    out_.flush();
    return std::nullopt;
  }
  if (read == LineRead::kEnd) {
    out_ << '\n';
    return std::nullopt;
  }
  return line;
}

}  // namespace orvik::operators
