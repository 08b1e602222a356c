/*
 * Prints download progress as whole lines, and only when the progress has reached a new mark, so
 * frequent calls do not flood the output.
 */
#include "cli/download_progress.h"

#include <iomanip>

#include "cli/cli_texts.h"

namespace orvik::cli {
namespace {

constexpr int kBarWidth = 20;
constexpr int64_t kUnknownLengthStep = 8 * 1024 * 1024;

}  // namespace

std::string GroupedDigits(int64_t value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  // Works from the right so that earlier commas do not shift later positions: 1234567 becomes
  // "1234,567", then "1,234,567".
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(i, ",");
  return value < 0 ? "-" + digits : digits;
}

void DownloadProgress::Progress(std::string_view step, int64_t done, int64_t total) {
  if (step != step_) {
    step_ = step;
    // No real mark is -1, so a new step prints its first line even at 0 bytes.
    last_mark_ = -1;
  }
  const bool known = total > 0;
  // 183,500,800 of 524,288,000 bytes gives mark 7, that is 35 %.
  const int64_t mark = known ? done * 20 / total : done / kUnknownLengthStep;
  if (mark == last_mark_) return;
  last_mark_ = mark;
  out_ << step;
  if (known) {
    // Capped because `done` may exceed `total`, which would make the count of dashes negative.
    const int filled = static_cast<int>(std::min<int64_t>(done * kBarWidth / total, kBarWidth));
    out_ << " [" << std::string(filled, '#') << std::string(kBarWidth - filled, '-') << "] "
         << std::setw(3) << std::min<int64_t>(done * 100 / total, 100) << "%  "
         << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 of %2 bytes"),
                    {GroupedDigits(done), GroupedDigits(total)})
         << '\n';
  } else {
    out_ << "  " << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 bytes"), {GroupedDigits(done)})
         << '\n';
  }
  out_.flush();
}

}  // namespace orvik::cli
