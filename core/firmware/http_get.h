#pragma once
// One HTTP(S) GET over libcurl whose body is handed on piece by piece, never held whole.
//
// Certificates and host names are always verified (the system's CA store, plus `ca_file` when
// given: a regular file, read without waiting, of at most 16 MiB); only http and https are spoken
// (https alone with `https_only`), an address without a scheme is https, and redirects are followed
// to https addresses only. Proxies come from the usual environment variables. The call blocks until
// the body has ended, the cap was reached, or a bound gave up: the connection must be made within
// `connect_timeout_seconds`; a transfer whose rate stays below `min_bytes_per_second` for
// `stall_timeout_seconds` is abandoned; with `total_timeout_seconds` the whole request is, after
// that long; and `stop_requested` is asked at least once a second. So neither a silent nor a
// trickling server holds the caller for ever.
//
// Safe to call from any thread: each call has its own connection and state.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace orvik::firmware {

struct HttpOptions {
  std::string ca_file;  // empty: the system's store only
  int32_t connect_timeout_seconds = 20;
  int32_t stall_timeout_seconds = 30;
  int64_t min_bytes_per_second = 1;   // the rate the stall time-out measures against
  int32_t total_timeout_seconds = 0;  // 0: no bound on the whole request
  bool https_only = false;
  // A status-200 answer that announces a longer body (Content-Length) than this is refused
  // before any of its body is read; 0: no such bound.
  int64_t max_announced_bytes = 0;
  // Asked while the transfer runs; true abandons it. May be empty.
  std::function<bool()> stop_requested;
};

struct HttpResult {
  // The server answered with a status (whatever it was) and, for status 200, the body was
  // received up to its end or the cap. False for a network, TLS or time-out failure, or when the
  // sink refused a piece; `error` says why.
  bool answered = false;
  long status = 0;
  std::string error;
  std::string error_text;  // `error` in the language in use, for the operator
  int64_t body_bytes = 0;  // bytes handed to the sink
  bool capped = false;     // the body went on past `max_bytes`
  bool stopped = false;    // abandoned because stop_requested said so
  // The body length the server announced (-1: none); past max_announced_bytes, `error` says so.
  int64_t announced_bytes = -1;
};

// Receives the body in order; returns false to abandon the transfer (a write failure).
using BodySink = std::function<bool(std::span<const uint8_t> piece)>;
// Told how many body bytes have arrived, of `total` (the length the server announced; 0 when it
// did not say); the last report of a body that was received has done == total.
using BodyProgress = std::function<void(int64_t received, int64_t total)>;

// GETs `url`. Only a status-200 body is handed to `sink`, and of it at most `max_bytes`; the
// rest is not read. `progress` may be empty.
HttpResult HttpGet(const std::string& url, const HttpOptions& options, int64_t max_bytes,
                   const BodySink& sink, const BodyProgress& progress = {});

}  // namespace orvik::firmware
