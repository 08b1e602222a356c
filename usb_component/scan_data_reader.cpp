#include "usb_component/scan_data_reader.h"

#include <algorithm>
#include <array>
#include <new>

#include "platform/bytes/little_endian.h"
#include "protocol/block_layouts.h"
#include "protocol/escape_codes.h"
#include "protocol/line_art.h"
#include "usb_component/trace_maker.h"

namespace orvik::usb {
namespace {

using com::E_FAIL;
using com::E_OUTOFMEMORY;
using com::E_UNEXPECTED;
using com::HRESULT;
using com::S_OK;

namespace data_state = protocol::data_state;

constexpr int kPollPauseMs = 10;

bool IsScaled(DataPath path) {
  return path == DataPath::kScaledColour || path == DataPath::kScaledGrey;
}

}  // namespace

void ScanDataReader::NewWindow(std::unique_ptr<CInterpolateData> interpolator, WindowScale scale) {
  if (interpolator) interpolator_ = std::move(interpolator);
  if (scale == WindowScale::kScaled) pending_lines_ = 0;
  prime_needed_ = true;
  broken_ = false;
}

HRESULT ScanDataReader::Read(CUSBDevice* device, const ReadWindow& window, uint32_t requested,
                             std::span<uint8_t> out, uint32_t* count, int32_t& scan_state,
                             const std::array<uint8_t, data_state::kReplyBytes>* known_state) {
  device_ = device;
  const bool scaled = IsScaled(window.path);
  if (scaled && !interpolator_) return E_UNEXPECTED;
  // Direct paths read into the caller's buffer (DirectBitonal packs 8 grey bytes into each of
  // its bytes), so the caller's count must fit the buffer.
  if (!scaled && requested > out.size()) return E_UNEXPECTED;
  if (window.path == DataPath::kDirectBitonal && 8 * uint64_t{requested} > kMaxBulkLength) {
    return E_UNEXPECTED;
  }
  // The rest of a short transfer may still arrive: whatever came next would be shifted.
  if (broken_) return E_FAIL;

  int64_t needed = requested;
  if (scaled) {
    needed = static_cast<int64_t>(
                 TruncateToInt32(static_cast<double>(window.length600) / window.window_length *
                                 (static_cast<double>(requested) / window.window_width))) *
             window.width600;
  } else if (window.path == DataPath::kDirectBitonal) {
    needed = 8 * int64_t{requested};
  }

  // Wait for the data. A scanner may take minutes to deliver (it can be waiting for the sheet),
  // so the wait goes on while the polls are answered; when none has been answered for the
  // stall limit, the scanner is gone and the read ends as failed.
  std::array<uint8_t, data_state::kReplyBytes> status{};
  int32_t available = 0;
  uint32_t flags = 0;
  int64_t last_answer = clock_.NowMs();
  for (;;) {
    bool answered = false;
    if (known_state != nullptr) {
      status = *known_state;
      answered = true;
      known_state = nullptr;
    } else {
      answered = device_ && device_->ControlRead(protocol::escape::kGetDataState, status);
    }
    available = bytes::LoadLeInt32(status, 0);
    flags = bytes::LoadLe32(status, 4);
    // Data already there is taken at once; only a poll that found too little waits for the next.
    if (available >= needed || (flags & (data_state::kEnded | data_state::kAborted)) != 0) break;
    clock_.SleepMs(kPollPauseMs);
    if (answered) {
      last_answer = clock_.NowMs();
    } else if (clock_.NowMs() - last_answer >= stall_limit_ms_) {
      scan_state = data_state::kScanEnded;
      *count = 0;
      return E_FAIL;
    }
  }

  if (flags & data_state::kAborted) {
    scan_state = data_state::kScanEnded;
    *count = 0;
    return S_OK;
  }
  if ((flags & data_state::kEnded) && available <= needed) {
    scan_state = data_state::kScanEnded;
    needed = std::max(available, 0);
    const int64_t line_bytes = BytesPerScannerLine(window.path, window.sent_width);
    if (needed % 4 != 0 && line_bytes > 0) {
      const int64_t lines = needed / line_bytes;
      needed = (lines - lines % 4) * line_bytes;
    }
  }

  if (scaled) {
    bool failed = false;
    const uint32_t total = InterpolatedRead(out, scan_state, failed);
    // Whole lines made before a transfer failed are delivered; a read that made none failed.
    if (failed && total == 0) return E_FAIL;
    *count = total;
    return S_OK;
  }

  // `needed` never exceeds what the caller asked for, which fits `out` (or, on DirectBitonal,
  // eight times it).
  const auto bytes = static_cast<uint32_t>(needed);
  if (!Announce(bytes)) return E_FAIL;
  if (window.path == DataPath::kDirectBitonal) return ReadBitonal(bytes, out, count);
  if (!ReadWhole(out.first(bytes))) return E_FAIL;
  *count = bytes;
  return S_OK;
}

HRESULT ScanDataReader::ReadBitonal(uint32_t grey_bytes, std::span<uint8_t> out, uint32_t* count) {
  // The grey data is eight times what the caller's buffer holds, so it comes in pieces of a
  // whole number of bytes of the caller's (a multiple of the bulk packet size as well).
  constexpr uint32_t kPiece = 256 * 1024;
  try {
    if (staging_.size() < kPiece) staging_.resize(kPiece);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  for (uint32_t done = 0; done < grey_bytes;) {
    const uint32_t piece = std::min(kPiece, grey_bytes - done);
    const auto grey = std::span(staging_).first(piece);
    if (!ReadWhole(grey)) return E_FAIL;
    protocol::PackBitonal(grey, out.subspan(done / 8));
    done += piece;
  }
  *count = (grey_bytes + 7) / 8;
  return S_OK;
}

uint32_t ScanDataReader::InterpolatedRead(std::span<uint8_t> out, int32_t scan_state,
                                          bool& failed) {
  CInterpolateData& interpolator = *interpolator_;
  const auto output_line = static_cast<uint32_t>(interpolator.OutputLineBytes());
  const auto total_lines = static_cast<int32_t>(out.size() / output_line);
  if (prime_needed_) {
    // Without its first line the window cannot start; the next read tries again.
    if (!ReadSourceLine(interpolator.NextLineBuffer())) {
      interpolator.ReturnLineBuffer();
      failed = true;
      return 0;
    }
    prime_needed_ = false;
  }
  uint32_t total = 0;
  if (pending_lines_ != 0) {
    total = static_cast<uint32_t>(interpolator.Interpolate(out, pending_lines_, total_lines));
  }
  while (total < out.size()) {
    const auto lines_left = static_cast<int32_t>((out.size() - total) / output_line);
    if (lines_left == 0) break;
    // A source line the scanner does not deliver ends the read with what is complete; the
    // buffer goes back, so the next read continues from the last whole line.
    if (!ReadSourceLine(interpolator.NextLineBuffer())) {
      interpolator.ReturnLineBuffer();
      failed = true;
      break;
    }
    total += static_cast<uint32_t>(
        interpolator.Interpolate(out.subspan(total), pending_lines_, lines_left));
    if (scan_state == data_state::kScanEnded) break;
  }
  return total;
}

bool ScanDataReader::ReadSourceLine(std::span<uint8_t> line) {
  const auto bytes = static_cast<uint32_t>(interpolator_->SourceLineBytes());
  Announce(bytes);
  return ReadWhole(line.first(bytes));
}

bool ScanDataReader::ReadWhole(std::span<uint8_t> buffer) {
  uint32_t read = 0;
  const bool ok = device_ && device_->ReadImagePipe(buffer, read);
  if (ok && read == buffer.size()) return true;
  if (read != 0 || ok) {
    // The scanner still owes the rest of what was announced.
    broken_ = true;
    GetTraceMaker().Trace(L"short read %u of %u", read, static_cast<uint32_t>(buffer.size()));
  }
  return false;
}

bool ScanDataReader::Announce(uint32_t bytes) {
  std::array<uint8_t, 8> announcement{};
  bytes::StoreLe32(announcement, 0, bytes);
  bytes::StoreLe32(announcement, 4, protocol::block::kImageDataSelector);
  return device_ && device_->ControlWrite(protocol::escape::kAnnounceFromScanner, announcement);
}

}  // namespace orvik::usb
