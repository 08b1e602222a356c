#pragma once
// ExtractCabinetMember: one member of an MS-CAB cabinet into memory, nothing written to disk.
//
// The cabinet is read through the program's file layer and decoded by libmspack (stored, MSZIP,
// Quantum and LZX folders). The file entries are examined in cabinet order; the first whose
// decoded name contains the search text (case-sensitive, folder part included) is decompressed
// into one buffer of exactly its uncompressed size, and the walk ends there: later entries are
// neither examined nor decompressed.
//
// Names flagged UTF-8 in the cabinet are decoded as UTF-8, all others as Windows-1252.
// A cabinet set spanning several files is read from its first file only; a member that
// continues into the next file fails as a damaged cabinet.
//
// A cabinet is read from its path (opened afresh for each extraction) or from a file the caller
// holds open and may already have removed from its folder (the web update's download). Either
// way it is read at explicit offsets, so an open file's own position is left as it was.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace orvik::firmware {

// The longest member accepted: what one block transfer can carry, less its 4 checksum bytes.
inline constexpr size_t kMaxMemberSize = 10'485'760 - 4;

// Where a cabinet is read from.
class CabinetSource {
 public:
  // The file at `path`; an empty path names no cabinet.
  CabinetSource() = default;
  CabinetSource(std::filesystem::path path) : path_(std::move(path)) {}  // NOLINT: implicit
  // A file open for reading, owned by the caller, which keeps it open while the source is used.
  static CabinetSource OpenFile(int fd) {
    CabinetSource source;
    source.fd_ = fd;
    return source;
  }

  bool IsOpenFile() const { return fd_ >= 0; }
  bool empty() const { return fd_ < 0 && path_.empty(); }
  int fd() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
};

// A member's bytes, owned by the caller.
class CabinetMember {
 public:
  CabinetMember() = default;
  CabinetMember(std::unique_ptr<uint8_t[]> bytes, size_t size)
      : bytes_(std::move(bytes)), size_(size) {}

  // A member matched (and has not been released); its size may still be 0.
  bool matched() const { return bytes_ != nullptr; }
  size_t size() const { return size_; }
  std::span<const uint8_t> bytes() const { return {bytes_.get(), size_}; }
  // Frees the buffer now.
  void Release() {
    bytes_.reset();
    size_ = 0;
  }

 private:
  std::unique_ptr<uint8_t[]> bytes_;
  size_t size_ = 0;
};

enum class CabinetStatus {
  kFound,        // the member's bytes are in the result
  kNoMatch,      // a sound cabinet without a matching member: no buffer, size 0
  kUnreadable,   // the file cannot be opened or read
  kNotCabinet,   // no MS-CAB header at the start of the file
  kDamaged,      // headers or compressed data are damaged, or the data ends early
  kTooLarge,     // the matching member is longer than the size limit (nothing allocated)
  kOutOfMemory,  // the buffer could not be allocated
};

struct CabinetExtraction {
  CabinetStatus status = CabinetStatus::kUnreadable;
  CabinetMember member;
  std::string name;  // the matching member's stored name as UTF-8, when one matched
};

// The full result. `max_member_size` bounds the buffer this call may allocate.
CabinetExtraction ExtractMember(const CabinetSource& cabinet, std::wstring_view text,
                                size_t max_member_size = kMaxMemberSize);
CabinetExtraction ExtractMember(const std::filesystem::path& cabinet, std::wstring_view text,
                                size_t max_member_size = kMaxMemberSize);

// True for a match (member filled) or no match (member empty); false for any failure, with
// nothing handed over.
bool ExtractCabinetMember(const CabinetSource& cabinet, std::wstring_view text,
                          CabinetMember& member);
bool ExtractCabinetMember(const std::filesystem::path& cabinet, std::wstring_view text,
                          CabinetMember& member);

// A short English description of a status, for the terminal and logs.
std::string_view CabinetStatusText(CabinetStatus status);

}  // namespace orvik::firmware
