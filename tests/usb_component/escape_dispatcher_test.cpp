#include "usb_component/escape_dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/clock/virtual_clock.h"
#include "platform/text/wide_text.h"
#include "simulator/virtual_scanner.h"
#include "tests/support/temp_dir.h"
#include "tests/support/words.h"
#include "usb_component/interpolate_data.h"

namespace orvik::usb {
namespace {

using orvik::testing::WordAt;
using orvik::testing::Words;

using com::E_FAIL;
using com::E_NOTIMPL;
using com::E_OUTOFMEMORY;
using com::E_UNEXPECTED;
using com::HRESULT;
using com::S_OK;
using sim::TransferKind;

// The component over the virtual scanner on a virtual clock.
class EscapeTest : public ::testing::Test, protected orvik::testing::TraceInTempDir {
 protected:
  void Make(const std::string& profile_text) {
    std::string error;
    auto profile = sim::ParseScannerProfile(profile_text, &error);
    ASSERT_TRUE(profile) << error;
    scanner_ = std::make_shared<sim::VirtualScanner>(*profile, clock_);
    coms_ = std::make_unique<CUSBSimpleComs>(VirtualScannerFactory(scanner_), *clock_);
  }
  void SetUp() override { Make(""); }

  HRESULT Call(uint32_t code, const std::vector<uint8_t>& in, std::vector<uint8_t>& out,
               uint32_t* count) {
    return coms_->Escape(code, in.empty() ? nullptr : in.data(), static_cast<uint32_t>(in.size()),
                         out.empty() ? nullptr : out.data(), static_cast<uint32_t>(out.size()),
                         count);
  }
  HRESULT Call(uint32_t code, const std::vector<uint8_t>& in = {}, size_t out_size = 0) {
    out_.assign(out_size, 0xEE);
    count_ = 0xDEAD;
    return Call(code, in, out_, &count_);
  }
  void Connect() {
    ASSERT_EQ(Call(1001, {}, 1), S_OK);
    scanner_->ClearLog();
  }
  size_t Sent() const { return scanner_->log().size(); }
  const sim::TransferRecord& Last() const { return scanner_->log().back(); }
  std::vector<std::string> TraceLines() const {
    const auto bytes = orvik::testing::ReadFileBytes(dir_ / "Plenvo Kelto42 Com/MyTraceLog.txt");
    std::u16string text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
      text.push_back(static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8));
    std::vector<std::string> lines;
    std::string line;
    for (char16_t c : text) {
      if (c == u'\r') continue;
      if (c == u'\n') {
        lines.push_back(line);
        line.clear();
      } else {
        line.push_back(static_cast<char>(c));
      }
    }
    return lines;
  }

