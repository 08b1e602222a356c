/*
 * Finds a scanner over one of several transports and carries each later exchange with it. Connect
 * passes one transport factory after another to Attempt, which leaves behind either an open
 * transport with a matching command set or neither. Scan operations then go through commands_,
 * while block transfers, the data state and the control request go straight to the transport
 * through Escape. A block moves in two steps, an announcement and then the data, and the second
 * must follow the first. Image data skips the announcement and uses the read command alone.
 */
#include "core/link/scanner_link.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>

#include "core/commands/checksum.h"
#include "core/commands/command_set_v1.h"
#include "core/commands/command_set_v2.h"
#include "core/link/current_blocks.h"
#include "core/transport/ethernet_transport.h"
#include "core/transport/imaging_transport.h"
#include "core/transport/still_image_transport.h"
#include "core/transport/usb_transport.h"
#include "platform/bytes/little_endian.h"
#include "protocol/block_layouts.h"
#include "protocol/escape_codes.h"
#include "protocol/model_table.h"
#include "protocol/resolutions.h"
#include "protocol/scan_modes.h"
#include "protocol/scanner_routines.h"
#include "protocol/scanner_status.h"

namespace orvik::link {
namespace {

using protocol::escape::kAnnounceFromScanner;
using protocol::escape::kAnnounceToScanner;
using protocol::escape::kControlRequest;
using protocol::escape::kGetDataState;
using protocol::escape::kReadData;
using protocol::escape::kWriteData;

using protocol::data_state::kAborted;
using protocol::data_state::kEnded;

// The 8-byte block transfer header: byte count, then block id.
std::array<uint8_t, protocol::block::kAnnouncementBytes> BlockHeader(uint32_t length,
                                                                     int32_t block_id) {
  // Both words are little-endian: 512 bytes of block 7 give 00 02 00 00 07 00 00 00.
  std::array<uint8_t, protocol::block::kAnnouncementBytes> header{};
  orvik::bytes::StoreLe32(header, 0, length);
  orvik::bytes::StoreLeInt32(header, 4, block_id);
  return header;
}

// The slot is created on the first call and handed out by reference, so that PublishScannerLink
// can replace what ProgramScannerLink reads.
std::unique_ptr<ScannerLink>& ProgramLinkSlot() {
  static std::unique_ptr<ScannerLink> link;
  return link;
}

}  // namespace

// The factories only construct transport objects; no scanner is contacted until Attempt calls Open
// on the result.
TransportFactories TransportFactories::Default() {
  TransportFactories factories;
  factories.ethernet = [](const std::string& address, const std::string& command_port,
                          const std::string& data_port) {
    auto transport = std::make_unique<transport::CCommandTCIP>();
    // Texts it refuses leave it without an address, and its Open then fails.
    transport->SetAddress(address.c_str(), command_port.c_str(), data_port.c_str());
    return transport;
  };
  factories.wia = [] { return std::make_unique<transport::CWIACommand>(); };
  factories.sti = [] { return std::make_unique<transport::CCommandSTI>(); };
  factories.usb = [] { return std::make_unique<transport::CCommandUSB>(); };
  return factories;
}

ScannerLink::ScannerLink(operators::IOperatorInterface& ui, LinkEnvironment environment)
    : ui_(&ui), environment_(std::move(environment)) {}

ScannerLink::~ScannerLink() {
  commands_.reset();  // it refers to the transport
  transport_.reset();
}

// Made on first use and then kept for the life of the link. Connect does not reset it, so the
// copies and their known flags stay as they are through a new search.
CurrentBlocks& ScannerLink::Current() {
  if (!current_) current_ = std::make_unique<CurrentBlocks>(*this);
  return *current_;
}

bool ScannerLink::Connect() {
  connected_ = false;
  // Cleared once per search and not in Attempt, which only ever raises it: a transport found busy
  // is still reported after later attempts find nothing.
  in_use_elsewhere_ = false;
  commands_.reset();
  transport_.reset();

  const settings::ConnectionSettings connection = environment_.connection_settings
                                                      ? environment_.connection_settings()
                                                      : settings::GetConnectionSettings();
  const auto& transports = environment_.transports;
  // The lambda brings the three-argument Ethernet factory to the form without arguments that
  // Attempt takes. It may capture the local texts by reference because Attempt calls it before
  // returning.
  if (connection.UseEthernet && transports.ethernet) {
    const std::string command_port = std::to_string(connection.CommandPort);
    const std::string data_port = std::to_string(connection.DataPort);
    Attempt(
        [&] { return transports.ethernet(connection.ScannerAddress, command_port, data_port); });
  }
  // Every supported system has the image-acquisition interface, so it is always tried.
  if (!connected_) Attempt(transports.wia);
  if (!connected_) Attempt(transports.sti);
  if (!connected_) Attempt(transports.usb);
  return connected_;
}

bool ScannerLink::Attempt(
    const std::function<std::unique_ptr<transport::IScannerCommand>()>& make) {
  // Each attempt starts from nothing, and the command set goes before the transport because it
  // holds a raw pointer to it.
  connected_ = false;
  commands_.reset();
  transport_.reset();
  if (!make) return false;
  transport_ = make();
  if (!transport_) return false;
  connected_ = transport_->Open();
  if (!connected_ && transport_->InUse()) in_use_elsewhere_ = true;

  if (connected_) {
    // A protocol version other than 1 or 2 leaves commands_ null. The transport is then dropped
    // below although it opened, and Connect goes on to the next one.
    switch (transport_->ProtocolVersion()) {
      case 1: {
        // Captures the interface pointer by value, not the link, so the pause depends only on the
        // operator interface staying alive.
        commands::Pause pause = [ui = ui_](int ms) { ui->Pauses().Pause(ms); };
        commands_ = std::make_unique<commands::CPlenvoFunctionsV1>(transport_.get(), pause);
        break;
      }
      case 2:
        commands_ = std::make_unique<commands::CPlenvoFunctionsV2>(transport_.get());
        break;
      default:
        break;
    }
  }
  // The record of an earlier connection must not pass for this one's. A failed device information
  // read does not undo the connection: connect_info_ stays empty and model_code_ keeps the value
  // it had.
  connect_info_.reset();
  if (commands_) {
    commands::DeviceInfoRecord record;
    if (commands_->GetDeviceInfo(record)) {
      model_code_ = record.model_code;
      connect_info_ = record;
    }
    // From here connected_ is true and commands_ is set; the failure path below leaves both unset.
    // The operations rely on the two agreeing.
    return true;
  }
  transport_.reset();
  connected_ = false;
  return false;
}

// Reads a block of exactly N bytes and sorts the outcome. With N = 512, a count of 300 returns
// false, with the message only if silent_when_short is false; a count of 512 with a wrong checksum
// shows the message, yet copies the bytes and returns true. A failed transfer returns false
// without a message.
template <size_t N>
bool ScannerLink::ReadBlock(std::span<uint8_t, N> buffer, int32_t block_id, bool silent_when_short,
                            std::string_view failure_text) {
  // The block is read aside: the caller's buffer receives it only when it arrived whole, so
  // nothing half-read or stale can pass for the scanner's block.
  std::array<uint8_t, N> block{};
  uint32_t actual = 0;
  if (!TransferBlockIn(block_id, block, actual)) return false;
  const bool whole = actual == N;
  // The checksum is computed only for a whole block, since the unread tail of a short one is just
  // the zeros of the initialisation.
  const bool valid = whole && commands::BlockCrcValid(block.data(), static_cast<int32_t>(N));
  if (!valid && (whole || !silent_when_short)) {
    ui_->ShowText(failure_text);
    if (environment_.log_message) environment_.log_message(failure_text);
  }
  if (!whole) return false;
  // A whole block whose checksum fails is still the block the scanner sent: the caller gets it
  // as it came and tells it apart by its checksum (damaged).
  std::ranges::copy(block, buffer.begin());
  return true;
}

bool ScannerLink::ReadSettingsBlock(std::span<uint8_t, protocol::block::kSettingsLength> buffer) {
  return ReadBlock(buffer, protocol::block::kSettings, false, kSettingsBlockFailureText);
}

bool ScannerLink::ReadCalibrationBlock(
    std::span<uint8_t, protocol::block::kCalibrationLength> buffer) {
  return ReadBlock(buffer, protocol::block::kCalibration, true, kCalibrationBlockFailureText);
}

bool ScannerLink::WriteBlock(std::span<const uint8_t> data, int32_t block_id) {
  // Tested before the size is narrowed to 32 bits, so the announced length is the real one.
  if (data.size() > protocol::block::kMaxLength) return false;
  const auto length = static_cast<uint32_t>(data.size());
  const auto header = BlockHeader(length, block_id);
  uint8_t reply = 0;
  uint32_t actual = 0;
  if (!Escape(kAnnounceToScanner, header.data(), header.size(), &reply, 1, &actual)) return false;
  // This command carries the bare bytes without a header, so the length and block id reach the
  // scanner only through the announcement before it.
  return Escape(kWriteData, data.data(), length, &reply, 1, &actual);
}

// A refused resolution leaves bytes_per_line_ untouched, but past those tests the value is
// recorded before the command is sent and stays even if the command fails. For 2550 pixels,
// selector 0 records 7650, selector 1 records 2550, and selector 2 records (2550 + 7) / 8 = 319.
bool ScannerLink::SetScanWindow(int32_t pixels_per_line, int32_t lines, int32_t resolution,
                                int32_t mode) {
  if (!connected_ || !commands_) return false;
  if (resolution > protocol::resolution::kMax) return false;
  if (resolution < protocol::FindModel(model_code_).min_resolution) return false;

  // Computed in 64 bits so that an absurd pixel count cannot overflow; the recorded value wraps
  // as a 32-bit word would.
  const int64_t pixels = pixels_per_line;
  switch (protocol::scan_mode::Selector(mode)) {
    case 0:
    case 6:
    case 7:
      bytes_per_line_ = static_cast<int32_t>(static_cast<uint32_t>(pixels * 3));
      break;
    case 1:
    case 5:
      bytes_per_line_ = pixels_per_line;
      break;
    case 2:
      bytes_per_line_ = static_cast<int32_t>((pixels + 7) / 8);
      break;
    default:
      break;
  }
  return commands_->SetScanWindow(pixels_per_line, lines, resolution, mode);
}

// Like the other scan operations, it tests commands_ before using it, so a call before Connect or
// after a failed one simply returns false.
bool ScannerLink::GetStatus(protocol::ScannerStatus& status) {
  return connected_ && commands_ &&
         commands_->GetStatus(status.abort_flags, status.conditions, status.scan_progress,
                              status.state_flags);
}

bool ScannerLink::GetDeviceInfo(commands::DeviceInfoRecord& record) {
  return connected_ && commands_ && commands_->GetDeviceInfo(record);
}

bool ScannerLink::StartScan() { return connected_ && commands_ && commands_->StartScan(); }

bool ScannerLink::StopScan() { return connected_ && commands_ && commands_->StopScan(); }

bool ScannerLink::ReadScanData(std::span<uint8_t> buffer, int32_t bytes_per_line,
                               uint32_t& actual) {
  return connected_ && commands_ && commands_->ReadScanData(buffer, bytes_per_line, actual);
}

bool ScannerLink::SetScanLevel(int32_t level) {
  return connected_ && commands_ && commands_->SetScanLevel(level);
}

bool ScannerLink::SetScanOption(int32_t value) {
  return connected_ && commands_ && commands_->SetScanOption(value);
}

bool ScannerLink::Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out,
                         uint32_t out_len, uint32_t* actual) {
  if (!transport_) return false;
  uint32_t ignored = 0;
  return transport_->Escape(code, in, in_len, out, out_len, actual != nullptr ? actual : &ignored);
}

