#pragma once
// orvik-cli's pause service: pauses on a clock, progress on the output stream.
//
// On a terminal the progress is one line redrawn in place, a bar with the share done and the
// step that runs ("[##########----------]  50%  Colour white, 600 dpi"); it is ended (a line
// break) when the operation is complete or a message follows. When the output is not a terminal
// (a pipe, a file, a script) no control characters are written: one plain line each time the
// step changes, "Colour white, 600 dpi (50%)". Steps are shown in the language in use
// (translation.h).

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "core/operator/pause_service.h"

namespace orvik::operators {

class TerminalPauseService final : public IPauseService {
 public:
  // `out` must outlive the object. `stop_requested` answers StopRequested (empty: never); it is
  // asked from the operation's thread, so it reads a flag a signal handler set.
  // `hold_stops` carries HoldStops on to whatever takes the stop signals (empty: nothing).
  TerminalPauseService(std::shared_ptr<clock::Clock> clock, std::ostream& out, bool is_terminal,
                       std::function<bool()> stop_requested = {},
                       std::function<void(bool)> hold_stops = {});

  void Pause(int64_t ms, std::string_view step = {}) override;
  void Progress(std::string_view step, int64_t done, int64_t total) override;
  void EndProgress() override;
  bool StopRequested() const override { return stop_requested_ && stop_requested_(); }
  void HoldStops(bool held) override {
    if (hold_stops_) hold_stops_(held);
  }

  static constexpr int kBarWidth = 30;

 private:
  std::shared_ptr<clock::Clock> clock_;
  std::ostream& out_;
  bool terminal_;
  std::function<bool()> stop_requested_;
  std::function<void(bool)> hold_stops_;
  bool progress_off_ = false;  // a write of progress failed: no more progress is written
  bool line_open_ = false;     // a bar is drawn and its line not yet ended
  std::string last_step_;
  std::string shown_step_;  // last_step_ in the language in use
  int last_percent_ = -1;
};

}  // namespace orvik::operators
