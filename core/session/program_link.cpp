#include "core/session/program_link.h"

#include "core/session/activity_log.h"
#include "core/settings/connection_settings.h"

namespace orvik::app {

link::LinkEnvironment ProgramLinkEnvironment() {
  link::LinkEnvironment environment;
  environment.log_message = [](std::string_view message) { AppendLogLine(LogLineOf(message)); };
  return environment;
}

link::ScannerLink& OpenProgramLink(ui::IOperatorInterface& ui,
                                   std::unique_ptr<link::ScannerLink> made,
                                   const std::function<void()>& load_settings) {
  if (load_settings) {
    load_settings();
  } else {
    settings::LoadConnectionSettings();
  }
  if (!made) made = std::make_unique<link::ScannerLink>(ui, ProgramLinkEnvironment());
  return *link::PublishScannerLink(std::move(made));
}

}  // namespace orvik::app
