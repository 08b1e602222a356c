#pragma once
// The virtual scanner: a deterministic model of the scanner's side of the USB traffic. It
// answers vendor control transfers and bulk transfers as the scanner does, keeps its blocks,
// scans from a five-camera sensor model, runs its routines with their busy time, and can be
// told to misbehave. Time comes from the clock it is given.
//
// Control reads (request type 0xC2):
//   120 identity, 48 bytes: word 0 = 0, word 1 = model code, byte 12 firmware minor, byte 13
//       firmware major, the rest 0
//   113 data state, 8 bytes (see scan_engine.h)
//   126 scan state, 12 bytes: word 0 bit 0 paper present, bit 2 busy (a routine runs);
//       word 1 = 0; word 2 = 2 while a routine runs, else 0
//   125 (12 bytes), 142 (24 bytes), 198 (64 bytes): zeros
// Control writes (request type 0x42):
//   100 scan window (28 bytes, see scan_engine.h); 104 start; 101 stop
//   111 {count, id} announce a block write (8 bytes); 112 {count, id} announce a block read,
//       or with id 1 image data on 0x83 (8 bytes); with the profile's table_reads off only
//       blocks 7 and 23 can be read
//   135 three words (12 bytes): {1, 16, 0} self calibration, {1, 17, 0} automatic stitch (busy
//       for the profile's time; it stores new stitch values in block 7, see block_store.h);
//       {v, 0, 0} makes the next scan a capture of the calibration target, of its black
//       band for v < 2000 (600, 1200), of its white area for v >= 2000 (3000); a scan started
//       without one scans the page in the paper path (scan_engine.h)
//   103, 106, 121, 136, 143, 144, 145, 195, 197, 199: accepted and kept (LastValue)
// Bulk: 0x01 out (block data), 0x82 in (block data), 0x83 in (image data).
// Any other request or endpoint is refused (kFailed). Uploaded blocks 10 (12292 bytes) and 11
// (4100 bytes) become the colour and grey tone tables when their block checksum verifies, and
// the correction blocks 3, 4, 12 and 13 the correction of page scans (correction_tables.h).
// Reads never write past the buffer they are given, whatever the host announced.
//
// With the profile's `state` folder the stored blocks and the lasting state (state_folder.h)
// are loaded at construction, before anything else is made from them, and saved after every
// change. The scanner powers up with its own tone tables (PowerUpToneTable), whatever blocks
// 10 and 11 it keeps. Busy times, the scan rate and the time-outs of the transfers are
// stretched by the profile's time_scale.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/clock/clock.h"
#include "simulator/block_store.h"
#include "simulator/correction_tables.h"
#include "simulator/installed_firmware.h"
#include "simulator/scan_engine.h"
#include "simulator/scanner_profile.h"
#include "simulator/sensor_model.h"
#include "simulator/state_folder.h"
#include "simulator/transfer_log.h"

namespace orvik::sim {

inline constexpr uint8_t kBulkOutEndpoint = 0x01;
inline constexpr uint8_t kBlockInEndpoint = 0x82;
inline constexpr uint8_t kImageInEndpoint = 0x83;

class VirtualScanner {
 public:
  VirtualScanner(ScannerProfile profile, std::shared_ptr<clock::Clock> clock);
  VirtualScanner(const VirtualScanner&) = delete;
  VirtualScanner& operator=(const VirtualScanner&) = delete;

  // The four transfers. `timeout_ms` bounds how long the scanner may keep the host waiting
  // (on its clock), stretched by the profile's time_scale like every other time of the
  // scanner; 0 answers at once with what is there. `moved` receives the byte count.
  TransferResult ControlIn(uint8_t request, std::span<uint8_t> data, size_t& moved,
                           int64_t timeout_ms);
  TransferResult ControlOut(uint8_t request, std::span<const uint8_t> data, int64_t timeout_ms);
  TransferResult BulkIn(uint8_t endpoint, std::span<uint8_t> data, size_t& moved,
                        int64_t timeout_ms);
  TransferResult BulkOut(uint8_t endpoint, std::span<const uint8_t> data, size_t& moved,
                         int64_t timeout_ms);

  // For a bus face that answers without blocking: whether the scanner answers at all now, and
  // how many bytes a read of `endpoint` could take at once.
  bool Answering() const;
  size_t BulkInReady(uint8_t endpoint);

  // Plugged in or not: a host cannot open an unplugged scanner, and transfers to it fail.
  // Plugging it in again is its power-up: an installed firmware image pair takes effect then
  // (installed_firmware.h), as it does at construction.
  bool plugged() const { return plugged_; }
  void SetPlugged(bool plugged);

  // A host opens the scanner (takes its interface) and lets it go. With a state folder the
  // first open in this process takes the folder's lock, the last release drops it: a second
  // program meets kBusy, as a claimed USB interface answers. Opens within one process share the
  // lock. Without a state folder the scanner exists only in the program that made it, so there
  // is no second program to keep out and every open succeeds.
  enum class OpenResult { kOpen, kBusy, kFailed };
  OpenResult OpenDevice();
  void ReleaseDevice();

