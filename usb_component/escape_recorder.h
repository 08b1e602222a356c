#pragma once
// Writes a component object's escapes into a record file (escape_record.h), one line an
// escape, as the component saw them: the code as it came, the input, the output size, and what
// the call returned. Scan data is kept by length and checksum unless the bytes were asked for.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "platform/clock/clock.h"
#include "platform/com/hresult.h"
#include "platform/files/unique_fd.h"

namespace orvik::usb {

class EscapeRecorder {
 public:
  // Opens `path` for appending (creating it with mode 0600: a record may hold what a scanner
  // read) and writes the header. Null, with the reason in `error`, when it cannot be opened or
  // is not a regular file. Time stamps count from now on `clock`, which must outlive the object.
  static std::unique_ptr<EscapeRecorder> Open(const std::filesystem::path& path, bool scan_data,
                                              const clock::Clock& clock, std::string* error);

  // Adds one call. `out` is the output area after the call (`out_size` bytes, may be null when
  // 0); `count` the value *pcbActualData holds after it.
  void Add(uint32_t code, std::span<const uint8_t> in, const uint8_t* out, uint32_t out_size,
           com::HRESULT result, uint32_t count);

 private:
  EscapeRecorder(files::UniqueFd fd, std::string name, bool scan_data, const clock::Clock& clock);

  files::UniqueFd fd_;
  std::string name_;
  bool scan_data_;
  const clock::Clock& clock_;
  int64_t start_ms_;
  bool broken_ = false;  // a write failed: the rest is not recorded (said once on stderr)
  // A scan-state request may come from another thread while a read runs (escape_dispatcher.h).
  std::mutex mutex_;
};

}  // namespace orvik::usb
