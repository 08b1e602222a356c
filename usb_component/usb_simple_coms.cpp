/*
 * Turns numbered escape commands into vendor requests and bulk transfers on one USB scanner.
 * Escape checks the code and the buffers, passes fixed-size codes straight through and hands the
 * others to a handler. Connect makes the device and reads the model code, which SetScanWindow
 * needs to convert the caller's window and choose data_path_; that path then decides how DataState
 * scales counts and how ProcessedRead fetches, interpolates or packs the image. The working order
 * is therefore connect, window, start, then reads until scan_state_ becomes 1.
 */
#include "usb_component/usb_simple_coms.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "usb_component/trace_maker.h"

namespace orvik::usb {
namespace {

using com::E_FAIL;
using com::E_NOTIMPL;
using com::E_OUTOFMEMORY;
using com::E_UNEXPECTED;
using com::HRESULT;
using com::S_OK;

// Codes the component knows (after 1000 is taken off).
constexpr uint32_t kAcceptedCodes[] = {1,   2,   99,  100, 101, 103, 104, 106, 111, 112, 113,
                                       120, 121, 126, 132, 135, 136, 137, 142, 143, 144, 150,
                                       151, 190, 191, 192, 193, 194, 195, 197, 198, 199};

// Kind words of the transfer announcement (byte count, kind).
constexpr uint32_t kKindScanData = 1;
constexpr uint32_t kKindToneTable3 = 10;
constexpr uint32_t kKindToneTable1 = 11;
constexpr uint32_t kToneTable3Bytes = 12292;
constexpr uint32_t kToneTable1Bytes = 4100;

// Data state flags of the scanner.
constexpr uint32_t kFlagEnded = 0x01;
// DataState passes this bit and the next one on as they come. kFlagEnded is held back: the caller
// learns of the end only once a read has set scan_state_ to 1.
constexpr uint32_t kFlagPassedWithAbort = 0x08;
constexpr uint32_t kFlagAborted = 0x10;

constexpr int kPollPauseMs = 10;
constexpr int kStartScanPauseMs = 100;
// A USB setup packet holds the data length in 16 bits, so one control transfer carries at most
// this much.
constexpr uint32_t kMaxControlBytes = 65535;

// Builds the value byte by byte, so neither the host's byte order nor the alignment of p matters;
// four bytes must be readable. The bytes 10 27 00 00 (hexadecimal) give 0x2710, which is 10000.
uint32_t LoadLe32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

void StoreLe32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Being listed does not mean being carried out: 99 and 193 pass here and still end in an error in
// Escape.
bool IsAccepted(uint32_t code) {
  return std::find(std::begin(kAcceptedCodes), std::end(kAcceptedCodes), code) !=
         std::end(kAcceptedCodes);
}

// Pass-through codes whose input is sent as one control write of an exact size.
int ExactWriteSize(uint32_t code) {
  // The result -1 marks a code without a fixed input size, which Escape then looks for among the
  // exact reads and in its switch.
  switch (code) {
    case 103:
    case 106:
    case 136:
      return 4;
    case 111:
    case 112:
    case 195:
      return 8;
    case 135:
      return 12;
    case 144:
      return 24;
    case 121:
    case 199:
      return 124;
    default:
      return -1;
  }
}

// Pass-through codes whose output is one control read of an exact size.
int ExactReadSize(uint32_t code) {
  switch (code) {
    case 120:
      return 48;
    case 194:
      return 12;
    case 198:
      return 64;
    default:
      return -1;
  }
}

}  // namespace

CUSBSimpleComs::CUSBSimpleComs(UsbBackendFactory factory, clock::Clock& clock,
                               EscapeSettings settings)
    : factory_(std::move(factory)), clock_(clock), settings_(settings) {}

// owned_clock_ keeps the shared clock alive while clock_ refers to it. Members are initialised in
// declaration order, so owned_clock_ must stay declared ahead of clock_.
CUSBSimpleComs::CUSBSimpleComs()
    : factory_(DefaultUsbBackendFactory()),
      owned_clock_(clock::SharedSystemClock()),
      clock_(*owned_clock_) {}

CUSBSimpleComs::~CUSBSimpleComs() {
  if (device_) device_->CloseDevice();
}

HRESULT CUSBSimpleComs::Escape(uint32_t EscapeFunction, const uint8_t* pInData,
                               uint32_t cbInDataSize, uint8_t* pOutData, uint32_t cbOutDataSize,
                               uint32_t* pcbActualData) {
  uint32_t code = EscapeFunction;
  // The comparison is signed, so a value with the top bit set is not reduced and fails the list as
  // it stands. 1104 becomes 104, while a bare 104 wraps round to a huge unsigned number and is
  // refused.
  if (static_cast<int32_t>(code) > 2) code -= 1000;
  if (!IsAccepted(code)) return E_NOTIMPL;
  if ((pInData == nullptr && cbInDataSize != 0) || (pOutData == nullptr && cbOutDataSize != 0) ||
      pcbActualData == nullptr) {
    return E_UNEXPECTED;
  }
  const In in(pInData, cbInDataSize);
  const Out out(pOutData, cbOutDataSize);

  if (const int size = ExactWriteSize(code); size >= 0) {
    if (cbInDataSize != static_cast<uint32_t>(size)) return E_UNEXPECTED;
    ControlWrite(static_cast<uint8_t>(code), in);
    return S_OK;
  }
  if (const int size = ExactReadSize(code); size >= 0) {
    if (cbOutDataSize != static_cast<uint32_t>(size)) return E_UNEXPECTED;
    ControlRead(static_cast<uint8_t>(code), out);
    *pcbActualData = cbOutDataSize;
    return S_OK;
  }

  switch (code) {
    case 1:
      return Connect(out, pcbActualData);
    case 2:
      Disconnect();
      return S_OK;
    case 99:
      return E_NOTIMPL;
    case 100:
      return SetScanWindow(in);
    case 101:  // stop scan: the first input byte
      if (in.empty()) return E_UNEXPECTED;
      ControlWrite(101, in.first(1));
      return S_OK;
    case 104:  // start scan
      if (in.empty()) return E_UNEXPECTED;
      // Makes the next scaled read load a first source line before it interpolates, so a second
      // start with the same window primes again.
      prime_needed_ = true;
      ControlWrite(104, in.first(1));
      scan_state_ = 2;
      clock_.SleepMs(kStartScanPauseMs);
      return S_OK;
    case 113:
      return DataState(out, pcbActualData);
    case 126:
      return ScanState(out, pcbActualData);
    case 132: {  // processing values, for the mode-9 path only
      if (cbInDataSize != 16) return E_UNEXPECTED;
      // On any other path the values are accepted but not sent. The path comes from the scan
      // window, so code 100 has to come first.
      if (data_path_ != DataPath::kDirectMode9) return S_OK;
      // Eight words: in0, in3, in1, 28, 28, in2, 0, 255.
      const uint32_t words[8] = {
          LoadLe32(&in[0]), LoadLe32(&in[12]), LoadLe32(&in[4]), 28, 28, LoadLe32(&in[8]), 0, 255};
      std::array<uint8_t, 32> block{};
      for (int i = 0; i < 8; ++i) StoreLe32(&block[4 * i], words[i]);
      ControlWrite(145, block);
      return S_OK;
    }
    case 137: {  // value pair: the reply's word 1 in output word 2
      if (cbOutDataSize != 12) return E_UNEXPECTED;
      std::array<uint8_t, 12> reply{};
      ControlRead(125, reply);
      StoreLe32(&out[0], 0);
      StoreLe32(&out[4], 0);
      StoreLe32(&out[8], LoadLe32(&reply[4]));
      *pcbActualData = 12;
      return S_OK;
    }
    case 142:
      if (cbOutDataSize < 24) return E_UNEXPECTED;
      ControlRead(142, out.first(24));
      return S_OK;
    case 143:
      if (cbInDataSize < 24) return E_UNEXPECTED;
      ControlWrite(143, in.first(24));
      return S_OK;
    case 150:
      return ReadData(in, out, pcbActualData);
    case 151:
      // Sends the bytes without an announcement. The caller makes that itself with code 111, the
      // eight-byte request UploadTable also uses.
      if (device_) device_->WriteDataPipe(in);
      return S_OK;
    case 190:
      return UploadTable(in, kToneTable3Bytes, kKindToneTable3);
    case 191:
      return UploadTable(in, kToneTable1Bytes, kKindToneTable1);
    case 192:
      if (cbInDataSize < 4) return E_UNEXPECTED;
      // Only remembered here; it takes effect when the next code 100 converts a window. Any value
      // but 1 turns it off.
      centring_ = LoadLe32(&in[0]) == 1;
      return S_OK;
    case 193:
      return E_UNEXPECTED;
    case 197:
      if (cbInDataSize > kMaxControlBytes) return E_UNEXPECTED;
      ControlWrite(197, in);
      return S_OK;
    default:
      return E_NOTIMPL;
  }
}

HRESULT CUSBSimpleComs::Connect(Out out, uint32_t* count) {
  // A connect while a device is held starts from a closed device.
  if (device_) device_->CloseDevice();
  // The old device is gone before the factory runs, so two are never held at once.
  device_.reset();
  if (auto backend = factory_ ? factory_() : nullptr) {
    device_ = std::make_unique<CUSBDevice>(std::move(backend));
    device_->OpenDevice();
  }

  // When the identity request fails the model code stays 0.
  std::array<uint8_t, 48> identity{};
  ControlRead(120, identity);
  // The full code is kept for converting scan windows, while the caller gets only its low byte:
  // 0x0123 is returned as 0x23.
  model_code_ = static_cast<int32_t>(LoadLe32(&identity[4]));
  if (!out.empty()) out[0] = static_cast<uint8_t>(model_code_ & 0xFF);
  *count = static_cast<uint32_t>(out.size());

  CTraceMaker& trace = GetTraceMaker();
  const std::wstring path = ConnectTraceLogPath();
  trace.SetLogFile(path.empty() ? nullptr : path.c_str(), 6);
  trace.Trace(L"connect %d, %d", model_code_, static_cast<int32_t>(LoadLe32(&identity[0])));

  // A state cached during an earlier connection must not be handed out for this one.
  read_in_progress_ = false;
  cached_scan_state_.fill(0);
  return S_OK;
}

void CUSBSimpleComs::Disconnect() {
  if (device_) {
    device_->CloseDevice();
    device_.reset();
  }
  GetTraceMaker().Trace(L"disconnect");
}

HRESULT CUSBSimpleComs::SetScanWindow(In in) {
  if (in.size() != kScanWindowBytes) return E_UNEXPECTED;
  CTraceMaker& trace = GetTraceMaker();
  // Each byte is widened as signed, so 0x7F is traced as 7f but 0x80 as ffffff80.
  for (uint8_t byte : in) trace.Trace(L"%x", static_cast<int>(static_cast<int8_t>(byte)));

  const ScanWindow window = ScanWindow::FromBytes(in.first<kScanWindowBytes>());
  const auto converted = ConvertScanWindow(window, model_code_, centring_);
  if (!converted) return E_UNEXPECTED;
  trace.Trace(L"set window %d, %d, %d, %d", converted->traced_x, converted->sent.mode,
              window.length, window.width);

  // Built before any member changes, so when it cannot be made the previous window and path stay
  // in force and nothing is sent.
  std::unique_ptr<CInterpolateData> interpolator;
  if (converted->interpolator_depth != 0) {
    interpolator = CInterpolateData::Create(converted->width600, converted->sx, converted->sy,
                                            converted->interpolator_depth);
    if (!interpolator) return E_OUTOFMEMORY;
  }

  window_width_ = window.width;
  window_length_ = window.length;
  resolution_ = window.resolution;
  prime_needed_ = true;
  if (converted->path) {
    data_path_ = *converted->path;
    // width600_ is a divisor in DataState, so a width of 0 is not taken over. Output lines still
    // owed from the old window are dropped with it.
    if (converted->width600 > 0) {
      width600_ = converted->width600;
      length600_ = converted->length600;
      pending_lines_ = 0;
    }
    if (interpolator) interpolator_ = std::move(interpolator);
  }
  const auto block = converted->sent.ToBytes();
  ControlWrite(100, block);
  // ProcessedRead needs the width as sent, not as the caller gave it, to cut the end of a scan at
  // whole scanner lines.
  sent_width_ = converted->sent.width;
  return S_OK;
}

HRESULT CUSBSimpleComs::DataState(Out out, uint32_t* count) {
  if (out.size() != 8) return E_UNEXPECTED;
  ControlRead(113, out);
  const uint32_t flags = LoadLe32(&out[4]);
  // With scan_state_ 2 and scanner flags 0x09 the caller gets 0x0A: the ended bit is dropped and
  // 0x08 is kept.
  const uint32_t state =
      static_cast<uint32_t>(scan_state_) | (flags & (kFlagPassedWithAbort | kFlagAborted));
  StoreLe32(&out[4], state);

  const auto available = static_cast<int32_t>(LoadLe32(&out[0]));
  int32_t converted = available;
  // The scanner counts its own source bytes, while the caller reckons in finished output. With
  // width600_ 2500 and window_width_ 1000, 7500 available bytes become 3000, and 3000 / 8 = 375
  // when the result is also packed to bits.
  switch (data_path_) {
    case DataPath::kScaledColour:
    case DataPath::kScaledGrey:
      converted = TruncateToInt32(static_cast<double>(available) / width600_ * window_width_);
      break;
    case DataPath::kDirectBitonal:
      converted = available / 8;
      break;
    case DataPath::kScaledBitonal:
      converted = TruncateToInt32(static_cast<double>(available) / width600_ * window_width_) / 8;
      break;
    default:
      break;
  }
  StoreLe32(&out[0], static_cast<uint32_t>(converted));
  *count = 8;
  return S_OK;
}

HRESULT CUSBSimpleComs::ScanState(Out out, uint32_t* count) {
  // During a read the answer is the last good reply to request 126, so the query puts no control
  // request between the read's own transfers. Until a query has succeeded after connect, the cache
  // holds zeros.
  if (read_in_progress_) {
    if (out.size() < cached_scan_state_.size()) return E_UNEXPECTED;
    std::memcpy(out.data(), cached_scan_state_.data(), cached_scan_state_.size());
    *count = static_cast<uint32_t>(out.size());
    return S_OK;
  }
  if (out.size() != 12) return E_UNEXPECTED;
  if (!ControlRead(126, out)) return E_FAIL;
  std::memcpy(cached_scan_state_.data(), out.data(), cached_scan_state_.size());
  *count = static_cast<uint32_t>(out.size());
  return S_OK;
}

HRESULT CUSBSimpleComs::ReadData(In in, Out out, uint32_t* count) {
  if (in.size() < 8) return E_UNEXPECTED;
  // Every result of ProcessedRead comes back through this method, so the flag is lowered after a
  // failed read too.
  read_in_progress_ = true;
  HRESULT result = S_OK;
  if (LoadLe32(&in[4]) != 1) {
    // A block the caller announced itself with code 112.
    uint32_t read = 0;
    if (device_ && device_->ReadDataPipe(out, read)) *count = read;
  } else {
    result = ProcessedRead(LoadLe32(&in[0]), out, count);
  }
  read_in_progress_ = false;
  return result;
}

HRESULT CUSBSimpleComs::ProcessedRead(uint32_t requested, Out out, uint32_t* count) {
  const bool scaled = data_path_ == DataPath::kScaledColour || data_path_ == DataPath::kScaledGrey;
  if (scaled && !interpolator_) return E_UNEXPECTED;
  // Direct paths read into the caller's buffer (DirectBitonal packs 8 grey bytes into each of
  // its bytes), so the caller's count must fit the buffer.
  if (!scaled && requested > out.size()) return E_UNEXPECTED;

  int64_t needed = requested;
  if (scaled) {
    // Converts requested output into source bytes. With requested 10000, window_width_ 1000,
    // window_length_ 300, length600_ 600 and width600_ 2500 it is 2 * 10 = 20 lines, or 50000
    // bytes. Truncating before the last multiplication keeps the result a whole number of source
    // lines.
    needed =
        static_cast<int64_t>(TruncateToInt32(static_cast<double>(length600_) / window_length_ *
                                             (static_cast<double>(requested) / window_width_))) *
        width600_;
  } else if (data_path_ == DataPath::kDirectBitonal) {
    needed = 8 * int64_t{requested};
  }

  // Wait for the data, polling the data state. A scanner whose available count stops growing
  // (or that stops answering) ends the read as failed after the stall limit.
  std::array<uint8_t, 8> status{};
  int32_t available = 0;
  uint32_t flags = 0;
  // Starts below zero so that a first count of 0 still counts as progress and restarts the stall
  // timer.
  int32_t best = -1;
  int64_t stalled_since = clock_.NowMs();
  for (;;) {
    ControlRead(113, status);
    available = static_cast<int32_t>(LoadLe32(&status[0]));
    flags = LoadLe32(&status[4]);
    clock_.SleepMs(kPollPauseMs);
    if (available >= needed || (flags & (kFlagEnded | kFlagAborted)) != 0) break;
    if (available > best) {
      best = available;
      stalled_since = clock_.NowMs();
    } else if (clock_.NowMs() - stalled_since >= settings_.read_stall_limit_ms) {
      scan_state_ = 1;
      *count = 0;
      return E_FAIL;
    }
  }

  // An abort ends the read normally, with S_OK and no data, even if enough bytes were available.
  if (flags & kFlagAborted) {
    scan_state_ = 1;
    *count = 0;
    return S_OK;
  }
  // This read takes the last of the scan. If more is available than needed, the state stays as it
  // is and a later read collects the rest.
  if ((flags & kFlagEnded) && available <= needed) {
    scan_state_ = 1;
    needed = std::max(available, 0);
    const int32_t line_bytes = BytesPerScannerLine(data_path_, sent_width_);
    // An uneven remainder is cut to a multiple of four lines, which is also a multiple of four
    // bytes. With 2501 bytes a line, 15006 bytes are 6 lines and become 4 lines, or 10004 bytes.
    if (needed % 4 != 0 && line_bytes > 0) {
      const int64_t lines = needed / line_bytes;
      needed = (lines - lines % 4) * line_bytes;
    }
  }

  // On scaled paths the byte target served only the wait; the interpolator pulls its source line
  // by line.
  if (scaled) {
    *count = InterpolatedRead(out);
    return S_OK;
  }

  uint32_t read = 0;
  if (data_path_ == DataPath::kDirectBitonal) {
    bitonal_buffer_.resize(static_cast<size_t>(needed));
    Announce(112, static_cast<uint32_t>(needed), kKindScanData);
    if (ReadImage(bitonal_buffer_, &read)) {
      // Pixels that do not fill a byte are dropped: 8003 bytes read give 1000 packed. These fit
      // the output, because at most 8 * requested bytes are read and requested was checked against
      // the buffer.
      const size_t packed = read / 8;
      PackBitonal(std::span<const uint8_t>(bitonal_buffer_).first(packed * 8), out.first(packed));
      *count = static_cast<uint32_t>(packed);
    }
    return S_OK;
  }
  Announce(112, static_cast<uint32_t>(needed), kKindScanData);
  if (ReadImage(out.first(static_cast<size_t>(needed)), &read)) *count = read;
  return S_OK;
}

uint32_t CUSBSimpleComs::InterpolatedRead(Out out) {
  CInterpolateData& interpolator = *interpolator_;
  const auto output_line = static_cast<uint32_t>(interpolator.OutputLineBytes());
  const auto total_lines = static_cast<int32_t>(out.size() / output_line);
  if (prime_needed_) {
    ReadSourceLine(interpolator.NextLineBuffer());
    prime_needed_ = false;
  }
  uint32_t total = 0;
  // Output lines still owed from the last source line of the previous call come first, before
  // another line is read.
  if (pending_lines_ != 0) {
    total = static_cast<uint32_t>(interpolator.Interpolate(out, pending_lines_, total_lines));
  }
  while (total < out.size()) {
    // Only whole lines are produced. With 10000 bytes of output and 3000 a line, three lines are
    // written; the break then ends the loop, which the 1000 spare bytes would otherwise keep
    // running.
    const auto lines_left = static_cast<int32_t>((out.size() - total) / output_line);
    if (lines_left == 0) break;
    // A source line the scanner does not deliver ends the read with what is complete.
    if (!ReadSourceLine(interpolator.NextLineBuffer())) break;
    total += static_cast<uint32_t>(
        interpolator.Interpolate(out.subspan(total), pending_lines_, lines_left));
    if (scan_state_ == 1) break;
  }
  return total;
}

// The announcement must precede the bulk read, as it tells the scanner how much to send. A short
// line counts as a failure, so a partly filled buffer is not taken for a complete line.
bool CUSBSimpleComs::ReadSourceLine(Out line) {
  const auto bytes = static_cast<uint32_t>(interpolator_->SourceLineBytes());
  Announce(112, bytes, kKindScanData);
  uint32_t read = 0;
  return ReadImage(line.first(bytes), &read) && read == bytes;
}

void CUSBSimpleComs::PackBitonal(std::span<const uint8_t> grey, Out out) const {
  // Eight grey pixels make one byte, the first pixel in the most significant bit; a pixel at or
  // above mid-grey (128) is white and gives a 1 bit.
  for (size_t i = 0; i < out.size(); ++i) {
    uint8_t byte = 0;
    for (size_t bit = 0; bit < 8; ++bit) {
      // The pixels 200, 10, 200, 10, 10, 10, 10, 10 give the bits 10100000, which is 0xA0.
      byte = static_cast<uint8_t>((byte << 1) | (grey[8 * i + bit] >= 128 ? 1 : 0));
    }
    out[i] = byte;
  }
}

// Longer input is accepted, but only the first size bytes go out, so the bulk write matches the
// announced count.
HRESULT CUSBSimpleComs::UploadTable(In in, uint32_t size, uint32_t kind) {
  if (in.size() < size) return E_UNEXPECTED;
  Announce(111, size, kind);
  if (device_) device_->WriteDataPipe(in.first(size));
  return S_OK;
}

// A missing device becomes a plain false here, so handlers need no test of device_ before a
// control request.
bool CUSBSimpleComs::ControlRead(uint8_t request, Out buffer) {
  return device_ && device_->ControlRead(request, buffer);
}

bool CUSBSimpleComs::ControlWrite(uint8_t request, In buffer) {
  return device_ && device_->ControlWrite(request, buffer);
}

// Sends two little-endian words: 12292 bytes of kind 10 go out as 04 30 00 00 0A 00 00 00.
bool CUSBSimpleComs::Announce(uint8_t request, uint32_t bytes, uint32_t kind) {
  std::array<uint8_t, 8> announcement{};
  StoreLe32(&announcement[0], bytes);
  StoreLe32(&announcement[4], kind);
  return ControlWrite(request, announcement);
}

bool CUSBSimpleComs::ReadImage(Out buffer, uint32_t* count) {
  return device_ && device_->ReadImagePipe(buffer, *count);
}

}  // namespace orvik::usb
