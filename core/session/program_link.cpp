/*
 * Makes scanner links in layers: OpenProgramLink publishes what OpenOwnLink returns, and
 * OpenOwnLink calls MakeProgramLink when it is handed no link. Messages from a link reach the
 * activity log through the environment's callback.
 */
#include "core/session/program_link.h"

#include "core/session/activity_log.h"
#include "core/settings/connection_settings.h"

namespace orvik::session {

link::LinkEnvironment ProgramLinkEnvironment() {
  link::LinkEnvironment environment;
  // Captures nothing, so it can outlive this function inside the link.
  environment.log_message = [](std::string_view message) { AppendLogLine(LogLineOf(message)); };
  return environment;
}

std::unique_ptr<link::ScannerLink> MakeProgramLink(operators::IOperatorInterface& ui,
                                                   link::LinkEnvironment environment) {
  return std::make_unique<link::ScannerLink>(ui, std::move(environment));
}

std::unique_ptr<link::ScannerLink> OpenOwnLink(operators::IOperatorInterface& ui,
                                               std::unique_ptr<link::ScannerLink> made,
                                               const std::function<void()>& load_settings) {
  // The settings are loaded even when a finished link is passed in, and before a new one is made.
  if (load_settings) {
    load_settings();
  } else {
    settings::LoadConnectionSettings();
  }
  return made ? std::move(made) : MakeProgramLink(ui);
}

link::ScannerLink& OpenProgramLink(operators::IOperatorInterface& ui,
                                   std::unique_ptr<link::ScannerLink> made,
                                   const std::function<void()>& load_settings) {
  // Ownership goes to the publisher; the caller gets a reference and must not delete it.
  return *link::PublishScannerLink(OpenOwnLink(ui, std::move(made), load_settings));
}

}  // namespace orvik::session
