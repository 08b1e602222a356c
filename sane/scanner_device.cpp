/*
 * Finds scanners by device name, opens them and carries out what a scanning program asks: options,
 * sensors, calibration and scans. ParseDeviceName and CandidateDevices produce addresses; Open
 * builds a separate link for one and returns a device once a supported model has answered. Start
 * takes the tones and window from the options and reads the first line ahead into first_, which
 * Read hands out before it turns to the scanner again. Control refuses changes while a scan runs,
 * so the options keep matching the page. Scan results become SANE codes in SaneStatus, and Failed
 * logs the errors on the way.
 */
#include "sane/scanner_device.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>

#include "core/calibration/calibration_failure.h"
#include "core/calibration/calibration_sequence.h"
#include "core/session/display_texts.h"
#include "core/session/program_link.h"
#include "core/session/virtual_time_scale.h"
#include "core/settings/connection_settings.h"
#include "core/transport/ethernet_transport.h"
#include "platform/ethernet/ethernet_coms.h"
#include "protocol/block_layouts.h"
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
// A device list waits at most this long for a network scanner to accept, and as long again for
// its answer: a few seconds whatever it does.
constexpr uint32_t kListConnectMs = 1500;
constexpr uint32_t kListAnswerMs = 1500;
// Block 23's state words that a complete calibration sets (self-calibration sets 4 and 5 too).
constexpr size_t kCalibratedWords[] = {0, 1, 2, 3, 8, 9};

// The network transport with its diagnostic lines in the backend's log, never on standard error
// of the scanning program; a device list's with short time-outs.
link::TransportFactories::Ethernet QuietEthernet(ScannerDevice::Purpose purpose) {
  // The purpose and, further in, the time-outs are captured by value, because these factories are
  // called after the functions that made them have returned.
  return [purpose](const std::string& address, const std::string& command_port,
                   const std::string& data_port) {
    // For purposes other than a list, the defaults of ClientSettings stay.
    ethernet::ClientSettings timeouts;
    if (purpose == ScannerDevice::Purpose::kList) {
      timeouts.connect_timeout_ms = kListConnectMs;
      timeouts.transfer_timeout_ms = kListAnswerMs;
    }
    auto transport = std::make_unique<transport::CCommandTCIP>([timeouts] {
      return std::make_unique<ethernet::CEthernetComs>(timeouts, [](std::string_view line) {
        // Takes one line end off the view; the sender's text is untouched.
        if (line.ends_with('\n')) line.remove_suffix(1);
        Log(LogLevel::kError, line);
      });
    });
    transport->SetAddress(address.c_str(), command_port.c_str(), data_port.c_str());
    return transport;
  };
}

// The switch has no default, so a compiler can warn when a new status lacks its words; the return
// after it covers a value outside the enum.
const char* StatusWords(scan::ScanStatus status) {
  switch (status) {
    case scan::ScanStatus::kGood:
    case scan::ScanStatus::kEndOfPage:
      return "no failure";
    case scan::ScanStatus::kCancelled:
      return "cancelled";
    case scan::ScanStatus::kNoPaper:
      return "no sheet in the paper path";
    case scan::ScanStatus::kJammed:
      return "the scanner aborted the scan (a paper jam or a sheet pulled out)";
    case scan::ScanStatus::kInvalid:
      return "the area cannot be scanned";
    case scan::ScanStatus::kIoError:
      return "the scanner did not answer or a transfer failed";
  }
  return "unknown";
}

// The variable's presence decides, not its value: setting it to "0" or to nothing still selects
// the virtual scanner.
bool VirtualScannerSelected() { return std::getenv(protocol::kVirtualScannerVariable) != nullptr; }

std::optional<int32_t> Port(std::string_view text) {
  int32_t port = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
  // The whole text must be a number: "80a" stops early and is refused, as are an empty text and
  // one too large for 32 bits. "-1" and "70000" parse and fail the range check below.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (port < 1 || port > 65535) return std::nullopt;
  return port;
}

// The data port the connection settings give for `host`, else 0 (the transport carries
// everything over the command port and checks the data port for form only).
int32_t DataPortFor(const std::string& host) {
  settings::LoadConnectionSettings();
  const settings::ConnectionSettings& s = settings::GetConnectionSettings();
  // The saved port counts only if the saved address is the same text as the host.
  return s.UseEthernet && s.ScannerAddress == host && s.DataPort >= 0 && s.DataPort <= 65535
             ? s.DataPort
             : 0;
}

