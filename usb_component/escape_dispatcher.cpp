#include "usb_component/escape_dispatcher.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "platform/bytes/little_endian.h"
#include "platform/usb_port/trace_log_path.h"
#include "protocol/block_ids.h"
#include "protocol/block_layouts.h"
#include "protocol/device_identity.h"
#include "protocol/escape_codes.h"
#include "protocol/scanner_routines.h"
#include "protocol/scanner_status.h"
#include "usb_component/escape_environment.h"
#include "usb_component/trace_maker.h"
#include "usb_component/usb_simple_coms_ids.h"

namespace orvik::usb {
namespace {

using bytes::LoadLe32;
using bytes::LoadLeInt32;
using bytes::StoreLe32;
using bytes::StoreLeInt32;
using com::E_FAIL;
using com::E_NOTIMPL;
using com::E_OUTOFMEMORY;
using com::E_UNEXPECTED;
using com::HRESULT;
using com::S_OK;

namespace escape = protocol::escape;

constexpr int kStartScanPauseMs = 100;
constexpr uint32_t kMaxControlBytes = 65535;
// Widest enlarged line the component makes tables for: 1048576 pixels is a 48-inch line at
// over 20000 dpi. The tables cost tens of bytes per output pixel, so a window far beyond any
// scan line would otherwise take gigabytes (and seconds to fill) before it reached the scanner.
constexpr double kMaxEnlargedPixels = 1 << 20;

}  // namespace

// How the component carries a code: as one control transfer of an exact size (writes send the
// whole input, reads fill the whole output and report its size), or by a handler of its own.
struct CUSBSimpleComs::EscapeRow {
  enum class Carry { kWrite, kRead, kHandler };
  uint32_t code;
  Carry carry;
  uint32_t size = 0;    // kWrite, kRead
  uint8_t request = 0;  // kWrite, kRead: the control request, mostly the code itself
  com::HRESULT (*handler)(CUSBSimpleComs&, const Call&) = nullptr;
};

// The escape table: a code is known exactly when it has a row here.
const CUSBSimpleComs::EscapeRow* CUSBSimpleComs::FindEscape(uint32_t code) {
  using Self = CUSBSimpleComs;
  using Carry = EscapeRow::Carry;
  constexpr auto write = [](uint32_t c, uint32_t size, uint32_t request = 0) {
    return EscapeRow{c, Carry::kWrite, size, static_cast<uint8_t>(request ? request : c)};
  };
  constexpr auto read = [](uint32_t c, uint32_t size, uint32_t request = 0) {
    return EscapeRow{c, Carry::kRead, size, static_cast<uint8_t>(request ? request : c)};
  };
  constexpr auto handled = [](uint32_t c, HRESULT (*handler)(Self&, const Call&)) {
    return EscapeRow{c, Carry::kHandler, 0, 0, handler};
  };
  static constexpr EscapeRow kRows[] = {
      handled(escape::kConnect, [](Self& s, const Call& c) { return s.Connect(c.out, c.count); }),
      handled(escape::kDisconnect,
              [](Self& s, const Call&) {
                s.Disconnect();
                return S_OK;
              }),
      handled(escape::kNotImplemented, [](Self&, const Call&) { return E_NOTIMPL; }),
      handled(escape::kSetScanWindow, [](Self& s, const Call& c) { return s.SetScanWindow(c.in); }),
      handled(escape::kStopScan, [](Self& s, const Call& c) { return s.StopScan(c.in); }),
      write(escape::kSetScanLevel, 4),
      handled(escape::kStartScan, [](Self& s, const Call& c) { return s.StartScan(c.in); }),
      write(escape::kPassWord, 4),
      write(escape::kAnnounceToScanner, protocol::block::kAnnouncementBytes),
      write(escape::kAnnounceFromScanner, protocol::block::kAnnouncementBytes),
      handled(escape::kGetDataState,
              [](Self& s, const Call& c) { return s.DataState(c.out, c.count); }),
      read(escape::kGetDeviceIdentity, protocol::identity::kReplyBytes),
      write(escape::kPassRecord, 124),
      handled(escape::kGetScanState,
              [](Self& s, const Call& c) { return s.ScanState(c.out, c.count); }),
      handled(escape::kSetProcessingValues,
              [](Self& s, const Call& c) { return s.ProcessingValues(c.in); }),
      write(escape::kControlRequest, protocol::routine::kRequestBytes),
      write(escape::kSetScanOption, 4),
      handled(escape::kQueryValuePair,
              [](Self& s, const Call& c) { return s.ValuePair(c.out, c.count); }),
      handled(escape::kPassRead24,
              [](Self& s, const Call& c) {
                if (c.out.size() < 24) return E_UNEXPECTED;
                return s.ControlRead(escape::kPassRead24, c.out.first(24)) ? S_OK : E_FAIL;
              }),
      handled(escape::kPassWrite24,
              [](Self& s, const Call& c) {
                if (c.in.size() < 24) return E_UNEXPECTED;
                return s.ControlWrite(escape::kPassWrite24, c.in.first(24)) ? S_OK : E_FAIL;
              }),
      write(escape::kPassExact24, 24),
      handled(escape::kReadData,
              [](Self& s, const Call& c) {
                return s.ReadData(c.in, c.out, c.count, c.after_data_state);
              }),
      handled(escape::kWriteData,
              [](Self& s, const Call& c) {
                return s.device_ && s.device_->WriteDataPipe(c.in) ? S_OK : E_FAIL;
              }),
      handled(escape::kColourToneTable,
              [](Self& s, const Call& c) {
                return s.UploadTable(c.in, protocol::block::kColourToneTableLength,
                                     protocol::block::kColourToneTable);
              }),
      handled(escape::kGreyToneTable,
              [](Self& s, const Call& c) {
                return s.UploadTable(c.in, protocol::block::kGreyToneTableLength,
                                     protocol::block::kGreyToneTable);
              }),
      handled(escape::kSetCentring, [](Self& s, const Call& c) { return s.SetCentring(c.in); }),
      handled(escape::kRefused, [](Self&, const Call&) { return E_UNEXPECTED; }),
      read(escape::kReadReadyReply, 12, escape::kReadyReply),
      write(escape::kPassPair, 8),
      handled(escape::kPassAnyLength,
              [](Self& s, const Call& c) {
                if (c.in.size() > kMaxControlBytes) return E_UNEXPECTED;
                return s.ControlWrite(escape::kPassAnyLength, c.in) ? S_OK : E_FAIL;
              }),
      read(escape::kPassRead64, 64),
      write(escape::kPassSecondRecord, 124),
  };
  for (const EscapeRow& row : kRows) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

CUSBSimpleComs::CUSBSimpleComs(UsbBackendFactory factory, clock::Clock& clock,
                               EscapeSettings settings, DiagnosticSink diagnostics)
    : factory_(std::move(factory)),
      clock_(clock),
      settings_(std::move(settings)),
      diagnostics_(std::move(diagnostics)),
      reader_(clock_, settings_.read_stall_limit_ms) {
  if (settings_.replay) settings_.replay->BeginComponent();
}

CUSBSimpleComs::CUSBSimpleComs()
    : factory_(DefaultUsbBackendFactory()),
      owned_clock_(clock::SharedSystemClock()),
      clock_(*owned_clock_),
      settings_(
          EnvironmentEscapeSettings(usb_port::LoadUsbPortSettings().read_stall_limit_ms, clock_)),
      diagnostics_(ComponentDiagnostics()),
      reader_(clock_, settings_.read_stall_limit_ms) {
  if (settings_.replay) settings_.replay->BeginComponent();
}

CUSBSimpleComs::~CUSBSimpleComs() {
  if (settings_.replay) settings_.replay->EndComponent();
  if (device_) device_->CloseDevice();
}

HRESULT CUSBSimpleComs::Invoke(uint32_t EscapeFunction, const uint8_t* pInData,
                               uint32_t cbInDataSize, uint8_t* pOutData, uint32_t cbOutDataSize,
                               uint32_t* pcbActualData) {
  // What the scanner answered to the call before this one stands for this one only.
  const bool after_data_state = data_state_fresh_.exchange(false);
  const bool after_connect = identity_fresh_.exchange(false);
  uint32_t code = EscapeFunction;
  if (static_cast<int32_t>(code) > escape::kDisconnect) code -= escape::kComponentBase;
  const EscapeRow* row = FindEscape(code);
  if (row == nullptr) return E_NOTIMPL;
  if ((pInData == nullptr && cbInDataSize != 0) || (pOutData == nullptr && cbOutDataSize != 0) ||
      pcbActualData == nullptr) {
    return E_UNEXPECTED;
  }
  const Call call{In(pInData, cbInDataSize), Out(pOutData, cbOutDataSize), pcbActualData,
                  after_data_state, after_connect};

  switch (row->carry) {
    case EscapeRow::Carry::kWrite:
      if (cbInDataSize != row->size) return E_UNEXPECTED;
      return ControlWrite(row->request, call.in) ? S_OK : E_FAIL;
    case EscapeRow::Carry::kRead:
      if (cbOutDataSize != row->size) return E_UNEXPECTED;
      if (code == escape::kGetDeviceIdentity && call.after_connect) {
        // The identity connect has just read: nothing can have changed it since.
        std::ranges::copy(connect_identity_, call.out.begin());
      } else if (!ControlRead(row->request, call.out)) {
        return E_FAIL;
      }
      *pcbActualData = cbOutDataSize;
      return S_OK;
    case EscapeRow::Carry::kHandler:
      return row->handler(*this, call);
  }
  return E_NOTIMPL;
}

HRESULT CUSBSimpleComs::Escape(uint32_t EscapeFunction, const uint8_t* pInData,
                               uint32_t cbInDataSize, uint8_t* pOutData, uint32_t cbOutDataSize,
                               uint32_t* pcbActualData) {
  if (!settings_.replay && !settings_.recorder) {
    return Invoke(EscapeFunction, pInData, cbInDataSize, pOutData, cbOutDataSize, pcbActualData);
  }
  // A null area is an empty one here: the record never reads through a pointer the call refused.
  // The input is kept before the call, as the output may overlap it.
  const std::vector<uint8_t> in =
      pInData ? std::vector<uint8_t>(pInData, pInData + cbInDataSize) : std::vector<uint8_t>();
  const uint32_t out_size = pOutData ? cbOutDataSize : 0;
  const HRESULT result =
      settings_.replay
          ? settings_.replay->Answer(EscapeFunction, in, pOutData, out_size, pcbActualData)
          : Invoke(EscapeFunction, pInData, cbInDataSize, pOutData, cbOutDataSize, pcbActualData);
  if (settings_.recorder) {
    settings_.recorder->Add(EscapeFunction, in, pOutData, out_size, result,
                            pcbActualData ? *pcbActualData : 0);
  }
  return result;
}

HRESULT CUSBSimpleComs::StopScan(In in) {
  // The first input byte.
  if (in.empty()) return E_UNEXPECTED;
  return ControlWrite(escape::kStopScan, in.first(1)) ? S_OK : E_FAIL;
}

HRESULT CUSBSimpleComs::StartScan(In in) {
  if (in.empty()) return E_UNEXPECTED;
  // A start the scanner did not take leaves the scan state as it was.
  if (!ControlWrite(escape::kStartScan, in.first(1))) return E_FAIL;
  reader_.NeedPrime();
  scan_state_ = protocol::data_state::kScanStarted;
  // ControlWrite succeeded, so a device is held.
  device_->Pause(clock_, kStartScanPauseMs);
  return S_OK;
}

HRESULT CUSBSimpleComs::ProcessingValues(In in) {
  // Used by the mode-9 path only.
  if (in.size() != 16) return E_UNEXPECTED;
  if (data_path_ != DataPath::kDirectMode9) return S_OK;
  // Eight words: in0, in3, in1, 28, 28, in2, 0, 255.
  const uint32_t words[8] = {
      LoadLe32(in, 0), LoadLe32(in, 12), LoadLe32(in, 4), 28, 28, LoadLe32(in, 8), 0, 255};
  std::array<uint8_t, 32> block{};
  for (size_t i = 0; i < 8; ++i) StoreLe32(block, 4 * i, words[i]);
  return ControlWrite(escape::kProcessingBlock, block) ? S_OK : E_FAIL;
}

HRESULT CUSBSimpleComs::ValuePair(Out out, uint32_t* count) {
  // The reply's word 1 in output word 2.
  if (out.size() != 12) return E_UNEXPECTED;
  std::array<uint8_t, 12> reply{};
  if (!ControlRead(escape::kReadyReply, reply)) return E_FAIL;
  StoreLe32(out, 0, 0);
  StoreLe32(out, 4, 0);
  StoreLe32(out, 8, LoadLe32(reply, 4));
  *count = 12;
  return S_OK;
}

HRESULT CUSBSimpleComs::SetCentring(In in) {
  if (in.size() < 4) return E_UNEXPECTED;
  centring_ = LoadLe32(in, 0) == 1 ? Centring::kOn : Centring::kOff;
  return S_OK;
}

HRESULT CUSBSimpleComs::Connect(Out out, uint32_t* count) {
  // A connect while a device is held starts from a closed device.
  if (device_) device_->CloseDevice();
  device_.reset();
  // The trace follows the user from the start, so the device's lines land in it too.
  CTraceMaker& trace = GetTraceMaker();
  const std::wstring path = usb_port::ConnectTraceLogPath();
  trace.SetLogFile(path.empty() ? nullptr : path.c_str(), 6);
  bool in_use = false;
  if (auto backend = factory_ ? factory_() : nullptr) {
    device_ = std::make_unique<CUSBDevice>(std::move(backend), usb_port::LoadUsbPortSettings(),
                                           diagnostics_);
    device_->OpenDevice();
    in_use = device_->in_use();
  }

  // When the identity request fails the model code stays 0.
  std::array<uint8_t, protocol::identity::kReplyBytes> identity{};
  if (ControlRead(escape::kGetDeviceIdentity, identity)) {
    // The caller asks for the identity right after connecting; that ask takes this reply.
    static_assert(sizeof(identity) == sizeof(connect_identity_));
    connect_identity_ = identity;
    identity_fresh_ = true;
  }
  model_code_ = LoadLeInt32(identity, 4);
  if (!out.empty()) out[0] = static_cast<uint8_t>(model_code_ & 0xFF);
  *count = static_cast<uint32_t>(out.size());

  trace.Trace(L"connect %d, %d", model_code_, LoadLeInt32(identity, 0));

  read_in_progress_ = false;
  cached_scan_state_.fill(0);
  return in_use ? kScannerInUse : S_OK;
}

void CUSBSimpleComs::Disconnect() {
  if (device_) {
    device_->CloseDevice();
    device_.reset();
  }
  GetTraceMaker().Trace(L"disconnect");
}

HRESULT CUSBSimpleComs::SetScanWindow(In in) {
  if (in.size() != protocol::scan_window::kBytes) return E_UNEXPECTED;
  CTraceMaker& trace = GetTraceMaker();
  for (uint8_t byte : in) trace.Trace(L"%x", static_cast<int>(static_cast<int8_t>(byte)));

  const protocol::ScanWindow window =
      protocol::ScanWindow::FromBytes(in.first<protocol::scan_window::kBytes>());
  const auto converted = ConvertScanWindow(window, model_code_, centring_);
  if (!converted) return E_UNEXPECTED;
  trace.Trace(L"set window %d, %d, %d, %d", converted->traced_x, converted->traced_mode,
              window.length, window.width);

  std::unique_ptr<CInterpolateData> interpolator;
  if (converted->interpolator_depth != 0) {
    if (converted->width600 * converted->sx + 0.5 >= kMaxEnlargedPixels + 1) return E_OUTOFMEMORY;
    interpolator = CInterpolateData::Create(converted->width600, converted->sx, converted->sy,
                                            converted->interpolator_depth);
    if (!interpolator) return E_OUTOFMEMORY;
  }

  // The window becomes the component's only once the scanner has taken it: after a refused
  // window the scanner still scans the one before, and reads must be counted by that one.
  const auto block = converted->sent.ToBytes();
  if (!ControlWrite(escape::kSetScanWindow, block)) return E_FAIL;

  window_width_ = window.width;
  window_length_ = window.length;
  resolution_ = window.resolution;
  auto scale = ScanDataReader::WindowScale::kDirect;
  if (converted->path) {
    data_path_ = *converted->path;
    if (converted->width600 > 0) {
      width600_ = converted->width600;
      length600_ = converted->length600;
      scale = ScanDataReader::WindowScale::kScaled;
    }
  }
  reader_.NewWindow(std::move(interpolator), scale);
  sent_width_ = converted->sent.width;
  return S_OK;
}

HRESULT CUSBSimpleComs::DataState(Out out, uint32_t* count) {
  if (out.size() != protocol::data_state::kReplyBytes) return E_UNEXPECTED;
  // A failed read is reported as it is: no conversion is applied to what the output held.
  if (!ControlRead(escape::kGetDataState, out)) return E_FAIL;
  // A read of scan data that comes next takes this reply for its first poll.
  std::ranges::copy(out, last_data_state_.begin());
  data_state_fresh_ = true;
  const uint32_t flags = LoadLe32(out, 4);
  const uint32_t state = static_cast<uint32_t>(scan_state_) |
                         (flags & (protocol::data_state::kBit3 | protocol::data_state::kAborted));
  StoreLe32(out, 4, state);

  const int32_t available = LoadLeInt32(out, 0);
  int32_t converted = available;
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
  StoreLeInt32(out, 0, converted);
  *count = protocol::data_state::kReplyBytes;
  return S_OK;
}

HRESULT CUSBSimpleComs::ScanState(Out out, uint32_t* count) {
  if (read_in_progress_) {
    if (out.size() < cached_scan_state_.size()) return E_UNEXPECTED;
    std::memcpy(out.data(), cached_scan_state_.data(), cached_scan_state_.size());
    *count = static_cast<uint32_t>(out.size());
    return S_OK;
  }
  if (out.size() != protocol::scan_state::kReplyBytes) return E_UNEXPECTED;
  if (!ControlRead(escape::kGetScanState, out)) return E_FAIL;
  std::memcpy(cached_scan_state_.data(), out.data(), cached_scan_state_.size());
  *count = static_cast<uint32_t>(out.size());
  return S_OK;
}

HRESULT CUSBSimpleComs::ReadData(In in, Out out, uint32_t* count, bool after_data_state) {
  if (in.size() < 8) return E_UNEXPECTED;
  // Without a scanner there is nothing to wait for.
  if (!device_ || !device_->is_open()) return E_FAIL;
  read_in_progress_ = true;
  HRESULT result = S_OK;
  if (LoadLe32(in, 4) != protocol::block::kImageDataSelector) {
    // A block the caller announced itself with code 112; the caller's area takes its bytes
    // only when the whole read succeeded.
    result = ReadBlockData(out, count);
  } else {
    const ReadWindow window{data_path_, window_width_, window_length_,
                            width600_,  length600_,    sent_width_};
    result = reader_.Read(device_.get(), window, LoadLe32(in, 0), out, count, scan_state_,
                          after_data_state ? &last_data_state_ : nullptr);
  }
  read_in_progress_ = false;
  return result;
}

HRESULT CUSBSimpleComs::ReadBlockData(Out out, uint32_t* count) {
  try {
    staging_.resize(out.size());
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  uint32_t read = 0;
  if (!device_->ReadDataPipe(staging_, read)) return E_FAIL;
  std::copy_n(staging_.begin(), read, out.begin());
  *count = read;
  return S_OK;
}

HRESULT CUSBSimpleComs::UploadTable(In in, uint32_t size, uint32_t kind) {
  if (in.size() < size) return E_UNEXPECTED;
  // A table whose announcement was refused is not sent: the scanner would take its bytes as
  // whatever block it expects next.
  if (!Announce(escape::kAnnounceToScanner, size, kind)) return E_FAIL;
  return device_ && device_->WriteDataPipe(in.first(size)) ? S_OK : E_FAIL;
}

bool CUSBSimpleComs::ControlRead(uint8_t request, Out buffer) {
  // Read into a block of its own, so that a failed read leaves the caller's bytes as they were.
  std::array<uint8_t, kMaxStagedControlBytes> reply{};
  if (buffer.size() > reply.size()) return false;
  const auto staged = std::span(reply).first(buffer.size());
  if (!device_ || !device_->ControlRead(request, staged)) return false;
  std::ranges::copy(staged, buffer.begin());
  return true;
}

bool CUSBSimpleComs::ControlWrite(uint8_t request, In buffer) {
  return device_ && device_->ControlWrite(request, buffer);
}

bool CUSBSimpleComs::Announce(uint8_t request, uint32_t bytes, uint32_t kind) {
  std::array<uint8_t, protocol::block::kAnnouncementBytes> announcement{};
  StoreLe32(announcement, 0, bytes);
  StoreLe32(announcement, 4, kind);
  return ControlWrite(request, announcement);
}

}  // namespace orvik::usb