  std::shared_ptr<clock::VirtualClock> clock_ = std::make_shared<clock::VirtualClock>();
  std::shared_ptr<sim::VirtualScanner> scanner_;
  std::unique_ptr<CUSBSimpleComs> coms_;
  std::vector<uint8_t> out_;
  uint32_t count_ = 0;
};

TEST_F(EscapeTest, CodeTable) {
  Connect();
  struct Case {
    uint32_t code;
    size_t in;
    size_t out;
    HRESULT expected;
    int request;  // of the first transfer the call makes; -1: none
  };
  constexpr int kNone = -1;
  const Case cases[] = {
      {0, 0, 0, E_NOTIMPL, kNone},
      {3, 0, 0, E_NOTIMPL, kNone},
      {1000, 0, 0, E_NOTIMPL, kNone},
      {1004, 0, 0, E_NOTIMPL, kNone},
      {1200, 0, 0, E_NOTIMPL, kNone},
      {1099, 0, 0, E_NOTIMPL, kNone},
      {1193, 0, 0, E_UNEXPECTED, kNone},
      {1100, 20, 0, E_UNEXPECTED, kNone},
      {1103, 3, 0, E_UNEXPECTED, kNone},
      {1103, 4, 0, S_OK, 103},
      {103, 4, 0, E_NOTIMPL, kNone},
      {1106, 4, 0, S_OK, 106},
      {1111, 8, 0, E_FAIL, 111},  // the scanner refuses to take a block of 0 bytes
      {1111, 9, 0, E_UNEXPECTED, kNone},
      {1113, 0, 7, E_UNEXPECTED, kNone},
      {1120, 0, 48, S_OK, 120},
      {1120, 0, 47, E_UNEXPECTED, kNone},
      {1121, 124, 0, S_OK, 121},
      {1126, 0, 11, E_UNEXPECTED, kNone},
      {1132, 16, 0, S_OK, kNone},
      {1132, 15, 0, E_UNEXPECTED, kNone},
      {1135, 12, 0, S_OK, 135},
      {1136, 4, 0, S_OK, 136},
      {1137, 0, 12, S_OK, 125},
      {1137, 0, 13, E_UNEXPECTED, kNone},
      {1142, 0, 24, S_OK, 142},
      {1142, 0, 23, E_UNEXPECTED, kNone},
      {1143, 24, 0, S_OK, 143},
      {1143, 23, 0, E_UNEXPECTED, kNone},
      {1144, 25, 0, E_UNEXPECTED, kNone},
      {1150, 4, 0, E_UNEXPECTED, kNone},
      {1101, 0, 0, E_UNEXPECTED, kNone},
      {1104, 0, 0, E_UNEXPECTED, kNone},
      {1190, 12291, 0, E_UNEXPECTED, kNone},
      {1191, 4099, 0, E_UNEXPECTED, kNone},
      {1192, 3, 0, E_UNEXPECTED, kNone},
      {1192, 4, 0, S_OK, kNone},
      {1194, 0, 12, S_OK, 125},
      {1195, 8, 0, S_OK, 195},
      {1197, 65535, 0, S_OK, 197},
      {1197, 65536, 0, E_UNEXPECTED, kNone},
      {1198, 0, 64, S_OK, 198},
      {1199, 124, 0, S_OK, 199},
      {1199, 123, 0, E_UNEXPECTED, kNone},
      {1101, 1, 0, S_OK, 101},
      {1104, 1, 0, E_FAIL, 104},  // refused: no window was set
      {1112, 8, 0, E_FAIL, 112},  // refused: no block 0 to read
      {1113, 0, 8, S_OK, 113},
      {1126, 0, 12, S_OK, 126},
      {1144, 24, 0, S_OK, 144},
      {1151, 16, 0, E_FAIL, 0x01},  // refused: no block was announced
      {1190, 12292, 0, S_OK, 111},
      {1191, 4100, 0, S_OK, 111},
      {1150, 8, 16, E_FAIL, 0x82},  // selector 0: a block announced by the caller (none was)
      {1100, 28, 0, E_FAIL, 100},   // refused: a window of width 0
      {1002, 0, 0, S_OK, kNone},
      {1001, 0, 1, S_OK, 120},
  };
  for (const auto& c : cases) {
    const size_t before = Sent();
    EXPECT_EQ(Call(c.code, std::vector<uint8_t>(c.in, 0), c.out), c.expected) << c.code;
    EXPECT_EQ(Sent() > before ? scanner_->log()[before].target : kNone, c.request) << c.code;
  }
}

TEST_F(EscapeTest, PointerValidation) {
  uint32_t count = 0;
  uint8_t byte = 0;
  EXPECT_EQ(coms_->Escape(1099, nullptr, 0, nullptr, 0, &count), E_NOTIMPL);
  EXPECT_EQ(coms_->Escape(1099, nullptr, 0, nullptr, 0, nullptr), E_UNEXPECTED);
  EXPECT_EQ(coms_->Escape(1103, nullptr, 4, nullptr, 0, &count), E_UNEXPECTED);
  EXPECT_EQ(coms_->Escape(1120, nullptr, 0, nullptr, 48, &count), E_UNEXPECTED);
  EXPECT_EQ(coms_->Escape(1, nullptr, 0, &byte, 1, nullptr), E_UNEXPECTED);
  EXPECT_EQ(Sent(), 0u);
}

// The codes the component knows are exactly these: each answers a missing count pointer with
// E_UNEXPECTED, every other code E_NOTIMPL, and none of the calls reaches the scanner.
TEST_F(EscapeTest, KnownCodesAreExactlyTheListedOnes) {
  const std::set<uint32_t> known = {1,   2,   99,  100, 101, 103, 104, 106, 111, 112, 113,
                                    120, 121, 126, 132, 135, 136, 137, 142, 143, 144, 150,
                                    151, 190, 191, 192, 193, 194, 195, 197, 198, 199};
  for (uint32_t escape = 0; escape < 1400; ++escape) {
    const uint32_t code = escape > 2 ? escape - 1000 : escape;
    const HRESULT expected = known.contains(code) ? E_UNEXPECTED : E_NOTIMPL;
    EXPECT_EQ(coms_->Escape(escape, nullptr, 0, nullptr, 0, nullptr), expected) << escape;
  }
  EXPECT_EQ(Sent(), 0u);
}

TEST_F(EscapeTest, ConnectReportsTheModelAndTraces) {
  Make("model=52,firmware=1.07");
  ASSERT_EQ(Call(1, {}, 4), S_OK);
  EXPECT_EQ(out_[0], 52);
  EXPECT_EQ(out_[1], 0xEE);  // only the first byte is written
  EXPECT_EQ(count_, 4u);
  ASSERT_EQ(Call(1120, {}, 48), S_OK);
  EXPECT_EQ(WordAt(out_, 4), 52u);
  EXPECT_EQ(out_[12], 7);
  EXPECT_EQ(out_[13], 1);
  EXPECT_EQ(count_, 48u);
  ASSERT_EQ(Call(1002), S_OK);
  EXPECT_EQ(count_, 0xDEADu);  // disconnect leaves the count alone
  // After disconnect every transfer fails without reaching the scanner.
  const size_t sent = Sent();
  EXPECT_EQ(Call(1126, {}, 12), E_FAIL);
  EXPECT_EQ(Sent(), sent);
  // The device's open lines come first, then the component's own.
  EXPECT_EQ(TraceLines(), (std::vector<std::string>{
                              "Device path:  virtual scanner",
                              "Device speed: 3 (High speed).",
                              "Endpoint index: 0 Pipe type: Bulk Pipe ID: 1.",
                              "Endpoint index: 1 Pipe type: Bulk Pipe ID: 130.",
                              "Endpoint index: 2 Pipe type: Bulk Pipe ID: 131.",
                              "connect 52, 0",
                              "disconnect",
                          }));
}

// The device's lines reach standard error only when asked for; the trace has them either way.
TEST_F(EscapeTest, DeviceLinesGoToStandardErrorOnlyWhenVerbose) {
  for (const char* verbose : {static_cast<const char*>(nullptr), "", "0", "1"}) {
    SCOPED_TRACE(verbose == nullptr ? "unset" : verbose);
    const orvik::testing::ScopedEnv setting(kVerboseVariable, verbose);  // null: unset
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(Call(1, {}, 4), S_OK);
    const std::string printed = ::testing::internal::GetCapturedStderr();
    const bool wanted = verbose != nullptr && std::string_view(verbose) == "1";
    EXPECT_EQ(printed.find("Device speed: 3 (High speed).\n") != std::string::npos, wanted)
        << printed;
    EXPECT_TRUE(TraceLines().back().starts_with("connect ")) << TraceLines().back();
  }
}

TEST_F(EscapeTest, ConnectWithoutAScanner) {
  Make("unplugged=1");
  ASSERT_EQ(Call(1, {}, 1), S_OK);
  EXPECT_EQ(out_[0], 0);
  EXPECT_EQ(Call(1126, {}, 12), E_FAIL);
  EXPECT_EQ(Call(1103, Words({1}), 0), E_FAIL);
}

// Every code that talks to the scanner, with the size it accepts; `kind` is the transfer a
// fault must hit to fail it.
struct FailingCode {
  uint32_t code;
  std::vector<uint8_t> in;
  size_t out;
  TransferKind kind;
};

std::vector<FailingCode> CodesThatTalkToTheScanner() {
  using K = TransferKind;
  std::vector<uint8_t> window = Words({200, 40, 0, 0, 300, 0, 1});
  return {
      {1100, window, 0, K::kControlOut},
      {1101, {1}, 0, K::kControlOut},
      {1103, Words({1}), 0, K::kControlOut},
      {1104, {1}, 0, K::kControlOut},
      {1106, Words({1}), 0, K::kControlOut},
      {1111, Words({512, 7}), 0, K::kControlOut},
      {1112, Words({512, 7}), 0, K::kControlOut},
      {1113, {}, 8, K::kControlIn},
      {1120, {}, 48, K::kControlIn},
      {1121, std::vector<uint8_t>(124, 1), 0, K::kControlOut},
      {1126, {}, 12, K::kControlIn},
      {1135, Words({3000, 0, 0}), 0, K::kControlOut},
      {1136, Words({1}), 0, K::kControlOut},
      {1137, {}, 12, K::kControlIn},
      {1142, {}, 24, K::kControlIn},
      {1143, std::vector<uint8_t>(24, 1), 0, K::kControlOut},
      {1144, std::vector<uint8_t>(24, 1), 0, K::kControlOut},
      {1150, Words({512, 7}), 512, K::kBulkIn},
      {1151, std::vector<uint8_t>(16, 1), 0, K::kBulkOut},
      {1190, std::vector<uint8_t>(12292, 1), 0, K::kControlOut},
      {1190, std::vector<uint8_t>(12292, 1), 0, K::kBulkOut},
      {1191, std::vector<uint8_t>(4100, 1), 0, K::kControlOut},
      {1191, std::vector<uint8_t>(4100, 1), 0, K::kBulkOut},
      {1194, {}, 12, K::kControlIn},
      {1195, Words({1, 2}), 0, K::kControlOut},
      {1197, std::vector<uint8_t>(10, 1), 0, K::kControlOut},
      {1198, {}, 64, K::kControlIn},
      {1199, std::vector<uint8_t>(124, 1), 0, K::kControlOut},
  };
}

TEST_F(EscapeTest, AFailedTransferIsReportedAndLeavesOutputAndCount) {
  const char* kFaults[] = {"", "unplugged=1", "disconnected", "fail_at=1"};
  for (const char* fault : kFaults) {
    for (const FailingCode& c : CodesThatTalkToTheScanner()) {
      SCOPED_TRACE(::testing::Message()
                   << c.code << " " << fault << " kind " << static_cast<int>(c.kind));
      const std::string profile = fault;
      Make(profile == "disconnected" || profile == "fail_at=1" ? "" : profile);
      ASSERT_EQ(Call(1, {}, 1), S_OK);  // connect succeeds with or without a scanner
      // The identity connect read answers the call right after it; this one goes between.
      ASSERT_EQ(Call(1192, Words({0})), S_OK);
      if (profile.empty()) {
        scanner_->FailNext(c.kind, 1);
        // Block reads and table uploads fail at their bulk transfer after a good announcement.
        if (c.code == 1150) {
          ASSERT_EQ(Call(1112, Words({512, 7})), S_OK);
        }
      } else if (profile == "disconnected") {
        ASSERT_EQ(Call(2), S_OK);
      } else if (profile == "fail_at=1") {
        scanner_->FailAt(scanner_->transfers_answered() + 1);
      }
      out_.assign(c.out, 0xEE);
      count_ = 0xDEAD;
      EXPECT_EQ(Call(c.code, c.in, out_, &count_), E_FAIL);
      EXPECT_EQ(out_, std::vector<uint8_t>(c.out, 0xEE));
      EXPECT_EQ(count_, 0xDEADu);
    }
  }
}

TEST_F(EscapeTest, ReadOfABlockTheScannerDoesNotHoldEndsAtOnceWithoutTime) {
  Make("time_scale=0");
  Connect();
  EXPECT_EQ(Call(1112, Words({512, 99})), E_FAIL);
  const int64_t start = clock_->NowMs();
  EXPECT_EQ(Call(1150, Words({512, 99}), 512), E_FAIL);
  EXPECT_EQ(clock_->NowMs(), start);
  EXPECT_EQ(Last().result, sim::TransferResult::kTimedOut);
}

TEST_F(EscapeTest, FailedStatusAndStartLeaveTheComponentsStateAsItWas) {
  Connect();
  // A refused start leaves the scan state at none; a refused data-state read is not converted.
  scanner_->FailNext(TransferKind::kControlOut, 1);
  EXPECT_EQ(Call(1104, {1}), E_FAIL);
  ASSERT_EQ(Call(1113, {}, 8), S_OK);
  EXPECT_EQ(WordAt(out_, 4), 0u);

  // A refused window leaves the one before in force: a bitonal window (reads counted / 8) that
  // the scanner refused must not change how a grey window's data state is counted.
  ASSERT_EQ(Call(1100, Words({200, 40, 0, 0, 300, 0, 1})), S_OK);
  scanner_->FailNext(TransferKind::kControlOut, 1);
  EXPECT_EQ(Call(1100, Words({200, 40, 0, 0, 300, 0, 2})), E_FAIL);
  ASSERT_EQ(Call(1135, Words({3000, 0, 0})), S_OK);
  ASSERT_EQ(Call(1104, {1}), S_OK);
  clock_->Advance(100000);
  ASSERT_EQ(Call(1113, {}, 8), S_OK);
  EXPECT_EQ(WordAt(out_, 0), 200u * 40u);  // grey: one byte a pixel, not divided by 8

  // Processing values go out on the mode-9 path only, and a failure there is reported.
  ASSERT_EQ(Call(1100, Words({800, 40, 0, 0, 300, 0, 9})), S_OK);
  scanner_->FailNext(TransferKind::kControlOut, 1);
  EXPECT_EQ(Call(1132, Words({1, 2, 3, 4})), E_FAIL);
}

TEST_F(EscapeTest, FailedProcessedReadLeavesTheCallersBuffer) {
  Make("time_scale=0");
  Connect();
  ASSERT_EQ(Call(1100, Words({200, 40, 0, 0, 300, 0, 1})), S_OK);
  ASSERT_EQ(Call(1104, {1}), S_OK);
  for (TransferKind kind : {TransferKind::kControlOut, TransferKind::kBulkIn}) {
    SCOPED_TRACE(static_cast<int>(kind));
    scanner_->FailNext(kind, 1);  // the announcement, then the image read
    out_.assign(2000, 0xEE);
    count_ = 0xDEAD;
    EXPECT_EQ(Call(1150, Words({2000, 1}), out_, &count_), E_FAIL);
    EXPECT_EQ(out_, std::vector<uint8_t>(2000, 0xEE));
    EXPECT_EQ(count_, 0xDEADu);
  }
  // Without a scanner a processed read fails at once instead of polling for the stall limit.
  ASSERT_EQ(Call(1002), S_OK);
  const int64_t start = clock_->NowMs();
  EXPECT_EQ(Call(1150, Words({2000, 1}), 2000), E_FAIL);
  EXPECT_EQ(clock_->NowMs(), start);
}

TEST_F(EscapeTest, ComposedPayloads) {
  Connect();
  // Tone tables: the announcement {size, kind} on request 111, then the table on 0x01.
  std::vector<uint8_t> table(12292);
  for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint8_t>(i * 7);
  ASSERT_EQ(Call(1190, table), S_OK);
  const auto& log = scanner_->log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].kind, TransferKind::kControlOut);
  EXPECT_EQ(log[0].target, 111);
  EXPECT_EQ(log[0].data, Words({12292, 10}));
  EXPECT_EQ(log[1].kind, TransferKind::kBulkOut);
  EXPECT_EQ(log[1].target, 0x01);
  EXPECT_EQ(log[1].data, table);
  scanner_->ClearLog();
  ASSERT_EQ(Call(1191, std::vector<uint8_t>(5000, 3)), S_OK);  // longer input: 4100 bytes go
  EXPECT_EQ(scanner_->log()[0].data, Words({4100, 11}));
  EXPECT_EQ(scanner_->log()[1].data.size(), 4100u);

  // Processing values reach the scanner only on the mode-9 path, as eight words.
  scanner_->ClearLog();
  ASSERT_EQ(Call(1100, Words({800, 40, 0, 0, 300, 0, 9})), S_OK);
  ASSERT_EQ(Call(1132, Words({11, 22, 33, 44})), S_OK);
  EXPECT_EQ(Last().target, 145);
  EXPECT_EQ(Last().data, Words({11, 44, 22, 28, 28, 33, 0, 255}));

  // Code 137: words 0 and 1 are 0, word 2 is the reply's word 1.
  ASSERT_EQ(Call(1137, {}, 12), S_OK);
  EXPECT_EQ(Last().target, 125);
  EXPECT_EQ(out_, Words({0, 0, 0}));
  EXPECT_EQ(count_, 12u);
}

