/*
 * Gives each test a fresh scanner and wraps its control and bulk transfers in short calls. SetUp
 * makes a scanner with the default profile, and a test that needs another calls Make before it
 * talks to the device. StartScan and ReadImage chain these calls into a whole capture of the
 * calibration target. Scanner and fixture share one virtual clock, so advancing it in a test
 * produces scan lines without real waiting.
 */
#pragma once
// A virtual scanner on a virtual clock, and small helpers to talk to it.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock/virtual_clock.h"
#include "protocol/escape_codes.h"
#include "simulator/virtual_scanner.h"
#include "tests/support/words.h"

namespace orvik::sim {

using orvik::testing::WordAt;
using orvik::testing::Words;

class ScannerTest : public ::testing::Test {
 protected:
  void Make(const std::string& profile_text) {
    std::string error;
    auto profile = ParseScannerProfile(profile_text, &error);
    ASSERT_TRUE(profile) << error;
    // The clock is kept when the scanner is replaced, so its time runs on from the scanner before.
    scanner_ = std::make_shared<VirtualScanner>(*profile, clock_);
  }
  void SetUp() override { Make(""); }

  TransferResult Out(uint8_t request, const std::vector<uint8_t>& data) {
    return scanner_->ControlOut(request, data, 1000);
  }
  std::vector<uint8_t> In(uint8_t request, size_t length) {
    std::vector<uint8_t> data(length);
    size_t moved = 0;
    // The plus sign turns the byte into an int, so a failure prints the request as a number and
    // not as a character.
    EXPECT_EQ(scanner_->ControlIn(request, data, moved, 1000), TransferResult::kOk) << +request;
    return data;
  }
  std::vector<uint8_t> Bulk(uint8_t endpoint, size_t length, TransferResult* result = nullptr) {
    std::vector<uint8_t> data(length);
    size_t moved = 0;
    const TransferResult r = scanner_->BulkIn(endpoint, data, moved, 2000);
    if (result) *result = r;
    // Cuts the buffer to the bytes that arrived, so callers can check the size of a short read.
    data.resize(moved);
    return data;
  }
  // Sets a window, selects the target area and starts the scan.
  void StartScan(int32_t width, int32_t length, int32_t x, int32_t resolution, int32_t mode,
                 int32_t control_value) {
    // The control value must come before the start: it makes the next scan a capture of the
    // target, and a scan without one takes the page.
    ASSERT_EQ(Out(protocol::escape::kControlRequest, Words({control_value, 0, 0})),
              TransferResult::kOk);
    ASSERT_EQ(Out(protocol::escape::kSetScanWindow,
                  Words({width, length, x, 0, resolution, resolution, mode})),
              TransferResult::kOk);
    ASSERT_EQ(Out(protocol::escape::kStartScan, {1}), TransferResult::kOk);
  }
  // Reads `bytes` of image data after the whole scan time has passed.
  std::vector<uint8_t> ReadImage(uint32_t bytes) {
    clock_->Advance(1000000);
    EXPECT_EQ(Out(protocol::escape::kAnnounceFromScanner, Words({static_cast<int32_t>(bytes), 1})),
              TransferResult::kOk);
    TransferResult result;
    auto data = Bulk(kImageInEndpoint, bytes, &result);
    EXPECT_EQ(result, TransferResult::kOk);
    return data;
  }

  std::shared_ptr<clock::VirtualClock> clock_ = std::make_shared<clock::VirtualClock>();
  std::shared_ptr<VirtualScanner> scanner_;
};

}  // namespace orvik::sim
