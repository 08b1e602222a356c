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
// than a block may be) is skipped with a warning; the scanner starts all the same. Only regular
// files are read: scanner-state.txt is opened without blocking and without following a link, and
// a FIFO, device, folder or link in its place, or one larger than kMaxStateFileBytes, is skipped
// with a warning that names it. A temporary file an interrupted save left behind
// (".block-23.bin.Xk3v9aQe") is ignored and removed, unless another program holds the folder.
//
// The lock: a program that has the scanner open holds an exclusive lock on the folder (flock on
// the folder itself, so no file is added), and a second program's Lock finds it busy. The lock
// goes with the holder's process, also when it is killed.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/files/unique_fd.h"
#include "simulator/block_store.h"

namespace orvik::sim {

struct LastingState {
  std::map<uint8_t, std::vector<uint8_t>> values;  // control request -> last payload
  std::map<int32_t, uint32_t> routines;            // routine number -> times started
};

class StateFolder {
 public:
  static constexpr const char* kStateFileName = "scanner-state.txt";
  // No state file of the scanner's own comes near this.
  static constexpr size_t kMaxStateFileBytes = 1 << 20;

  enum class LockResult { kLocked, kBusy, kFailed };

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

  // Takes the folder's lock without waiting (kLocked also without a folder); kBusy when another
  // program holds it, kFailed (with `error`) when the folder cannot be opened or locked.
  LockResult Lock(std::string* error);
  void Unlock() { lock_.Reset(); }
  bool locked() const { return lock_.valid(); }

 private:
  std::filesystem::path folder_;
  files::UniqueFd lock_;
};

}  // namespace orvik::sim
