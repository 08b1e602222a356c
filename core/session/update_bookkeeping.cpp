/*
 * Reads the automatic-update switch from one settings store and, when that store has no day,
 * writes a dated record to the other. The date is passed in, so the caller picks it, normally with
 * Today.
 */
#include "core/session/update_bookkeeping.h"

#include <ctime>

namespace orvik::session {
namespace {

constexpr wchar_t kSection[] = L"Auto_Update";

}  // namespace

LocalDate Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // std::tm counts months from 0 and years from 1900.
  return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

int32_t StartupUpdateBookkeeping(settings::IAppSettings& settings_xml,
                                 settings::IAppSettings& scanner_xml, const LocalDate& today) {
  const int32_t auto_update = settings_xml.GetIntOrDefault(kSection, L"AutoUpdateActive", 0);
  if (settings_xml.GetIntOrDefault(kSection, L"day", -1) == -1) {
    // One try covers all five writes: the first failure skips the rest, and values already written
    // stay.
    try {
      scanner_xml.WriteInt(kSection, L"day", today.day);
      scanner_xml.WriteInt(kSection, L"month", today.month);
      scanner_xml.WriteInt(kSection, L"year", today.year);
      scanner_xml.WriteInt(kSection, L"AutoUpdateActive", 1);
      scanner_xml.WriteInt(kSection, L"survey", 0);
    } catch (const settings::CAppSettingsException&) {  // dropped: see the header
    }
  }
  return auto_update;
}

}  // namespace orvik::session
