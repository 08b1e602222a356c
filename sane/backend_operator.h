#pragma once
// The operator of a scanning program's session: nobody is there to answer (the quiet operator).
// Pressing the calibrate option is the answer to the target prompt (OK); every other question is
// No; the messages are kept for the backend to read, never printed (the image may be on standard
// output). Pauses run on the system clock, shrunk by the virtual scanner's time_scale when the
// backend talks to it, never for a real scanner. A long operation's steps go to the backend's
// log (level 1), the one sign of progress a scanning program can show.

#include <string>
#include <vector>

#include "core/operator/quiet_operator.h"

namespace orvik::sane_backend {

class BackendOperator final : public operators::QuietOperator {
 public:
  // `time_scale`: the factor of every pause (1 for a real scanner).
  explicit BackendOperator(double time_scale);

  void ShowMessage(int string_id) override;
  void ShowText(std::string_view text) override { messages_.emplace_back(text); }
  void Pause(int64_t ms, std::string_view step = {}) override;
  // Logs each new step once: "calibration step: <step> (<done> %)".
  void Progress(std::string_view step, int64_t done, int64_t total) override;

  // The messages shown so far, in the English texts.
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  double time_scale_;
  std::vector<std::string> messages_;
  std::string step_;  // the step last logged
};

}  // namespace orvik::sane_backend