TEST_F(EscapeTest, ScanWindowIsConvertedAndTraced) {
  Connect();
  // 2400 dpi grey: sent as 600 dpi, 1000 x 268, x 100 -> 25, mode 1.
  const auto window = Words({4000, 1001, 100, 5, 2400, 1234, 0x101});
  ASSERT_EQ(Call(1100, window), S_OK);
  EXPECT_EQ(Last().kind, TransferKind::kControlOut);
  EXPECT_EQ(Last().target, 100);
  EXPECT_EQ(Last().data, Words({1000, 268, 25, 5, 600, 600, 0x101}));

  // The device's open lines come before the component's own.
  auto lines = TraceLines();
  lines.erase(lines.begin(), std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
                return l.starts_with("connect ");
              }));
  ASSERT_EQ(lines.size(), 1u + 28 + 1);  // connect, the 28 bytes, the window line
  EXPECT_EQ(lines[1], "ffffffa0");       // 4000 = 0x0FA0: its first byte taken as signed
  EXPECT_EQ(lines[2], "f");
  EXPECT_EQ(lines[17], "60");  // 2400 = 0x0960
  EXPECT_EQ(lines[29], "set window 100, 257, 1001, 4000");

  // Windows that cannot be scaled are refused and nothing is sent.
  const size_t sent = Sent();
  EXPECT_EQ(Call(1100, Words({10, 1001, 0, 0, 2400, 0, 0})), E_UNEXPECTED);
  EXPECT_EQ(Sent(), sent);

  // A window too wide for memory is refused before it is sent.
  EXPECT_EQ(Call(1100, Words({2000000000, 1000, 0, 0, 2400, 0, 0})), E_OUTOFMEMORY);
  // So is one whose line would still fit a 32-bit count but whose enlargement tables would take
  // gigabytes; the widest line made is 1048576 pixels.
  EXPECT_EQ(Call(1100, Words({268435520, 40, 0, 0, 2400, 0, 0})), E_OUTOFMEMORY);
  EXPECT_EQ(Call(1100, Words({1048577, 40, 0, 0, 2400, 0, 1})), E_OUTOFMEMORY);
  EXPECT_EQ(Sent(), sent);
  // The widest line is made and sent (the scanner itself refuses a line wider than its sensor).
  EXPECT_EQ(Call(1100, Words({1048576, 40, 0, 0, 2400, 0, 1})), E_FAIL);
  EXPECT_EQ(Last().target, 100);
}

