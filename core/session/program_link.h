#pragma once
// Opening the program's scanner link, the one way the dialog application, orvik-cli and the SANE
// backend do it: the link's failure texts go to the activity log.

#include <functional>
#include <memory>

#include "core/link/scanner_link.h"
#include "core/operator/operator_interface.h"

namespace orvik::app {

// The program's environment for a link: the platform's transports, the program-wide connection
// settings and the activity log.
link::LinkEnvironment ProgramLinkEnvironment();

// Loads the connection settings (`load_settings`, by default from the user's file), makes the
// program's link over `ui` unless `made` is given, publishes it as the program-wide link and
// returns it. `ui` must outlive the link.
link::ScannerLink& OpenProgramLink(ui::IOperatorInterface& ui,
                                   std::unique_ptr<link::ScannerLink> made = nullptr,
                                   const std::function<void()>& load_settings = nullptr);

}  // namespace orvik::app
