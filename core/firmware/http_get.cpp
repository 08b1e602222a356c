#include "core/firmware/http_get.h"

#include <curl/curl.h>
#include <fcntl.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "core/operator/translatable.h"
#include "core/operator/translation.h"
#include "platform/files/unique_fd.h"

namespace orvik::firmware {
namespace {

// How often progress is told, in body bytes (and once at the end).
constexpr int64_t kProgressStep = 256 * 1024;
// The longest CA file taken; a whole system bundle is about a hundredth of it.
constexpr size_t kCaFileLimit = 16 * 1024 * 1024;

// Global setup is not thread-safe in every libcurl build, so concurrent first calls must wait for
// a single run of it before any handle is made.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

// The pointers borrow HttpGet's arguments and handle, which stay alive because the transfer ends
// before HttpGet returns.
struct Transfer {
  CURL* curl = nullptr;
  const HttpOptions* options = nullptr;
  int64_t max_bytes = 0;
  const BodySink* sink = nullptr;
  const BodyProgress* progress = nullptr;
  long status = 0;
  bool not_ok = false;       // a status other than 200: body not read
  bool capped = false;       // stopped on purpose at the cap
  bool sink_failed = false;  // stopped because the sink refused
  int64_t received = 0;
  int64_t last_told = -1;
  long header_status = 0;  // of the answer whose headers are arriving
  int64_t announced = -1;  // its Content-Length, -1 when none
  bool too_large = false;  // refused for its announced length
  bool stopped = false;    // abandoned on the caller's request
};

// Only the text is folded, so the prefix must be given in lower case. The cast keeps bytes above
// 127 from reaching tolower as negative values, which is undefined.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// Reading stops at the first character that is not a digit, so " 200 OK" gives 200; no digits or
// an overflow gives -1.
int64_t LeadingNumber(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  int64_t value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  (void)end;
  return error == std::errc() ? value : -1;
}

// Each header line of each answer (redirects and proxy replies included). At the blank line
// that ends the headers of a 200 answer its announced length is known, before any of its body.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  Transfer& t = *static_cast<Transfer*>(user);
  const size_t length = size * count;
  const std::string_view line(data, length);
  if (StartsWithNoCase(line, "http/")) {
    const size_t blank = line.find(' ');
    t.header_status = blank == std::string_view::npos ? 0 : LeadingNumber(line.substr(blank));
    // A new status line starts a new answer, so a length announced by an earlier redirect must not
    // carry over.
    t.announced = -1;
  } else if (StartsWithNoCase(line, "content-length:")) {
    // 15 is the length of "content-length:".
    t.announced = LeadingNumber(line.substr(15));
  } else if (line == "\r\n" || line == "\n") {
    const int64_t limit = t.options->max_announced_bytes;
    if (t.header_status == 200 && limit > 0 && t.announced > limit) {
      t.too_large = true;
      return 0;  // ends the transfer before the body
    }
  }
  return length;
}

// A nonzero return makes libcurl abort the transfer.
int OnTransferInfo(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  Transfer& t = *static_cast<Transfer*>(user);
  if (t.options->stop_requested && t.options->stop_requested()) {
    t.stopped = true;
    return 1;
  }
  return 0;
}

void TellProgress(Transfer& t, bool final_report) {
  if (*t.progress == nullptr) return;
  if (!final_report && t.received - t.last_told < kProgressStep) return;
  int64_t total = t.announced > 0 ? t.announced : 0;
  // A capped body also ends with equal numbers: 1000 bytes announced and cut at 400 is reported as
  // 400 of 400.
  if (final_report) total = t.received;  // the end is known now
  (*t.progress)(t.received, total);
  t.last_told = t.received;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  Transfer& t = *static_cast<Transfer*>(user);
  const size_t length = size * count;
  // Asked at the first piece, when the final answer's headers are in; later pieces reuse the
  // stored status.
  if (t.status == 0) curl_easy_getinfo(t.curl, CURLINFO_RESPONSE_CODE, &t.status);
  if (t.status != 200) {
    t.not_ok = true;
    return 0;  // the body of an error page is of no use
  }
  // With a cap of 1000 and 900 received, a piece of 300 gives 100 to the sink, then ends the
  // transfer as capped. A body of exactly 1000 is not capped, because no further piece arrives.
  const int64_t room = t.max_bytes - t.received;
  const size_t take = static_cast<size_t>(std::min<int64_t>(room, static_cast<int64_t>(length)));
  if (take > 0) {
    // A refused piece is not added to received, so body_bytes counts accepted pieces only.
    if (!(*t.sink)({reinterpret_cast<const uint8_t*>(data), take})) {
      t.sink_failed = true;
      return 0;
    }
    t.received += static_cast<int64_t>(take);
    TellProgress(t, false);
  }
  if (take < length) {
    t.capped = true;
    return 0;  // ends the transfer
  }
  return length;
}

void SetError(HttpResult& result, std::string_view pattern,
              std::initializer_list<std::string_view> values = {}) {
  auto text = operators::MakeTemplateText(operators::kFixedTextContext, pattern, values);
  result.error = std::move(text.english);
  result.error_text = std::move(text.shown);
}

}  // namespace

