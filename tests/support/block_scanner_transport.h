#pragma once
// A transport that behaves like a protocol-version-2 scanner holding blocks, for tests of code
// above the link (start-up, orvik-cli) that should not script every exchange.
//
// Answers: 120 device identity (model, firmware), 112 + 150 a block read (the stored block, cut
// to `short_read` bytes when set), 111 + 151 a block write (stored). Any other command succeeds
// with an acknowledgement byte. Every code is recorded as sent (without the family base).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/link/scanner_link.h"
#include "core/transport/scanner_transport.h"

namespace orvik::testing {

struct BlockScannerState {
  int32_t model = 40;
  uint8_t firmware_major = 1;
  uint8_t firmware_minor = 3;
  bool opens = true;
  std::map<int32_t, std::vector<uint8_t>> blocks;  // by block id
  std::optional<uint32_t> short_read;              // bytes delivered by every block read
  bool fail_block_reads = false;
  bool fail_block_writes = false;  // command 151 fails and stores nothing
  std::vector<int32_t> sent;       // command codes, in order
};

class BlockScannerTransport : public transport::IScannerCommand {
 public:
  // `state` is shared with the test and must outlive the transport.
  explicit BlockScannerTransport(BlockScannerState& state) : state_(state) {}

  bool Open() override;
  void Close() override {}
  bool Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out, uint32_t out_len,
              uint32_t* actual) override;

 private:
  BlockScannerState& state_;
  uint32_t announced_length_ = 0;
  int32_t announced_id_ = 0;
};

// A link (not yet connected) whose only transport is a BlockScannerTransport on `state`, which
// must outlive it; see UsbOnlyLink (test_link.h).
std::unique_ptr<link::ScannerLink> BlockScannerLink(
    operators::IOperatorInterface& ui, BlockScannerState& state,
    std::function<void(std::string_view message)> log_message = {});

// A block of `length` bytes filled with `fill`, with a valid checksum in its last four bytes.
std::vector<uint8_t> SealedBlock(size_t length, uint8_t fill = 0);

}  // namespace orvik::testing
