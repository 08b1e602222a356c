#pragma once
// CPlenvoFunctionsV1: the command set of protocol version 1 (the older families reached through
// the imaging interfaces).
//
// The transport is held as PlenvoFunctionsBase says; the operations both sets share are there.

#include <chrono>

#include "core/commands/command_set_base.h"
#include "core/commands/pause.h"
#include "core/transport/scanner_transport.h"

namespace orvik::commands {

class CPlenvoFunctionsV1 : public PlenvoFunctionsBase {
 public:
  // How long WaitUntilReady keeps polling before it gives up, counted in pauses.
  static constexpr std::chrono::milliseconds kDefaultReadyBound{std::chrono::minutes(2)};
  // Pause between two polls of WaitUntilReady.
  static constexpr int kReadyPollPauseMs = 250;

  // `pause` makes the pauses of WaitUntilReady (the caller's pause service; empty: none);
  // `ready_bound` limits its total pause time.
  CPlenvoFunctionsV1(transport::IScannerCommand* transport, Pause pause,
                     std::chrono::milliseconds ready_bound = kDefaultReadyBound);

  // Command 100: words pixelsPerLine, lines, 0, resolution, mode.
  bool SetScanWindow(int32_t pixels_per_line, int32_t lines, int32_t resolution,
                     int32_t mode) override;
  // From GetStatus: first when bits 0 and 1 of its fourth output are set, second when bit 2 is
  // clear as well.
  bool GetPaperState(bool& first, bool& second) override;
  bool StartScan() override;  // command 104, byte 1
  bool StopScan() override;   // command 101, byte 1
  // Command 150 with words {length, 1}; `actual` gets the count the transport reported, never
  // more than the buffer.
  bool ReadScanData(std::span<uint8_t> buffer, int32_t bytes_per_line, uint32_t& actual) override;
  // Command 103, one byte: 0 and 1 send 1, 2 to 4 themselves, 9 sends 9, every other value 4.
  bool SetScanLevel(int32_t level) override;
  // Command 133: first = 0, second..fourth = reply words 1..3. All four are set to 0 before the
  // command, so a failure leaves zeros.
  bool GetStatus(int32_t& first, int32_t& second, int32_t& third, int32_t& fourth) override;
  // Command 137: first = reply word 1, second = reply word 2, written only on success.
  bool QueryValuePair(int32_t value, int32_t& first, int32_t& second) override;
  // Command 130: the 12-byte record (sent as zeros) comes back as words 0..2.
  bool GetDeviceInfo(DeviceInfoRecord& record) override;
  // Command 131: words offset, black, white, then gamma as a 32-bit IEEE value. No checks here:
  // the scanner computes the curve.
  bool SetToneCurve(int32_t offset, int32_t black_point, int32_t white_point, float gamma) override;
  // Polls command 125 every 250 ms until the reply word is 1 (true). False when a poll fails or
  // when the pauses have reached the bound without a ready reply.
  bool WaitUntilReady() override;
  // Not in this version: false, nothing sent.
  bool GetScanState(int32_t& p, int32_t& q, int32_t& r) override;
  bool GetDataState(int32_t& first, int32_t& second) override;

 private:
  Pause pause_;
  std::chrono::milliseconds ready_bound_;
};

}  // namespace orvik::commands
