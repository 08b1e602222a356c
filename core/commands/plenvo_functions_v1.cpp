/*
 * Carries out the version 1 scanner commands, mostly one escape per call, with parameters packed
 * as single bytes or little-endian words and replies unpacked from fixed offsets. GetPaperState is
 * derived from GetStatus, and GetMaxResolution from GetDeviceInfo. WaitUntilReady is the one
 * operation that repeats its command, using the stored pause and bound between polls. No scan
 * settings are remembered between calls, and operations this version lacks return false without
 * sending.
 */
#include "core/commands/plenvo_functions_v1.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "core/commands/payload.h"

namespace orvik::commands {
namespace {

// Command codes of protocol version 1 (the transport adds its FamilyBase).
constexpr int32_t kSetScanWindow = 100;
constexpr int32_t kStopScan = 101;
constexpr int32_t kSetScanLevel = 103;
constexpr int32_t kStartScan = 104;
constexpr int32_t kWaitUntilReady = 125;
constexpr int32_t kGetDeviceInfo = 130;
constexpr int32_t kSetToneCurve = 131;
constexpr int32_t kSetProcessingValues = 132;
constexpr int32_t kGetStatus = 133;
constexpr int32_t kSetScanOption = 136;
constexpr int32_t kQueryValuePair = 137;
constexpr int32_t kSetCentring = 144;
constexpr int32_t kReadScanData = 150;

}  // namespace

CPlenvoFunctionsV1::CPlenvoFunctionsV1(link::IScannerCommand* transport, Pause pause,
                                       std::chrono::milliseconds ready_bound)
    : transport_(transport), pause_(std::move(pause)), ready_bound_(ready_bound) {
  // Calling an empty std::function throws, so an empty pause is replaced by one that really
  // sleeps; WaitUntilReady can then call it unchecked.
  if (!pause_) pause_ = SleepingPause();
}

bool CPlenvoFunctionsV1::SetScanWindow(int32_t pixels_per_line, int32_t lines, int32_t resolution,
                                       int32_t mode) {
  // 0 pixelsPerLine, 4 lines, 8 zero, 12 resolution, 16 mode
  const auto window = WordPayload(pixels_per_line, lines, 0, resolution, mode);
  return SendAcknowledged(transport_, kSetScanWindow, window);
}

bool CPlenvoFunctionsV1::GetPaperState(bool& first, bool& second) {
  first = false;
  second = false;
  int32_t status0 = 0, status1 = 0, status2 = 0, status3 = 0;
  if (!GetStatus(status0, status1, status2, status3)) return false;
  // Both low bits are needed: a value of 3 sets both outputs, 7 sets only first, and 1 sets
  // neither.
  if ((status3 & 0x3) == 0x3) {
    first = true;
    if ((status3 & 0x4) == 0) second = true;
  }
  return true;
}

bool CPlenvoFunctionsV1::StartScan() {
  // The payload is a single byte here and in StopScan, where version 2 sends a four-byte word.
  const uint8_t start = 1;
  return SendAcknowledged(transport_, kStartScan, std::span(&start, 1));
}

bool CPlenvoFunctionsV1::StopScan() {
  const uint8_t stop = 1;
  return SendAcknowledged(transport_, kStopScan, std::span(&stop, 1));
}

bool CPlenvoFunctionsV1::ReadScanData(std::span<uint8_t> buffer, int32_t /*bytes_per_line*/,
                                      uint32_t& actual) {
  actual = 0;
  // The limit also keeps the casts of the size to 32 bits below from losing anything.
  if (buffer.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return false;
  // 0 length, 4 selector word 1
  const auto request = WordPayload(static_cast<uint32_t>(buffer.size()), 1);
  uint32_t count = 0;
  const bool ok = SendEscape(transport_, kReadScanData, request, buffer, &count);
  // Set even when the read fails, so the caller can see a partial count. A reported 5000 for a
  // 4096-byte buffer becomes 4096, which keeps callers inside their buffer.
  actual = std::min<uint32_t>(count, static_cast<uint32_t>(buffer.size()));
  return ok;
}

bool CPlenvoFunctionsV1::SetScanLevel(int32_t level) {
  const uint8_t v = static_cast<uint8_t>(level);
  // Only the low byte of level counts, so 259 is handled as 3. Zero is raised to 1, 7 is capped to
  // 4, and 9 passes unchanged. Unlike version 2, the level is not lowered by one.
  uint8_t p = v == 0 ? 1 : v;
  if (v != 9 && p > 4) p = 4;
  return SendAcknowledged(transport_, kSetScanLevel, std::span(&p, 1));
}

// The value goes out as one word without a range check, as do the four of SetProcessingValues.
bool CPlenvoFunctionsV1::SetScanOption(int32_t value) {
  return SendAcknowledged(transport_, kSetScanOption, WordPayload(value));
}

bool CPlenvoFunctionsV1::SetProcessingValues(int32_t value0, int32_t value1, int32_t value2,
                                             int32_t value3) {
  return SendAcknowledged(transport_, kSetProcessingValues,
                          WordPayload(value0, value1, value2, value3));
}

bool CPlenvoFunctionsV1::GetStatus(int32_t& first, int32_t& second, int32_t& third,
                                   int32_t& fourth) {
  // Word 0 of the reply is ignored, so first is 0 on success as well; only the return value tells
  // a failure from an all-zero status.
  first = second = third = fourth = 0;
  const uint8_t request = 0;
  std::array<uint8_t, 16> reply{};  // words r0..r3; r0 is not used
  if (!SendEscape(transport_, kGetStatus, std::span(&request, 1), reply)) return false;
  second = static_cast<int32_t>(orvik::bytes::LoadLe32(reply, 4));
  third = static_cast<int32_t>(orvik::bytes::LoadLe32(reply, 8));
  fourth = static_cast<int32_t>(orvik::bytes::LoadLe32(reply, 12));
  return true;
}

bool CPlenvoFunctionsV1::QueryValuePair(int32_t value, int32_t& first, int32_t& second) {
  const auto request = WordPayload(value, 0, 0);
  std::array<uint8_t, 12> reply{};  // words r0..r2
  if (!SendEscape(transport_, kQueryValuePair, request, reply)) return false;
  // The word order is the reverse of version 2, which takes first from word 2.
  first = static_cast<int32_t>(orvik::bytes::LoadLe32(reply, 4));
  second = static_cast<int32_t>(orvik::bytes::LoadLe32(reply, 8));
  // A zero or negative first makes an answered query return false, after both outputs were
  // overwritten.
  return first > 0;
}

bool CPlenvoFunctionsV1::SetCentring(bool flag) {
  return SendAcknowledged(transport_, kSetCentring, WordPayload(flag ? 1 : 0));
}

bool CPlenvoFunctionsV1::GetDeviceInfo(DeviceInfoRecord& record) {
  // The 12-byte record is both input and output: 0 model code, 4 firmware version, 8 extra.
  std::array<uint8_t, 12> info{};
  // The record is filled only after this succeeds, so on failure it keeps what the caller had in
  // it.
  if (!SendEscape(transport_, kGetDeviceInfo, info, info)) return false;
  record.model_code = static_cast<int32_t>(orvik::bytes::LoadLe32(info, 0));
  record.firmware_version = static_cast<int32_t>(orvik::bytes::LoadLe32(info, 4));
  record.extra = static_cast<int32_t>(orvik::bytes::LoadLe32(info, 8));
  return true;
}

// WordPayload converts each value with static_cast, which would cut a gamma of 1.5 down to 1;
// bit_cast passes its bit pattern, 0x3FC00000, instead.
bool CPlenvoFunctionsV1::SetToneCurve(int32_t offset, int32_t black_point, int32_t white_point,
                                      float gamma) {
  // 0 offset, 4 black point, 8 white point, 12 gamma (IEEE single)
  const auto curve = WordPayload(offset, black_point, white_point, std::bit_cast<uint32_t>(gamma));
  return SendAcknowledged(transport_, kSetToneCurve, curve);
}

bool CPlenvoFunctionsV1::WaitUntilReady() {
  // One word is both input and output: each poll after the first sends the previous reply.
  std::array<uint8_t, 4> word{};
  // The first poll comes before any pause, so a scanner that is already ready costs no waiting.
  if (!SendEscape(transport_, kWaitUntilReady, word, word)) return false;
  std::chrono::milliseconds paused{0};
  while (orvik::bytes::LoadLe32(word, 0) != 1) {
    // Only pauses count towards the bound, not the time the polls take. The default of 120000 ms
    // allows 480 pauses and so 481 polls; a bound of zero allows one poll. The check comes after
    // the reply is tested, so a ready answer to the last poll still counts. A bound of 300 ms is
    // overrun to 500, as pauses are not shortened.
    if (paused >= ready_bound_) return false;
    pause_(kReadyPollPauseMs);
    paused += std::chrono::milliseconds(kReadyPollPauseMs);
    if (!SendEscape(transport_, kWaitUntilReady, word, word)) return false;
  }
  return true;
}

int32_t CPlenvoFunctionsV1::GetMaxResolution() {
  DeviceInfoRecord record;
  // The unsigned comparison puts negative model codes above 2, so they give 600. Codes 0 to 2 and
  // a failed query give 400. The device is asked again on each call, and the record is read only
  // when the query succeeded.
  if (GetDeviceInfo(record) && static_cast<uint32_t>(record.model_code) > 2) return 600;
  return 400;
}

// The outputs stay untouched here and in GetDataState, so the caller must not read them after the
// false result.
bool CPlenvoFunctionsV1::GetScanState(int32_t&, int32_t&, int32_t&) { return false; }
bool CPlenvoFunctionsV1::GetDataState(int32_t&, int32_t&) { return false; }
// Both reserved operations ignore their arguments and report failure.
bool CPlenvoFunctionsV1::ReservedOperationA(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                            int32_t) {
  return false;
}
bool CPlenvoFunctionsV1::ReservedOperationB(int32_t) { return false; }

}  // namespace orvik::commands
