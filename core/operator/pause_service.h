#pragma once
// The pause service: every fixed pause of a scanner procedure goes through it.
//
// The user-interface thread is the only thread, so a pause blocks the procedure that asked for
// it. What happens meanwhile depends on the implementation: the dialog application keeps its
// windows painted (accepting no input) and shows which step is running; orvik-cli simply waits;
// tests run on a virtual clock, where a pause costs nothing and is recorded.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/clock/clock.h"

namespace orvik::operators {

class IPauseService {
 public:
  virtual ~IPauseService() = default;

  // Blocks for `ms` milliseconds (nothing for ms <= 0). `step` names what the procedure is
  // waiting for, for display only; it may be empty.
  virtual void Pause(int64_t ms, std::string_view step = {}) = 0;

  // Reports how far a long operation has come: `step` names what runs now ("Colour black,
  // 600 dpi"), `done` of `total` units of the whole operation (any unit the operation chooses:
  // milliseconds of its fixed waits plus its transfers, bytes received, ...). total <= 0 means
  // the extent is unknown. The dialog application shows a progress bar with the step, orvik-cli
  // a bar on a terminal (plain lines otherwise); the default shows nothing.
  virtual void Progress(std::string_view step, int64_t done, int64_t total) {
    (void)step;
    (void)done;
    (void)total;
  }

  // The operation reported through Progress is over, or stops for a message to the person: the
  // display goes away (a terminal line is ended) until the next Progress. The operator
  // interfaces call it before every message and question.
  virtual void EndProgress() {}

  // Whether the person asked the running operation to stop (orvik-cli: SIGINT, SIGTERM, SIGHUP
  // or SIGQUIT). A
  // long operation asks at its safe points, between requests to the scanner, and ends there
  // with its documented failure outcome. The default never asks to stop.
  virtual bool StopRequested() const { return false; }

  // A stretch that a stop must not cut (the two firmware images are written as a pair): while
  // held, the program takes a stop request but does not end for it, nor for a second one, and
  // tells the person at once that it finishes first (orvik-cli). The operation itself no
  // longer asks StopRequested until it releases the hold. The default does nothing.
  virtual void HoldStops(bool held) { (void)held; }
};

// Stretches every pause of another pause service by a factor (0: no pauses at all); progress
// passes through. For the virtual scanner's time_scale: never for a real scanner.
class ScaledPauseService final : public IPauseService {
 public:
  // `inner` must outlive the object; a negative factor counts as 0.
  ScaledPauseService(IPauseService& inner, double factor);

  void Pause(int64_t ms, std::string_view step = {}) override;
  void Progress(std::string_view step, int64_t done, int64_t total) override {
    inner_.Progress(step, done, total);
  }
  void EndProgress() override { inner_.EndProgress(); }
  bool StopRequested() const override { return inner_.StopRequested(); }
  void HoldStops(bool held) override { inner_.HoldStops(held); }

 private:
  IPauseService& inner_;
  double factor_;
};

// Pauses on a clock: the system clock for a real scanner, a virtual clock in tests.
class ClockPauseService final : public IPauseService {
 public:
  explicit ClockPauseService(std::shared_ptr<clock::Clock> clock);

  void Pause(int64_t ms, std::string_view step = {}) override;

 private:
  std::shared_ptr<clock::Clock> clock_;
};

}  // namespace orvik::operators
