#pragma once
// The calibration code over the component's escape dispatcher and the virtual scanner, all on
// one virtual clock, with one ordered record of every escape and every pause ("the wire").
//
// Wire lines:
//   "1100 25640 1240 0 0 600 0 0"  an escape: code as sent (FamilyBase 1000 included) and its
//                                  input as little-endian words (or "b<n>" for a single byte,
//                                  "[n bytes]" for a longer input that is not a few words),
//                                  then "->n" when the output area is not the one ack byte
//   "wait 500"                     a pause of the procedure

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/link/scanner_link.h"
#include "core/operator/quiet_operator.h"
#include "core/transport/scanner_transport.h"
#include "platform/clock/virtual_clock.h"
#include "simulator/virtual_scanner.h"
#include "tests/support/temp_dir.h"
#include "usb_component/escape_dispatcher.h"

namespace orvik::calibration::testing {

// One escape as the dispatcher saw it.
struct EscapeRecord {
  int32_t code;  // as sent, FamilyBase included
  std::vector<uint8_t> input;
  uint32_t output_size;
  bool result;
  uint32_t actual;
  std::vector<uint8_t> output;  // a copy when the output area is at most 4096 bytes
};

struct ProgressReport {
  std::string step;
  int64_t done;
  int64_t total;
};

// The shared record.
struct Wire {
  std::vector<std::string> lines;
  std::vector<EscapeRecord> escapes;
  std::vector<ProgressReport> progress;
  // Called before each escape is carried out (code as sent), and at each new progress step.
  std::function<void(int32_t code)> before_escape;
  std::function<void(std::string_view step)> on_step;
  // When it returns true for an escape (code as sent), the escape fails without reaching the
  // dispatcher; its wire line ends in " refused".
  std::function<bool(int32_t code)> refuse;
};

// IScannerCommand over an in-process CUSBSimpleComs (FamilyBase 1000, protocol version 2).
class DispatcherTransport final : public transport::IScannerCommand {
 public:
  DispatcherTransport(usb::CUSBSimpleComs& coms, Wire& wire) : coms_(coms), wire_(wire) {}
  bool Open() override;
  void Close() override {}
  bool Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out, uint32_t out_len,
              uint32_t* actual) override;

 private:
  usb::CUSBSimpleComs& coms_;
  Wire& wire_;
};

// An operator for the calibration sequence: answers the target prompt from a script, records
// messages and the wait cursor, and pauses on the virtual clock into the wire.
class CalibrationOperator final : public operators::QuietOperator {
 public:
  CalibrationOperator(clock::VirtualClock& clock, Wire& wire) : clock_(clock), wire_(wire) {}

  bool prompt_answer = true;
  int prompts = 0;
  // StopRequested turns true once this many pauses were made (negative: never).
  int64_t stop_after_pauses = -1;
  int64_t pauses = 0;
  std::vector<int> messages;        // string ids of ShowMessage
  std::vector<std::string> texts;   // ShowText
  std::vector<std::string> cursor;  // "begin", "restore", "end"

  void ShowMessage(int string_id) override { messages.push_back(string_id); }
  void ShowText(std::string_view text) override { texts.emplace_back(text); }
  bool ShowTargetPrompt() override {
    ++prompts;
    return prompt_answer;
  }
  void Pause(int64_t ms, std::string_view step = {}) override;
  void Progress(std::string_view step, int64_t done, int64_t total) override;
  bool StopRequested() const override {
    return stop_after_pauses >= 0 && pauses >= stop_after_pauses;
  }

 protected:
  void BeginWaitCursor() override { cursor.push_back("begin"); }
  void RestoreWaitCursor() override { cursor.push_back("restore"); }
  void EndWaitCursor() override { cursor.push_back("end"); }

 private:
  clock::VirtualClock& clock_;
  Wire& wire_;
};

// Renders an escape as a wire line.
std::string WireLine(int32_t code, std::span<const uint8_t> in, uint32_t out_len);

// A connected link to a virtual scanner of `profile`, on a virtual clock.
class CalibrationTest : public ::testing::Test {
 protected:
  // Makes the scanner and connects; the wire starts empty after the connect.
  void Make(const std::string& profile_text);
  void SetUp() override { Make("noise=0"); }

  // Contents of the scanner's stored block `id` (empty when none).
  std::vector<uint8_t> StoredBlock(uint32_t id) const;

  orvik::testing::TempDir dir_;
  orvik::testing::ScopedEnv state_{"XDG_STATE_HOME", dir_.path().c_str()};
  std::shared_ptr<clock::VirtualClock> clock_ = std::make_shared<clock::VirtualClock>();
  Wire wire_;
  CalibrationOperator ui_{*clock_, wire_};
  std::shared_ptr<sim::VirtualScanner> scanner_;
  std::unique_ptr<usb::CUSBSimpleComs> coms_;
  std::unique_ptr<link::ScannerLink> link_;
  std::vector<std::string> log_lines_;
};

}  // namespace orvik::calibration::testing
