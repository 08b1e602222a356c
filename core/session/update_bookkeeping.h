#pragma once
// The start-up bookkeeping of the automatic firmware update, run once the scanner has been found:
// read whether automatic updates are on, and leave a record of the day.
//
// "settings.xml", section "Auto_Update", is read: "AutoUpdateActive" (1 means on) and "day".
// When "day" is missing there, or reads as -1, the record goes into "scanner.xml", section
// "Auto_Update", each value saved at once and in this order: "day", "month" (1 to 12), "year"
// (four digits), "AutoUpdateActive" = 1, "survey" = 0. The program never writes "day" into
// "settings.xml", so unless something else does, the record is written again at every start.
// Nothing in the program reads "scanner.xml" back.

#include <cstdint>

#include "core/settings/app_settings.h"

namespace orvik::session {

struct LocalDate {
  int day;    // 1 to 31
  int month;  // 1 to 12
  int year;   // four digits
};

// Today in the local time zone.
LocalDate Today();

// Returns the automatic-update value (0 when it cannot be read). A failed write of the first-run
// record is dropped: it does not stop the start-up, and the next start tries again.
int32_t StartupUpdateBookkeeping(settings::IAppSettings& settings_xml,
                                 settings::IAppSettings& scanner_xml, const LocalDate& today);

}  // namespace orvik::session
