#pragma once
// The virtual scanner's memory between runs: a folder (the profile key `state`) that holds
//   block-<id>.bin      every stored block, its raw bytes as the scanner keeps them (id in
//                       decimal), replaced atomically after every write;
//   scanner-state.txt   the rest of what a scanner keeps over a power cycle, one item a line:
//                         writes ID N      block ID was written N times by a host
//                         value REQ HEX    the last payload of stored control write REQ
//                         routine R N      scanner routine R (16, 17) was started N times
//                       lines starting with '#' and unknown lines are ignored.
// The folder is made when missing. A file that cannot be read or is not a block (empty, larger
// than a block may be) is skipped with a warning; the scanner starts all the same.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "simulator/block_store.h"

namespace orvik::sim {

struct LastingState {
  std::map<uint8_t, std::vector<uint8_t>> values;  // control request -> last payload
  std::map<int32_t, uint32_t> routines;            // routine number -> times started
};

class StateFolder {
 public:
  static constexpr const char* kStateFileName = "scanner-state.txt";

  // An empty path keeps nothing: every operation does nothing and succeeds.
  explicit StateFolder(std::filesystem::path folder);

  bool enabled() const { return !folder_.empty(); }
  const std::filesystem::path& folder() const { return folder_; }

  // Makes the folder when missing and loads its blocks into `blocks` (over the factory ones)
  // and the rest into `lasting`. Problems are appended to `warnings`, one sentence each.
  void Load(BlockStore& blocks, LastingState& lasting, std::vector<std::string>& warnings) const;

  // Replaces block-<id>.bin with the block's bytes. False (and `error` set) on failure.
  bool SaveBlock(uint32_t id, const StoredBlock& block, std::string* error) const;
  // Replaces scanner-state.txt with `lasting` and the write counts of `blocks`.
  bool SaveLasting(const BlockStore& blocks, const LastingState& lasting, std::string* error) const;

  static std::filesystem::path BlockFileName(uint32_t id);

 private:
  std::filesystem::path folder_;
};

}  // namespace orvik::sim
