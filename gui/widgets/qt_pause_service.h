#pragma once
// The dialog application's pause service.
//
// A pause runs a local event loop: every window keeps painting and its timers run, but keyboard
// and mouse input (and the close box) is taken and dropped, so nothing the person does while a
// scanner procedure runs can start a second action afterwards. An indicator shows what is going
// on: the step's name and a bar, which runs without an end for a lone pause or a procedure of
// unknown extent, and shows the share done over a whole procedure that reports Progress with one.
// It covers no control: it goes into a status line (a child widget named kStatusLineName, laid out
// below the controls) of the window the person looks at: a progress window open over the active
// window when it has one (the firmware window), else the active window, else the nearest window
// below it that has one (a message box's owner); only a program without any status line gets a
// small window just below the active one. Progress itself also lets the windows paint (at most
// every 50 ms), so long transfers between pauses never leave a frozen window. StopRequested answers
// the window's Stop (stop_request.h); a control marked with LetInputThrough (input_hold.h), the
// Stop button, takes input while the rest is held.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "core/operator/pause_service.h"

class QLabel;
class QProgressBar;

namespace orvik::gui::widgets {

class QtPauseService final : public operators::IPauseService {
 public:
  // The object name of a window's status line, where the indicator goes.
  static constexpr const char* kStatusLineName = "progress_status_line";
  // The object name of the indicator (the step's name and the bar).
  static constexpr const char* kIndicatorName = "progress_indicator";

  QtPauseService();
  ~QtPauseService() override;
  QtPauseService(const QtPauseService&) = delete;
  QtPauseService& operator=(const QtPauseService&) = delete;

  // Returns after `ms` milliseconds of wall time (at once for ms <= 0); bounded by its timer.
  void Pause(int64_t ms, std::string_view step = {}) override;
  void Progress(std::string_view step, int64_t done, int64_t total) override;
  void EndProgress() override;
  bool StopRequested() const override;

 private:
  void ShowIndicator(std::string_view step);
  // Handles the events that are due, dropping input.
  void ProcessEvents();

  QPointer<QWidget> indicator_;
  QLabel* step_label_ = nullptr;
  QProgressBar* bar_ = nullptr;
  bool reporting_ = false;    // a Progress run is on: the indicator stays between pauses
  bool in_progress_ = false;  // ... with a known extent: the bar shows its share
  int permille_ = 0;
  QElapsedTimer since_paint_;
};

}  // namespace orvik::gui::widgets
