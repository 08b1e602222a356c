/*
 * Plays a scripted chat in place of a scanner. Expect appends exchanges, and each Escape checks
 * one command against the exchange at next_, then gives back that exchange's canned reply and
 * result. Differences are reported as test failures without ending the chat, and the destructor
 * reports exchanges that were never reached.
 */
#include "tests/support/fake_scanner_transport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace orvik::testing {
namespace {

std::string Hex(const std::vector<uint8_t>& bytes) {
  std::string text;
  char cell[4];
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Reached only when there are more than 64 bytes; exactly 64 are printed in full.
    if (i == 64) return text + "... (" + std::to_string(bytes.size()) + " bytes)";
    std::snprintf(cell, sizeof cell, "%02X ", bytes[i]);
    text += cell;
  }
  return text.empty() ? "(none)" : text;
}

}  // namespace

FakeScannerCommand::FakeScannerCommand(int32_t family_base, int32_t protocol_version) {
  family_base_ = family_base;
  protocol_version_ = protocol_version;
}

FakeScannerCommand::~FakeScannerCommand() {
  if (!ChatDone()) {
    // With three exchanges and next_ at 1, this names exchange 1 and counts 3 - 1 - 1 = 1 more.
    ADD_FAILURE() << "chat unfinished: exchange " << next_ << " (code " << chat_[next_].code
                  << ") and " << (chat_.size() - next_ - 1) << " more were never sent";
  }
}

FakeScannerCommand& FakeScannerCommand::Expect(Exchange exchange) {
  chat_.push_back(std::move(exchange));
  return *this;
}

bool FakeScannerCommand::Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out,
                                uint32_t out_len, uint32_t* actual) {
  // All input is read before any output is written: in and out may share an area.
  SentCommand sent{WireCode(code), {}, out_len};
  if (in_len > 0) {
    EXPECT_NE(in, nullptr) << "input pointer null with length " << in_len;
    if (in != nullptr) sent.input.assign(in, in + in_len);
  }
  if (out_len > 0) {
    EXPECT_NE(out, nullptr) << "output pointer null with size " << out_len;
  }
  EXPECT_NE(actual, nullptr) << "no cell for the returned count";
  // Kept before the comparison, so unexpected commands are recorded as well.
  sent_.push_back(sent);

  if (next_ == chat_.size()) {
    ADD_FAILURE() << "unexpected command " << sent.code << " after the chat ended, input "
                  << Hex(sent.input);
    return false;
  }
  const Exchange& expected = chat_[next_];
  // Moves on even when the checks below fail, so one wrong command does not shift all later
  // comparisons.
  const size_t index = next_++;
  EXPECT_EQ(sent.code, expected.code) << "exchange " << index;
  EXPECT_EQ(sent.input, expected.input)
      << "exchange " << index << " (code " << expected.code << ")\n  sent:     " << Hex(sent.input)
      << "\n  expected: " << Hex(expected.input);
  EXPECT_EQ(sent.output_size, expected.output_size)
      << "exchange " << index << " (code " << expected.code << ")";
  EXPECT_LE(expected.reply.size(), out_len) << "canned reply larger than the output area";

  if (out != nullptr) {
    // A reply of 10 bytes for an area of 4 has already been reported; copying only 4 keeps the
    // write inside the caller's area.
    std::copy_n(expected.reply.begin(), std::min<size_t>(expected.reply.size(), out_len), out);
  }
  if (actual != nullptr) {
    *actual = expected.actual.value_or(static_cast<uint32_t>(expected.reply.size()));
  }
  return expected.result;
}

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> bytes;
  for (const auto& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

}  // namespace orvik::testing
