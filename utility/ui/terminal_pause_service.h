#pragma once
// orvik-cli's pause service: pauses on a clock, progress on the output stream.
//
// On a terminal the progress is one line redrawn in place, a bar with the share done and the
// step that runs ("[##########----------]  50%  Colour white, 600 dpi"); it is ended (a line
// break) when the operation is complete or a message follows. When the output is not a terminal
// (a pipe, a file, a script) no control characters are written: one plain line each time the
// step changes, "Colour white, 600 dpi (50%)".

#include <memory>
#include <ostream>
#include <string>

#include "utility/ui/pause_service.h"

namespace orvik::ui {

class TerminalPauseService final : public IPauseService {
 public:
  // `out` must outlive the object.
  TerminalPauseService(std::shared_ptr<clock::Clock> clock, std::ostream& out, bool is_terminal);

  void Pause(int64_t ms, std::string_view step = {}) override;
  void Progress(std::string_view step, int64_t done, int64_t total) override;
  void EndProgress() override;

  static constexpr int kBarWidth = 30;

 private:
  std::shared_ptr<clock::Clock> clock_;
  std::ostream& out_;
  bool terminal_;
  bool line_open_ = false;  // a bar is drawn and its line not yet ended
  std::string last_step_;
  int last_percent_ = -1;
};

}  // namespace orvik::ui
