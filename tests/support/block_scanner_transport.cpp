/*
 * Answers scanner commands from the blocks in a test's BlockScannerState. A block transfer takes
 * two commands: 111 or 112 keeps the length and id in the transport, then 151 or 150 stores or
 * returns the bytes under that id. Each announcement replaces the one before. The failure switches
 * are looked up at each command, so a test can change them between calls.
 */
#include "tests/support/block_scanner_transport.h"

#include <algorithm>
#include <cstring>

#include "core/link/scanner_blocks.h"
#include "tests/support/test_link.h"

namespace orvik::testing {
namespace {

// Reads four bytes at `offset`, lowest byte first. Missing or short input gives 0, so an
// announcement of only four bytes selects block 0.
uint32_t Word(const uint8_t* in, uint32_t in_len, uint32_t offset) {
  if (in == nullptr || in_len < offset + 4) return 0;
  return uint32_t{in[offset]} | uint32_t{in[offset + 1]} << 8 | uint32_t{in[offset + 2]} << 16 |
         uint32_t{in[offset + 3]} << 24;
}

}  // namespace

bool BlockScannerTransport::Open() {
  if (!state_.opens) return false;
  family_base_ = 1000;
  protocol_version_ = 2;
  return true;
}

bool BlockScannerTransport::Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out,
                                   uint32_t out_len, uint32_t* actual) {
  const int32_t command = code;  // the command set's numbering; the family base is implied
  // Recorded before anything can fail, so refused commands appear in `sent` too.
  state_.sent.push_back(command);
  *actual = 0;
  switch (command) {
    case 120: {
      if (out_len < 48) return false;
      std::memset(out, 0, out_len);
      out[4] = static_cast<uint8_t>(state_.model);
      out[5] = static_cast<uint8_t>(state_.model >> 8);
      out[12] = state_.firmware_minor;
      out[13] = state_.firmware_major;
      *actual = 48;
      return true;
    }
    case 111:
    case 112:
      announced_length_ = Word(in, in_len, 0);
      announced_id_ = static_cast<int32_t>(Word(in, in_len, 4));
      // A write is never refused here; fail_block_writes takes effect at 151.
      return command == 111 || !state_.fail_block_reads;
    case 150: {
      if (state_.fail_block_reads) return false;
      const auto it = state_.blocks.find(announced_id_);
      if (it == state_.blocks.end()) return false;
      // The announced length plays no part in a read. A 1024-byte block read into 512 bytes with
      // short_read 100 delivers 100.
      uint32_t count = std::min<uint32_t>(out_len, static_cast<uint32_t>(it->second.size()));
      if (state_.short_read) count = std::min(count, *state_.short_read);
      std::copy_n(it->second.begin(), count, out);
      *actual = count;
      return true;
    }
    case 151:
      if (state_.fail_block_writes) return false;
      // Replaces the whole block. With 8 bytes announced and 10 sent, the first 8 are stored.
      state_.blocks[announced_id_].assign(in, in + std::min(in_len, announced_length_));
      return true;
    default:
      if (out_len > 0 && out != nullptr) out[0] = 0x06;
      return true;
  }
}

std::unique_ptr<link::ScannerLink> BlockScannerLink(
    operators::IOperatorInterface& ui, BlockScannerState& state,
    std::function<void(std::string_view message)> log_message) {
  return UsbOnlyLink(
      ui, [&state] { return std::make_unique<BlockScannerTransport>(state); },
      std::move(log_message));
}

std::vector<uint8_t> SealedBlock(size_t length, uint8_t fill) {
  std::vector<uint8_t> block(length, fill);
  link::SealBlock(block);
  return block;
}

}  // namespace orvik::testing
