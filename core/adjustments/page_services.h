#pragma once
// What the pages of the two sheets take from the window that opens them.

#include <cstdint>

#include "core/link/scanner_link.h"
#include "core/operator/operator_interface.h"
#include "core/settings/program_settings.h"

namespace orvik::adjustments {

struct PageServices {
  // Messages, questions, the wait cursor and the pauses; must be set and outlive the sheet.
  operators::IOperatorInterface* ui = nullptr;
  // The scanner link the pages read and write through (the program's); must be set and outlive
  // the sheet.
  link::ScannerLink* link = nullptr;
  // The bound of the automatic stitch routine's busy wait (settings::RoutineTimeLimitMs).
  int64_t routine_time_limit_ms = int64_t{settings::kDefaultRoutineTimeLimitSeconds} * 1000;
};

}  // namespace orvik::adjustments