// What a scan did that the program cannot see goes to the backend's log.
void ScanLog(bool error, const std::string& text) {
  Log(error ? LogLevel::kError : LogLevel::kNote, text);
}

}  // namespace

// The end of a page becomes EOF, which is how SANE reports a finished frame, not an error. A value
// outside the enum counts as an I/O error.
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

// Gives the form ParseDeviceName reads, without the prefix. The data port is not part of it, so
// two addresses that differ just there have the same name.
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

// Accepts a name with or without the prefix, and gives nothing for a null, unknown or malformed
// one.
std::optional<DeviceAddress> ParseDeviceName(const char* name) {
  if (name == nullptr) return std::nullopt;
  std::string_view text = name;
  if (text.starts_with(DeviceAddress::kPrefix))
    text.remove_prefix(std::strlen(DeviceAddress::kPrefix));
  DeviceAddress address;
  if (text == kVirtualName || text == kUsbName) {
    address.kind = text == kVirtualName ? DeviceAddress::Kind::kVirtual : DeviceAddress::Kind::kUsb;
    // Of the two local names one is valid at a time: "virtual" when the environment selects the
    // virtual scanner, "usb" when it does not.
    if ((address.kind == DeviceAddress::Kind::kVirtual) != VirtualScannerSelected()) {
      return std::nullopt;
    }
    return address;
  }
  if (!text.starts_with(kNetPrefix)) return std::nullopt;
  text.remove_prefix(kNetPrefix.size());
  // Splits at the last colon. Any earlier one stays in the host, which then fails the IPv4 check.
  const size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto port = Port(text.substr(colon + 1));
  const std::string host(text.substr(0, colon));
  // The transport's probe record holds a dotted IPv4 address of at most 15 characters.
  in_addr parsed{};
  // inet_pton takes numeric addresses and looks nothing up, so a host name is refused here. It
  // needs the NUL-terminated copy made above, not the view.
  if (!port || host.size() > 15 || inet_pton(AF_INET, host.c_str(), &parsed) != 1) {
    return std::nullopt;
  }
  address.kind = DeviceAddress::Kind::kNet;
  address.host = host;
  address.port = *port;
  address.data_port = DataPortFor(host);
  return address;
}

// Lists what may be there without contacting a scanner: the local device first, then the network
// scanner of the connection settings, then the configured names that parse.
std::vector<DeviceAddress> CandidateDevices(const std::vector<std::string>& configured) {
  std::vector<DeviceAddress> devices;
  DeviceAddress local;
  local.kind = VirtualScannerSelected() ? DeviceAddress::Kind::kVirtual : DeviceAddress::Kind::kUsb;
  devices.push_back(local);
  settings::LoadConnectionSettings();
  const settings::ConnectionSettings& s = settings::GetConnectionSettings();
  if (s.UseEthernet && !s.ScannerAddress.empty() && s.CommandPort >= 1 && s.CommandPort <= 65535) {
    // Building a name and parsing it puts the saved address through the same checks as a typed
    // one; an address that fails them is left out.
    const std::string name =
        std::string(kNetPrefix) + s.ScannerAddress + ":" + std::to_string(s.CommandPort);
    if (auto net = ParseDeviceName(name.c_str())) devices.push_back(*net);
  }
  for (const auto& name : configured) {
    const auto net = ParseDeviceName(name.c_str());
    if (!net) continue;
    // Comparing the names Name builds finds duplicates however they were written, so a configured
    // entry with the prefix matches one without it.
    const bool known = std::any_of(devices.begin(), devices.end(),
                                   [&](const DeviceAddress& d) { return d.Name() == net->Name(); });
    if (!known) devices.push_back(*net);
  }
  return devices;
}

