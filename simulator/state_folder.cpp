/*
 * Keeps the scanner's blocks and lasting state in a folder and brings them back at the next start.
 * Block bytes lie in one file each, while write counts, control payloads and routine counts share
 * a text file; loading reads the text first, because the counts are joined to the blocks as their
 * files are found. Saves replace whole files atomically. Loading is also what creates the folder,
 * so taking the lock on a missing folder fails until that has happened.
 */
#include "simulator/state_folder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <sstream>

#include "platform/files/atomic_replace.h"

namespace orvik::sim {
namespace {

constexpr std::string_view kBlockPrefix = "block-";
constexpr std::string_view kBlockSuffix = ".bin";

template <typename T>
bool ParseNumber(std::string_view text, T& value, int base = 10) {
  // The whole text must be a number in range: "12x", " 12" and, for unsigned types, "-1" are
  // refused. `value` may have been changed even when the result is false, as "12x" stores 12
  // first.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// The block id of a file name "block-<id>.bin", or false.
bool BlockIdOf(const std::string& name, uint32_t& id) {
  if (!name.starts_with(kBlockPrefix) || !name.ends_with(kBlockSuffix)) return false;
  // Prefix and suffix cannot overlap in a name that has both, so the length never wraps.
  // "block-.bin" leaves no digits and is refused by ParseNumber.
  const std::string_view digits = std::string_view(name).substr(
      kBlockPrefix.size(), name.size() - kBlockPrefix.size() - kBlockSuffix.size());
  return ParseNumber(digits, id);
}

// Two digits a byte, with the leading zero kept (10 becomes "0a"), because FromHex reads fixed
// pairs.
std::string Hex(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

// Takes at most 512 digits, which is 256 bytes. On a bad pair `bytes` keeps what was read so far,
// so callers must drop it when the result is false.
bool FromHex(std::string_view text, std::vector<uint8_t>& bytes) {
  if (text.size() % 2 != 0 || text.size() > 512) return false;
  bytes.clear();
  for (size_t i = 0; i < text.size(); i += 2) {
    uint8_t b = 0;
    if (!ParseNumber(text.substr(i, 2), b, 16)) return false;
    bytes.push_back(b);
  }
  return true;
}

std::string Describe(const std::filesystem::path& path, std::string_view what) {
  return path.string() + ": " + std::string(what);
}

// The folder's descriptor for flock; invalid (errno set) when it cannot be opened.
files::UniqueFd OpenFolder(const std::filesystem::path& folder) {
  // Close-on-exec keeps a program started from this one from inheriting the descriptor, and with
  // it the lock.
  return files::UniqueFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// A temporary file of an interrupted save: "." + a file name of the folder + "." + suffix.
bool IsLeftover(const std::string& name) {
  if (!name.starts_with('.')) return false;
  const std::string_view rest = std::string_view(name).substr(1);
  // For ".block-23.bin.Xk3v9aQe" the suffix is found at 8 in the rest, and the first 12
  // characters, "block-23.bin", must name a block. Other dot files thus do not count as leftovers,
  // which matters because Load deletes those.
  const size_t end = rest.find(std::string(kBlockSuffix) + ".");
  uint32_t id = 0;
  if (end != std::string_view::npos &&
      BlockIdOf(std::string(rest.substr(0, end + kBlockSuffix.size())), id)) {
    return true;
  }
  return rest.starts_with(std::string(StateFolder::kStateFileName) + ".");
}

// The text of scanner-state.txt; empty when there is none. Refuses (with a warning) anything but
// a regular file of a sensible size, without ever blocking on it.
std::string ReadStateText(const std::filesystem::path& path, std::vector<std::string>& warnings) {
  files::UniqueFd fd = files::OpenRegularFile(path, O_RDONLY | O_NOFOLLOW);
  if (!fd.valid()) {
    // No file yet is the normal first run and earns no warning.
    if (errno == ENOENT) return {};
    const bool not_regular = errno == EINVAL || errno == EISDIR || errno == ELOOP;
    warnings.push_back(Describe(
        path, not_regular ? "not a regular file, ignored"
                          : std::string("cannot be read, ignored: ") + std::strerror(errno)));
    return {};
  }
  std::vector<uint8_t> bytes;
  // Asking for one byte over the limit tells a file of exactly the limit, which is accepted, from
  // a larger one.
  if (!files::ReadAll(fd.get(), bytes, StateFolder::kMaxStateFileBytes + 1)) {
    warnings.push_back(
        Describe(path, std::string("cannot be read, ignored: ") + std::strerror(errno)));
    return {};
  }
  if (bytes.size() > StateFolder::kMaxStateFileBytes) {
    warnings.push_back(Describe(path, "larger than a state file may be, ignored"));
    return {};
  }
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

StateFolder::StateFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path StateFolder::BlockFileName(uint32_t id) {
  return std::string(kBlockPrefix) + std::to_string(id) + std::string(kBlockSuffix);
}

void StateFolder::Load(BlockStore& blocks, LastingState& lasting,
                       std::vector<std::string>& warnings) const {
  if (!enabled()) return;
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) {
    warnings.push_back(Describe(folder_, error.message()));
    return;
  }

  // Write counts wait here until the block files are read below; a count whose block has no file
  // is dropped.
  std::map<uint32_t, uint32_t> writes;
  std::istringstream text(ReadStateText(folder_ / kStateFileName, warnings));
  std::string line;
  while (text && std::getline(text, line)) {
    std::istringstream items(line);
    std::string kind, first, second;
    // A line needs three items; shorter ones are skipped and anything after the third is ignored.
    if (!(items >> kind >> first >> second) || kind.starts_with("#")) continue;
    uint32_t number = 0;
    if (kind == "writes") {
      uint32_t count = 0;
      if (ParseNumber(first, number) && ParseNumber(second, count)) writes[number] = count;
    } else if (kind == "value") {
      std::vector<uint8_t> payload;
      // The key is a single byte, so without the range check request 260 would be stored as
      // request 4.
      if (ParseNumber(first, number) && number < 256 && FromHex(second, payload)) {
        lasting.values[static_cast<uint8_t>(number)] = std::move(payload);
      }
    } else if (kind == "routine") {
      int32_t routine = 0;
      uint32_t count = 0;
      if (ParseNumber(first, routine) && ParseNumber(second, count)) {
        lasting.routines[routine] = count;
      }
    }
  }

  // Leftovers are removed only while no program holds the folder: a running one may be just
  // about to rename its temporary file into place.
  files::UniqueFd folder_lock = OpenFolder(folder_);
  // flock treats each opening of the folder as a separate holder, even within one process. If this
  // object already holds the lock, the attempt fails and leftovers stay, so cleaning up needs Load
  // to run before Lock. The lock taken here ends with Load.
  const bool alone = folder_lock.valid() && ::flock(folder_lock.get(), LOCK_EX | LOCK_NB) == 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    uint32_t id = 0;
    const std::string name = entry.path().filename().string();
    if (IsLeftover(name)) {
      // A separate error code, so a failed removal does not disturb the listing's `error`, which
      // is checked after the loop. The leftover is skipped either way and tried again at a later
      // load.
      std::error_code remove_error;
      if (alone) std::filesystem::remove(entry.path(), remove_error);
      continue;
    }
    if (!BlockIdOf(name, id)) continue;
    // Opened without blocking and refused unless regular, so nothing in a block's place can
    // hold the scanner up.
    files::UniqueFd fd = files::OpenRegularFile(entry.path(), O_RDONLY | O_NOFOLLOW);
    std::vector<uint8_t> bytes;
    if (!fd.valid() || !files::ReadAll(fd.get(), bytes, BlockStore::kMaxBlockBytes + 1)) {
      warnings.push_back(Describe(entry.path(), "not a readable file, skipped"));
      continue;
    }
    if (bytes.empty() || bytes.size() > BlockStore::kMaxBlockBytes) {
      warnings.push_back(Describe(entry.path(), "not the size of a block, skipped"));
      continue;
    }
    const auto count = writes.find(id);
    // A block without a count, for instance when the text file is gone or was refused, starts at 0
    // writes.
    blocks.Restore(id, std::move(bytes), count == writes.end() ? 0 : count->second);
  }
  // When the folder cannot be listed the loop has no entries, and this is the warning for it.
  if (error) warnings.push_back(Describe(folder_, error.message()));
}

StateFolder::LockResult StateFolder::Lock(std::string* error) {
  // Returning early when already locked is necessary: a second descriptor would collide with our
  // own lock and report kBusy.
  if (!enabled() || lock_.valid()) return LockResult::kLocked;
  files::UniqueFd fd = OpenFolder(folder_);
  if (!fd.valid()) {
    if (error) *error = Describe(folder_, std::strerror(errno));
    return LockResult::kFailed;
  }
  // An interrupted call is tried again; a lock held elsewhere returns at once and leaves `error`
  // untouched.
  while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) return LockResult::kBusy;
    if (error) *error = Describe(folder_, std::strerror(errno));
    return LockResult::kFailed;
  }
  // The lock lasts as long as this descriptor stays open, so it is kept in the object until
  // Unlock.
  lock_ = std::move(fd);
  return LockResult::kLocked;
}

// Stores the bytes alone. The block's write count reaches the disk through SaveLasting, so a
// host's write needs both calls to last in full.
bool StateFolder::SaveBlock(uint32_t id, const StoredBlock& block, std::string* error) const {
  if (!enabled()) return true;
  const auto path = folder_ / BlockFileName(id);
  const int failed = files::ReplaceFileAtomically(path, block.bytes);
  if (failed != 0) {
    if (error) *error = Describe(path, files::SaveErrorText(failed));
    return false;
  }
  return true;
}

bool StateFolder::SaveLasting(const BlockStore& blocks, const LastingState& lasting,
                              std::string* error) const {
  if (!enabled()) return true;
  // The text is built from scratch each time, so notes or unknown lines added to the old file by
  // hand are lost.
  std::string text =
      "# The virtual scanner's lasting state (its blocks are the block-*.bin files)\n";
  for (const auto& [id, block] : blocks.all()) {
    // Blocks with no writes need no line, since Load takes a missing count as 0.
    if (block.writes > 0)
      text += "writes " + std::to_string(id) + " " + std::to_string(block.writes) + "\n";
  }
  for (const auto& [request, payload] : lasting.values) {
    // An empty payload would leave a line of two items, which Load skips, so it is not written and
    // does not survive a restart.
    if (!payload.empty()) text += "value " + std::to_string(request) + " " + Hex(payload) + "\n";
  }
  for (const auto& [routine, count] : lasting.routines) {
    text += "routine " + std::to_string(routine) + " " + std::to_string(count) + "\n";
  }
  const auto path = folder_ / kStateFileName;
  const int failed = files::ReplaceFileAtomically(
      path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  if (failed != 0) {
    if (error) *error = Describe(path, files::SaveErrorText(failed));
    return false;
  }
  return true;
}

}  // namespace orvik::sim
