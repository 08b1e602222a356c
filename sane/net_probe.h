#pragma once
// Why a network scanner did not answer, for the backend's log: the link only tells that it did
// not, so a second, short connection attempt to the same address tells a refusal from silence.

#include <cstdint>
#include <string>

namespace orvik::sane_backend {

// A short text: "the connection was refused", "no answer within N ms", "it accepts connections
// but did not answer as a scanner", or the system's reason. `host` is a dotted IPv4 address.
std::string WhyNoAnswer(const std::string& host, int32_t port, int timeout_ms);

}  // namespace orvik::sane_backend