// Returns null on failure, with the reason in the log and, if the caller passed a place for it, in
// status. The order of the checks decides the reason given: busy, no connection, no identity, then
// an unsupported model.
std::unique_ptr<ScannerDevice> ScannerDevice::Open(const DeviceAddress& address,
                                                   SANE_Status* status, Purpose purpose) {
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
    environment.transports.ethernet = QuietEthernet(purpose);
  } else {
    environment.transports.ethernet = nullptr;
  }
  // The link asks this function for its settings, so it gets this device's address and not the
  // saved one. The captures are copies because the function moves into the link and must not
  // depend on Open's arguments.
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
  // Logs, sets the status and returns a null pointer, which converts to the unique_ptr that Open
  // returns.
  auto fail = [&](SANE_Status why, const std::string& text) {
    Log(LogLevel::kError, name + ": " + text);
    if (status != nullptr) *status = why;
    return nullptr;
  };
  // Connect succeeds on a transport that opens even when no scanner answers the device
  // information; model code 0 is that silence, as at the utility's start-up. A scanner that is
  // not there or does not answer is an I/O error, not a wrong name.
  const std::string where =
      net ? " at " + address.host + ":" + std::to_string(address.port) : std::string();
  if (!link->Connect()) {
    // Tells a scanner that another program holds from one that is absent, so the user learns that
    // waiting may help.
    if (link->InUseElsewhere()) {
      return fail(SANE_STATUS_DEVICE_BUSY, "the scanner is in use by another program");
    }
    if (!net) return fail(SANE_STATUS_IO_ERROR, "no scanner connected");
    // The second attempt only tells the log why: not made when nobody reads the log.
    return fail(SANE_STATUS_IO_ERROR,
                "no scanner answers" + where +
                    (LogEnabled(LogLevel::kError)
                         ? ": " + WhyNoAnswer(address.host, address.port, kWhyProbeMs)
                         : std::string()));
  }
  if (link->ModelCode() == 0) {
    const char* local =
        address.kind == DeviceAddress::Kind::kVirtual
            ? "the virtual scanner does not answer"
            : "no scanner answers (is it connected, switched on and named by the usb line of "
              "orvik.conf or the USB port settings?)";
    return fail(SANE_STATUS_IO_ERROR,
                net ? "the scanner" + where + " did not answer its identity request" : local);
  }
  // Silence, code 0, was dealt with above, so the model named in this message is one a scanner
  // reported.
  if (!protocol::IsSupportedModelCode(link->ModelCode())) {
    return fail(SANE_STATUS_UNSUPPORTED,
                "model " + std::to_string(link->ModelCode()) + " is not one this backend serves");
  }
  if (status != nullptr) *status = SANE_STATUS_GOOD;
  // The link was made with a reference to *ui, so both go to the device together. Moving the
  // unique_ptr leaves the operator object at the same address.
  return std::make_unique<ScannerDevice>(std::move(link), std::move(ui));
}

// options_ and scanner_ use the member link_, since the parameter is empty after the move. Members
// are initialised in the order of their declaration, so link_ has to stay declared before both. A
// null ui gets an operator with a time scale of 1.
ScannerDevice::ScannerDevice(std::unique_ptr<link::ScannerLink> link,
                             std::unique_ptr<BackendOperator> ui)
    : owned_ui_(ui ? std::move(ui) : std::make_unique<BackendOperator>(1.0)),
      ui_(owned_ui_.get()),
      link_(std::move(link)),
      options_(link_->ModelCode()),
      scanner_(*link_, ScanLog) {}

// The operator stays the caller's and must outlive the device; owned_ui_ is left empty.
ScannerDevice::ScannerDevice(std::unique_ptr<link::ScannerLink> link,
                             operators::IOperatorInterface& ui)
    : ui_(&ui), link_(std::move(link)), options_(link_->ModelCode()), scanner_(*link_, ScanLog) {}

// Handles the two sensors and the calibrate button, which need the scanner itself, and passes the
// rest to options_.
SANE_Status ScannerDevice::Control(SANE_Int index, SANE_Action action, void* value,
                                   SANE_Int* info) {
  if (info != nullptr) *info = 0;
  // Reading a value is still allowed during a scan; setting one could make the options differ from
  // the page under way.
  if (action != SANE_ACTION_GET_VALUE && Scanning()) return SANE_STATUS_DEVICE_BUSY;
  if (index == kOptCalibrated || index == kOptPageLoaded) {
    if (action != SANE_ACTION_GET_VALUE || value == nullptr) return SANE_STATUS_INVAL;
    SANE_Bool sensed = SANE_FALSE;
    const SANE_Status status = ReadSensor(index, sensed);
    // The caller's buffer is written just when the sensor could be read.
    if (status == SANE_STATUS_GOOD) std::memcpy(value, &sensed, sizeof sensed);
    return status;
  }
  if (index != kOptCalibrate) return options_.Control(index, action, value, info);
  // A button has no value, so value is ignored here and may be null, which options_.Control would
  // refuse.
  if (action != SANE_ACTION_SET_VALUE) return SANE_STATUS_INVAL;
  return Calibrate();
}

