#pragma once
// The virtual scanner's network face: it answers the Ethernet component's escape frames by
// handing each one to the USB component's escape dispatcher, which drives the virtual scanner,
// so a network scanner answers every code exactly as the USB component does.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/ethernet/escape_server.h"
#include "usb_component/escape_dispatcher.h"

namespace orvik::sim_net {

// Answers each frame with one call of `coms.Escape` (which must outlive the handler): the
// frame's code, input, output area and count are passed as they came.
ethernet::EscapeHandler DispatcherHandler(usb::CUSBSimpleComs& coms);

// Options of orvik-virtual-scanner-net.
struct NetworkFaceOptions {
  std::string address = "127.0.0.1";  // --address: IPv4 address to listen on
  uint16_t port = 0;                  // --port: 0 lets the system choose
  std::string profile;                // --profile: the virtual scanner's profile text
  bool help = false;                  // --help
  bool version = false;               // --version
};

inline constexpr const char kNetworkFaceUsage[] =
    "Usage: orvik-virtual-scanner-net [--address IPV4] [--port N] [--profile TEXT]\n"
    "       orvik-virtual-scanner-net --help | --version\n"
    "Answers the Ethernet component's escape frames as a virtual scanner would.\n"
    "  --address IPV4  address to listen on (default 127.0.0.1: this machine only)\n"
    "  --port N        port to listen on, 0 to 65535 (default 0: chosen by the system)\n"
    "  --profile TEXT  virtual scanner profile, e.g. \"model=41,firmware=1.07\" (default:\n"
    "                  the value of ORVIK_VIRTUAL_SCANNER, else the default profile)\n"
    "Serves one client at a time; while another waits, a client idle for 5 s, or whose\n"
    "request takes more than 5 s to arrive, is disconnected.\n"
    "Prints \"listening on ADDRESS:PORT\" once ready; ends on SIGINT or SIGTERM.\n"
    "  --help          show this text\n"
    "  --version       show the version\n";

// Parses the arguments after the program name ("--port 5000" or "--port=5000"). nullopt with a
// one-line reason in `error` on an unknown option, a missing value, an address that is not
// dotted IPv4, or a port that is not 0 to 65535. A missing --profile takes `default_profile`.
std::optional<NetworkFaceOptions> ParseNetworkFaceOptions(std::span<const std::string> args,
                                                          const std::string& default_profile,
                                                          std::string* error);

}  // namespace orvik::sim_net
