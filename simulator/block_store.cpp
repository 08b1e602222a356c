/*
 * Keeps the simulated scanner's blocks in a map by id and moves them through one pending write and
 * one read queue. Construction fills in two factory blocks. An announced write gathers bytes until
 * its count is reached, and only then replaces the stored block, so an unfinished write never
 * shows in a read. A read is queued as a copy when it is announced, so later changes to the block
 * do not alter bytes already queued.
 */
#include "simulator/block_store.h"

#include <algorithm>
#include <cstring>

#include "platform/bytes/little_endian.h"
#include "protocol/block_layouts.h"
#include "protocol/settings_fields.h"

namespace orvik::sim {
namespace {

namespace sb = protocol::settings_block;

void PutWord(std::vector<uint8_t>& block, size_t offset, int32_t value) {
  bytes::StoreLeInt32(block, offset, value);
}

// Settings block (its fields: protocol/settings_fields.h). The factory values lie inside every
// accepted range of the diagnostics; the 1200-dpi stitch values are twice the 600-dpi ones.
std::vector<uint8_t> FactorySettingsBlock() {
  std::vector<uint8_t> block(protocol::block::kSettingsLength, 0);
  PutWord(block, sb::kPowerSaveOn, 1);
  PutWord(block, sb::kPowerSaveSeconds, 900);
  constexpr int32_t kFrontBack600[sb::kStitchValueCount] = {12, 20, 8, 31, 16};
  constexpr int32_t kRightLeft600[sb::kStitchValueCount] = {40, 36, 44, 29, 51};
  // Stitch values are consecutive 4-byte words, one per camera: camera 3 lies 12 bytes into each
  // set, with front-back 31 at 600 dpi and 62 at 1200.
  for (size_t camera = 0; camera < sb::kStitchValueCount; ++camera) {
    PutWord(block, sb::kFrontBackStitch600 + 4 * camera, kFrontBack600[camera]);
    PutWord(block, sb::kFrontBackStitch1200 + 4 * camera, 2 * kFrontBack600[camera]);
    PutWord(block, sb::kRightLeftStitch600 + 4 * camera, kRightLeft600[camera]);
    PutWord(block, sb::kRightLeftStitch1200 + 4 * camera, 2 * kRightLeft600[camera]);
  }
  PutWord(block, sb::kMotorSpeed, 78500);
  PutWord(block, sb::kPaperEnd, 1500);
  PutWord(block, sb::kPaperStage, 1000);
  PutWord(block, sb::kLoadDelay, 1000);
  PutWord(block, sb::kSettingsVersion, 2);
  // Sealing comes after the last field, because a later change would leave the checksum stale.
  SealBlock(block);
  return block;
}

// Calibration block: every calibration state word at 1 (a calibrated scanner), RewindSpeed
// 1 = slow.
std::vector<uint8_t> FactoryCalibrationBlock() {
  namespace layout = protocol::calibration_block;
  std::vector<uint8_t> block(protocol::block::kCalibrationLength, 0);
  // The state words are listed as word indexes, hence the factor 4; kRewindSpeed is already a byte
  // offset.
  for (size_t word : layout::kStateWords) PutWord(block, 4 * word, 1);
  PutWord(block, layout::kRewindSpeed, 1);
  SealBlock(block);
  return block;
}

// What the automatic stitch routine measures on the target, per camera, at 600 dpi; the 1200-dpi
// sets are twice these. Unlike the factory values, so a stale copy on the host shows.
constexpr int32_t kMeasuredFrontBack600[sb::kStitchValueCount] = {14, 18, 10, 27, 15};
constexpr int32_t kMeasuredRightLeft600[sb::kStitchValueCount] = {38, 41, 39, 33, 47};

}  // namespace

BlockStore::BlockStore() {
  for (auto& [id, bytes] : {std::pair{kSettingsBlock, FactorySettingsBlock()},
                            std::pair{kCalibrationBlock, FactoryCalibrationBlock()}}) {
    blocks_[id] = StoredBlock{bytes, TrailingChecksum(bytes), 0};
  }
}

bool BlockStore::StoreMeasuredStitch() {
  // The host may have replaced the block with one of another length, so the size is checked before
  // writing at fixed offsets.
  auto it = blocks_.find(kSettingsBlock);
  if (it == blocks_.end() || it->second.bytes.size() != protocol::block::kSettingsLength)
    return false;
  std::vector<uint8_t>& block = it->second.bytes;
  for (size_t camera = 0; camera < sb::kStitchValueCount; ++camera) {
    PutWord(block, sb::kFrontBackStitch600 + 4 * camera, kMeasuredFrontBack600[camera]);
    PutWord(block, sb::kFrontBackStitch1200 + 4 * camera, 2 * kMeasuredFrontBack600[camera]);
    PutWord(block, sb::kRightLeftStitch600 + 4 * camera, kMeasuredRightLeft600[camera]);
    PutWord(block, sb::kRightLeftStitch1200 + 4 * camera, 2 * kMeasuredRightLeft600[camera]);
  }
  SealBlock(block);
  it->second.checksum = TrailingChecksum(block);
  return true;
}

const StoredBlock* BlockStore::Find(uint32_t id) const {
  auto it = blocks_.find(id);
  return it == blocks_.end() ? nullptr : &it->second;
}

const StoredBlock& BlockStore::Store(uint32_t id, std::vector<uint8_t> bytes) {
  StoredBlock& block = blocks_[id];
  // The checksum kind is taken before the move empties `bytes`. A new id starts from a default
  // entry, so its first write counts as 1.
  block.checksum = TrailingChecksum(bytes);
  block.bytes = std::move(bytes);
  ++block.writes;
  return block;
}

void BlockStore::Restore(uint32_t id, std::vector<uint8_t> bytes, uint32_t writes) {
  StoredBlock& block = blocks_[id];
  block.checksum = TrailingChecksum(bytes);
  block.bytes = std::move(bytes);
  block.writes = writes;
}

bool BlockStore::AnnounceWrite(uint32_t count, uint32_t id) {
  // Dropping the old write first means that a refused announcement also ends it.
  write_.reset();
  if (count == 0 || count > kMaxBlockBytes) return false;
  write_ = PendingWrite{id, count, {}};
  return true;
}

std::optional<uint32_t> BlockStore::TakeWriteBytes(std::span<const uint8_t> data, bool& ok,
                                                   int64_t store_wrong) {
  // The subtraction cannot wrap, since gathered bytes never exceed the count. With 512 announced
  // and 500 held, 12 more pass and 13 drop the whole write.
  ok = write_.has_value() && data.size() <= write_->count - write_->bytes.size();
  if (!ok) {
    write_.reset();
    return std::nullopt;
  }
  write_->bytes.insert(write_->bytes.end(), data.begin(), data.end());
  if (write_->bytes.size() < write_->count) return std::nullopt;
  const uint32_t id = write_->id;
  // The sign test comes before the cast, so the default -1 matches no id.
  if (store_wrong >= 0 && static_cast<uint32_t>(store_wrong) == id) {
    std::vector<uint8_t>& bytes = write_->bytes;
    // Must be read before the byte changes, as the change would spoil a valid checksum; a block
    // that came without one is not given one.
    const bool sealed = TrailingChecksum(bytes) == ChecksumKind::kBlock;
    bytes[bytes.size() / 2] ^= 0x5A;
    if (sealed) SealBlock(bytes);
  }
  Store(id, std::move(write_->bytes));
  write_.reset();
  return id;
}

bool BlockStore::AnnounceRead(uint32_t count, uint32_t id, bool corrupt) {
  read_queue_.clear();
  read_pos_ = 0;
  const StoredBlock* block = Find(id);
  if (block == nullptr || count == 0 || count > kMaxBlockBytes) return false;
  // Asking for more than the block holds queues just the block: 1000 bytes of a 512-byte block
  // give 512.
  const size_t n = std::min<size_t>(count, block->bytes.size());
  read_queue_.assign(block->bytes.begin(), block->bytes.begin() + static_cast<ptrdiff_t>(n));
  // Only a read reaching the block's end is corrupted, since a shorter one does not include the
  // checksum. The stored block stays intact.
  if (corrupt && block->bytes.size() >= 4 && n == block->bytes.size()) read_queue_.back() ^= 0xFF;
  return true;
}

size_t BlockStore::TakeReadBytes(std::span<uint8_t> data) {
  const size_t n = std::min(data.size(), read_pending());
  // An empty queue or span may have a null pointer, which memcpy must not be given even for zero
  // bytes.
  if (n > 0) std::memcpy(data.data(), read_queue_.data() + read_pos_, n);
  read_pos_ += n;
  return n;
}

}  // namespace orvik::sim