// Keeps the last reading of each sensor for use during a scan. A failed request leaves both that
// reading and the caller's value as they were.
SANE_Status ScannerDevice::ReadSensor(SANE_Int index, SANE_Bool& value) {
  SANE_Bool& cached = index == kOptCalibrated ? calibrated_ : page_loaded_;
  // During a scan the scanner is busy with the page: the last value, and a sheet is in.
  if (Scanning()) {
    if (index == kOptPageLoaded) cached = SANE_TRUE;
    value = cached;
    return SANE_STATUS_GOOD;
  }
  if (index == kOptPageLoaded) {
    protocol::ScannerStatus status;
    if (!link_->GetStatus(status)) {
      Log(LogLevel::kError, "the scanner did not answer the status request");
      return SANE_STATUS_IO_ERROR;
    }
    cached = status.PaperPresent() ? SANE_TRUE : SANE_FALSE;
  } else {
    std::array<uint8_t, protocol::block::kCalibrationLength> block{};
    if (!link_->ReadCalibrationBlock(block)) {
      Log(LogLevel::kError, "the scanner's calibration record could not be read");
      return SANE_STATUS_IO_ERROR;
    }
    bool complete = true;
    for (size_t word : kCalibratedWords) {
      // Words are four bytes long, so word 9 takes bytes 36 to 39 and the block must have at least
      // 40.
      const size_t at = 4 * word;
      // The lowest byte comes first: 1, 0, 0, 0 reads as 1. Each byte is widened before its shift,
      // because a byte of 128 or more shifted by 24 would not fit in a signed int.
      const uint32_t v = static_cast<uint32_t>(block[at]) | (uint32_t{block[at + 1]} << 8) |
                         (uint32_t{block[at + 2]} << 16) | (uint32_t{block[at + 3]} << 24);
      // One word with any value other than 1 makes the whole calibration incomplete.
      complete = complete && v == 1;
    }
    cached = complete ? SANE_TRUE : SANE_FALSE;
  }
  value = cached;
  return SANE_STATUS_GOOD;
}

// Runs the whole sequence before returning, so the program's call blocks until it is over.
SANE_Status ScannerDevice::Calibrate() {
  if (scanner_.Scanning()) return SANE_STATUS_DEVICE_BUSY;
  // Progress is logged at the error level, so it appears wherever errors do.
  Log(LogLevel::kError, "calibrating: this takes minutes");
  const calibration::CalibrationOutcome outcome =
      calibration::RunCalibrationSequence(*link_, *ui_, calibration::CalibrationOptions{});
  // Comes before the result is looked at because a calibration that fails partway may have changed
  // the tables too.
  scanner_.ForgetToneTables();  // the calibration leaves its own tables in the scanner
  if (outcome.result == calibration::CalibrationResult::kComplete) {
    Log(LogLevel::kError, "calibration complete");
    return SANE_STATUS_GOOD;
  }
  const std::string_view why = calibration::FailureText(outcome.failure);
  Log(LogLevel::kError,
      "calibration failed" + (why.empty() ? std::string() : ": " + std::string(why)));
  return SANE_STATUS_IO_ERROR;
}

// Turns a scan status into SANE's and logs it with how far the page got. A cancelled scan is not
// logged, since it is no failure.
SANE_Status ScannerDevice::Failed(const char* when, scan::ScanStatus status) {
  const SANE_Status sane = SaneStatus(status);
  if (status != scan::ScanStatus::kCancelled) {
    std::string text = std::string(when) + ": " + StatusWords(status);
    if (bytes_read_ > 0) {
      text += " after " + std::to_string(bytes_read_) + " bytes (" +
              std::to_string(bytes_read_ / std::max(1, scanner_.window().BytesPerLine())) +
              " lines)";
    }
    Log(LogLevel::kError, text);
  }
  return sane;
}

