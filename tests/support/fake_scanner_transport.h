#pragma once
// A scripted transport for command-set tests.
//
// The test lists the exchanges it expects ("chat"), in order: the code as it leaves the
// transport (command code + FamilyBase), the exact input bytes, the exact output size, and the
// canned reply. Each Escape is checked against the next exchange; a mismatch, an extra command or
// an unfinished chat is a test failure that names the exchange and shows both byte strings.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/transport/scanner_transport.h"
#include "tests/support/words.h"

namespace orvik::testing {

struct Exchange {
  int32_t code;                                   // as sent: command code + FamilyBase
  std::vector<uint8_t> input;                     // exact input bytes
  uint32_t output_size;                           // exact size of the caller's output area
  std::vector<uint8_t> reply;                     // written to the start of the output area
  bool result = true;                             // what Escape returns
  std::optional<uint32_t> actual = std::nullopt;  // reported count; reply.size() when absent
};

// One command as the transport saw it.
struct SentCommand {
  int32_t code;
  std::vector<uint8_t> input;
  uint32_t output_size;
};

class FakeScannerCommand : public transport::IScannerCommand {
 public:
  explicit FakeScannerCommand(int32_t family_base = 1000, int32_t protocol_version = 2);
  ~FakeScannerCommand() override;  // fails the test when expected exchanges were never sent

  // Appends one expected exchange to the chat.
  FakeScannerCommand& Expect(Exchange exchange);

  bool Open() override { return true; }
  void Close() override {}
  bool Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out, uint32_t out_len,
              uint32_t* actual) override;

  void SetFamilyBase(int32_t family_base) { family_base_ = family_base; }
  const std::vector<SentCommand>& sent() const { return sent_; }
  bool ChatDone() const { return next_ == chat_.size(); }

 private:
  std::vector<Exchange> chat_;
  size_t next_ = 0;
  std::vector<SentCommand> sent_;
};

// Concatenation of byte strings.
std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts);

}  // namespace orvik::testing
