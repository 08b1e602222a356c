#pragma once
// One HTTP(S) GET over libcurl whose body is handed on piece by piece, never held whole.
//
// Certificates and host names are always verified (the system's CA store, plus `ca_file` when
// given); only http and https are spoken, and redirects are followed to https addresses only.
// Proxies come from the usual environment variables. The call blocks until the body has ended,
// the cap was reached, or a time-out gave up: the connection must be made within
// `connect_timeout_seconds`, and a transfer that receives nothing for `stall_timeout_seconds` is
// abandoned, so a silent server cannot hold the caller for ever.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace orvik::firmware {

struct HttpOptions {
  std::string ca_file;  // empty: the system's store only
  int32_t connect_timeout_seconds = 20;
  int32_t stall_timeout_seconds = 30;
};

struct HttpResult {
  // The server answered with a status (whatever it was) and, for status 200, the body was
  // received up to its end or the cap. False for a network, TLS or time-out failure, or when the
  // sink refused a piece; `error` says why.
  bool answered = false;
  long status = 0;
  std::string error;
  int64_t body_bytes = 0;  // bytes handed to the sink
  bool capped = false;     // the body went on past `max_bytes`
};

// Receives the body in order; returns false to abandon the transfer (a write failure).
using BodySink = std::function<bool(std::span<const uint8_t> piece)>;
// Told how many body bytes have arrived, of `total` (0 when the server did not say); the last
// report of a body that was received has done == total.
using BodyProgress = std::function<void(int64_t received, int64_t total)>;

// GETs `url`. Only a status-200 body is handed to `sink`, and of it at most `max_bytes`; the
// rest is not read. `progress` may be empty.
HttpResult HttpGet(const std::string& url, const HttpOptions& options, int64_t max_bytes,
                   const BodySink& sink, const BodyProgress& progress = {});

}  // namespace orvik::firmware