TEST_F(EscapeTest, WindowTraceShowsTheModeBeforeThePathsReplacements) {
  Connect();
  struct Case {
    int32_t mode;
    int32_t resolution;
    int32_t sent_mode;
    const char* traced;
  };
  const Case cases[] = {
      {2, 300, 1, "set window 7, 2, 40, 800"},  // line art goes to the scanner as grey
      {9, 300, 2, "set window 7, 9, 40, 800"},    {9, 2400, 1, "set window 7, 9, 40, 800"},
      {4, 300, 0, "set window 7, 0, 40, 800"},  // mode 4 is colour: 0 already in the trace
      {0x14, 300, 0, "set window 7, 0, 40, 800"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(Call(1100, Words({800, 40, 7, 0, c.resolution, 0, c.mode})), S_OK) << c.mode;
    EXPECT_EQ(WordAt(Last().data, 24), static_cast<uint32_t>(c.sent_mode)) << c.mode;
    EXPECT_EQ(TraceLines().back(), c.traced);
  }
}

TEST_F(EscapeTest, ResolutionZeroIsSentAsItStands) {
  Connect();
  // The scanner refuses a window of resolution 0, and the component reports that.
  EXPECT_EQ(Call(1100, Words({4000, 1001, 0, 0, 0, 0, 0})), E_FAIL);
  EXPECT_EQ(Last().target, 100);
  EXPECT_EQ(Last().data, Words({4000, 1001, 0, 0, 0, 0, 0}));
}

TEST_F(EscapeTest, DirectReadDeliversTheScannersBytes) {
  Connect();
  ASSERT_EQ(Call(1135, Words({3000, 0, 0})), S_OK);  // white area
  ASSERT_EQ(Call(1100, Words({200, 40, 0, 0, 300, 0, 1})), S_OK);
  ASSERT_EQ(Call(1104, {1}), S_OK);
  ASSERT_EQ(Call(1113, {}, 8), S_OK);
  EXPECT_EQ(WordAt(out_, 4), 2u);  // started
  ASSERT_EQ(Call(1150, Words({2000, 1}), 2000), S_OK);
  EXPECT_EQ(count_, 2000u);
  const auto& log = scanner_->log();
  const auto& announce = log[log.size() - 2];
  EXPECT_EQ(announce.target, 112);
  EXPECT_EQ(announce.data, Words({2000, 1}));
  EXPECT_EQ(Last().target, 0x83);
  EXPECT_EQ(std::vector<uint8_t>(out_.begin(), out_.end()), Last().data);

  // A count above the caller's buffer is refused before anything is sent.
  const size_t sent = Sent();
  EXPECT_EQ(Call(1150, Words({2001, 1}), 2000), E_UNEXPECTED);
  EXPECT_EQ(Sent(), sent);
}

// Line art packs eight grey pixels a byte, the first in the top bit, dark below 128; a last
// group of fewer than eight fills the high bits of one more byte.
TEST(PackBitonalTest, EveryLengthAndValuePacksAsThePixelsSay) {
  std::vector<uint8_t> grey(43);
  for (size_t i = 0; i < grey.size(); ++i) grey[i] = static_cast<uint8_t>(i * 89 + 11);
  grey[3] = 127;
  grey[4] = 128;
  for (size_t n = 0; n <= grey.size(); ++n) {
    std::vector<uint8_t> out((n + 7) / 8 + 1, 0xA5);
    PackBitonal(std::span(grey).first(n), out);
    for (size_t p = 0; p < out.size() * 8 - 8; ++p) {
      const bool dark = p < n && grey[p] < 128;
      ASSERT_EQ((out[p / 8] >> (7 - p % 8)) & 1, dark ? 1 : 0) << n << " pixel " << p;
    }
    EXPECT_EQ(out.back(), 0xA5) << n;  // nothing beyond its bytes
  }
}

// Each reply stands for the one call after it: the identity connect read answers the caller's
// identity request, and a data-state reply is the first poll of the read that follows it.
TEST_F(EscapeTest, TheCallAfterAConnectOrADataStateAsksTheScannerNothingAgain) {
  const auto control_ins = [&](uint8_t request) {
    return std::ranges::count_if(scanner_->log(), [&](const sim::TransferRecord& r) {
      return r.kind == TransferKind::kControlIn && r.target == request;
    });
  };
  ASSERT_EQ(Call(1001, {}, 1), S_OK);
  ASSERT_EQ(Call(1120, {}, 48), S_OK);
  EXPECT_EQ(control_ins(120), 1);
  EXPECT_EQ(WordAt(out_, 4), 40u);      // the model
  ASSERT_EQ(Call(1120, {}, 48), S_OK);  // a later ask goes to the scanner
  EXPECT_EQ(control_ins(120), 2);

  ASSERT_EQ(Call(1100, Words({200, 40, 0, 0, 300, 0, 1})), S_OK);
  ASSERT_EQ(Call(1104, {1}), S_OK);
  clock_->Advance(100000);
  scanner_->ClearLog();
  ASSERT_EQ(Call(1113, {}, 8), S_OK);
  ASSERT_EQ(Call(1150, Words({2000, 1}), 2000), S_OK);
  EXPECT_EQ(count_, 2000u);
  EXPECT_EQ(control_ins(113), 1);
  // Without a data state just before it, the read polls for itself.
  ASSERT_EQ(Call(1150, Words({2000, 1}), 2000), S_OK);
  EXPECT_EQ(control_ins(113), 2);
}

// A transfer that brings less than was announced is not the end of the page: the read fails,
// and so does every later read of the scan, whose bytes would be shifted by what is missing.
TEST_F(EscapeTest, AShortTransferFailsTheReadAndTheRestOfTheScan) {
  struct Case {
    const char* name;
    std::vector<uint8_t> window;
    uint32_t request;
  };
  const Case cases[] = {
      {"direct grey", Words({200, 40, 0, 0, 300, 0, 1}), 2000},
      {"direct colour", Words({200, 40, 0, 0, 300, 0, 0}), 6000},
      {"direct line art", Words({200, 40, 0, 0, 300, 0, 2}), 250},
      {"enlarged grey", Words({400, 40, 0, 0, 800, 0, 1}), 1600},
      {"enlarged colour", Words({400, 40, 0, 0, 800, 0, 0}), 4800},
  };
  for (const Case& c : cases) {
    for (int64_t shortened : {0, 1, 100}) {
      SCOPED_TRACE(::testing::Message() << c.name << " to " << shortened);
      Make("time_scale=0");
      Connect();
      ASSERT_EQ(Call(1100, c.window), S_OK);
      ASSERT_EQ(Call(1104, {1}), S_OK);
      scanner_->ShortenNextRead(shortened);
      EXPECT_EQ(Call(1150, Words({static_cast<int32_t>(c.request), 1}), c.request), E_FAIL);
      EXPECT_EQ(count_, 0xDEADu);
      EXPECT_EQ(Call(1150, Words({static_cast<int32_t>(c.request), 1}), c.request), E_FAIL);
      // The next scan reads again.
      ASSERT_EQ(Call(1104, {1}), S_OK);
      EXPECT_EQ(Call(1150, Words({static_cast<int32_t>(c.request), 1}), c.request), S_OK);
      EXPECT_EQ(count_, c.request);
    }
  }
}

// The pause after a scan start is the scanner's: a virtual scanner's time_scale shortens it.
TEST_F(EscapeTest, TheStartPauseRunsOnTheScannersTime) {
  for (const auto& [profile, pause] :
       {std::pair{"", 100}, {"time_scale=0", 0}, {"time_scale=2", 200}}) {
    SCOPED_TRACE(profile);
    Make(profile);
    Connect();
    ASSERT_EQ(Call(1100, Words({200, 40, 0, 0, 300, 0, 1})), S_OK);
    const int64_t start = clock_->NowMs();
    ASSERT_EQ(Call(1104, {1}), S_OK);
    EXPECT_EQ(clock_->NowMs() - start, pause);
  }
}

TEST_F(EscapeTest, InterpolatedReadFillsWholeLines) {
  Connect();
  // 800 dpi colour, 400 x 40: the scanner scans 296 x 28 at 600 dpi (300 cut to 296).
  ASSERT_EQ(Call(1100, Words({400, 40, 0, 0, 800, 0, 0})), S_OK);
  ASSERT_EQ(Call(1104, {1}), S_OK);
  clock_->Advance(100000);
  const auto reference = CInterpolateData::Create(296, 400.0 / 296, 40.0 / 28, 24);
  const auto output_line = static_cast<uint32_t>(reference->OutputLineBytes());
  // A buffer of 2.5 output lines takes two whole lines.
  ASSERT_EQ(Call(1150, Words({static_cast<int32_t>(2 * output_line), 1}), output_line * 5 / 2),
            S_OK);
  EXPECT_EQ(count_, 2 * output_line);

  // The same source lines through a fresh interpolator give the same bytes.
  std::vector<std::vector<uint8_t>> source;
  for (const auto& record : scanner_->log()) {
    if (record.kind == TransferKind::kBulkIn) source.push_back(record.data);
  }
  ASSERT_GE(source.size(), 2u);
  for (const auto& line : source) EXPECT_EQ(line.size(), 296u * 3);
  std::vector<uint8_t> expected(2 * output_line);
  auto first = reference->NextLineBuffer();
  std::copy(source[0].begin(), source[0].end(), first.begin());
  int32_t pending = 0;
  uint32_t total = 0;
  for (size_t i = 1; i < source.size() && total < expected.size(); ++i) {
    auto next = reference->NextLineBuffer();
    std::copy(source[i].begin(), source[i].end(), next.begin());
    total += static_cast<uint32_t>(
        reference->Interpolate(std::span(expected).subspan(total), pending,
                               static_cast<int32_t>((expected.size() - total) / output_line)));
  }
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), out_.begin()));
}

