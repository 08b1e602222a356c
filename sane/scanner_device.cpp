#include "sane/scanner_device.h"

#include <arpa/inet.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <span>

#include "core/calibration/calibration_sequence.h"
#include "core/session/display_texts.h"
#include "core/session/program_link.h"
#include "core/session/virtual_time_scale.h"
#include "core/settings/connection_settings.h"
#include "protocol/model_table.h"
#include "protocol/virtual_scanner.h"
#include "sane/backend_log.h"
#include "sane/net_probe.h"

namespace orvik::sane_backend {
namespace {

constexpr std::string_view kVirtualName = "virtual";
constexpr std::string_view kUsbName = "usb";
constexpr std::string_view kNetPrefix = "net:";
// How long the second connection attempt that finds out why a network scanner is silent waits.
constexpr int kWhyProbeMs = 1000;

bool VirtualScannerSelected() { return std::getenv(protocol::kVirtualScannerVariable) != nullptr; }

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

// What a scan did that the program cannot see goes to the backend's log.
void ScanLog(bool error, const std::string& text) {
  Log(error ? LogLevel::kError : LogLevel::kNote, text);
}

}  // namespace

SANE_Status SaneStatus(scan::ScanStatus status) {
  switch (status) {
    case scan::ScanStatus::kGood:
      return SANE_STATUS_GOOD;
    case scan::ScanStatus::kEndOfPage:
      return SANE_STATUS_EOF;
    case scan::ScanStatus::kCancelled:
      return SANE_STATUS_CANCELLED;
    case scan::ScanStatus::kNoPaper:
      return SANE_STATUS_NO_DOCS;
    case scan::ScanStatus::kJammed:
      return SANE_STATUS_JAMMED;
    case scan::ScanStatus::kInvalid:
      return SANE_STATUS_INVAL;
    case scan::ScanStatus::kIoError:
      return SANE_STATUS_IO_ERROR;
  }
  return SANE_STATUS_IO_ERROR;
}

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
      address.kind == DeviceAddress::Kind::kVirtual ? session::VirtualTimeScale() : 1.0);
  link::LinkEnvironment environment = session::ProgramLinkEnvironment();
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
  // The device's own link, not the program-wide one: several devices may be open at once.
  auto link = session::MakeProgramLink(*ui, std::move(environment));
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
  if (!protocol::IsSupportedModelCode(link->ModelCode())) {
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
      options_(link_->ModelCode()),
      scanner_(*link_, ScanLog) {}

ScannerDevice::ScannerDevice(std::unique_ptr<link::ScannerLink> link,
                             operators::IOperatorInterface& ui)
    : ui_(&ui), link_(std::move(link)), options_(link_->ModelCode()), scanner_(*link_, ScanLog) {}

SANE_Status ScannerDevice::Control(SANE_Int index, SANE_Action action, void* value,
                                   SANE_Int* info) {
  if (index != kOptCalibrate) return options_.Control(index, action, value, info);
  if (info != nullptr) *info = 0;
  if (action != SANE_ACTION_SET_VALUE) return SANE_STATUS_INVAL;
  return Calibrate();
}

SANE_Status ScannerDevice::Calibrate() {
  if (scanner_.Scanning()) return SANE_STATUS_DEVICE_BUSY;
  const calibration::CalibrationOutcome outcome =
      calibration::RunCalibrationSequence(*link_, *ui_, calibration::CalibrationOptions{});
  scanner_.ForgetToneTables();  // the calibration leaves its own tables in the scanner
  return outcome.result == calibration::CalibrationResult::kComplete ? SANE_STATUS_GOOD
                                                                     : SANE_STATUS_IO_ERROR;
}

SANE_Status ScannerDevice::Start() {
  options_at_start_ = options_.changes();
  return SaneStatus(scanner_.Start(options_.Window()));
}

void ScannerDevice::GetParameters(SANE_Parameters& p) const {
  // While a page comes, the window it was started with; before it, after its end or a cancel,
  // or once an option has changed, the window the options give now.
  const bool page_coming = scanner_.PageComing() && options_.changes() == options_at_start_;
  const scan::PixelWindow w = page_coming ? scanner_.window() : options_.Window();
  p.format = w.mode == scan::ScanMode::kColour ? SANE_FRAME_RGB : SANE_FRAME_GRAY;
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
  size_t n = 0;
  const scan::ScanStatus status =
      scanner_.Read(std::span(data, static_cast<size_t>(max_length)), n);
  *length = static_cast<SANE_Int>(n);
  return SaneStatus(status);
}

}  // namespace orvik::sane_backend
