#pragma once
// Block reads that count only when the block arrived whole: both read commands succeeded and
// the block's own checksum holds (a short or corrupted read fails it). Only such a read becomes
// the program's current copy (ScannerLink::Current()); after any other the copy stays as it was,
// so nothing is ever built on, or written back from, bytes the scanner did not send whole.

#include "utility/link/scanner_link.h"

namespace orvik::pages {

// Block 7 / block 23 into the current copy. False, with the copy untouched, when the read failed
// or the block came back with a wrong checksum (the link has shown its message then).
bool ReadSettingsWhole(link::ScannerLink& link);
bool ReadCalibrationWhole(link::ScannerLink& link);

}  // namespace orvik::pages
