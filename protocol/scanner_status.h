#pragma once
// What the scanner's state replies say, and the four-word status the command sets compose
// from them.
//
// Data state, the reply of request 113: 8 bytes, two little-endian words.
//   0 bytes available   4 flags
// The component answers code 113 in the caller's terms: word 0 counted as the caller's window
// counts, word 1 its own scan state (kScanEnded, kScanStarted) with the scanner's kAborted and
// kBit3 added where the scanner set them.
//
// Scan state, the reply of request 126: 12 bytes, three little-endian words.
//   0 state flags (kPaperPresent, kBusy)   4 condition bits   8 value (kValueBusy, ...)

#include <cstddef>
#include <cstdint>

namespace orvik::protocol::data_state {

inline constexpr size_t kReplyBytes = 8;

// The scanner's flag bits (word 1).
inline constexpr uint32_t kEnded = 0x01;  // the scan has ended; no data beyond what is available
inline constexpr uint32_t kBit3 = 0x08;   // passed on to the caller with kAborted
inline constexpr uint32_t kAborted = 0x10;

// The component's scan state, in word 1 of its code 113 answer.
inline constexpr int32_t kScanNone = 0;
inline constexpr int32_t kScanEnded = 1;  // seen by a read: end of page or abort
inline constexpr int32_t kScanStarted = 2;
// Word 1 of a version 2 data state request before the reply: a short reply leaves it.
inline constexpr int32_t kPresetFlags = 2;

}  // namespace orvik::protocol::data_state

namespace orvik::protocol::scan_state {

inline constexpr size_t kReplyBytes = 12;

// Word 0.
inline constexpr uint32_t kPaperPresent = 0x01;  // paper in the paper path
inline constexpr uint32_t kPaperBit1 = 0x02;
inline constexpr uint32_t kBusy = 0x04;  // a routine runs (also set from word 2 = kValueBusy)

// Word 1: condition bits, each adding its weight to the command set's derived value.
inline constexpr uint32_t kCondition1 = 0x10;  // adds 1
inline constexpr uint32_t kCondition4 = 0x40;  // adds 4
inline constexpr uint32_t kCondition8 = 0x04;  // adds 8

// Word 2.
inline constexpr int32_t kValueBusy = 2;
inline constexpr int32_t kValuePaperStaged = 3;

}  // namespace orvik::protocol::scan_state

namespace orvik::protocol {

// The four status words of a command set's GetStatus, named by what they carry. Protocol
// version 2 composes them from the scan state and the data state; version 1 reads them as
// words 1 to 3 of its status reply (abort_flags is then always 0).
struct ScannerStatus {
  // data_state::kAborted when the data state reports an abort, else data_state::kBit3 when it
  // carries that bit, else 0.
  int32_t abort_flags = 0;
  // The scan state's condition bits as a sum of their weights (scan_state::kCondition1, ...).
  int32_t conditions = 0;
  // data_state::kScanEnded or kScanStarted from the data state (ended wins); kept as it was
  // when the data state shows neither.
  int32_t scan_progress = 0;
  // The scan state's word 0 (scan_state::kPaperPresent, ...), with scan_state::kBusy added
  // when its word 2 is kValueBusy.
  int32_t state_flags = 0;

  bool Busy() const { return (state_flags & scan_state::kBusy) != 0; }
  bool PaperPresent() const { return (state_flags & scan_state::kPaperPresent) != 0; }
  bool Aborted() const { return abort_flags == static_cast<int32_t>(data_state::kAborted); }
  bool Ended() const { return scan_progress == data_state::kScanEnded; }
};

}  // namespace orvik::protocol
