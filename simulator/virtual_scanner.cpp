/*
 * Simulates a scanner at the level of its USB transfers. The four transfer methods share one path:
 * scale the time-out, let Admit apply the unplugged, hanging and failure settings, do the work,
 * and Record the outcome whether it succeeded or not. Blocks and images must be announced by a
 * control write before the bulk endpoints can move them. A finished block goes through
 * BlockStored, which saves it and passes correction data and tone tables on to scanning. Control
 * writes also start scans and timed routines, whose progress the host follows by polling the scan
 * state.
 */
#include "simulator/virtual_scanner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/bytes/little_endian.h"
#include "protocol/block_ids.h"
#include "protocol/block_layouts.h"
#include "protocol/escape_codes.h"
#include "protocol/scanner_routines.h"
#include "protocol/scanner_status.h"

namespace orvik::sim {
namespace {

namespace escape = protocol::escape;

constexpr size_t kIdentityBytes = 48;
// The block transfer announcement: byte count, then block id.
using protocol::block::kAnnouncementBytes;
constexpr size_t kDataStateBytes = protocol::data_state::kReplyBytes;
constexpr size_t kScanStateBytes = protocol::scan_state::kReplyBytes;
constexpr int32_t kSelfCalibration = protocol::routine::kSelfCalibration;
constexpr int32_t kAutomaticStitch = protocol::routine::kAutoStitch;
constexpr int32_t kWhiteAreaFrom = 2000;  // control values from here on select the white area

// A reply word at `out`, which the caller has sized for it.
void PutWord(uint8_t* out, uint32_t value) { bytes::StoreLe32({out, 4}, 0, value); }

// The callers check the size of the data before reading words from it.
uint32_t GetWord(std::span<const uint8_t> b, size_t offset) { return bytes::LoadLe32(b, offset); }

// Requests whose data is merely kept, for LastValue to return. HandleControlOut refuses those that
// are neither listed here nor handled by it.
bool StoresValue(uint8_t request) {
  switch (request) {
    case escape::kSetScanLevel:
    case escape::kPassWord:
    case escape::kPassRecord:
    case escape::kSetScanOption:
    case escape::kPassWrite24:
    case escape::kPassExact24:
    case escape::kProcessingBlock:
    case escape::kPassPair:
    case escape::kPassAnyLength:
    case escape::kPassSecondRecord:
      return true;
    default:
      return false;
  }
}

// Copies as much of `reply` as fits into `data`; kShort when the host asked for more.
TransferResult Reply(std::span<const uint8_t> reply, std::span<uint8_t> data, size_t& moved) {
  // A 48-byte reply to a 64-byte request moves 48 bytes and is kShort; to a 16-byte request it
  // moves 16 and is kOk.
  moved = std::min(reply.size(), data.size());
  // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
  if (moved > 0) std::memcpy(data.data(), reply.data(), moved);
  return moved < data.size() ? TransferResult::kShort : TransferResult::kOk;
}

}  // namespace

// StartingBlocks loads through state_ and fills lasting_ and state_warnings_, so the class must
// declare these before blocks_: members are initialised in the order of declaration, not of this
// list.
VirtualScanner::VirtualScanner(ScannerProfile profile, std::shared_ptr<clock::Clock> clock)
    : profile_(profile),
      clock_(std::move(clock)),
      state_(profile.state),
      blocks_(StartingBlocks()),
      sensor_(profile.seed, profile.noise,
              SensorDefects{profile.dead_pixels, profile.hot_pixels, profile.dim_pixels,
                            profile.defect_seed}),
      scan_(sensor_, *clock_, profile.lines_per_second, profile.abort_after_lines,
            profile.time_scale),
      plugged_(!profile.unplugged),
      short_read_(profile.short_read),
      corrupt_block_(profile.corrupt_block),
      hang_after_(profile.hang_after),
      sheets_left_(profile.pages) {
  fail_next_[static_cast<int>(TransferKind::kControlIn)] = profile.fail_control_in;
  fail_next_[static_cast<int>(TransferKind::kControlOut)] = profile.fail_control_out;
  fail_next_[static_cast<int>(TransferKind::kBulkIn)] = profile.fail_bulk_in;
  fail_next_[static_cast<int>(TransferKind::kBulkOut)] = profile.fail_bulk_out;
  TakeInstalledFirmware();  // after the blocks are in place
  // Blocks loaded from the state folder must reach the correction here, because BlockStored runs
  // only for blocks stored later.
  for (const auto& [id, block] : blocks_.all()) {
    if (block.checksum == ChecksumKind::kBlock) correction_.Take(id, block.bytes);
  }
}

const Page* VirtualScanner::PaperPage() {
  // A count of 0 means the stack is used up. A negative count is never lowered, so the paper does
  // not run out.
  if (!profile_.paper || sheets_left_ == 0) return nullptr;
  if (!page_tried_) {
    // Set before the attempt, so that a page that cannot be made is warned about once and not at
    // each poll of the scan state.
    page_tried_ = true;
    std::string error;
    page_ = MakePage(profile_, &error);
    if (!page_) Warn(error);
  }
  return page_.get();
}

void VirtualScanner::SetPlugged(bool plugged) {
  // Unplugged, the scanner loses its power: a running scan stops there.
  if (!plugged) scan_.Stop();
  // Getting power back is when stored firmware takes effect: a version written while the scanner
  // runs shows in the identity reply only after it is plugged in again. Plugging in a scanner that
  // is already plugged changes nothing.
  if (plugged && !plugged_) TakeInstalledFirmware();
  // Comes last because the test above needs the old value.
  plugged_ = plugged;
}

VirtualScanner::OpenResult VirtualScanner::OpenDevice() {
  // Only the first of several nested opens takes the lock on the state folder. When that fails
  // opens_ stays 0, so the next call tries again.
  if (opens_ == 0) {
    std::string error;
    switch (state_.Lock(&error)) {
      case StateFolder::LockResult::kLocked:
        break;
      case StateFolder::LockResult::kBusy:
        return OpenResult::kBusy;
      case StateFolder::LockResult::kFailed:
        Warn(error);
        return OpenResult::kFailed;
    }
  }
  ++opens_;
  return OpenResult::kOpen;
}

void VirtualScanner::ReleaseDevice() {
  // The last release gives the lock back; a release without an open is ignored.
  if (opens_ > 0 && --opens_ == 0) state_.Unlock();
}

void VirtualScanner::TakeInstalledFirmware() {
  // Without a version in the blocks, the profile's own numbers stay.
  if (const auto version = InstalledFirmwareVersion(blocks_)) {
    profile_.firmware_major = version->major;
    profile_.firmware_minor = version->minor;
  }
}

BlockStore VirtualScanner::StartingBlocks() {
  BlockStore blocks;
  std::vector<std::string> warnings;
  state_.Load(blocks, lasting_, warnings);
  for (auto& warning : warnings) Warn(std::move(warning));
  return blocks;
}

void VirtualScanner::Warn(std::string warning) {
  // Printed before the move below empties the string.
  std::fprintf(stderr, "virtual scanner: %s\n", warning.c_str());
  state_warnings_.push_back(std::move(warning));
}

void VirtualScanner::SaveLasting() {
  std::string error;
  // A failed save is only a warning; it does not change the result of the transfer that caused it.
  if (!state_.SaveLasting(blocks_, lasting_, &error)) Warn(error);
}

int64_t VirtualScanner::Scaled(int64_t ms) const {
  // With a time_scale of 0.1, 5000 ms becomes 500 ms.
  return static_cast<int64_t>(std::llround(static_cast<double>(ms) * profile_.time_scale));
}

uint32_t VirtualScanner::RoutineStarts(int32_t routine) const {
  // Uses find, since operator[] would add an entry for a routine that was never started.
  auto it = lasting_.routines.find(routine);
  return it == lasting_.routines.end() ? 0 : it->second;
}

void VirtualScanner::FailNext(TransferKind kind, int32_t count) {
  // Sets the count rather than adding to it; a negative count means no failures.
  fail_next_[static_cast<int>(kind)] = std::max(0, count);
}

// With hang_after_ at 3, three transfers are answered and the fourth gets no reply. A negative
// value means the scanner never hangs.
bool VirtualScanner::Answering() const { return hang_after_ < 0 || answered_ < hang_after_; }

// Nothing has to end a routine: the scanner stops being busy once the clock reaches the stored
// time.
bool VirtualScanner::Busy() const { return clock_->NowMs() < busy_until_ms_; }

std::vector<uint8_t> VirtualScanner::LastValue(uint8_t request) const {
  auto it = lasting_.values.find(request);
  return it == lasting_.values.end() ? std::vector<uint8_t>() : it->second;
}

// Tells a caller how much a bulk read could deliver now, without taking anything. An endpoint that
// is not a bulk input has 0.
size_t VirtualScanner::BulkInReady(uint8_t endpoint) {
  if (endpoint == kBlockInEndpoint) return blocks_.read_pending();
  if (endpoint == kImageInEndpoint) return static_cast<size_t>(scan_.ImageReady());
  return 0;
}

// Decides whether a transfer reaches the scanner, setting result only when it does not. The order
// matters: an unplugged scanner fails at once and a hanging one uses up the whole time-out, and
// neither is counted. Transfers that are made to fail below do count as answered.
bool VirtualScanner::Admit(TransferKind kind, int64_t timeout_ms, TransferResult& result) {
  if (!plugged_) {
    result = TransferResult::kFailed;
    return false;
  }
  if (!Answering()) {
    clock_->SleepMs(timeout_ms);
    result = TransferResult::kTimedOut;
    return false;
  }
  ++answered_;
  // fail_at counts from 1 across all kinds of transfer. The transfer it hits does not use up one
  // of the failures set for its kind.
  if (answered_ == profile_.fail_at) {
    result = TransferResult::kFailed;
    return false;
  }
  int32_t& failures = fail_next_[static_cast<int>(kind)];
  if (failures > 0) {
    --failures;
    result = TransferResult::kFailed;
    return false;
  }
  return true;
}

void VirtualScanner::Record(TransferKind kind, uint8_t target, size_t requested,
                            std::span<const uint8_t> data, size_t moved, TransferResult result) {
  if (!recording_) return;
  TransferRecord record;
  record.kind = kind;
  record.target = target;
  record.requested = requested;
  record.moved = moved;
  // Only the logged copy is cut; moved was stored before and keeps the full count.
  if (kind == TransferKind::kBulkIn && target == kImageInEndpoint) {
    data = data.first(std::min(data.size(), image_log_limit_));
  }
  record.data.assign(data.begin(), data.end());
  record.result = result;
  record.time_ms = clock_->NowMs();
  log_.push_back(std::move(record));
}

TransferResult VirtualScanner::ControlIn(uint8_t request, std::span<uint8_t> data, size_t& moved,
                                         int64_t timeout_ms) {
  timeout_ms = Scaled(timeout_ms);
  // A refused transfer must leave 0 here, as Record below logs data.first(moved).
  moved = 0;
  TransferResult result = TransferResult::kOk;
  if (Admit(TransferKind::kControlIn, timeout_ms, result)) {
    // Zero-filled, so the parts of a reply that are not set below read as 0. The longest reply
    // takes all 64 bytes.
    uint8_t reply[64] = {};
    size_t reply_size = 0;
    result = TransferResult::kOk;
    switch (request) {
      case escape::kGetDeviceIdentity:
        PutWord(reply + 4, static_cast<uint32_t>(profile_.model));
        reply[12] = profile_.firmware_minor;
        reply[13] = profile_.firmware_major;
        reply_size = kIdentityBytes;
        break;
      case escape::kGetDataState: {
        const ScanEngine::DataState state = scan_.GetDataState();
        PutWord(reply, state.available);
        PutWord(reply + 4, state.flags);
        reply_size = kDataStateBytes;
        break;
      }
      case escape::kGetScanState: {
        const bool busy = Busy();
        // The first such request may make the page, as PaperPage creates it on demand.
        const bool paper = PaperPage() != nullptr;
        namespace scan_state = protocol::scan_state;
        // Paper and busy are separate flags and can both be set; the busy value goes in its own
        // word at offset 8.
        PutWord(reply, (paper ? scan_state::kPaperPresent : 0u) | (busy ? scan_state::kBusy : 0u));
        PutWord(reply + 8, busy ? static_cast<uint32_t>(scan_state::kValueBusy) : 0u);
        reply_size = kScanStateBytes;
        break;
      }
      case escape::kReadyReply:
        reply_size = 12;
        break;
      case escape::kPassRead24:
        reply_size = 24;
        break;
      case escape::kPassRead64:
        reply_size = 64;
        break;
      default:
        result = TransferResult::kFailed;
        break;
    }
    if (result == TransferResult::kOk) result = Reply({reply, reply_size}, data, moved);
  }
  // Runs for refused and timed-out transfers too, so the log shows each attempt.
  Record(TransferKind::kControlIn, request, data.size(), data.first(moved), moved, result);
  return result;
}

TransferResult VirtualScanner::ControlOut(uint8_t request, std::span<const uint8_t> data,
                                          int64_t timeout_ms) {
  timeout_ms = Scaled(timeout_ms);
  TransferResult result = TransferResult::kOk;
  if (Admit(TransferKind::kControlOut, timeout_ms, result)) {
    result = HandleControlOut(request, data);
  }
  // A control write moves all of its data or none.
  const size_t moved = result == TransferResult::kOk ? data.size() : 0;
  Record(TransferKind::kControlOut, request, data.size(), data, moved, result);
  return result;
}

TransferResult VirtualScanner::HandleControlOut(uint8_t request, std::span<const uint8_t> data) {
  constexpr TransferResult kOk = TransferResult::kOk;
  constexpr TransferResult kFailed = TransferResult::kFailed;
  switch (request) {
    case escape::kSetScanWindow:
      return scan_.SetWindow(data) ? kOk : kFailed;
    case escape::kStartScan: {
      const bool capture = capture_next_;
      // Cleared before the start is tried, so one control request selects a target for one start
      // only, even if that start is refused.
      capture_next_ = false;
      if (capture) return scan_.Start(target_) ? kOk : kFailed;
      // Taken before the count drops: with the last sheet, PaperPage would return null afterwards.
      const Page* page = PaperPage();
      // Each page scan feeds the next sheet of the stack through.
      if (page != nullptr && sheets_left_ > 0) --sheets_left_;
      return scan_.StartPage(page, &correction_) ? kOk : kFailed;
    }
    case escape::kStopScan:
      scan_.Stop();
      return kOk;
    case escape::kAnnounceToScanner:
      if (data.size() != kAnnouncementBytes) return kFailed;
      return blocks_.AnnounceWrite(GetWord(data, 0), GetWord(data, 4)) ? kOk : kFailed;
    case escape::kAnnounceFromScanner: {
      if (data.size() != kAnnouncementBytes) return kFailed;
      const uint32_t count = GetWord(data, 0);
      const uint32_t id = GetWord(data, 4);
      // Images share the announcement request with blocks, but their bytes come from the scan
      // engine.
      if (id == protocol::block::kImageDataSelector) {
        scan_.AnnounceImage(count);
        return kOk;
      }
      // A scanner that gives back only the blocks the host reads for its own use.
      if (!profile_.table_reads && id != BlockStore::kSettingsBlock &&
          id != BlockStore::kCalibrationBlock) {
        return kFailed;
      }
      // The sign is tested first, since -1 cast to unsigned would otherwise match the id
      // 0xFFFFFFFF.
      const bool corrupt = corrupt_block_ >= 0 && static_cast<uint32_t>(corrupt_block_) == id;
      return blocks_.AnnounceRead(count, id, corrupt) ? kOk : kFailed;
    }
    case escape::kControlRequest: {
      if (data.size() != protocol::routine::kRequestBytes) return kFailed;
      const auto w0 = static_cast<int32_t>(GetWord(data, 0));
      const auto w1 = static_cast<int32_t>(GetWord(data, 4));
      if (w0 == protocol::routine::kStart && (w1 == kSelfCalibration || w1 == kAutomaticStitch)) {
        const int64_t busy = w1 == kSelfCalibration ? profile_.selfcal_ms : profile_.stitch_ms;
        // The request returns at once; only the time at which the scanner is ready again is kept.
        busy_until_ms_ = clock_->NowMs() + Scaled(busy);
        ++lasting_.routines[w1];
        SaveLasting();
        // The stitch routine stores what it measured; the host reads it once the scanner is
        // no longer busy.
        if (w1 == kAutomaticStitch && blocks_.StoreMeasuredStitch()) {
          // Saves the measured block in the same way as one written by the host.
          BlockStored(BlockStore::kSettingsBlock);
        }
      } else if (w1 == 0) {
        // A second word of 0 makes the first a position: 1999 selects the black band, 2000 the
        // white area. The next start then captures that area instead of a page.
        target_ = w0 < kWhiteAreaFrom ? TargetArea::kBlackBand : TargetArea::kWhiteArea;
        capture_next_ = true;
      }
      return kOk;
    }
    default:
      if (!StoresValue(request)) return kFailed;
      // Replaces the value kept before for this request, even with an empty one.
      lasting_.values[request].assign(data.begin(), data.end());
      SaveLasting();
      return kOk;
  }
}

TransferResult VirtualScanner::BulkIn(uint8_t endpoint, std::span<uint8_t> data, size_t& moved,
                                      int64_t timeout_ms) {
  timeout_ms = Scaled(timeout_ms);
  moved = 0;
  TransferResult result = TransferResult::kOk;
  if (Admit(TransferKind::kBulkIn, timeout_ms, result)) {
    std::span<uint8_t> target = data;
    if (short_read_ >= 0) {
      // Cuts the buffer for one read only. With short_read_ at 100, a 512-byte read gets at most
      // 100 bytes and ends as kShort, because the result is judged against the full request.
      target = data.first(std::min(data.size(), static_cast<size_t>(short_read_)));
      short_read_ = -1;
    }
    bool timed_out = false;
    if (endpoint == kBlockInEndpoint) {
      // With no block bytes waiting, the read uses up its time-out as on a real bus. A read of
      // zero bytes goes through.
      if (blocks_.read_pending() == 0 && !data.empty()) {
        clock_->SleepMs(timeout_ms);
        timed_out = true;
      } else {
        moved = blocks_.TakeReadBytes(target);
      }
    } else if (endpoint == kImageInEndpoint) {
      moved = scan_.ReadImage(target, timeout_ms, timed_out);
    } else {
      result = TransferResult::kFailed;
    }
    if (result != TransferResult::kFailed) {
      // A time-out takes precedence over a short read, so bytes that arrived before it are still
      // counted in moved.
      result = timed_out             ? TransferResult::kTimedOut
               : moved < data.size() ? TransferResult::kShort
                                     : TransferResult::kOk;
    }
  }
  Record(TransferKind::kBulkIn, endpoint, data.size(), data.first(moved), moved, result);
  return result;
}

TransferResult VirtualScanner::BulkOut(uint8_t endpoint, std::span<const uint8_t> data,
                                       size_t& moved, int64_t timeout_ms) {
  timeout_ms = Scaled(timeout_ms);
  moved = 0;
  TransferResult result = TransferResult::kOk;
  if (Admit(TransferKind::kBulkOut, timeout_ms, result)) {
    // Stays refused unless the endpoint is the right one and the block store accepts the bytes.
    result = TransferResult::kFailed;
    if (endpoint == kBulkOutEndpoint) {
      bool ok = false;
      const auto stored = blocks_.TakeWriteBytes(data, ok, profile_.store_wrong_block);
      if (ok) {
        moved = data.size();
        result = TransferResult::kOk;
        // Runs before the transfer is recorded, so a saved block is already in use when the host
        // sees the write succeed.
        if (stored) BlockStored(*stored);
      }
    }
  }
  Record(TransferKind::kBulkOut, endpoint, data.size(), data, moved, result);
  return result;
}

void VirtualScanner::BlockStored(uint32_t id) {
  const StoredBlock* block = blocks_.Find(id);
  if (block == nullptr) return;
  // Without a state folder, blocks live in memory only.
  if (state_.enabled()) {
    std::string error;
    if (!state_.SaveBlock(id, *block, &error)) Warn(error);
    SaveLasting();
  }
  // Only blocks with this kind of checksum carry correction or tone data; the others are finished
  // here.
  if (block->checksum != ChecksumKind::kBlock) return;
  correction_.Take(id, block->bytes);
  namespace ids = protocol::block;
  // The length must match exactly. A table of another length is still stored, but scanning keeps
  // the one it has.
  if (id == ids::kColourToneTable && block->bytes.size() == ids::kColourToneTableLength) {
    scan_.SetColourTables(block->bytes);
  }
  if (id == ids::kGreyToneTable && block->bytes.size() == ids::kGreyToneTableLength) {
    scan_.SetGreyTable(block->bytes);
  }
}

}  // namespace orvik::sim
