/*
 * Turns each scanner operation of protocol version 2 into little-endian escape payloads and
 * decodes the replies, with every command going through the transport that the base class holds.
 * Paper state and status are not commands of their own: they are assembled from the scan-state and
 * data-state queries, and image reads consult the data state first. The one piece of state kept
 * here is the current mode, written by a successful scan-window command and read when a tone curve
 * is sent. A scan window therefore has to be set before a tone curve can be accepted.
 */
#include "core/commands/command_set_v2.h"

#include <limits>
#include <optional>
#include <vector>

#include "core/commands/checksum.h"
#include "core/commands/payload.h"
#include "core/commands/tone_table.h"
#include "protocol/device_identity.h"
#include "protocol/escape_codes.h"
#include "protocol/scan_modes.h"
#include "protocol/scan_window.h"
#include "protocol/scanner_status.h"

namespace orvik::commands {
namespace {

namespace escape = protocol::escape;
namespace data_state = protocol::data_state;
namespace scan_state = protocol::scan_state;

// Resolution GetMaxResolution reports when the device information cannot be read.
constexpr int32_t kMaxResolutionUnread = 600;

// The pointer to member selects this version's column of the model table, so the shared lookup
// needs no version test.
constexpr ProtocolFacts kVersion2{
    .set_centring = escape::kSetCentring,
    .max_resolution = &protocol::ModelRow::max_resolution_v2,
    .max_resolution_unread = kMaxResolutionUnread,
};

// Scanner mode by the low four bits of the caller's mode; kRefused where the scanner has none.
constexpr int8_t kRefused = -1;
// The index is the caller's selector and the value is what the scanner receives: index 6 gives 3,
// index 9 is refused. Signed entries leave room for the -1 marker.
constexpr std::array<int8_t, 16> kModeMap{
    0, 1,        2,        kRefused, kRefused, kRefused, 3,        4,
    5, kRefused, kRefused, kRefused, kRefused, kRefused, kRefused, kRefused};

}  // namespace

CPlenvoFunctionsV2::CPlenvoFunctionsV2(transport::IScannerCommand* transport)
    : PlenvoFunctionsBase(transport, kVersion2) {}

bool CPlenvoFunctionsV2::SetScanWindow(int32_t pixels_per_line, int32_t lines, int32_t resolution,
                                       int32_t mode) {
  // The table covers all 16 values of a four-bit selector, so the lookup stays in range as long as
  // Selector yields no more than four bits.
  const int8_t mapped_low = kModeMap[static_cast<size_t>(protocol::scan_mode::Selector(mode))];
  if (mapped_low == kRefused) return false;
  const int32_t mapped_mode = protocol::scan_mode::WithSelector(mode, mapped_low);
  const auto window =
      protocol::ScanWindow{
          .width = pixels_per_line, .length = lines, .resolution = resolution, .mode = mapped_mode}
          .ToBytes();
  if (!SendAcknowledged(transport_, escape::kSetScanWindow, window)) return false;
  // Stored only after the scanner accepted the window, so a refused or failed call leaves the
  // earlier mode in force for SetToneCurve.
  current_mode_ = mapped_mode;
  return true;
}

bool CPlenvoFunctionsV2::GetPaperState(bool& first, bool& second) {
  first = false;
  second = false;
  int32_t p = 0, q = 0, r = 0;
  if (!GetScanState(p, q, r)) return false;
  first = (p & scan_state::kPaperPresent) != 0;
  // The two outputs are independent: p = 1 with r = 3 sets both, while p = 3 with r = 3 sets only
  // the first.
  second = (p & scan_state::kPaperBit1) == 0 && r == scan_state::kValuePaperStaged;
  return true;
}

bool CPlenvoFunctionsV2::StartScan() {
  return SendAcknowledged(transport_, escape::kStartScan, WordPayload(1));
}

bool CPlenvoFunctionsV2::StopScan() {
  return SendAcknowledged(transport_, escape::kStopScan, WordPayload(1));
}

bool CPlenvoFunctionsV2::ReadScanData(std::span<uint8_t> buffer, int32_t /*bytes_per_line*/,
                                      uint32_t& actual) {
  actual = 0;
  if (transport_ == nullptr) return false;
  if (buffer.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return false;
  int32_t data_left = 0, data_flags = 0;
  // Both words must match exactly. Flags carrying any further bit, or a non-zero first word, still
  // lead to a read.
  if (GetDataState(data_left, data_flags) && data_left == 0 &&
      data_flags == data_state::kScanEnded) {
    return false;
  }
  // Tested after the state query, so an empty buffer still reports the end of the data as false.
  if (buffer.empty()) return true;
  return ReadData(buffer, actual);
}

bool CPlenvoFunctionsV2::SetScanLevel(int32_t level) {
  // The cast drops the upper bits before the mapping: 265 becomes 9 and sends 8, while 7 becomes 6
  // and is then limited to 4.
  const uint32_t v = static_cast<uint8_t>(level);
  uint32_t p = v == 0 ? 0 : v - 1;
  if (v != 9 && p > 4) p = 4;
  return SendAcknowledged(transport_, escape::kSetScanLevel, WordPayload(p));
}

bool CPlenvoFunctionsV2::GetStatus(int32_t& first, int32_t& second, int32_t& third,
                                   int32_t& fourth) {
  first = 0;
  int32_t p = 0, q = 0, r = 0;
  if (!GetScanState(p, q, r)) return false;
  // Busy arrives as a value of r, not as a flag, and is merged into p so that callers can test one
  // bit.
  fourth = r == scan_state::kValueBusy ? (p | static_cast<int32_t>(scan_state::kBusy)) : p;
  second = q;
  int32_t a = 0, b = 0;
  if (!GetDataState(a, b)) return false;
  // Word 1 of the component's data state: its scan state with the scanner's abort bits.
  if (b & data_state::kScanStarted) third = data_state::kScanStarted;
  // The later assignment wins when both bits are set, so ended overrides started; the abort test
  // below takes precedence over bit 3 in the same way.
  if (b & data_state::kScanEnded) third = data_state::kScanEnded;
  if (b & data_state::kBit3) first = static_cast<int32_t>(data_state::kBit3);
  if (b & data_state::kAborted) first = static_cast<int32_t>(data_state::kAborted);
  return true;
}

bool CPlenvoFunctionsV2::QueryValuePair(int32_t value, int32_t& first, int32_t& second) {
  const auto request = WordPayload(value, 0, 0);
  std::array<uint8_t, 12> reply{};
  if (!SendEscape(transport_, escape::kQueryValuePair, request, reply)) return false;
  first = static_cast<int32_t>(orvik::bytes::LoadLe32(reply, 8));
  second = static_cast<int32_t>(orvik::bytes::LoadLe32(reply, 4));
  // False can also follow a successful command whose first value is 0 or negative; both outputs
  // have been written by then.
  return first > 0;
}

bool CPlenvoFunctionsV2::GetDeviceInfo(DeviceInfoRecord& record) {
  // Sent as zeros and overwritten by the reply.
  namespace at = protocol::identity;
  std::array<uint8_t, at::kReplyBytes> info{};
  // One buffer serves as request and reply, so the request is as long as the reply.
  if (!SendEscape(transport_, escape::kGetDeviceIdentity, info, info)) return false;
  record.extra = static_cast<int32_t>(orvik::bytes::LoadLe32(info, at::kExtra));
  record.model_code = static_cast<int32_t>(orvik::bytes::LoadLe32(info, at::kModelCode));
  // Gives the major * 10000 + minor * 100 form with a patch of 0: major 2, minor 5 becomes 20500.
  record.firmware_version = (info[at::kMajorVersion] * 100 + info[at::kMinorVersion]) * 100;
  return true;
}

bool CPlenvoFunctionsV2::SetToneCurve(int32_t offset, int32_t black_point, int32_t white_point,
                                      float gamma) {
  // Computed before the mode is looked at, so bad points or gamma are refused even in modes that
  // send no table.
  const std::optional<ToneTable> table = ComputeToneTable(offset, black_point, white_point, gamma);
  if (!table) return false;

  int32_t code = 0;
  int copies = 0;
  // Compares the whole mapped mode, upper bits included; the initial 9999 falls to the default and
  // is refused.
  switch (current_mode_) {
    case 0:
      code = escape::kColourToneTable, copies = 3;
      break;
    case 1:
    case 2:
      code = escape::kGreyToneTable, copies = 1;
      break;
    case 3:
    case 4:
    case 5:
      return true;  // the scanner takes no tone table in these modes
    default:
      return false;
  }
  // The table `copies` times, then the BlockCrc of all table bytes as a little-endian word.
  std::vector<uint8_t> payload;
  payload.reserve(static_cast<size_t>(copies) * kToneTableSize + 4);
  for (int i = 0; i < copies; ++i) payload.insert(payload.end(), table->begin(), table->end());
  // Taken before the payload grows, so the checksum covers the table bytes alone: 12,288 for three
  // copies, 4,096 for one.
  const uint32_t crc = commands::BlockCrc(payload);
  payload.resize(payload.size() + 4);
  orvik::bytes::StoreLe32(payload, payload.size() - 4, crc);
  return SendAcknowledged(transport_, code, payload);
}

bool CPlenvoFunctionsV2::WaitUntilReady() { return true; }

bool CPlenvoFunctionsV2::GetScanState(int32_t& p, int32_t& q, int32_t& r) {
  const uint8_t request = 0;
  std::array<uint8_t, scan_state::kReplyBytes> reply{};  // 0 state flags, 4 conditions, 8 value
  if (!SendEscape(transport_, escape::kGetScanState, std::span(&request, 1), reply)) return false;
  const uint32_t conditions = orvik::bytes::LoadLe32(reply, 4);
  // Each condition contributes a different power of two, so the sum keeps them apart: all three
  // together give 13.
  int32_t derived = 0;
  if (conditions & scan_state::kCondition1) derived = 1;
  if (conditions & scan_state::kCondition4) derived += 4;
  if (conditions & scan_state::kCondition8) derived += 8;
  p = static_cast<int32_t>(orvik::bytes::LoadLe32(reply, 0));
  q = derived;
  r = static_cast<int32_t>(orvik::bytes::LoadLe32(reply, 8));
  return true;
}

bool CPlenvoFunctionsV2::GetDataState(int32_t& first, int32_t& second) {
  const uint8_t request = 0;
  auto reply = WordPayload(0, data_state::kPresetFlags);  // a short reply leaves the preset
  if (!SendEscape(transport_, escape::kGetDataState, std::span(&request, 1), reply)) return false;
  first = static_cast<int32_t>(orvik::bytes::LoadLe32(reply, 0));
  second = static_cast<int32_t>(orvik::bytes::LoadLe32(reply, 4));
  return true;
}

}  // namespace orvik::commands
