#pragma once
// The progress bar orvik-cli prints while it downloads: whole lines, so that it reads the same
// on a terminal, in a log file and through SSH.
//
//   Downloading firmware [#######-------------]  35%  183,500,800 of 524,288,000 bytes
//
// A line is printed at each further 5 % (every 8 MiB when the length is unknown) and at the
// end. Pauses and the question whether to stop go on to the pause service it wraps.

#include <cstdint>
#include <ostream>
#include <string>

#include "core/operator/pause_service.h"

namespace orvik::cli {

class DownloadProgress final : public operators::IPauseService {
 public:
  // `out` and `pauses` must outlive the object.
  DownloadProgress(std::ostream& out, operators::IPauseService& pauses)
      : out_(out), pauses_(pauses) {}

  void Pause(int64_t ms, std::string_view step = {}) override { pauses_.Pause(ms, step); }
  void Progress(std::string_view step, int64_t done, int64_t total) override;
  bool StopRequested() const override { return pauses_.StopRequested(); }

 private:
  std::ostream& out_;
  operators::IPauseService& pauses_;
  std::string step_;
  int64_t last_mark_ = -1;
};

// 1234567 as "1,234,567".
std::string GroupedDigits(int64_t value);

}  // namespace orvik::cli
