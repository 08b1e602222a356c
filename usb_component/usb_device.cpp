/*
 * Opens one USB device through a backend, reports what it finds line by line to a diagnostic sink,
 * and carries control and bulk transfers to it. Opening runs find, claim, speed query and endpoint
 * queries in that order, and an opening that fails closes the backend again. The open flag is set
 * only after these steps, and every transfer checks it before it reaches the backend. The pointer
 * forms of the transfers only check for null and wrap their arguments in spans; the length limits
 * are applied in the span forms.
 */
#include "usb_component/usb_device.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "usb_component/trace_maker.h"

namespace orvik::usb {
namespace {

// The text is cut at 255 characters, so a very long device path loses its end, newline included.
// Arguments travel as C varargs, so a std::string has to be passed as its c_str().
std::string Format(const char* format, auto... args) {
  char line[256];
  std::snprintf(line, sizeof line, format, args...);
  return line;
}

std::string Name(UsbStatus status) { return std::string(UsbStatusName(status)); }

const char* PipeTypeName(PipeType type) {
  switch (type) {
    case PipeType::kControl:
      return "Control";
    case PipeType::kIsochronous:
      return "Isochronous";
    case PipeType::kBulk:
      return "Bulk";
    case PipeType::kInterrupt:
      return "Interrupt";
  }
  return "Control";
}

}  // namespace

DiagnosticSink StderrDiagnostics() {
  return [](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
  };
}

DiagnosticSink ComponentDiagnostics() {
  return [](std::string_view line) {
    std::string text(line);
    // The trace maker ends each message with CR LF itself, so the line's own newline is dropped
    // first.
    if (text.ends_with('\n')) text.pop_back();
    // The text goes in as an argument, not as the format, so a percent sign in a device path is
    // not taken for a directive.
    GetTraceMaker().Trace(L"%s", text.c_str());
    // Looked up again for each line. Unset, empty or exactly "0" keeps standard error quiet; "00"
    // or "no" turns it on.
    const char* verbose = std::getenv(kVerboseVariable);
    if (verbose != nullptr && verbose[0] != '\0' && std::string_view(verbose) != "0") {
      StderrDiagnostics()(line);
    }
  };
}

CUSBDevice::CUSBDevice(std::unique_ptr<UsbBackend> backend, usb_port::UsbPortSettings settings,
                       DiagnosticSink diagnostics)
    : backend_(std::move(backend)), settings_(settings), diagnostics_(std::move(diagnostics)) {}

CUSBDevice::~CUSBDevice() { CloseDevice(); }

void CUSBDevice::Print(std::string_view line) const {
  if (diagnostics_) diagnostics_(line);
}

bool CUSBDevice::FindDevicePath() {
  // Drops an earlier connection, so a repeated open starts with the open flag and speed cleared
  // even if the search fails.
  CloseDevice();
  FindResult found = backend_->Find();
  if (!found.listed) {
    Print(Format("Error SetupDiGetClassDevs: %s.\n", Name(found.status).c_str()));
    backend_->Close();
    return false;
  }
  if (!found.path.empty()) Print(Format("Device path:  %s\n", found.path.c_str()));
  if (found.status != UsbStatus::kOk || found.path.empty()) {
    // A status of kOk with an empty path means that no device was found, so it is reported as
    // kNotFound.
    const UsbStatus status = found.status == UsbStatus::kOk ? UsbStatus::kNotFound : found.status;
    Print(Format("Error %s.\n", Name(status).c_str()));
    backend_->Close();
    return false;
  }
  return true;
}

bool CUSBDevice::OpenDevice() {
  in_use_ = false;
  if (!FindDevicePath()) return false;

  const UsbStatus claimed = backend_->Claim();
  if (claimed != UsbStatus::kOk) {
    // Survives the failed open, because CloseDevice leaves it alone; the next OpenDevice clears
    // it.
    in_use_ = claimed == UsbStatus::kBusy;
    Print(Format("WinUsb_Initialize Error %s.\n", Name(claimed).c_str()));
    backend_->Close();
    return false;
  }

  uint8_t speed = 0;
  const UsbStatus speed_status = backend_->QuerySpeed(speed);
  // A failed speed query does not return yet: the endpoints are still listed for diagnosis, and
  // the open fails after that.
  const bool speed_ok = speed_status == UsbStatus::kOk;
  if (!speed_ok) {
    Print(Format("Error getting device speed: %s.\n", Name(speed_status).c_str()));
  } else if (speed == 1) {
    Print(Format("Device speed: %d (Low speed).\n", speed));
  } else if (speed == 2) {
    Print(Format("Device speed: %d (Full speed).\n", speed));
  } else if (speed == 3) {
    Print(Format("Device speed: %d (High speed).\n", speed));
  }  // an unknown speed, or one above high, prints nothing and is no failure

  // The endpoint step succeeds when the interface answered and its last pipe did.
  uint8_t endpoints = 0;
  // Each pipe query overwrites this result: with three endpoints, a failure at index 1 and success
  // at index 2 end as true. An interface with no endpoints also leaves it true.
  bool pipes_ok = backend_->QueryInterface(endpoints) == UsbStatus::kOk;
  if (pipes_ok) {
    for (uint8_t index = 0; index < endpoints; ++index) {
      PipeInfo pipe;
      pipes_ok = backend_->QueryPipe(index, pipe) == UsbStatus::kOk;
      if (!pipes_ok) continue;
      // The pipe id is printed as a number for every pipe type.
      Print(Format("Endpoint index: %d Pipe type: %s Pipe ID: %d.\n", index,
                   PipeTypeName(pipe.type), pipe.id));
    }
  }

  if (!speed_ok || !pipes_ok) {
    backend_->Close();
    return false;
  }
  open_ = true;
  speed_ = speed;
  return true;
}

// Also runs from the destructor and before each search, so it relies on the backend's Close being
// harmless when nothing is open.
void CUSBDevice::CloseDevice() {
  backend_->Close();
  open_ = false;
  speed_ = 0;
}

// The result is the backend's status alone; the number of bytes moved is not passed on to the
// caller.
bool CUSBDevice::ControlRead(uint8_t request, std::span<uint8_t> buffer) {
  if (!open_ || buffer.size() > kMaxControlLength) return false;
  size_t moved = 0;
  return backend_->ControlIn({kVendorIn, request, 0, 0}, buffer, settings_.control_timeout_ms,
                             moved) == UsbStatus::kOk;
}

bool CUSBDevice::ControlWrite(uint8_t request, std::span<const uint8_t> buffer) {
  if (!open_ || buffer.size() > kMaxControlLength) return false;
  size_t moved = 0;
  return backend_->ControlOut({kVendorOut, request, 0, 0}, buffer, settings_.control_timeout_ms,
                              moved) == UsbStatus::kOk;
}

bool CUSBDevice::ControlRead(uint8_t request, void* buffer, uint32_t length) {
  // Null is accepted with length 0, which becomes an empty span for a request without data.
  if (buffer == nullptr && length != 0) return false;
  return ControlRead(request, std::span<uint8_t>(static_cast<uint8_t*>(buffer), length));
}

bool CUSBDevice::ControlWrite(uint8_t request, const void* buffer, uint32_t length) {
  if (buffer == nullptr && length != 0) return false;
  return ControlWrite(request,
                      std::span<const uint8_t>(static_cast<const uint8_t*>(buffer), length));
}

bool CUSBDevice::ReadPipe(uint8_t pipe, std::span<uint8_t> buffer, uint32_t& count) {
  count = 0;
  if (!open_ || buffer.size() > kMaxBulkLength) return false;
  size_t moved = 0;
  const UsbStatus status = backend_->BulkIn(pipe, buffer, settings_.bulk_timeout_ms, moved);
  // Set before the status is judged: a timeout after 512 of 1024 bytes returns false with a count
  // of 512.
  count = static_cast<uint32_t>(moved);
  // Clearing the halt lets a later transfer use the pipe again; this one still returns false and
  // is not repeated.
  if (status == UsbStatus::kPipe) backend_->ClearHalt(pipe);
  return status == UsbStatus::kOk;
}

bool CUSBDevice::ReadDataPipe(std::span<uint8_t> buffer, uint32_t& count) {
  return ReadPipe(kDataInPipe, buffer, count);
}

bool CUSBDevice::ReadImagePipe(std::span<uint8_t> buffer, uint32_t& count) {
  return ReadPipe(kImageInPipe, buffer, count);
}

bool CUSBDevice::ReadDataPipe(void* buffer, uint32_t length, uint32_t& count) {
  // Cleared here too, because the null check returns before ReadPipe can do it.
  count = 0;
  if (buffer == nullptr && length != 0) return false;
  return ReadDataPipe(std::span<uint8_t>(static_cast<uint8_t*>(buffer), length), count);
}

bool CUSBDevice::ReadImagePipe(void* buffer, uint32_t length, uint32_t& count) {
  count = 0;
  if (buffer == nullptr && length != 0) return false;
  return ReadImagePipe(std::span<uint8_t>(static_cast<uint8_t*>(buffer), length), count);
}

bool CUSBDevice::WriteDataPipe(std::span<const uint8_t> buffer) {
  if (!open_ || buffer.size() > kMaxBulkLength) return false;
  size_t moved = 0;
  const UsbStatus status =
      backend_->BulkOut(kDataOutPipe, buffer, settings_.bulk_timeout_ms, moved);
  if (status == UsbStatus::kPipe) backend_->ClearHalt(kDataOutPipe);
  // A short write is a failure even when the status is kOk: 512 of 1024 bytes moved returns false.
  return status == UsbStatus::kOk && moved == buffer.size();
}

bool CUSBDevice::WriteDataPipe(const void* buffer, uint32_t length) {
  if (buffer == nullptr && length != 0) return false;
  return WriteDataPipe(std::span<const uint8_t>(static_cast<const uint8_t*>(buffer), length));
}

}  // namespace orvik::usb
