#pragma once
// The dialog application's pause service: the pause runs in a local event loop that keeps every
// window painted and its timers running but takes no keyboard or mouse input, and a small
// window over the active one names the step being waited for.

#include <QPointer>
#include <QWidget>

#include "utility/ui/pause_service.h"

class QLabel;

namespace orvik::ui {

class QtPauseService final : public IPauseService {
 public:
  QtPauseService();
  ~QtPauseService() override;
  QtPauseService(const QtPauseService&) = delete;
  QtPauseService& operator=(const QtPauseService&) = delete;

  // Returns after `ms` milliseconds of wall time (at once for ms <= 0); bounded by its timer.
  void Pause(int64_t ms, std::string_view step = {}) override;

 private:
  void ShowStep(std::string_view step);

  QPointer<QWidget> indicator_;
  QLabel* step_label_ = nullptr;
};

}  // namespace orvik::ui
