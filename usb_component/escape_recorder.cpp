/*
 * Appends escape calls to a text record as they happen. Open writes a header line first, then each
 * Add turns one finished call into an entry, formats it and writes it straight to the file. A
 * mutex covers the whole of Add, so lines from two threads do not mix and the failure flag is read
 * and set under the same lock.
 */
#include "usb_component/escape_recorder.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/bytes/little_endian.h"
#include "platform/usb_port/escape_record.h"
#include "protocol/block_layouts.h"
#include "protocol/escape_codes.h"

namespace orvik::usb {
namespace {

namespace escape = protocol::escape;

// A read of scan data: code 150 (1150 as the host sends it) whose second input word selects the
// image data.
bool IsScanDataRead(uint32_t code, std::span<const uint8_t> in) {
  // Brings both numberings to one: 1150 becomes 150, while a plain 150 stays as it is.
  if (static_cast<int32_t>(code) > escape::kDisconnect) code -= escape::kComponentBase;
  // The size test must come before the load, which reads input bytes 4 to 7.
  return code == static_cast<uint32_t>(escape::kReadData) && in.size() >= 8 &&
         bytes::LoadLe32(in, 4) == static_cast<uint32_t>(protocol::block::kImageDataSelector);
}

bool WriteText(int fd, const std::string& text) {
  return files::WriteAll(fd, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace

std::unique_ptr<EscapeRecorder> EscapeRecorder::Open(const std::filesystem::path& path,
                                                     bool scan_data, const clock::Clock& clock,
                                                     std::string* error) {
  // Appending keeps earlier runs, so each Open adds a new header after what the file already
  // holds. A symbolic link as the last part of the path is refused.
  files::UniqueFd fd =
      files::OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW, 0600);
  if (!fd.valid() || !WriteText(fd.get(), usb_port::FormatRecordHeader(scan_data))) {
    if (error) *error = "cannot write the record " + path.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<EscapeRecorder>(
      new EscapeRecorder(std::move(fd), path.string(), scan_data, clock));
}

EscapeRecorder::EscapeRecorder(files::UniqueFd fd, std::string name, bool scan_data,
                               const clock::Clock& clock)
    : fd_(std::move(fd)),
      name_(std::move(name)),
      scan_data_(scan_data),
      clock_(clock),
      start_ms_(clock.NowMs()) {}

void EscapeRecorder::Add(uint32_t code, std::span<const uint8_t> in, const uint8_t* out,
                         uint32_t out_size, com::HRESULT result, uint32_t count) {
  const std::lock_guard lock(mutex_);
  if (broken_) return;
  usb_port::EscapeEntry entry;
  // Held at 0 should the clock step back behind the start.
  entry.time_ms = std::max<int64_t>(0, clock_.NowMs() - start_ms_);
  entry.code = code;
  entry.in.assign(in.begin(), in.end());
  entry.out_size = out_size;
  entry.result = result;
  entry.count = count;
  // The call may report more than the output area holds: with count 100 and out_size 48, 48 bytes
  // are kept while the entry's count stays 100.
  const std::span<const uint8_t> returned =
      out == nullptr ? std::span<const uint8_t>() : std::span(out, std::min(count, out_size));
  if (!scan_data_ && IsScanDataRead(code, in)) {
    entry.by_checksum = true;
    entry.out_length = static_cast<uint32_t>(returned.size());
    entry.out_crc32 = usb_port::RecordCrc32(returned);
  } else {
    entry.out.assign(returned.begin(), returned.end());
  }
  // One failed write ends the recording, so a record can be cut short but has no calls missing
  // from its middle.
  if (!WriteText(fd_.get(), usb_port::FormatEscapeLine(entry))) {
    broken_ = true;
    std::fprintf(stderr, "orvik: the record %s stops here: %s\n", name_.c_str(),
                 std::strerror(errno));
  }
}

}  // namespace orvik::usb
