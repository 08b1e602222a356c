#include "core/operator/terminal_operator.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/operator/string_table.h"
#include "core/operator/translation.h"

namespace orvik::operators {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

std::string MessageText(int string_id) {
  if (const auto text = EnglishString(string_id)) return std::string(*text);
  return "(message " + std::to_string(string_id) + ")";
}

TerminalOperator::TerminalOperator(std::istream& in, std::ostream& out, bool assume_yes,
                                   IPauseService& pauses)
    : in_(in), out_(out), assume_yes_(assume_yes), pauses_(pauses) {}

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
  out_ << text << " [y/N] ";
  if (assume_yes_) {
    out_ << "y\n";
    out_.flush();
    return true;
  }
  out_.flush();
  const auto line = ReadLine();
  if (!line) {
    out_ << '\n';
    return false;
  }
  const std::string answer = Lower(*line);
  return answer == "y" || answer == "yes";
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
  if (!line || line->empty()) {
    if (!line) out_ << '\n';
    return std::nullopt;
  }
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
  std::string line;
  if (!std::getline(in_, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace orvik::operators
