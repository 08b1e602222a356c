#include "simulator/block_store.h"

#include <algorithm>
#include <cstring>

#include "platform/bytes/little_endian.h"
#include "protocol/block_layouts.h"

namespace orvik::sim {
namespace {

void PutWord(std::vector<uint8_t>& block, size_t offset, int32_t value) {
  bytes::StoreLeInt32(block, offset, value);
}

// Settings block, 512 bytes of little-endian 32-bit words, checksum in bytes 508-511. The
// factory values lie inside every accepted range of the diagnostics:
//   0 PowerSaveOn 1           4 PowerSaveSeconds 900
//   60-79 front/back stitch at 600 dpi (0..64)    84-103 the same at 1200 dpi (0..128)
//   132-151 right/left stitch at 600 dpi (0..88)  156-175 the same at 1200 dpi (0..176)
//   204 MotorSpeed 78500      208 PaperEnd 1500     212 PaperStage 1000
//   216 LoadDelay 1000        224 SettingsVersion 2
std::vector<uint8_t> FactorySettingsBlock() {
  std::vector<uint8_t> block(protocol::block::kSettingsLength, 0);
  PutWord(block, 0, 1);
  PutWord(block, 4, 900);
  constexpr int32_t kFrontBack600[5] = {12, 20, 8, 31, 16};
  constexpr int32_t kRightLeft600[5] = {40, 36, 44, 29, 51};
  for (int camera = 0; camera < 5; ++camera) {
    PutWord(block, 60 + 4 * camera, kFrontBack600[camera]);
    PutWord(block, 84 + 4 * camera, 2 * kFrontBack600[camera]);
    PutWord(block, 132 + 4 * camera, kRightLeft600[camera]);
    PutWord(block, 156 + 4 * camera, 2 * kRightLeft600[camera]);
  }
  PutWord(block, 204, 78500);
  PutWord(block, 208, 1500);
  PutWord(block, 212, 1000);
  PutWord(block, 216, 1000);
  PutWord(block, 224, 2);
  SealBlock(block);
  return block;
}

// Calibration block: every calibration state word at 1 (a calibrated scanner), RewindSpeed
// 1 = slow.
std::vector<uint8_t> FactoryCalibrationBlock() {
  namespace layout = protocol::calibration_block;
  std::vector<uint8_t> block(protocol::block::kCalibrationLength, 0);
  for (size_t word : layout::kStateWords) PutWord(block, 4 * word, 1);
  PutWord(block, layout::kRewindSpeed, 1);
  SealBlock(block);
  return block;
}

// What the automatic stitch routine measures on the target, per camera, at 600 dpi; the 1200-dpi
// sets are twice these. Unlike the factory values, so a stale copy on the host shows.
constexpr int32_t kMeasuredFrontBack600[5] = {14, 18, 10, 27, 15};
constexpr int32_t kMeasuredRightLeft600[5] = {38, 41, 39, 33, 47};

}  // namespace

BlockStore::BlockStore() {
  for (auto& [id, bytes] : {std::pair{kSettingsBlock, FactorySettingsBlock()},
                            std::pair{kCalibrationBlock, FactoryCalibrationBlock()}}) {
    blocks_[id] = StoredBlock{bytes, TrailingChecksum(bytes), 0};
  }
}

bool BlockStore::StoreMeasuredStitch() {
  auto it = blocks_.find(kSettingsBlock);
  if (it == blocks_.end() || it->second.bytes.size() != protocol::block::kSettingsLength)
    return false;
  std::vector<uint8_t>& block = it->second.bytes;
  for (int camera = 0; camera < 5; ++camera) {
    PutWord(block, 60 + 4 * camera, kMeasuredFrontBack600[camera]);
    PutWord(block, 84 + 4 * camera, 2 * kMeasuredFrontBack600[camera]);
    PutWord(block, 132 + 4 * camera, kMeasuredRightLeft600[camera]);
    PutWord(block, 156 + 4 * camera, 2 * kMeasuredRightLeft600[camera]);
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
  write_.reset();
  if (count == 0 || count > kMaxBlockBytes) return false;
  write_ = PendingWrite{id, count, {}};
  return true;
}

std::optional<uint32_t> BlockStore::TakeWriteBytes(std::span<const uint8_t> data, bool& ok) {
  ok = write_.has_value() && data.size() <= write_->count - write_->bytes.size();
  if (!ok) {
    write_.reset();
    return std::nullopt;
  }
  write_->bytes.insert(write_->bytes.end(), data.begin(), data.end());
  if (write_->bytes.size() < write_->count) return std::nullopt;
  const uint32_t id = write_->id;
  Store(id, std::move(write_->bytes));
  write_.reset();
  return id;
}

bool BlockStore::AnnounceRead(uint32_t count, uint32_t id, bool corrupt) {
  read_queue_.clear();
  read_pos_ = 0;
  const StoredBlock* block = Find(id);
  if (block == nullptr || count == 0 || count > kMaxBlockBytes) return false;
  const size_t n = std::min<size_t>(count, block->bytes.size());
  read_queue_.assign(block->bytes.begin(), block->bytes.begin() + static_cast<ptrdiff_t>(n));
  if (corrupt && block->bytes.size() >= 4 && n == block->bytes.size()) read_queue_.back() ^= 0xFF;
  return true;
}

size_t BlockStore::TakeReadBytes(std::span<uint8_t> data) {
  const size_t n = std::min(data.size(), read_pending());
  if (n > 0) std::memcpy(data.data(), read_queue_.data() + read_pos_, n);
  read_pos_ += n;
  return n;
}

}  // namespace orvik::sim
