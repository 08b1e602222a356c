// Preloaded into the network clients of the saned test: the SANE network protocol's service
// name ("sane-port", 6566 in /etc/services) is resolved to the port in ORVIK_TEST_SANE_PORT, so
// the test's saned can listen on any free port without touching the system's files.

#include <dlfcn.h>
#include <netdb.h>

#include <cstdlib>
#include <cstring>

extern "C" {

// The system's own, found once behind this one.
using GetAddrInfo = int (*)(const char*, const char*, const addrinfo*, addrinfo**);

__attribute__((visibility("default"))) int getaddrinfo(const char* node, const char* service,
                                                       const addrinfo* hints, addrinfo** result) {
  static const auto next = reinterpret_cast<GetAddrInfo>(dlsym(RTLD_NEXT, "getaddrinfo"));
  if (next == nullptr) return EAI_SYSTEM;
  const char* port = std::getenv("ORVIK_TEST_SANE_PORT");
  if (port != nullptr && service != nullptr &&
      (std::strcmp(service, "sane-port") == 0 || std::strcmp(service, "6566") == 0)) {
    service = port;
  }
  return next(node, service, hints, result);
}

}  // extern "C"