  // Fault injection (the profile sets the same at start).
  void FailNext(TransferKind kind, int32_t count);
  void ShortenNextRead(int64_t max_bytes) { short_read_ = max_bytes; }
  void CorruptBlockReads(int64_t block_id) { corrupt_block_ = block_id; }  // -1: none
  // Writes of this block id are answered as a success but kept one byte different; -1: none.
  void StoreWrongBlock(int64_t block_id) { profile_.store_wrong_block = block_id; }
  // Stops answering from now on (every transfer times out), or answers again.
  void SetAnswering(bool answering) { hang_after_ = answering ? -1 : answered_; }
  // Answers `transfers` more transfers, then stops answering.
  void StopAnsweringAfter(int64_t transfers) { hang_after_ = answered_ + transfers; }
  // Jams every scan after `lines` lines from the next scan on; -1 clears the jam.
  void JamAfterLines(int64_t lines) { scan_.set_abort_after_lines(lines); }
  // Fails the `n`-th transfer of the run (counted as transfers_answered counts); 0: none.
  void FailAt(int64_t n) { profile_.fail_at = n; }

  // Transfers the scanner has answered (or failed on purpose) since it was made.
  int64_t transfers_answered() const { return answered_; }

  // Inspection.
  const std::vector<TransferRecord>& log() const { return log_; }
  void ClearLog() { log_.clear(); }
  // Image data records keep at most this many bytes (default 65536).
  void set_image_log_limit(size_t bytes) { image_log_limit_ = bytes; }
  // Whether transfers are recorded at all (default on); off, the scanner allocates nothing per
  // transfer, for measuring the host's side alone.
  void set_recording(bool on) { recording_ = on; }
  const StoredBlock* Block(uint32_t id) const { return blocks_.Find(id); }
  // The last payload of an accepted control write that only stores its value; empty if none.
  std::vector<uint8_t> LastValue(uint8_t request) const;
  bool Busy() const;
  TargetArea target_area() const { return target_; }
  const SensorModel& sensor() const { return sensor_; }
  // The page in the paper path, read when a scan first needs it (null when the document could
  // not be read, or before it was needed), and the correction the scanner holds.
  const Page* page() const { return page_.get(); }
  // Sheets still in the stack when the profile sets `pages`; -1: the page comes back for ever.
  int64_t sheets_left() const { return sheets_left_; }
  const CorrectionTables& correction() const { return correction_; }
  const ScannerProfile& profile() const { return profile_; }
  // What went wrong with the state folder (loading or saving), one sentence each; also written
  // to standard error as it happens.
  const std::vector<std::string>& state_warnings() const { return state_warnings_; }
  // How often scanner routine `routine` (16, 17) was started, over all runs with the same state.
  uint32_t RoutineStarts(int32_t routine) const;
  ScanEngine& scan_engine() { return scan_; }
  clock::Clock& clock() { return *clock_; }
  // A pause of the host that drives this scanner: `ms` on the scanner's clock, stretched by
  // the profile's time_scale like the scanner's own times (0: no pause at all).
  void HostPause(int64_t ms) { clock_->SleepMs(Scaled(ms)); }

 private:
  // Runs the checks common to every transfer; returns false with `result` set when the
  // transfer ends there (unplugged, stopped answering, injected failure).
  bool Admit(TransferKind kind, int64_t timeout_ms, TransferResult& result);
  void Record(TransferKind kind, uint8_t target, size_t requested, std::span<const uint8_t> data,
              size_t moved, TransferResult result);
  TransferResult HandleControlOut(uint8_t request, std::span<const uint8_t> data);
  void BlockStored(uint32_t id);
  // The factory blocks with whatever the state folder keeps on top.
  BlockStore StartingBlocks();
  void SaveLasting();
  void Warn(std::string warning);
  int64_t Scaled(int64_t ms) const;
  // Runs as the version of an installed image pair, when there is one.
  void TakeInstalledFirmware();
  // The page under the sensor: read from the document at the first call (a document that cannot
  // be read is reported once and leaves no paper). Null without paper, or when the stack of
  // sheets is used up.
  const Page* PaperPage();

  ScannerProfile profile_;
  std::shared_ptr<clock::Clock> clock_;
  StateFolder state_;
  std::vector<std::string> state_warnings_;
  LastingState lasting_;
  // Loaded first: anything the scanner derives from its blocks comes after this member.
  BlockStore blocks_;
  SensorModel sensor_;
  ScanEngine scan_;
  std::unique_ptr<const Page> page_;
  bool page_tried_ = false;  // the document was read (or failed to be)
  CorrectionTables correction_;

  bool plugged_;
  int32_t fail_next_[4] = {};
  int64_t short_read_;
  int64_t corrupt_block_;
  int64_t hang_after_;
  int64_t answered_ = 0;
  int64_t sheets_left_;  // -1: no stack, every page scan sees the page
  int opens_ = 0;

  TargetArea target_ = TargetArea::kBlackBand;
  bool capture_next_ = false;  // the next scan captures the target area
  int64_t busy_until_ms_ = 0;

  std::vector<TransferRecord> log_;
  size_t image_log_limit_ = 65536;
  bool recording_ = true;
};

}  // namespace orvik::sim