// A backend with scripted data-state replies and image bytes, for the read paths' edge cases.
class ScriptedBackend final : public UsbBackend {
 public:
  struct Script {
    std::vector<std::vector<uint8_t>> data_states;  // replies to 113; the last one repeats
    size_t next_state = 0;
    std::vector<uint8_t> image;                // bytes handed out on 0x83
    std::vector<std::vector<uint8_t>> writes;  // every control write: request, then data
    std::vector<uint8_t> reads;                // the request of every control read
    std::function<void()> during_image_read;
    bool data_state_fails = false;  // every request 113 fails
  };
  explicit ScriptedBackend(std::shared_ptr<Script> script) : script_(std::move(script)) {}

  FindResult Find() override { return {UsbStatus::kOk, true, "scripted"}; }
  UsbStatus Claim() override { return UsbStatus::kOk; }
  UsbStatus QuerySpeed(uint8_t& speed) override {
    speed = 3;
    return UsbStatus::kOk;
  }
  UsbStatus QueryInterface(uint8_t& count) override {
    count = 0;
    return UsbStatus::kOk;
  }
  UsbStatus QueryPipe(uint8_t, PipeInfo&) override { return UsbStatus::kOk; }
  void Close() override {}
  UsbStatus ControlIn(const ControlSetup& setup, std::span<uint8_t> data, uint32_t,
                      size_t& moved) override {
    script_->reads.push_back(setup.request);
    if (setup.request == 113 && script_->data_state_fails) return UsbStatus::kIo;
    std::fill(data.begin(), data.end(), 0);
    if (setup.request == 113 && !script_->data_states.empty()) {
      const auto& reply =
          script_->data_states[std::min(script_->next_state++, script_->data_states.size() - 1)];
      std::copy_n(reply.begin(), std::min(reply.size(), data.size()), data.begin());
    }
    moved = data.size();
    return UsbStatus::kOk;
  }
  UsbStatus ControlOut(const ControlSetup& setup, std::span<const uint8_t> data, uint32_t,
                       size_t& moved) override {
    std::vector<uint8_t> record{setup.request};
    record.insert(record.end(), data.begin(), data.end());
    script_->writes.push_back(record);
    moved = data.size();
    return UsbStatus::kOk;
  }
  UsbStatus BulkIn(uint8_t, std::span<uint8_t> data, uint32_t, size_t& moved) override {
    if (script_->during_image_read) script_->during_image_read();
    moved = std::min(data.size(), script_->image.size());
    std::copy_n(script_->image.begin(), moved, data.begin());
    script_->image.erase(script_->image.begin(), script_->image.begin() + static_cast<long>(moved));
    return moved == data.size() ? UsbStatus::kOk : UsbStatus::kTimeout;
  }
  UsbStatus BulkOut(uint8_t, std::span<const uint8_t> data, uint32_t, size_t& moved) override {
    moved = data.size();
    return UsbStatus::kOk;
  }

