/*
 * Joins the web update's steps to the program's settings, link and installer, reading the settings
 * afresh on each call.
 */
#include "core/firmware/web_firmware_update.h"

#include "core/firmware/firmware_installer.h"

namespace orvik::firmware {

bool CheckWebFirmware(settings::IAppSettings& settings_xml, link::ScannerLink& link) {
  return CheckWebFirmwareVersion(ReadWebSettings(settings_xml), LinkVersionNumber(link));
}

bool DownloadAndInstallWebFirmware(settings::IAppSettings& settings_xml, link::ScannerLink& link,
                                   operators::IOperatorInterface& ui,
                                   operators::IPauseService* progress) {
  // A given progress service replaces ui.Pauses() for the download only; the installation still
  // pauses through ui.
  return DownloadAndInstallFirmware(
      ReadWebSettings(settings_xml), ui, progress != nullptr ? *progress : ui.Pauses(),
      [&](const CabinetSource& cabinet) { WebVariant(link, ui, cabinet); });
}

}  // namespace orvik::firmware
