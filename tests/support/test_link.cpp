/*
 * Builds a ScannerLink from an environment that holds just the caller's USB factory, default
 * settings and log callback.
 */
#include "tests/support/test_link.h"

namespace orvik::testing {

std::unique_ptr<link::ScannerLink> UsbOnlyLink(
    operators::IOperatorInterface& ui, link::TransportFactories::Simple usb,
    std::function<void(std::string_view message)> log_message) {
  link::LinkEnvironment environment;
  // Emptied first, so no factory from a default environment remains beside the USB one.
  environment.transports = {};
  environment.transports.usb = std::move(usb);
  environment.connection_settings = [] { return settings::ConnectionSettings{}; };
  environment.log_message = std::move(log_message);
  return std::make_unique<link::ScannerLink>(ui, std::move(environment));
}

}  // namespace orvik::testing