bool ScannerLink::TransferBlockIn(int32_t block_id, std::span<uint8_t> bytes, uint32_t& actual) {
  actual = 0;
  const auto length = static_cast<uint32_t>(bytes.size());
  const auto header = BlockHeader(length, block_id);
  uint8_t reply = 0;
  if (!Escape(kAnnounceFromScanner, header.data(), header.size(), &reply, 1, &actual)) {
    actual = 0;
    return false;
  }
  // The announcement's one-byte reply was counted in the same variable; without this reset it
  // could pass for a byte of the block.
  actual = 0;
  return Escape(kReadData, header.data(), header.size(), bytes.data(), length, &actual);
}

bool ScannerLink::ReadRawBlock(int32_t block_id, std::span<uint8_t> bytes, uint32_t& actual) {
  // A short block reports failure with the bytes it did deliver: what came counts.
  TransferBlockIn(block_id, bytes, actual);
  // Limits the count to the buffer, so callers can use it as a length within `bytes` whatever the
  // transport reported.
  actual = std::min<uint32_t>(actual, static_cast<uint32_t>(bytes.size()));
  return actual > 0;
}

bool ScannerLink::DataState(int32_t& available, uint32_t& flags) {
  const uint8_t request = 0;
  std::array<uint8_t, protocol::data_state::kReplyBytes> reply{};  // 0 bytes available, 4 flags
  uint32_t actual = 0;
  // Both outputs are written only after a reply of full length; otherwise they keep the caller's
  // values.
  if (!Escape(kGetDataState, &request, 1, reply.data(), reply.size(), &actual) ||
      actual != reply.size()) {
    return false;
  }
  available = orvik::bytes::LoadLeInt32(reply, 0);
  flags = orvik::bytes::LoadLe32(reply, 4);
  return true;
}