 private:
  std::shared_ptr<Script> script_;
};

class ScriptedEscapeTest : public ::testing::Test, protected orvik::testing::TraceInTempDir {
 protected:
  void SetUp() override {
    coms_ = std::make_unique<CUSBSimpleComs>(
        [this] { return std::make_unique<ScriptedBackend>(script_); }, clock_);
    uint8_t model = 0;
    uint32_t count = 0;
    ASSERT_EQ(coms_->Escape(1, nullptr, 0, &model, 1, &count), S_OK);
  }
  HRESULT Call(uint32_t code, const std::vector<uint8_t>& in, size_t out_size) {
    out_.assign(out_size, 0);
    count_ = 0xDEAD;
    return coms_->Escape(code, in.data(), static_cast<uint32_t>(in.size()),
                         out_.empty() ? nullptr : out_.data(), static_cast<uint32_t>(out_size),
                         &count_);
  }
  void Window(int32_t w, int32_t h, int32_t r, int32_t mode) {
    ASSERT_EQ(Call(1100, Words({w, h, 0, 0, r, 0, mode}), 0), S_OK);
    ASSERT_EQ(Call(1104, {1}, 0), S_OK);
  }
  // The scan state as code 113 reports it (word 1 without the scanner's flags).
  uint32_t ScanState() {
    std::vector<uint8_t> state(8);
    uint32_t count = 0;
    EXPECT_EQ(coms_->Escape(1113, nullptr, 0, state.data(), 8, &count), S_OK);
    return WordAt(state, 4) & 0x7;
  }
  std::vector<uint8_t> LastWrite(uint8_t request) const {
    for (auto it = script_->writes.rbegin(); it != script_->writes.rend(); ++it) {
      if ((*it)[0] == request) return std::vector<uint8_t>(it->begin() + 1, it->end());
    }
    return {};
  }