// Reads one line before returning, so that a failure at the top of the page is reported by the
// start and not by the first read.
SANE_Status ScannerDevice::Start() {
  if (Scanning()) return SANE_STATUS_DEVICE_BUSY;
  // Drops what an earlier scan left, so that its bytes and its count do not run into this page.
  first_.clear();
  first_pos_ = 0;
  bytes_read_ = 0;
  scanner_.SetToneTables(options_.Tones());
  const scan::PixelWindow window = options_.Window();
  scan::ScanStatus status = scanner_.Start(window);
  if (status != scan::ScanStatus::kGood) return Failed("the scan could not start", status);
  // At least one byte, so the read below is not given an empty buffer.
  first_.resize(static_cast<size_t>(std::max(1, window.BytesPerLine())));
  size_t n = 0;
  status = scanner_.Read(first_, n);
  // The read may give less than a line; Read must hand out the bytes that arrived and not the rest
  // of the buffer.
  first_.resize(n);
  if (status != scan::ScanStatus::kGood) {
    // Ends the scan that had begun, so that the device is not left busy after a failed start.
    scanner_.Cancel();
    return Failed("the scan failed at the top of the page", status);
  }
  return SANE_STATUS_GOOD;
}

void ScannerDevice::GetParameters(SANE_Parameters& p) const {
  // During a scan this is the window it began with; before one, what the options would give now.
  const scan::PixelWindow w = Scanning() ? scanner_.window() : options_.Window();
  // Line art is a grey frame as well; its depth tells it apart. Colour comes as one RGB frame,
  // which is why every frame is the last.
  p.format = w.mode == scan::ScanMode::kColour ? SANE_FRAME_RGB : SANE_FRAME_GRAY;
  p.last_frame = SANE_TRUE;
  p.bytes_per_line = w.BytesPerLine();
  p.pixels_per_line = w.pixels;
  p.depth = w.Depth();
  // SANE's -1 means that the length is not known beforehand; the program then reads until EOF.
  p.lines = w.length_known ? w.lines : -1;
}

SANE_Status ScannerDevice::Read(SANE_Byte* data, SANE_Int max_length, SANE_Int* length) {
  // Checked before the others because length is set to 0 before anything else can fail.
  if (length == nullptr) return SANE_STATUS_INVAL;
  *length = 0;
  if (data == nullptr || max_length < 0) return SANE_STATUS_INVAL;
  // The line Start read comes first, unless the scan has been cancelled since.
  if (first_pos_ < first_.size() && scanner_.Started()) {
    // A small buffer takes the line in parts: 2550 bytes with room for 1000 go out as 1000, 1000
    // and 550. The last part is short, as SANE allows, and the next call goes to the scanner.
    const size_t n = std::min(first_.size() - first_pos_, static_cast<size_t>(max_length));
    std::memcpy(data, first_.data() + first_pos_, n);
    first_pos_ += n;
    bytes_read_ += static_cast<int64_t>(n);
    *length = static_cast<SANE_Int>(n);
    return SANE_STATUS_GOOD;
  }
  // Either the line is used up or the scan was cancelled; clearing it keeps a cancelled page's
  // bytes from turning up later.
  first_.clear();
  first_pos_ = 0;
  size_t n = 0;
  const scan::ScanStatus status =
      scanner_.Read(std::span(data, static_cast<size_t>(max_length)), n);
  *length = static_cast<SANE_Int>(n);
  // Counted before the status is judged, so that the message from Failed includes the bytes of
  // this read.
  bytes_read_ += static_cast<int64_t>(n);
  if (status == scan::ScanStatus::kGood || status == scan::ScanStatus::kEndOfPage) {
    return SaneStatus(status);
  }
  // Invalid without a started scan is a call out of order, so it gets its own message; Failed
  // would blame the scan area.
  if (!scanner_.Started() && status == scan::ScanStatus::kInvalid) {
    Log(LogLevel::kError, "a read without a scan started");
    return SANE_STATUS_INVAL;
  }
  return Failed("the scan failed", status);
}

}  // namespace orvik::sane_backend