HttpResult HttpGet(const std::string& url, const HttpOptions& options, int64_t max_bytes,
                   const BodySink& sink, const BodyProgress& progress) {
  HttpResult result;
  GlobalInit();
  std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
  if (!curl) {
    SetError(result, ORVIK_TRANSLATE_NOOP("FixedText", "the HTTP client could not be started"));
    return result;
  }
  Transfer t;
  t.curl = curl.get();
  t.options = &options;
  t.max_bytes = std::max<int64_t>(max_bytes, 0);
  t.sink = &sink;
  t.progress = &progress;

  char error[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, options.https_only ? "https" : "http,https");
  curl_easy_setopt(c, CURLOPT_DEFAULT_PROTOCOL, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  // A further CA file joins the system's store: the CA folder of the build stays in use. It is
  // read here, as a regular file opened without waiting, so that a FIFO in its place cannot hold
  // the program where no stop reaches it.
  std::vector<uint8_t> ca_bytes;
  if (!options.ca_file.empty()) {
    const files::UniqueFd ca = files::OpenRegularFile(options.ca_file, O_RDONLY);
    if (!ca.valid() || !files::ReadAll(ca.get(), ca_bytes, kCaFileLimit + 1) ||
        ca_bytes.size() > kCaFileLimit) {
      const int why = errno;
      if (!ca.valid() && why == EINVAL) {
        SetError(result, ORVIK_TRANSLATE_NOOP("FixedText", "the CA file %1: not a regular file"),
                 {options.ca_file});
      } else if (ca_bytes.size() > kCaFileLimit) {
        SetError(result, ORVIK_TRANSLATE_NOOP("FixedText", "the CA file %1: longer than %2 bytes"),
                 {options.ca_file, std::to_string(kCaFileLimit)});
      } else {
        SetError(result, ORVIK_TRANSLATE_NOOP("FixedText", "the CA file %1: %2"),
                 {options.ca_file, std::strerror(why)});
      }
      return result;
    }
    curl_blob blob{ca_bytes.data(), ca_bytes.size(), CURL_BLOB_NOCOPY};
    curl_easy_setopt(c, CURLOPT_CAINFO_BLOB, &blob);
  }
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(options.connect_timeout_seconds));
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT,
                   static_cast<long>(std::max<int64_t>(options.min_bytes_per_second, 1)));
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.stall_timeout_seconds));
  if (options.total_timeout_seconds > 0) {
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(options.total_timeout_seconds));
  }
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnTransferInfo);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &t);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_USERAGENT, "orvik-utilities");
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);

  const CURLcode code = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
  result.body_bytes = t.received;
  result.capped = t.capped;
  result.stopped = t.stopped;
  result.announced_bytes = t.announced;
  if (code == CURLE_OK || (code == CURLE_WRITE_ERROR && (t.capped || t.not_ok))) {
    result.answered = true;
    if (result.status == 200) TellProgress(t, true);
    return result;
  }
  if (t.stopped) {
    SetError(result, ORVIK_TRANSLATE_NOOP("FixedText", "stopped on request"));
  } else if (t.too_large) {
    SetError(result,
             ORVIK_TRANSLATE_NOOP("FixedText",
                                  "the server announced %1 bytes, more than the %2 accepted"),
             {std::to_string(t.announced), std::to_string(options.max_announced_bytes)});
  } else if (t.sink_failed) {
    SetError(result, ORVIK_TRANSLATE_NOOP("FixedText", "the received data could not be stored"));
  } else {
    // The HTTP client's own text has no translation.
    result.error = error[0] != '\0' ? error : curl_easy_strerror(code);
    result.error_text = result.error;
  }
  return result;
}

}  // namespace orvik::firmware
