/*
 * Draws progress on an output stream and sleeps through pauses on a clock. Progress skips calls
 * that would show nothing new, then writes either a redrawn bar or, off a terminal, one line per
 * step; the last step and percentage it remembers decide which calls count as new. EndProgress
 * closes an open bar and forgets both, so the next operation starts afresh.
 */
#include "core/operator/terminal_pause_service.h"

#include <algorithm>
#include <utility>

#include "core/operator/translation.h"

namespace orvik::operators {

TerminalPauseService::TerminalPauseService(std::shared_ptr<clock::Clock> clock, std::ostream& out,
                                           bool is_terminal, std::function<bool()> stop_requested,
                                           std::function<void(bool)> hold_stops)
    : clock_(std::move(clock)),
      out_(out),
      terminal_(is_terminal),
      stop_requested_(std::move(stop_requested)),
      hold_stops_(std::move(hold_stops)) {}

void TerminalPauseService::Pause(int64_t ms, std::string_view /*step*/) {
  if (ms > 0) clock_->SleepMs(ms);
}

void TerminalPauseService::Progress(std::string_view step, int64_t done, int64_t total) {
  if (progress_off_ || !out_) {
    progress_off_ = true;
    return;
  }
  // Rounds down, so 100 appears only once done reaches total and the closing line break below is
  // not skipped as a repeat: 999 of 1000 gives 99. Without a positive total, -1 means no
  // percentage.
  const int percent =
      total > 0 ? static_cast<int>(std::clamp<int64_t>(done, 0, total) * 100 / total) : -1;
  const bool step_changed = step != last_step_;
  if (!step_changed && percent == last_percent_) return;  // nothing new to show
  if (step_changed) {
    last_step_ = std::string(step);
    shown_step_ = TranslatedFixedText(step);
  }
  last_percent_ = percent;

  if (!terminal_) {
    if (!step_changed || step.empty()) return;
    out_ << shown_step_;
    if (percent >= 0) out_ << " (" << percent << "%)";
    out_ << '\n';
    out_.flush();
    if (!out_) progress_off_ = true;
    return;
  }

  std::string line = "\r[";
  // At 50 percent, 15 of the 30 cells are filled.
  const int filled = percent < 0 ? 0 : percent * kBarWidth / 100;
  line.append(static_cast<size_t>(filled), '#');
  line.append(static_cast<size_t>(kBarWidth - filled), '-');
  line += "] ";
  if (percent >= 0) {
    const std::string number = std::to_string(percent);
    line.append(3 - std::min<size_t>(3, number.size()), ' ');
    line += number + "%  ";
  }
  line += shown_step_;
  line += "\x1b[K";  // clear what a longer step left on the line
  out_ << line;
  line_open_ = true;
  if (total > 0 && done >= total) {
    out_ << '\n';
    // EndProgress then adds no second line break.
    line_open_ = false;
  }
  out_.flush();
  if (!out_) progress_off_ = true;
}

void TerminalPauseService::EndProgress() {
  if (line_open_) {
    out_ << '\n';
    out_.flush();
  }
  line_open_ = false;
  last_step_.clear();
  shown_step_.clear();
  last_percent_ = -1;
}

}  // namespace orvik::operators
