#pragma once
// The few socket operations the Ethernet client and server share: IPv4 address parsing, a
// non-blocking connect with a time-out, and whole sends and receives bounded by a deadline.
// Every wait is a poll() with a bound; failures are reported as HRESULTs (ethernet_status.h).

#include <netinet/in.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/ethernet/ethernet_status.h"
#include "platform/files/unique_fd.h"

namespace orvik::ethernet {

using SteadyClock = std::chrono::steady_clock;

// Parses dotted-decimal IPv4 text ("192.168.1.20"; exactly four decimal parts, nothing else).
// nullopt for anything else, and for 0.0.0.0 and 255.255.255.255, which name no single host.
std::optional<in_addr> ParseIpv4Address(std::string_view text);

// Parses a port number written in decimal digits only, 1 to 5 of them, of at most 65535.
std::optional<uint16_t> ParsePort(std::string_view text);

// Connects a TCP socket to `address`:`port`, waiting at most `timeout_ms` milliseconds for the
// peer. The socket is non-blocking, close-on-exec, with TCP_NODELAY. On failure `fd` is left
// invalid and the result is kTimedOut, kConnectionRefused, kNetworkUnreachable,
// kHostUnreachable or another failure status.
HRESULT ConnectTcp(in_addr address, uint16_t port, uint32_t timeout_ms, files::UniqueFd& fd);

// Sends every byte of `bytes` on the non-blocking socket `fd` before `deadline`. S_OK, kTimedOut,
// kConnectionAborted when the peer went away, or another failure status. Never raises SIGPIPE.
HRESULT SendAll(int fd, std::span<const uint8_t> bytes, SteadyClock::time_point deadline);

// Fills `bytes` from the non-blocking socket `fd` before `deadline` (time_point::max() waits as
// long as it takes). When `wake_fd` is not -1 and becomes readable first, gives up with E_ABORT.
// S_OK, kTimedOut, kConnectionAborted when the peer closed the connection (also cleanly, before
// the first byte), E_ABORT, or another failure status.
HRESULT ReceiveAll(int fd, std::span<uint8_t> bytes, SteadyClock::time_point deadline,
                   int wake_fd = -1);

// The point `timeout_ms` milliseconds from now.
SteadyClock::time_point DeadlineAfter(uint32_t timeout_ms);

}  // namespace orvik::ethernet
