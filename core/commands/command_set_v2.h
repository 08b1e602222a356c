#pragma once
// CPlenvoFunctionsV2: the command set of protocol version 2 (every scanner on the USB or
// Ethernet components, and the newer families on the imaging interfaces).
//
// Holds the transport as PlenvoFunctionsBase says (the operations both sets share are there)
// and the current mode: kNoMode until a SetScanWindow succeeds,
// then the mapped mode it sent. SetToneCurve chooses its table format by the current mode.

#include "core/commands/command_set_base.h"
#include "core/transport/scanner_transport.h"

namespace orvik::commands {

class CPlenvoFunctionsV2 : public PlenvoFunctionsBase {
 public:
  // Current mode before any scan window has been set.
  static constexpr int32_t kNoMode = 9999;

  explicit CPlenvoFunctionsV2(transport::IScannerCommand* transport);

  // Command 100: words pixelsPerLine, lines, 0, 0, resolution, 0, mapped mode. The low four bits
  // of mode map 0->0, 1->1, 2->2, 6->3, 7->4, 8->5 (upper bits kept); any other value is refused
  // (false, nothing sent). On success the mapped mode becomes the current mode.
  bool SetScanWindow(int32_t pixels_per_line, int32_t lines, int32_t resolution,
                     int32_t mode) override;
  // From GetScanState (p, q, r): first when bit 0 of p is set, second when bit 1 of p is clear
  // and r is 3. False when the scan state cannot be read (both outputs stay false).
  bool GetPaperState(bool& first, bool& second) override;
  bool StartScan() override;  // command 104, word 1
  bool StopScan() override;   // command 101, word 1
  // Asks GetDataState first: a reply of (0, 1) means no data is left and returns false without
  // reading; a failed query reads as if data were left. A zero-length buffer then returns true
  // without reading; otherwise command 150 with words {length, 1}. `actual` is 0 unless a read
  // was made, then the count the transport reported, never more than the buffer.
  bool ReadScanData(std::span<uint8_t> buffer, int32_t bytes_per_line, uint32_t& actual) override;
  // Command 103, one word: 0 and 1 send 0, 2 to 5 send 1 to 4, 9 sends 8, every other value 4.
  bool SetScanLevel(int32_t level) override;
  // Built from GetScanState (p, q, r) and GetDataState (a, b): first = 0, or 8 when bit 3 of b
  // is set, 16 when bit 4 is (16 wins); second = q; third = 2 when bit 1 of b is set, 1 when bit
  // 0 is (1 wins), otherwise unchanged; fourth = p, with bit 2 added when r is 2. False when
  // either query fails (first is already 0 then).
  bool GetStatus(int32_t& first, int32_t& second, int32_t& third, int32_t& fourth) override;
  // Command 137: first = reply word 2, second = reply word 1, written only on success.
  bool QueryValuePair(int32_t value, int32_t& first, int32_t& second) override;
  // Command 120, 48-byte reply: model code = word 1, extra = word 0, firmware version =
  // (byte 13 * 100 + byte 12) * 100. The record is filled only on success.
  bool GetDeviceInfo(DeviceInfoRecord& record) override;
  // Refused unless black < white and 1.0 <= gamma <= 3.0. Sends the computed tone table by the
  // current mode: colour (0) three copies plus checksum, 12,292 bytes, as command 190; grey or line
  // art (1, 2) one copy plus checksum, 4,100 bytes, as command 191; modes 3 to 5 send nothing and
  // return true; any other mode (no window set yet, upper bits) returns false.
  bool SetToneCurve(int32_t offset, int32_t black_point, int32_t white_point, float gamma) override;
  bool WaitUntilReady() override;  // true at once, nothing sent
  // Command 126: p = reply word 0; q = 1 when bit 4 of word 1 is set, plus 4 for bit 6 and 8
  // for bit 2; r = word 2. Written only on success.
  bool GetScanState(int32_t& p, int32_t& q, int32_t& r) override;
  // Command 113: first = reply word 0, second = word 1 (2 when the reply is short). Written only
  // on success.
  bool GetDataState(int32_t& first, int32_t& second) override;

 private:
  int32_t current_mode_ = kNoMode;
};

}  // namespace orvik::commands
