#include "virtual_scanner_net/network_face.h"

#include "platform/ethernet/socket_io.h"

namespace orvik::sim_net {

ethernet::EscapeHandler DispatcherHandler(usb::CUSBSimpleComs& coms) {
  return
      [&coms](uint32_t code, std::span<const uint8_t> in, std::span<uint8_t> out, uint32_t& count) {
        // Lengths narrow to 32 bits, so both spans must stay below 4 GiB.
        return coms.Escape(code, in.data(), static_cast<uint32_t>(in.size()), out.data(),
                           static_cast<uint32_t>(out.size()), &count);
      };
}

std::optional<NetworkFaceOptions> ParseNetworkFaceOptions(std::span<const std::string> args,
                                                          const std::string& default_profile,
                                                          std::string* error) {
  NetworkFaceOptions options;
  options.profile = default_profile;
  const auto fail = [error](std::string reason) -> std::optional<NetworkFaceOptions> {
    if (error != nullptr) *error = std::move(reason);
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> value;
    if (const size_t equals = name.find('=');
        name.starts_with("--") && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.resize(equals);
    }
    if (name == "--help" || name == "-h") {
      if (value) return fail("--help takes no value");
      options.help = true;
      continue;
    }
    if (name == "--version") {
      if (value) return fail("--version takes no value");
      options.version = true;
      continue;
    }
    if (name != "--address" && name != "--port" && name != "--profile") {
      return fail("unknown option " + args[i]);
    }
    if (!value) {
      if (i + 1 == args.size()) return fail(name + " needs a value");
      value = args[++i];
    }
    if (name == "--address") {
      if (!ethernet::ParseIpv4Address(*value)) return fail("not an IPv4 address: " + *value);
      options.address = *value;
    } else if (name == "--port") {
      const std::optional<uint16_t> port = ethernet::ParsePort(*value);
      if (!port) return fail("not a port number (0 to 65535): " + *value);
      options.port = *port;
    } else {
      options.profile = *value;
    }
  }
  return options;
}

}  // namespace orvik::sim_net
