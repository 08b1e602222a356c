/*
 * Builds the payloads of the version 1 commands and decodes their replies. Setters send words or a
 * single byte and return whether the command was acknowledged; queries pass a fixed-size reply
 * array and pick little-endian words out of it. GetPaperState is derived from GetStatus, and image
 * data goes through the base class's ReadData. WaitUntilReady alone loops, paced by the pause
 * callback and limited by the bound, both given at construction.
 */
#include "core/commands/command_set_v1.h"

#include <bit>

#include "core/commands/payload.h"
#include "protocol/escape_codes.h"
#include "protocol/scanner_status.h"

namespace orvik::commands {
namespace {

namespace escape = protocol::escape;

// Resolution GetMaxResolution reports when the device information cannot be read.
constexpr int32_t kMaxResolutionUnread = 400;

constexpr ProtocolFacts kVersion1{
    .set_centring = escape::kV1SetCentring,
    .max_resolution = &protocol::ModelRow::max_resolution_v1,
    .max_resolution_unread = kMaxResolutionUnread,
};

}  // namespace

// The pause callback may be empty; WaitUntilReady tests it before each call.
CPlenvoFunctionsV1::CPlenvoFunctionsV1(transport::IScannerCommand* transport, Pause pause,
                                       std::chrono::milliseconds ready_bound)
    : PlenvoFunctionsBase(transport, kVersion1),
      pause_(std::move(pause)),
      ready_bound_(ready_bound) {}

bool CPlenvoFunctionsV1::SetScanWindow(int32_t pixels_per_line, int32_t lines, int32_t resolution,
                                       int32_t mode) {
  // 0 pixelsPerLine, 4 lines, 8 zero, 12 resolution, 16 mode
  const auto window = WordPayload(pixels_per_line, lines, 0, resolution, mode);
  return SendAcknowledged(transport_, escape::kSetScanWindow, window);
}

bool CPlenvoFunctionsV1::GetPaperState(bool& first, bool& second) {
  first = false;
  second = false;
  int32_t status0 = 0, status1 = 0, status2 = 0, status3 = 0;
  if (!GetStatus(status0, status1, status2, status3)) return false;
  namespace scan_state = protocol::scan_state;
  constexpr auto kPaperBits =
      static_cast<int32_t>(scan_state::kPaperPresent | scan_state::kPaperBit1);
  // Both paper bits must be set together; with just one of them the outputs stay false, yet the
  // function returns true because the query itself worked.
  if ((status3 & kPaperBits) == kPaperBits) {
    first = true;
    // Nested on purpose of the result: second is true only along with first, and only while the
    // busy bit is clear.
    if ((status3 & static_cast<int32_t>(scan_state::kBusy)) == 0) second = true;
  }
  return true;
}

bool CPlenvoFunctionsV1::StartScan() {
  const uint8_t start = 1;
  return SendAcknowledged(transport_, escape::kStartScan, std::span(&start, 1));
}

bool CPlenvoFunctionsV1::StopScan() {
  const uint8_t stop = 1;
  return SendAcknowledged(transport_, escape::kStopScan, std::span(&stop, 1));
}

bool CPlenvoFunctionsV1::ReadScanData(std::span<uint8_t> buffer, int32_t /*bytes_per_line*/,
                                      uint32_t& actual) {
  return ReadData(buffer, actual);
}

bool CPlenvoFunctionsV1::SetScanLevel(int32_t level) {
  const uint8_t v = static_cast<uint8_t>(level);
  // A low byte of 0 becomes 1 and values above 4 become 4, except 9, which passes unchanged. So 7
  // sends 4, 9 sends 9, and 256, whose low byte is 0, sends 1.
  uint8_t p = v == 0 ? 1 : v;
  if (v != 9 && p > 4) p = 4;
  return SendAcknowledged(transport_, escape::kSetScanLevel, std::span(&p, 1));
}

bool CPlenvoFunctionsV1::GetStatus(int32_t& first, int32_t& second, int32_t& third,
                                   int32_t& fourth) {
  // Zeroed before sending, so a failed query leaves zeros, not old values. The first output stays
  // 0 on success too, because its reply word is not passed on.
  first = second = third = fourth = 0;
  const uint8_t request = 0;
  std::array<uint8_t, 16> reply{};  // words r0..r3; r0 is not used
  if (!SendEscape(transport_, escape::kV1GetStatus, std::span(&request, 1), reply)) return false;
  second = static_cast<int32_t>(orvik::bytes::LoadLe32(reply, 4));
  third = static_cast<int32_t>(orvik::bytes::LoadLe32(reply, 8));
  fourth = static_cast<int32_t>(orvik::bytes::LoadLe32(reply, 12));
  return true;
}

bool CPlenvoFunctionsV1::QueryValuePair(int32_t value, int32_t& first, int32_t& second) {
  const auto request = WordPayload(value, 0, 0);
  std::array<uint8_t, 12> reply{};  // words r0..r2
  if (!SendEscape(transport_, escape::kQueryValuePair, request, reply)) return false;
  // Both outputs are written once the command succeeds, even if the result is then false because
  // first is 0 or negative. A failed command leaves them untouched.
  first = static_cast<int32_t>(orvik::bytes::LoadLe32(reply, 4));
  second = static_cast<int32_t>(orvik::bytes::LoadLe32(reply, 8));
  return first > 0;
}

bool CPlenvoFunctionsV1::GetDeviceInfo(DeviceInfoRecord& record) {
  // The 12-byte record is both input and output: 0 model code, 4 firmware version, 8 extra.
  std::array<uint8_t, 12> info{};
  // One array serves as request and reply; it goes out as twelve zero bytes, so nothing from the
  // caller's record is sent.
  if (!SendEscape(transport_, escape::kV1GetDeviceInfo, info, info)) return false;
  record.model_code = static_cast<int32_t>(orvik::bytes::LoadLe32(info, 0));
  record.firmware_version = static_cast<int32_t>(orvik::bytes::LoadLe32(info, 4));
  record.extra = static_cast<int32_t>(orvik::bytes::LoadLe32(info, 8));
  return true;
}

// The gamma travels as its bit pattern, not converted to an integer: 1.0 is sent as the word
// 0x3F800000.
bool CPlenvoFunctionsV1::SetToneCurve(int32_t offset, int32_t black_point, int32_t white_point,
                                      float gamma) {
  // 0 offset, 4 black point, 8 white point, 12 gamma (IEEE single)
  const auto curve = WordPayload(offset, black_point, white_point, std::bit_cast<uint32_t>(gamma));
  return SendAcknowledged(transport_, escape::kV1SetToneCurve, curve);
}

bool CPlenvoFunctionsV1::WaitUntilReady() {
  // One word is both input and output: each poll after the first sends the previous reply.
  std::array<uint8_t, 4> word{};
  if (!SendEscape(transport_, escape::kV1WaitUntilReady, word, word)) return false;
  std::chrono::milliseconds paused{0};
  // Only a reply of exactly 1 means ready; any other value leads to another poll.
  while (orvik::bytes::LoadLe32(word, 0) != 1) {
    // The bound is tested before each pause, so a bound of 0 still allows the first poll but no
    // second one.
    if (paused >= ready_bound_) return false;
    if (pause_) pause_(kReadyPollPauseMs);
    // Adds up the pauses asked for, not the time elapsed. It also grows without a callback, so the
    // loop still reaches its bound.
    paused += std::chrono::milliseconds(kReadyPollPauseMs);
    // A failed command ends the wait at once and is not counted as "not ready yet".
    if (!SendEscape(transport_, escape::kV1WaitUntilReady, word, word)) return false;
  }
  return true;
}

// This and GetDataState send nothing in version 1 and leave the caller's outputs as they were.
bool CPlenvoFunctionsV1::GetScanState(int32_t&, int32_t&, int32_t&) { return false; }
bool CPlenvoFunctionsV1::GetDataState(int32_t&, int32_t&) { return false; }

}  // namespace orvik::commands