  std::shared_ptr<ScriptedBackend::Script> script_ = std::make_shared<ScriptedBackend::Script>();
  clock::VirtualClock clock_;
  std::unique_ptr<CUSBSimpleComs> coms_;
  std::vector<uint8_t> out_;
  uint32_t count_ = 0;
};

TEST_F(ScriptedEscapeTest, DataStateInTheCallersTerms) {
  struct Case {
    const char* what;
    std::vector<uint8_t> window;
    int32_t available;
    uint32_t flags;
    uint32_t word0;
    uint32_t word1;
  };
  // Scan state is 2 after the start; bits 0x08 and 0x10 pass, the others are dropped.
  const Case cases[] = {
      {"direct bitonal", Words({800, 40, 0, 0, 300, 0, 2}), 100, 0, 12, 2},
      {"direct grey", Words({800, 40, 0, 0, 300, 0, 1}), 100, 0x01, 100, 2},
      {"abort flags", Words({800, 40, 0, 0, 300, 0, 0}), 5, 0x1F, 5, 2 | 0x18},
      // 800 dpi colour, 1000 wide: width600 744; 7440 / 744 * 1000.
      {"scaled colour", Words({1000, 40, 0, 0, 800, 0, 0}), 7440, 0, 10000, 2},
      {"scaled bitonal", Words({1000, 40, 0, 0, 800, 0, 2}), 7440, 0, 1250, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Call(1100, c.window, 0), S_OK);
    ASSERT_EQ(Call(1104, {1}, 0), S_OK);
    script_->data_states = {Words({c.available, static_cast<int32_t>(c.flags)})};
    script_->next_state = 0;
    ASSERT_EQ(Call(1113, {}, 8), S_OK);
    EXPECT_EQ(WordAt(out_, 0), c.word0);
    EXPECT_EQ(WordAt(out_, 4), c.word1);
    EXPECT_EQ(count_, 8u);
  }
}

