#pragma once
// Scanner links for tests: Connect tries only the USB transport the test supplies, with default
// connection settings, so nothing of the user's set-up or of the platform's transports is used.
// Each fake scanner offers its own short form on top (BlockScannerLink, VirtualScannerLink).

#include <functional>
#include <memory>
#include <string_view>

#include "core/link/scanner_link.h"
#include "core/operator/operator_interface.h"

namespace orvik::testing {

// A link, not yet connected, whose only transport is the one `usb` makes at each Connect; an
// empty `usb` stands for no scanner at all. `log_message` receives the link's block-read
// failure texts (empty: they are not kept). `ui` must outlive the link.
std::unique_ptr<link::ScannerLink> UsbOnlyLink(
    operators::IOperatorInterface& ui, link::TransportFactories::Simple usb,
    std::function<void(std::string_view message)> log_message = {});

}  // namespace orvik::testing
