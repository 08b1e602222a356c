// orvik-virtual-scanner-net: the virtual scanner on the network, for the Ethernet transport.

#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/clock/system_clock.h"
#include "platform/ethernet/escape_server.h"
#include "platform/ethernet/socket_io.h"
#include "platform/files/standard_fds.h"
#include "protocol/virtual_scanner.h"
#include "simulator/scanner_profile.h"
#include "simulator/virtual_scanner.h"
#include "usb_component/usb_backend_factory.h"
#include "virtual_scanner_net/network_face.h"

namespace {

// A signal handler receives no context, so it finds the server here. Set once listening has
// succeeded and before the handlers are installed.
orvik::ethernet::EscapeServer* g_server = nullptr;

extern "C" void OnStopSignal(int) {
  // Runs in signal context, so Stop must keep to async-signal-safe calls.
  if (g_server != nullptr) g_server->Stop();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvik;
  // Before anything opens a descriptor: the wake pipe must not take the number of a closed
  // standard output, where the first diagnostic line would stop the server.
  if (!files::EnsureStandardFds()) return 1;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const char* env_profile = std::getenv(protocol::kVirtualScannerVariable);
  std::string error;
  const auto options =
      sim_net::ParseNetworkFaceOptions(args, env_profile != nullptr ? env_profile : "", &error);
  if (!options) {
    std::fprintf(stderr,
                 "orvik-virtual-scanner-net: %s\n"
                 "Try 'orvik-virtual-scanner-net --help' for more information.\n",
                 error.c_str());
    return 2;
  }
  if (options->help || options->version) {
    std::fputs(options->help ? sim_net::kNetworkFaceUsage
                             : "orvik-virtual-scanner-net " ORVIK_VERSION "\n",
               stdout);
    if (files::FlushStandardOutput()) return 0;
    std::fprintf(stderr, "orvik-virtual-scanner-net: cannot write standard output: %s\n",
                 std::strerror(errno != 0 ? errno : EIO));
    return 1;
  }
  const auto profile = sim::ParseScannerProfile(options->profile, &error);
  if (!profile) {
    std::fprintf(stderr, "orvik-virtual-scanner-net: profile: %s\n", error.c_str());
    return 2;
  }

  const std::shared_ptr<clock::Clock> clock = clock::SharedSystemClock();
  auto scanner = std::make_shared<sim::VirtualScanner>(*profile, clock);
  scanner->set_recording(false);  // nothing reads the log of a server that runs for days
  usb::CUSBSimpleComs coms(usb::VirtualScannerFactory(scanner), *clock);

  com::HRESULT status = com::S_OK;
  const auto server = ethernet::EscapeServer::Listen(*ethernet::ParseIpv4Address(options->address),
                                                     options->port, {}, &status);
  if (!server) {
    std::fprintf(stderr, "orvik-virtual-scanner-net: cannot listen on %s:%u (0x%08X)\n",
                 options->address.c_str(), unsigned{options->port}, static_cast<unsigned>(status));
    return 1;
  }
  g_server = server.get();
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  signal(SIGPIPE, SIG_IGN);

  std::printf("listening on %s:%u\n", options->address.c_str(), unsigned{server->port()});
  std::fflush(stdout);
  server->Serve(sim_net::DispatcherHandler(coms));
  g_server = nullptr;
  return 0;
}
