#pragma once
// After a page's block write failed, the scanner may hold the old block or the new one, and the
// program's copy is unknown (CurrentBlocks). The pages read the block again, so that every box
// shows what the scanner holds; when that read fails too, the boxes are left empty rather than
// showing a value the scanner may not hold.

#include "core/link/scanner_link.h"

namespace orvik::gui::pages {

// Reads block 7 / block 23 again when the current copy is unknown. True when the copy is the
// scanner's block afterwards. False without a link.
bool ReadSettingsAgain(link::ScannerLink* link);
bool ReadCalibrationAgain(link::ScannerLink* link);

}  // namespace orvik::gui::pages