TEST_F(ScriptedEscapeTest, ProcessedReadPausesOnlyWhileTheDataIsShort) {
  struct Case {
    const char* what;
    std::vector<std::vector<uint8_t>> states;
    size_t pauses;
  };
  // A pause of 10 ms follows each poll that found less than the 100 bytes asked, and no other.
  const Case cases[] = {
      {"there at once", {Words({100, 0})}, 0},
      {"more than asked", {Words({5000, 0})}, 0},
      {"two short polls", {Words({0, 0}), Words({30, 0}), Words({100, 0})}, 2},
      {"page ends short", {Words({0, 0}), Words({40, 0x01})}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Window(10, 40, 300, 1);
    script_->data_states = c.states;
    script_->next_state = 0;
    script_->image.assign(100, 9);
    clock_.ClearPauses();
    ASSERT_EQ(Call(1150, Words({100, 1}), 100), S_OK);
    EXPECT_EQ(clock_.pauses(), std::vector<int64_t>(c.pauses, 10));
  }
  EXPECT_EQ(LastWrite(112), Words({40, 1}));
}

TEST_F(ScriptedEscapeTest, AbortEndsTheReadWithNothing) {
  Window(10, 40, 300, 1);
  script_->data_states = {Words({20, 0}), Words({40, 0x10})};
  ASSERT_EQ(Call(1150, Words({100, 1}), 100), S_OK);
  EXPECT_EQ(count_, 0u);
  EXPECT_EQ(ScanState(), 1u);
  EXPECT_TRUE(LastWrite(112).empty());
}

TEST_F(ScriptedEscapeTest, EndOfPageCutsToGroupsOfFourLines) {
  Window(10, 40, 300, 1);  // direct grey, 10 bytes a line
  script_->data_states = {Words({57, 0x01})};
  script_->image.assign(57, 5);
  ASSERT_EQ(Call(1150, Words({100, 1}), 100), S_OK);
  EXPECT_EQ(LastWrite(112), Words({40, 1}));  // 5 whole lines -> 4
  EXPECT_EQ(count_, 40u);
  EXPECT_EQ(ScanState(), 1u);
}

TEST_F(ScriptedEscapeTest, AnsweredPollsKeepTheReadWaiting) {
  // The scanner answers, with nothing to deliver, for two minutes (it waits for the sheet),
  // then the data comes: the read delivers it.
  Window(10, 40, 300, 1);
  script_->data_states.assign(12000, Words({0, 0}));
  script_->data_states.push_back(Words({100, 0}));
  script_->image.assign(100, 9);
  const int64_t start = clock_.NowMs();
  ASSERT_EQ(Call(1150, Words({100, 1}), 100), S_OK);
  EXPECT_EQ(count_, 100u);
  EXPECT_GE(clock_.NowMs() - start, 120000);
  EXPECT_EQ(ScanState(), 2u);
}

TEST_F(ScriptedEscapeTest, UnansweredPollsEndTheReadAfterTheStallLimit) {
  Window(10, 40, 300, 1);
  script_->data_states = {Words({20, 0})};
  script_->data_state_fails = true;
  const int64_t start = clock_.NowMs();
  EXPECT_EQ(Call(1150, Words({100, 1}), 100), E_FAIL);
  EXPECT_EQ(count_, 0u);
  const int64_t waited = clock_.NowMs() - start;
  EXPECT_GE(waited, kDefaultReadStallLimitMs);
  EXPECT_LT(waited, kDefaultReadStallLimitMs + 100);
  EXPECT_TRUE(LastWrite(112).empty());
  script_->data_state_fails = false;
  EXPECT_EQ(ScanState(), 1u);
}

TEST_F(ScriptedEscapeTest, FailedSourceLineLeavesTheNextReadExact) {
  // 800 dpi colour, 40 x 40: the scanner scans 24 x 28 at 600 dpi (72 bytes a line); output
  // lines are 40 pixels (120 bytes). Each source line has bytes of its own value.
  Window(40, 40, 800, 0);
  script_->data_states = {Words({1 << 30, 0})};
  auto source_line = [](int k) {
    return std::vector<uint8_t>(72, static_cast<uint8_t>(7 + 20 * k));
  };
  auto feed = [&](int from, int to) {
    for (int k = from; k < to; ++k) {
      const auto line = source_line(k);
      script_->image.insert(script_->image.end(), line.begin(), line.end());
    }
  };
  feed(0, 3);  // the prime and two lines, then the scanner runs dry
  ASSERT_EQ(Call(1150, Words({2400, 1}), 2400), S_OK);
  const uint32_t first = count_;
  const std::vector<uint8_t> first_out(out_.begin(), out_.begin() + first);
  feed(3, 8);
  ASSERT_EQ(Call(1150, Words({600, 1}), 600), S_OK);
  ASSERT_EQ(count_, 600u);
  std::vector<uint8_t> got = first_out;
  got.insert(got.end(), out_.begin(), out_.end());

  // A fresh interpolator fed the same whole lines, without the failure.
  const auto reference = CInterpolateData::Create(24, 40.0 / 24, 40.0 / 28, 24);
  std::vector<uint8_t> expected(got.size());
  const auto prime = source_line(0);
  std::copy(prime.begin(), prime.end(), reference->NextLineBuffer().begin());
  int32_t pending = 0;
  uint32_t total = 0;
  for (int k = 1; total < expected.size(); ++k) {
    const auto line = source_line(k);
    std::copy(line.begin(), line.end(), reference->NextLineBuffer().begin());
    total += static_cast<uint32_t>(
        reference->Interpolate(std::span(expected).subspan(total), pending,
                               static_cast<int32_t>((expected.size() - total) / 120)));
  }
  EXPECT_EQ(got, expected);
}

TEST_F(ScriptedEscapeTest, DirectBitonalPacksEightPixelsABytes) {
  Window(16, 40, 300, 2);
  script_->data_states = {Words({16, 0})};
  script_->image = {0, 255, 127, 128, 200, 10, 255, 0, 255, 255, 255, 255, 0, 0, 0, 0};
  ASSERT_EQ(Call(1150, Words({2, 1}), 2), S_OK);
  EXPECT_EQ(LastWrite(112), Words({16, 1}));
  EXPECT_EQ(count_, 2u);
  EXPECT_EQ(out_, (std::vector<uint8_t>{0b10100101, 0b00001111}));

  // A count whose grey bytes would not fit one bulk read is refused before anything is sent
  // (the buffer's pages are never touched).
  const size_t writes = script_->writes.size();
  constexpr uint32_t kTooMany = uint32_t{1} << 28;
  const auto big = std::make_unique_for_overwrite<uint8_t[]>(kTooMany);
  const auto in = Words({static_cast<int32_t>(kTooMany), 1});
  EXPECT_EQ(coms_->Escape(1150, in.data(), 8, big.get(), kTooMany, &count_), E_UNEXPECTED);
  EXPECT_EQ(script_->writes.size(), writes);
}

TEST_F(ScriptedEscapeTest, DirectBitonalKeepsThePixelsOfAnUnevenLastByte) {
  // Lines of 9 pixels; the page ends after 4 lines (36 grey bytes): the last 4 pixels fill the
  // high half of a fifth byte instead of being dropped.
  Window(9, 40, 300, 2);
  script_->data_states = {Words({36, 0x01})};
  script_->image.assign(36, 255);
  for (size_t i = 32; i < 36; ++i) script_->image[i] = i % 2 == 0 ? 0 : 255;
  ASSERT_EQ(Call(1150, Words({5, 1}), 5), S_OK);
  EXPECT_EQ(LastWrite(112), Words({36, 1}));
  EXPECT_EQ(count_, 5u);
  EXPECT_EQ(out_, (std::vector<uint8_t>{0, 0, 0, 0, 0b10100000}));
}

TEST_F(ScriptedEscapeTest, ScanStateDuringAReadComesFromTheCache) {
  script_->data_states = {Words({100, 0})};
  ASSERT_EQ(Call(1126, {}, 12), S_OK);  // fills the cache (the scripted reply is zeros)
  Window(10, 40, 300, 1);
  script_->image.assign(100, 1);
  std::vector<uint8_t> state(12, 0xAA);
  uint32_t state_count = 0;
  HRESULT during = E_FAIL;
  size_t reads_before = 0;
  size_t reads_after = 0;
  script_->during_image_read = [&] {
    reads_before = script_->reads.size();
    during = coms_->Escape(1126, nullptr, 0, state.data(), 12, &state_count);
    reads_after = script_->reads.size();
  };
  ASSERT_EQ(Call(1150, Words({100, 1}), 100), S_OK);
  EXPECT_EQ(during, S_OK);
  EXPECT_EQ(state, std::vector<uint8_t>(12, 0));
  EXPECT_EQ(state_count, 12u);
  EXPECT_EQ(reads_after, reads_before);
}

}  // namespace
}  // namespace orvik::usb
