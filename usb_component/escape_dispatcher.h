#pragma once
// CUSBSimpleComs: the component's one object. Its Escape carries numbered commands to the
// scanner: most pass straight through as one vendor control transfer whose request is the code;
// a few are composed here (connect, disconnect, scan window conversion, data and scan state,
// scan data reads with enlargement, tone-table uploads).
//
// Calls come one at a time, except that a scan-state request (code 126) may arrive from another
// thread while a read (code 150) runs; it is then answered from the cache without a transfer.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/clock/clock.h"
#include "platform/clock/system_clock.h"
#include "platform/com/hresult.h"
#include "platform/usb_port/usb_port_settings.h"
#include "protocol/device_identity.h"
#include "usb_component/escape_recorder.h"
#include "usb_component/escape_replay.h"
#include "usb_component/scan_data_reader.h"
#include "usb_component/scan_window.h"
#include "usb_component/usb_backend_factory.h"
#include "usb_component/usb_device.h"

namespace orvik::usb {

struct EscapeSettings {
  // A processed read ends as failed when none of its data-state polls has been answered for
  // this long (milliseconds of the object's clock). The port's setting (usb_port_settings.h).
  int64_t read_stall_limit_ms = usb_port::kDefaultReadStallLimitMs;
  // Every escape is written into this record as it is answered (null: none is kept).
  std::shared_ptr<EscapeRecorder> recorder;
  // Escapes are answered from this record in place of the scanner (null: by the scanner).
  std::shared_ptr<EscapeReplay> replay;
};

class CUSBSimpleComs {
 public:
  // `factory` makes the device backend at every connect; `clock` times the pauses and polls;
  // `diagnostics` receives the device's open diagnostics (null: dropped).
  CUSBSimpleComs(UsbBackendFactory factory, clock::Clock& clock, EscapeSettings settings = {},
                 DiagnosticSink diagnostics = ComponentDiagnostics());
  // Uses the default backend (virtual scanner when ORVIK_VIRTUAL_SCANNER is set, else libusb),
  // the system clock and the port's read stall limit; records into the file
  // usb_port::kEscapeRecordVariable names, and replays the record the virtual scanner's profile
  // names with its key "replay".
  CUSBSimpleComs();
  virtual ~CUSBSimpleComs();
  CUSBSimpleComs(const CUSBSimpleComs&) = delete;
  CUSBSimpleComs& operator=(const CUSBSimpleComs&) = delete;

  // Carries out escape `EscapeFunction` (1000 is taken off every code above 2).
  //   pInData/cbInDataSize    input bytes; null is accepted when the size is 0
  //   pOutData/cbOutDataSize  output area; null is accepted when the size is 0
  //   pcbActualData           receives the count of bytes returned, where the code sets one
  // Returns S_OK; E_NOTIMPL for an unknown code; E_UNEXPECTED for a bad pointer or size
  // (nothing is sent then); E_FAIL when a transfer of the code failed or the code needs the
  // scanner and none is open (the output and the count are then left as they were; a processed
  // read that stalled sets the count to 0); E_OUTOFMEMORY when a window's enlargement buffers
  // or a block read's staging cannot be had. Connect and disconnect return S_OK with or
  // without a scanner; connect returns kScannerInUse when another program holds the scanner.
  com::HRESULT Escape(uint32_t EscapeFunction, const uint8_t* pInData, uint32_t cbInDataSize,
                      uint8_t* pOutData, uint32_t cbOutDataSize, uint32_t* pcbActualData);

 private:
  using In = std::span<const uint8_t>;
  using Out = std::span<uint8_t>;
  // One Escape call after its pointers were checked.
  struct Call {
    In in;
    Out out;
    uint32_t* count;
    bool after_data_state;  // the call before was a data-state request that was answered
    bool after_connect;     // the call before was a connect that read the identity
  };
  // A row of the escape table (escape_dispatcher.cpp); null for a code the component does not know.
  struct EscapeRow;
  static const EscapeRow* FindEscape(uint32_t code);
  // Escape as the scanner answers it, without the record and the replay.
  com::HRESULT Invoke(uint32_t EscapeFunction, const uint8_t* pInData, uint32_t cbInDataSize,
                      uint8_t* pOutData, uint32_t cbOutDataSize, uint32_t* pcbActualData);

  com::HRESULT Connect(Out out, uint32_t* count);
  void Disconnect();
  com::HRESULT SetScanWindow(In in);
  com::HRESULT StopScan(In in);
  com::HRESULT StartScan(In in);
  com::HRESULT ProcessingValues(In in);
  com::HRESULT ValuePair(Out out, uint32_t* count);
  com::HRESULT SetCentring(In in);
  com::HRESULT DataState(Out out, uint32_t* count);
  com::HRESULT ScanState(Out out, uint32_t* count);
  com::HRESULT ReadData(In in, Out out, uint32_t* count, bool after_data_state);
  com::HRESULT ReadBlockData(Out out, uint32_t* count);
  com::HRESULT UploadTable(In in, uint32_t size, uint32_t kind);

  // Transfers on the held device; all fail when no device is held. A control read fills
  // `buffer` (at most kMaxStagedControlBytes) only when it succeeds.
  static constexpr size_t kMaxStagedControlBytes = 64;
  bool ControlRead(uint8_t request, Out buffer);
  bool ControlWrite(uint8_t request, In buffer);
  bool Announce(uint8_t request, uint32_t bytes, uint32_t kind);

  UsbBackendFactory factory_;
  std::shared_ptr<clock::Clock> owned_clock_;  // only when no clock was handed in
  clock::Clock& clock_;
  EscapeSettings settings_;
  DiagnosticSink diagnostics_;

  std::unique_ptr<CUSBDevice> device_;
  int32_t model_code_ = 0;

  // Window and read state: set by code 100, used by codes 113, 126 and 150.
  int32_t window_width_ = 0;
  int32_t window_length_ = 0;
  int32_t resolution_ = 0;
  int32_t sent_width_ = 0;
  int32_t width600_ = 0;
  int32_t length600_ = 0;
  Centring centring_ = Centring::kOff;
  DataPath data_path_ = DataPath::kNone;
  int32_t scan_state_ = protocol::data_state::kScanNone;
  std::atomic<bool> read_in_progress_{false};
  std::array<uint8_t, 12> cached_scan_state_{};
  // The scanner's last data-state reply, while the call after it has not yet come; that call
  // (a read of scan data) takes it for its first poll, so one read asks the scanner once.
  std::array<uint8_t, protocol::data_state::kReplyBytes> last_data_state_{};
  std::atomic<bool> data_state_fresh_{false};
  // The identity reply of the last connect, likewise for the call right after the connect.
  std::array<uint8_t, protocol::identity::kReplyBytes> connect_identity_{};
  std::atomic<bool> identity_fresh_{false};
  ScanDataReader reader_;         // the interpolator and the rest of the read state
  std::vector<uint8_t> staging_;  // a block read's bytes until the read has succeeded
};

}  // namespace orvik::usb
