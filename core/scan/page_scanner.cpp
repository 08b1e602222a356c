#include "core/scan/page_scanner.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <span>

#include "core/calibration/calibration_sequence.h"
#include "core/calibration/calibration_tables.h"
#include "core/commands/tone_table.h"
#include "core/link/scanner_blocks.h"
#include "core/session/main_window_texts.h"
#include "core/session/program_link.h"
#include "core/session/virtual_time_scale.h"
#include "core/settings/connection_settings.h"
#include "platform/bytes/little_endian.h"
#include "platform/scanner_facts/model_table.h"
#include "sane/backend_log.h"
#include "sane/net_probe.h"
#include "usb_component/scan_data_reader.h"
#include "usb_component/usb_backend_factory.h"

namespace orvik::sane_backend {
namespace {

// Lines are fetched in reads of about this many bytes (at least one line).
constexpr size_t kReadBytes = 256 * 1024;

// Status word 3 carries the scan state's word 0, whose bit 0 is paper in the paper path.
constexpr int32_t kPaperPresent = 0x01;
// Status word 0 after an aborted scan (the scanner's abort flag, a jam among its causes).
constexpr int32_t kStatusAborted = 16;
// The data state request: bytes available and the flags of usb_component/scan_data_reader.h.
constexpr int32_t kDataStateCode = 113;
// Status word 2 once the scan has ended and all its data is taken.
constexpr int32_t kStatusEnded = 1;
// The component's centring switch: one word, 1 on.
constexpr int32_t kCentringCode = 192;

constexpr std::string_view kVirtualName = "virtual";
constexpr std::string_view kUsbName = "usb";
constexpr std::string_view kNetPrefix = "net:";
// How long the second connection attempt that finds out why a network scanner is silent waits.
constexpr int kWhyProbeMs = 1000;

bool VirtualScannerSelected() { return std::getenv(usb::kVirtualScannerVariable) != nullptr; }

std::optional<int32_t> Port(std::string_view text) {
  int32_t port = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (port < 1 || port > 65535) return std::nullopt;
  return port;
}

// The data port the connection settings give for `host`, else 0 (the transport carries
// everything over the command port and checks the data port for form only).
int32_t DataPortFor(const std::string& host) {
  settings::LoadConnectionSettings();
  const settings::ConnectionSettings& s = settings::GetConnectionSettings();
  return s.UseEthernet && s.ScannerAddress == host && s.DataPort >= 0 && s.DataPort <= 65535
             ? s.DataPort
             : 0;
}

}  // namespace

std::string DeviceAddress::Name() const {
  switch (kind) {
    case Kind::kVirtual:
      return std::string(kVirtualName);
    case Kind::kUsb:
      return std::string(kUsbName);
    case Kind::kNet:
      return std::string(kNetPrefix) + host + ":" + std::to_string(port);
  }
  return {};
}

std::optional<DeviceAddress> ParseDeviceName(const char* name) {
  if (name == nullptr) return std::nullopt;
  std::string_view text = name;
  if (text.starts_with(DeviceAddress::kPrefix))
    text.remove_prefix(std::strlen(DeviceAddress::kPrefix));
  DeviceAddress address;
  if (text == kVirtualName || text == kUsbName) {
    address.kind = text == kVirtualName ? DeviceAddress::Kind::kVirtual : DeviceAddress::Kind::kUsb;
    if ((address.kind == DeviceAddress::Kind::kVirtual) != VirtualScannerSelected()) {
      return std::nullopt;
    }
    return address;
  }
  if (!text.starts_with(kNetPrefix)) return std::nullopt;
  text.remove_prefix(kNetPrefix.size());
  const size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto port = Port(text.substr(colon + 1));
  const std::string host(text.substr(0, colon));
  // The transport's probe record holds a dotted IPv4 address of at most 15 characters.
  in_addr parsed{};
  if (!port || host.size() > 15 || inet_pton(AF_INET, host.c_str(), &parsed) != 1) {
    return std::nullopt;
  }
  address.kind = DeviceAddress::Kind::kNet;
  address.host = host;
  address.port = *port;
  address.data_port = DataPortFor(host);
  return address;
}

std::vector<DeviceAddress> CandidateDevices() {
  std::vector<DeviceAddress> devices;
  DeviceAddress local;
  local.kind = VirtualScannerSelected() ? DeviceAddress::Kind::kVirtual : DeviceAddress::Kind::kUsb;
  devices.push_back(local);
  settings::LoadConnectionSettings();
  const settings::ConnectionSettings& s = settings::GetConnectionSettings();
  if (s.UseEthernet && !s.ScannerAddress.empty() && s.CommandPort >= 1 && s.CommandPort <= 65535) {
    const std::string name =
        std::string(kNetPrefix) + s.ScannerAddress + ":" + std::to_string(s.CommandPort);
    if (auto net = ParseDeviceName(name.c_str())) devices.push_back(*net);
  }
  return devices;
}

std::unique_ptr<ScannerDevice> ScannerDevice::Open(const DeviceAddress& address,
                                                   SANE_Status* status) {
  const bool net = address.kind == DeviceAddress::Kind::kNet;
  // A real scanner is never hurried; the virtual one's pauses shrink with its time_scale.
  auto ui = std::make_unique<BackendOperator>(
      address.kind == DeviceAddress::Kind::kVirtual ? app::VirtualTimeScale() : 1.0);
  link::LinkEnvironment environment = app::ProgramLinkEnvironment();
  // Each device has one way to the scanner: the network scanner only over Ethernet, the others
  // never over it.
  if (net) {
    environment.transports.wia = nullptr;
    environment.transports.sti = nullptr;
    environment.transports.usb = nullptr;
  } else {
    environment.transports.ethernet = nullptr;
  }
  environment.connection_settings = [address, net] {
    settings::ConnectionSettings s;
    s.UseEthernet = net;
    s.ScannerAddress = address.host;
    s.CommandPort = address.port;
    s.DataPort = address.data_port;
    return s;
  };
  auto link = std::make_unique<link::ScannerLink>(*ui, std::move(environment));
  const std::string name = std::string(DeviceAddress::kPrefix) + address.Name();
  auto fail = [&](SANE_Status why, const std::string& text) {
    Log(LogLevel::kError, name + ": " + text);
    if (status != nullptr) *status = why;
    return nullptr;
  };
  // Connect succeeds on a transport that opens even when no scanner answers the device
  // information; the model check is what tells, as at the utility's start-up. A network
  // scanner that cannot be reached is a failed connection, not a wrong name.
  if (!link->Connect()) {
    if (link->InUseElsewhere()) {
      return fail(SANE_STATUS_DEVICE_BUSY, "the scanner is in use by another program");
    }
    return fail(SANE_STATUS_IO_ERROR, net ? "no scanner answers at " + address.host + ":" +
                                                std::to_string(address.port) + ": " +
                                                WhyNoAnswer(address.host, address.port, kWhyProbeMs)
                                          : "no scanner connected");
  }
  if (!facts::IsSupportedModelCode(link->ModelCode())) {
    if (net && link->ModelCode() == 0) {
      return fail(SANE_STATUS_IO_ERROR, "the scanner at " + address.host + ":" +
                                            std::to_string(address.port) +
                                            " did not answer its identity request");
    }
    return fail(SANE_STATUS_INVAL,
                "model " + std::to_string(link->ModelCode()) + " is not one this backend serves");
  }
  if (status != nullptr) *status = SANE_STATUS_GOOD;
  return std::make_unique<ScannerDevice>(std::move(link), std::move(ui));
}

ScannerDevice::ScannerDevice(std::unique_ptr<link::ScannerLink> link,
                             std::unique_ptr<BackendOperator> ui)
    : owned_ui_(ui ? std::move(ui) : std::make_unique<BackendOperator>(1.0)),
      ui_(owned_ui_.get()),
      link_(std::move(link)),
      options_(link_->ModelCode()) {}

ScannerDevice::ScannerDevice(std::unique_ptr<link::ScannerLink> link, ui::IOperatorInterface& ui)
    : ui_(&ui), link_(std::move(link)), options_(link_->ModelCode()) {}

SANE_Status ScannerDevice::Control(SANE_Int index, SANE_Action action, void* value,
                                   SANE_Int* info) {
  if (index != kOptCalibrate) return options_.Control(index, action, value, info);
  if (info != nullptr) *info = 0;
  if (action != SANE_ACTION_SET_VALUE) return SANE_STATUS_INVAL;
  return Calibrate();
}

SANE_Status ScannerDevice::Calibrate() {
  if (scanning_) return SANE_STATUS_DEVICE_BUSY;
  const calibration::CalibrationOutcome outcome =
      calibration::RunCalibrationSequence(*link_, *ui_, calibration::CalibrationOptions{});
  tones_sent_ = false;  // the calibration leaves its own tables in the scanner
  return outcome.result == calibration::CalibrationResult::kComplete ? SANE_STATUS_GOOD
                                                                     : SANE_STATUS_IO_ERROR;
}

bool ScannerDevice::SendDocumentTones() {
  const auto table = commands::ComputeToneTable(0, 0, 255, 2.2f);
  if (!table) return false;
  std::vector<uint8_t> colour(calibration::kColourToneTableLength);
  std::vector<uint8_t> grey(calibration::kMonoToneTableLength);
  for (size_t c = 0; c < 3; ++c) std::copy(table->begin(), table->end(), colour.begin() + c * 4096);
  std::copy(table->begin(), table->end(), grey.begin());
  link::SealBlock(colour);
  link::SealBlock(grey);
  return link_->WriteBlock(colour, calibration::kColourToneBlockId) &&
         link_->WriteBlock(grey, calibration::kMonoToneBlockId);
}

ScannerDevice::~ScannerDevice() { FinishScan(); }

void ScannerDevice::Cancel() noexcept {
  cancel_requested_.store(true);
  started_.store(false);
}

void ScannerDevice::FinishScan() {
  if (scanning_) link_->StopScan();
  scanning_ = false;
}

SANE_Status ScannerDevice::Start() {
  FinishScan();
  started_.store(false);
  cancel_requested_.store(false);
  final_status_ = SANE_STATUS_GOOD;
  sheet_ended_ = false;
  lines_seen_ = 0;
  lines_delivered_ = 0;
  in_fill_ = 0;
  out_.clear();
  out_pos_ = 0;

  window_ = options_.Window();
  options_at_start_ = options_.changes();
  if (window_.pixels <= 0 || window_.lines <= 0) return SANE_STATUS_INVAL;

  int32_t first = 0, second = 0, third = 0, fourth = 0;
  if (!link_->GetStatus(first, second, third, fourth)) return SANE_STATUS_IO_ERROR;
  if ((fourth & kPaperPresent) == 0) return SANE_STATUS_NO_DOCS;

  if (!tones_sent_) {
    if (!SendDocumentTones()) return SANE_STATUS_IO_ERROR;
    tones_sent_ = true;
  }
  const uint8_t centring[4] = {static_cast<uint8_t>(window_.centred ? 1 : 0), 0, 0, 0};
  uint8_t ack = 0;
  uint32_t acked = 0;
  if (!link_->Escape(kCentringCode, centring, sizeof centring, &ack, 1, &acked)) {
    return SANE_STATUS_IO_ERROR;
  }
  if (!link_->SetScanWindow(window_.ScannerPixels(), window_.ScannerLines(), window_.resolution,
                            static_cast<int32_t>(window_.ScannerMode()))) {
    return SANE_STATUS_IO_ERROR;
  }
  scanner_line_bytes_ = link_->BytesPerLine();
  if (scanner_line_bytes_ <= 0) return SANE_STATUS_IO_ERROR;
  const size_t line = static_cast<size_t>(scanner_line_bytes_);
  in_.assign(std::max<size_t>(1, kReadBytes / line) * line, 0);

  if (!link_->StartScan()) return SANE_STATUS_IO_ERROR;
  scanning_ = true;
  started_.store(true);
  return SANE_STATUS_GOOD;
}

void ScannerDevice::GetParameters(SANE_Parameters& p) const {
  // While a page comes, the window it was started with; before it, after its end or a cancel,
  // or once an option has changed, the window the options give now.
  const bool page_coming = started_.load() && final_status_ == SANE_STATUS_GOOD &&
                           !cancel_requested_.load() && options_.changes() == options_at_start_;
  const PixelWindow w = page_coming ? window_ : options_.Window();
  p.format = w.mode == ScanMode::kColour ? SANE_FRAME_RGB : SANE_FRAME_GRAY;
  p.last_frame = SANE_TRUE;
  p.bytes_per_line = w.BytesPerLine();
  p.pixels_per_line = w.pixels;
  p.depth = w.Depth();
  p.lines = w.length_known ? w.lines : -1;
}

SANE_Status ScannerDevice::Read(SANE_Byte* data, SANE_Int max_length, SANE_Int* length) {
  if (length == nullptr) return SANE_STATUS_INVAL;
  *length = 0;
  if (data == nullptr || max_length < 0) return SANE_STATUS_INVAL;
  if (cancel_requested_.load()) {
    FinishScan();
    final_status_ = SANE_STATUS_CANCELLED;
    out_.clear();
    out_pos_ = 0;
    return SANE_STATUS_CANCELLED;
  }
  while (out_pos_ == out_.size()) {
    if (final_status_ != SANE_STATUS_GOOD) return final_status_;
    if (!scanning_ && !sheet_ended_) return SANE_STATUS_INVAL;  // no scan started
    const SANE_Status status = Fill();
    if (status != SANE_STATUS_GOOD) {
      final_status_ = status;
      FinishScan();
    }
  }
  const size_t n = std::min(out_.size() - out_pos_, static_cast<size_t>(max_length));
  std::memcpy(data, out_.data() + out_pos_, n);
  out_pos_ += n;
  *length = static_cast<SANE_Int>(n);
  return SANE_STATUS_GOOD;
}

SANE_Status ScannerDevice::Fill() {
  out_.clear();
  out_pos_ = 0;
  const size_t line = static_cast<size_t>(scanner_line_bytes_);
  while (out_.empty()) {
    if (cancel_requested_.load()) return SANE_STATUS_CANCELLED;
    if (lines_delivered_ >= window_.lines) return SANE_STATUS_EOF;
    if (sheet_ended_) {
      TakeWhiteLines();
      continue;
    }
    int32_t available = 0;
    uint32_t flags = 0;
    if (!DataState(available, flags)) return SANE_STATUS_IO_ERROR;
    if (available <= 0 && (flags & usb::kDataFlagAborted) != 0) return SANE_STATUS_JAMMED;
    SANE_Status ended = SANE_STATUS_GOOD;
    uint32_t actual = 0;
    if (available <= 0 && (flags & usb::kDataFlagEnded) != 0) {
      ended = SANE_STATUS_EOF;
    } else {
      const bool read =
          link_->ReadScanData(std::span(in_).subspan(in_fill_), scanner_line_bytes_, actual);
      // Data was waiting, so a refused read lost it; otherwise the page may have ended while
      // the read waited. What was read of a line that never ended is dropped.
      if (!read && available > 0) return SANE_STATUS_IO_ERROR;
      if (!read || actual == 0) ended = EndStatus();
    }
    if (ended == SANE_STATUS_EOF) ended = SheetEnded();
    if (ended != SANE_STATUS_GOOD) return ended;
    in_fill_ += actual;
    const size_t whole = in_fill_ / line;
    for (size_t i = 0; i < whole; ++i) TakeLine(in_.data() + i * line);
    std::memmove(in_.data(), in_.data() + whole * line, in_fill_ - whole * line);
    in_fill_ -= whole * line;
  }
  return SANE_STATUS_GOOD;
}

bool ScannerDevice::DataState(int32_t& available, uint32_t& flags) {
  // Request 113 takes one byte and answers two words: bytes available and the data flags.
  const uint8_t request = 0;
  std::array<uint8_t, 8> reply{};
  uint32_t actual = 0;
  if (!link_->Escape(kDataStateCode, &request, 1, reply.data(), reply.size(), &actual) ||
      actual != reply.size()) {
    return false;
  }
  available = bytes::LoadLeInt32(reply, 0);
  flags = bytes::LoadLe32(reply, 4);
  return true;
}

SANE_Status ScannerDevice::SheetEnded() {
  if (lines_delivered_ == 0) {
    Log(LogLevel::kError, "the area begins " + std::to_string(window_.skip_lines) +
                              " lines down, below the end of the sheet after " +
                              std::to_string(lines_seen_) + " lines");
    return SANE_STATUS_INVAL;
  }
  if (!window_.length_known) return SANE_STATUS_EOF;
  Log(LogLevel::kNote, "the sheet ended after " + std::to_string(lines_delivered_) + " of the " +
                           std::to_string(window_.lines) + " lines asked; the rest are white");
  FinishScan();
  sheet_ended_ = true;
  return SANE_STATUS_GOOD;
}

void ScannerDevice::TakeWhiteLines() {
  // White is all ones in colour and grey; in line art a set bit is dark.
  const uint8_t white = window_.mode == ScanMode::kLineArt ? 0x00 : 0xFF;
  const size_t bytes = static_cast<size_t>(window_.BytesPerLine());
  const size_t lines = std::min<size_t>(std::max<size_t>(1, kReadBytes / bytes),
                                        static_cast<size_t>(window_.lines - lines_delivered_));
  out_.resize(out_.size() + lines * bytes, white);
  lines_delivered_ += static_cast<int32_t>(lines);
}

SANE_Status ScannerDevice::EndStatus() {
  int32_t first = 0, second = 0, third = 0, fourth = 0;
  if (!link_->GetStatus(first, second, third, fourth)) return SANE_STATUS_IO_ERROR;
  if (first == kStatusAborted) return SANE_STATUS_JAMMED;
  if (third == kStatusEnded) return SANE_STATUS_EOF;
  // Still scanning, yet nothing came for the port's stall limit.
  return SANE_STATUS_IO_ERROR;
}

void ScannerDevice::TakeLine(const uint8_t* line) {
  ++lines_seen_;
  if (lines_seen_ <= window_.skip_lines || lines_delivered_ >= window_.lines) return;
  ++lines_delivered_;
  const size_t bytes = static_cast<size_t>(window_.BytesPerLine());
  const size_t at = out_.size();
  out_.resize(at + bytes);
  uint8_t* target = out_.data() + at;
  const auto skip = static_cast<size_t>(window_.skip_pixels);
  switch (window_.mode) {
    case ScanMode::kColour:
      std::memcpy(target, line + 3 * skip, bytes);
      break;
    case ScanMode::kGrey:
      std::memcpy(target, line + skip, bytes);
      break;
    case ScanMode::kLineArt: {
      if (window_.ScannerMode() == ScanMode::kGrey) {
        usb::PackBitonal(std::span(line + skip, static_cast<size_t>(window_.pixels)),
                         std::span(target, bytes));
        break;
      }
      // Bits move left by the skipped pixels; the first pixel is the top bit.
      std::memset(target, 0, bytes);
      const auto pixels = static_cast<size_t>(window_.pixels);
      for (size_t i = 0; i < pixels; ++i) {
        const size_t from = skip + i;
        if ((line[from / 8] >> (7 - from % 8)) & 1u) {
          target[i / 8] = static_cast<uint8_t>(target[i / 8] | (0x80u >> (i % 8)));
        }
      }
      break;
    }
  }
}

}  // namespace orvik::sane_backend
