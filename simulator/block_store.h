#pragma once
// The scanner's numbered blocks and the two transfers that move them:
//   write: control write 111 {count, id}, then `count` bytes on bulk-out 0x01 (in one or more
//          transfers); the block is stored when the last byte has arrived;
//   read:  control write 112 {count, id}, then up to `count` bytes on bulk-in 0x82.
// Every written block is kept whole, with the checksum its last four bytes carry. The factory
// content of the settings block (7) and the calibration block (23) is described in the .cpp.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "protocol/block_ids.h"
#include "protocol/block_layouts.h"
#include "simulator/firmware_checksum.h"

namespace orvik::sim {

struct StoredBlock {
  std::vector<uint8_t> bytes;
  ChecksumKind checksum = ChecksumKind::kNone;
  uint32_t writes = 0;  // how often the host wrote it; 0 = factory content
};

class BlockStore {
 public:
  static constexpr uint32_t kMaxBlockBytes = protocol::block::kMaxLength;
  static constexpr uint32_t kSettingsBlock = protocol::block::kSettings;
  static constexpr uint32_t kCalibrationBlock = protocol::block::kCalibration;

  BlockStore();

  const StoredBlock* Find(uint32_t id) const;
  // Stores `bytes` as block `id` (replacing it) and notes its checksum.
  const StoredBlock& Store(uint32_t id, std::vector<uint8_t> bytes);
  // Puts back a block kept from an earlier run, with its write count.
  void Restore(uint32_t id, std::vector<uint8_t> bytes, uint32_t writes);
  // The automatic stitch routine's result: the stitch values it measures (kMeasuredStitch*)
  // go into the settings block, which is sealed again. The scanner's own change: the block's
  // write count stays. False when there is no settings block of 512 bytes.
  bool StoreMeasuredStitch();
  const std::map<uint32_t, StoredBlock>& all() const { return blocks_; }

  // Announces a write of `count` bytes (1..kMaxBlockBytes) to block `id`; drops any unfinished
  // write. False for a count out of range.
  bool AnnounceWrite(uint32_t count, uint32_t id);
  bool write_pending() const { return write_.has_value(); }
  // Takes bytes of the announced write. Returns the id of the block when it is complete, or
  // nullopt while more is due. `ok` turns false (and the write is dropped) when no write is
  // announced or the bytes run past the announced count. A completed block whose id is
  // `store_wrong` is kept with its middle byte changed (and sealed again when it carried a valid
  // block checksum): a scanner that stores another block than it was sent.
  std::optional<uint32_t> TakeWriteBytes(std::span<const uint8_t> data, bool& ok,
                                         int64_t store_wrong = -1);

  // Announces a read of `count` bytes (1..kMaxBlockBytes) of block `id`: queues the first
  // min(count, size) bytes for bulk-in 0x82, with the last checksum byte inverted when
  // `corrupt`. False (nothing queued, any earlier queue dropped) when the block does not exist
  // or the count is out of range.
  bool AnnounceRead(uint32_t count, uint32_t id, bool corrupt);
  size_t read_pending() const { return read_queue_.size() - read_pos_; }
  // Moves up to data.size() queued bytes into `data`; returns how many.
  size_t TakeReadBytes(std::span<uint8_t> data);

 private:
  struct PendingWrite {
    uint32_t id;
    uint32_t count;
    std::vector<uint8_t> bytes;
  };
  std::map<uint32_t, StoredBlock> blocks_;
  std::optional<PendingWrite> write_;
  std::vector<uint8_t> read_queue_;
  size_t read_pos_ = 0;
};

}  // namespace orvik::sim
