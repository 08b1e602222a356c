/*
 * Stores each message as text and turns each requested pause into a scaled sleep on the shared
 * system clock.
 */
#include "sane/backend_operator.h"

#include <cmath>

#include "core/operator/terminal_operator.h"
#include "platform/clock/system_clock.h"

namespace orvik::sane_backend {

BackendOperator::BackendOperator(double time_scale)
    : QuietOperator(/*target_prompt_answer=*/true), time_scale_(std::max(0.0, time_scale)) {}

void BackendOperator::ShowMessage(int string_id) {
  messages_.push_back(operators::MessageText(string_id));
}

void BackendOperator::Pause(int64_t ms, std::string_view) {
  const auto scaled = static_cast<int64_t>(std::llround(static_cast<double>(ms) * time_scale_));
  // Rounding can drop a short pause: 4 ms at factor 0.1 gives 0 and skips the sleep.
  if (scaled > 0) clock::SharedSystemClock()->SleepMs(scaled);
}

}  // namespace orvik::sane_backend