bool ScannerLink::SetCentring(bool on) {
  return connected_ && commands_ && commands_->SetCentring(on);
}

bool ScannerLink::ControlRequest(int32_t first, int32_t second) {
  std::array<uint8_t, protocol::routine::kRequestBytes> words{};
  orvik::bytes::StoreLeInt32(words, 0, first);
  orvik::bytes::StoreLeInt32(words, 4, second);
  uint8_t reply = 0;
  uint32_t actual = 0;
  return Escape(kControlRequest, words.data(), words.size(), &reply, 1, &actual);
}

ScannerLink::PageData ScannerLink::ReadPageData(std::span<uint8_t> buffer,
                                                int32_t /*bytes_per_line*/, uint32_t& actual) {
  actual = 0;
  int32_t available = 0;
  uint32_t flags = 0;
  if (!DataState(available, flags)) return PageData::kFailed;
  // The flags count only once nothing is left to take. With 4096 bytes available and kEnded set,
  // the data is read first, and a later call that finds 0 available reports kEnded. When both
  // flags are set, the abort wins.
  if (available <= 0 && (flags & kAborted) != 0) return PageData::kAborted;
  if (available <= 0 && (flags & kEnded) != 0) return PageData::kEnded;

  // Counted apart from `actual`, which therefore stays 0 on each path that does not return kData.
  uint32_t came = 0;
  const bool read = connected_ && ReadImageData(buffer, came);
  if (read && came > 0) {
    actual = came;
    return PageData::kData;
  }
  // Data was waiting, so a refused read lost it: the page has not ended.
  if (!read && available > 0) return PageData::kFailed;
  // Nothing came: the page may have ended, or the scan aborted, while the read waited. What was
  // read of a line that never ended is dropped.
  protocol::ScannerStatus status;
  // Reached when the read succeeded without bytes, or failed while none were reported waiting. The
  // abort is again tested before the end.
  if (!GetStatus(status)) return PageData::kFailed;
  if (status.Aborted()) return PageData::kAborted;
  if (status.Ended()) return PageData::kEnded;
  // Still scanning, yet nothing came for the port's stall limit.
  return PageData::kFailed;
}

bool ScannerLink::ReadImageData(std::span<uint8_t> buffer, uint32_t& actual) {
  actual = 0;
  if (buffer.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return false;
  // The selector takes the place of the block id in the header, which is how the same read command
  // delivers image data instead of a block.
  const auto request =
      BlockHeader(static_cast<uint32_t>(buffer.size()), protocol::block::kImageDataSelector);
  uint32_t count = 0;
  const bool ok = Escape(kReadData, request.data(), request.size(), buffer.data(),
                         static_cast<uint32_t>(buffer.size()), &count);
  actual = std::min<uint32_t>(count, static_cast<uint32_t>(buffer.size()));
  return ok;
}

ScannerLink* ProgramScannerLink() { return ProgramLinkSlot().get(); }

// Moving into the slot destroys the link published before, together with its transport and its
// current block copies. Pointers obtained earlier from ProgramScannerLink must not be used after
// that.
ScannerLink* PublishScannerLink(std::unique_ptr<ScannerLink> link) {
  auto& slot = ProgramLinkSlot();
  slot = std::move(link);
  return slot.get();
}

}  // namespace orvik::link
