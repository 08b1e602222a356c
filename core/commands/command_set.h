#pragma once
// IPlenvoFunctions: the scanner's nineteen operations, in the fixed order of their virtual
// functions. Each operation builds the payload of one or a few escape commands and sends them
// through the transport (which adds its FamilyBase). Two implementations, one per protocol
// version: CPlenvoFunctionsV1 and CPlenvoFunctionsV2.
//
// Every operation returns a boolean (GetMaxResolution returns a resolution), never throws and
// shows no message; a failed command is reported only as false and nothing is retried (except the
// polling of WaitUntilReady). Output values are written only as each operation documents.
// All values travel as little-endian 32-bit words unless stated.

#include <cstdint>
#include <span>

namespace orvik::commands {

// The device-information record both versions deliver.
struct DeviceInfoRecord {
  int32_t model_code = 0;        // word 0: ModelCode
  int32_t firmware_version = 0;  // word 1: major * 10000 + minor * 100 + patch
  int32_t extra = 0;             // word 2: a third value that no caller uses
};

class IPlenvoFunctions {
 public:
  virtual ~IPlenvoFunctions() = default;

  // 0. Sets the scan window: pixels per line, lines, resolution in dpi and scan mode.
  virtual bool SetScanWindow(int32_t pixels_per_line, int32_t lines, int32_t resolution,
                             int32_t mode) = 0;
  // 1. Paper state from the scanner status; both outputs are set false first. Returns the
  //    success of the status query.
  virtual bool GetPaperState(bool& first, bool& second) = 0;
  // 2., 3.
  virtual bool StartScan() = 0;
  virtual bool StopScan() = 0;
  // 4. Reads up to buffer.size() bytes of image data into `buffer`; `actual` receives the count
  //    the scanner returned (0 when nothing). bytes_per_line is not used. A buffer longer than
  //    INT32_MAX bytes is refused.
  virtual bool ReadScanData(std::span<uint8_t> buffer, int32_t bytes_per_line,
                            uint32_t& actual) = 0;
  // 5. Only the low 8 bits of `level` are used, clamped by each version.
  virtual bool SetScanLevel(int32_t level) = 0;
  // 6.
  virtual bool SetScanOption(int32_t value) = 0;
  // 7.
  virtual bool SetProcessingValues(int32_t value0, int32_t value1, int32_t value2,
                                   int32_t value3) = 0;
  // 8. Scanner status. Bit 2 (value 4) of `fourth` set means the scanner is busy.
  virtual bool GetStatus(int32_t& first, int32_t& second, int32_t& third, int32_t& fourth) = 0;
  // 9. True when the command succeeded and `first` is above 0.
  virtual bool QueryValuePair(int32_t value, int32_t& first, int32_t& second) = 0;
  // 10.
  virtual bool SetCentring(bool flag) = 0;
  // 11. Fills `record` only when the command succeeded.
  virtual bool GetDeviceInfo(DeviceInfoRecord& record) = 0;
  // 12. Tone curve from an offset, black and white points (0..255 scale) and a gamma.
  virtual bool SetToneCurve(int32_t offset, int32_t black_point, int32_t white_point,
                            float gamma) = 0;
  // 13. True once the scanner reports ready.
  virtual bool WaitUntilReady() = 0;
  // 14. The highest resolution in dpi; not a success flag.
  virtual int32_t GetMaxResolution() = 0;
  // 15. Scan state flags p, derived value q and value r; written only on success.
  virtual bool GetScanState(int32_t& p, int32_t& q, int32_t& r) = 0;
  // 16. Data state words; written only on success.
  virtual bool GetDataState(int32_t& first, int32_t& second) = 0;
  // 17., 18. Reserved: always false, nothing sent.
  virtual bool ReservedOperationA(int32_t arg0, int32_t arg1, int32_t arg2, int32_t arg3,
                                  int32_t arg4, int32_t arg5, int32_t arg6) = 0;
  virtual bool ReservedOperationB(int32_t arg0) = 0;
};

}  // namespace orvik::commands
