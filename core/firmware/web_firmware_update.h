#pragma once
// The web update as the main window and orvik-cli run it: the Web settings of "settings.xml",
// the scanner's version from the program's link, and the installer's web variant for the
// downloaded cabinet.

#include "core/firmware/web_update.h"
#include "core/link/scanner_link.h"
#include "core/operator/operator_interface.h"
#include "core/settings/app_settings.h"

namespace orvik::firmware {

// CheckWebFirmwareVersion against the server of `settings_xml` and the scanner on `link`.
// User-interface thread only: it reads the settings store and may ask the scanner. A check that
// must not hold up the window reads ReadWebSettings(settings_xml) and the scanner's version
// number on that thread, then runs CheckWebFirmwareVersion(web, KnownVersionNumber(number)) on
// another; that call touches no shared state.
bool CheckWebFirmware(settings::IAppSettings& settings_xml, link::ScannerLink& link);

// DownloadAndInstallFirmware from the server of `settings_xml`, installing with WebVariant on
// `link`. The download's progress goes to `progress` (null: ui.Pauses()).
bool DownloadAndInstallWebFirmware(settings::IAppSettings& settings_xml, link::ScannerLink& link,
                                   operators::IOperatorInterface& ui,
                                   operators::IPauseService* progress = nullptr);

}  // namespace orvik::firmware
