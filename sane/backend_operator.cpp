/*
 * Answers for an absent user: it collects messages, turns progress reports into log lines and
 * scales pauses. Progress compares each report with the step last logged, so only a change of step
 * writes a line.
 */
#include "sane/backend_operator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/operator/terminal_operator.h"
#include "platform/clock/system_clock.h"
#include "sane/backend_log.h"

namespace orvik::sane_backend {

BackendOperator::BackendOperator(double time_scale)
    : QuietOperator(/*target_prompt_answer=*/true), time_scale_(std::max(0.0, time_scale)) {}

void BackendOperator::ShowMessage(int string_id) {
  messages_.push_back(operators::MessageText(string_id));
}

void BackendOperator::Progress(std::string_view step, int64_t done, int64_t total) {
  if (step.empty() || step == step_) return;
  const bool first = step_.empty();
  step_ = std::string(step);
  std::string line = "calibration step: " + step_;
  if (total > 0) {
    // With done 30000 and total 290000 this gives 10 %, and the first line adds (290000 + 59999) /
    // 60000 = 5 min, rounded up.
    line += " (" + std::to_string(std::clamp<int64_t>(done * 100 / total, 0, 100)) + " %";
    // The whole extent once, in the scanner's own time (the virtual scanner's is shrunk).
    if (first) line += " of about " + std::to_string((total + 59'999) / 60'000) + " min";
    line += ")";
  }
  Log(LogLevel::kError, line);
}

void BackendOperator::Pause(int64_t ms, std::string_view) {
  // A pause that rounds to 0 ms is skipped: 400 ms at a scale of 0.001 does not sleep.
  const auto scaled = static_cast<int64_t>(std::llround(static_cast<double>(ms) * time_scale_));
  if (scaled > 0) clock::SharedSystemClock()->SleepMs(scaled);
}

}  // namespace orvik::sane_backend
