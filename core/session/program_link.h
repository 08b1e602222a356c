#pragma once
// Opening a scanner link, the one way the dialog application, orvik-cli and the SANE backend do
// it: the link is made over the program's operator with the program's environment, so its
// failure texts go to the activity log. One link is published program-wide; a scan that keeps
// its link to itself and a program with several scanners open at once make theirs the same way
// without publishing them.

#include <functional>
#include <memory>

#include "core/link/scanner_link.h"
#include "core/operator/operator_interface.h"

namespace orvik::session {

// The program's environment for a link: the platform's transports, the program-wide connection
// settings and the activity log.
link::LinkEnvironment ProgramLinkEnvironment();

// A link over `ui` with `environment` (by default the program's), neither published nor
// connected. A program with several scanners open at once (the SANE backend's devices) starts
// from ProgramLinkEnvironment and narrows the transports and connection settings to one device.
// `ui` must outlive the link.
std::unique_ptr<link::ScannerLink> MakeProgramLink(
    operators::IOperatorInterface& ui,
    link::LinkEnvironment environment = ProgramLinkEnvironment());

// Loads the connection settings (`load_settings`, by default from the user's file) and returns
// `made`, or else MakeProgramLink(ui): a link the caller keeps to itself (not published).
std::unique_ptr<link::ScannerLink> OpenOwnLink(
    operators::IOperatorInterface& ui, std::unique_ptr<link::ScannerLink> made = nullptr,
    const std::function<void()>& load_settings = nullptr);

// As OpenOwnLink, then publishes the link as the program-wide link and returns it.
link::ScannerLink& OpenProgramLink(operators::IOperatorInterface& ui,
                                   std::unique_ptr<link::ScannerLink> made = nullptr,
                                   const std::function<void()>& load_settings = nullptr);

}  // namespace orvik::session
