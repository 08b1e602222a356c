// Protocol version 1: exact codes and payloads against a scripted transport.

#include "core/commands/command_set_v1.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/support/fake_scanner_transport.h"

namespace orvik::commands {
namespace {

using testing::Exchange;
using testing::FakeScannerCommand;
using testing::Words;

// The family with FamilyBase 200: every code leaves the transport 200 higher.
constexpr int32_t kBase = 200;
// The one-byte reply scripted for the setting and start/stop commands below, which is why their
// exchanges allow 1 byte of output.
const std::vector<uint8_t> kAck{0x06};

// Stands in for the clock: a pause is noted and returns at once, so a two-minute wait takes no
// real time. The callback holds a pointer to this object, so the object must outlive the functions
// that were given it.
struct RecordingPause {
  std::vector<int> pauses;
  Pause AsPause() {
    return [this](int ms) { pauses.push_back(ms); };
  }
};

// For calls that must not pause.
Pause NoPause() {
  // Records a failure without ending the test, so the remaining expectations still run.
  return [](int) { ADD_FAILURE() << "no pause expected"; };
}

struct SimpleCase {
  const char* name;
  // Takes the interface, so the calls go through the same virtual methods that a caller of either
  // protocol version uses.
  std::function<bool(IPlenvoFunctions&)> call;
  Exchange exchange;
};

// Each case runs twice on a fresh transport, once accepted and once refused, to show that the
// transport's result comes back as the method's own. Payload widths differ: StartScan and StopScan
// send a single byte, while SetCentring sends its flag as a whole 4-byte word. SetScanWindow puts
// a zero word between its second and third arguments.
TEST(PlenvoFunctionsV1, SendsEachCommandExactly) {
  const SimpleCase cases[] = {
      {"SetScanWindow",
       [](IPlenvoFunctions& f) { return f.SetScanWindow(5184, 100, 600, 2); },
       {300, Words({5184, 100, 0, 600, 2}), 1, kAck}},
      {"StopScan", [](IPlenvoFunctions& f) { return f.StopScan(); }, {301, {1}, 1, kAck}},
      {"StartScan", [](IPlenvoFunctions& f) { return f.StartScan(); }, {304, {1}, 1, kAck}},
      {"SetScanOption",
       [](IPlenvoFunctions& f) { return f.SetScanOption(-2); },
       {336, Words({0xFFFFFFFE}), 1, kAck}},
      {"SetProcessingValues",
       [](IPlenvoFunctions& f) { return f.SetProcessingValues(1, 2, 3, 0x01020304); },
       {332, Words({1, 2, 3, 0x01020304}), 1, kAck}},
      {"SetCentring true",
       [](IPlenvoFunctions& f) { return f.SetCentring(true); },
       {344, Words({1}), 1, kAck}},
      {"SetCentring false",
       [](IPlenvoFunctions& f) { return f.SetCentring(false); },
       {344, Words({0}), 1, kAck}},
      // The scanner computes the curve itself: gamma travels as its IEEE bits (2.2f = 400CCCCD).
      {"SetToneCurve",
       [](IPlenvoFunctions& f) { return f.SetToneCurve(-3, 16, 235, 2.2f); },
       {331, Words({0xFFFFFFFD, 16, 235, 0x400CCCCD}), 1, kAck}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool accepted : {true, false}) {
      FakeScannerCommand transport(kBase, 1);
      Exchange exchange = c.exchange;
      exchange.result = accepted;
      transport.Expect(exchange);
      CPlenvoFunctionsV1 functions(&transport, NoPause());
      EXPECT_EQ(c.call(functions), accepted);
    }
  }
}

// The low byte alone decides, and it travels as one byte. In these cases 1, 2, 4 and 9 pass
// unchanged, 0 becomes 1 and the other values become 4. So 300, which is 256 + 44, is sent as 4,
// while 265, which is 256 + 9, is sent as 9.
TEST(PlenvoFunctionsV1, SetScanLevelClampsTheLowByte) {
  const struct {
    int32_t level;
    uint8_t sent;
  } cases[] = {{0, 1},
               {1, 1},
               {2, 2},
               {4, 4},
               {5, 4},
               {8, 4},
               {9, 9},
               {10, 4},
               {255, 4},
               {300, 4} /* low byte 44 */,
               {265, 9} /* low byte 9 */,
               {256, 1} /* low byte 0 */};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    FakeScannerCommand transport(kBase, 1);
    transport.Expect({303, {c.sent}, 1, kAck});
    CPlenvoFunctionsV1 functions(&transport, NoPause());
    EXPECT_TRUE(functions.SetScanLevel(c.level));
  }
}

// Word 0 of the reply is dropped: the 99 does not show up, and the first output is 0 instead. The
// other three outputs take the word with their own index.
TEST(PlenvoFunctionsV1, GetStatusPassesWordsOneToThree) {
  FakeScannerCommand transport(kBase, 1);
  transport.Expect({333, {0}, 16, Words({99, 5, 6, 7})});
  CPlenvoFunctionsV1 functions(&transport, NoPause());
  int32_t first = -1, second = -1, third = -1, fourth = -1;
  ASSERT_TRUE(functions.GetStatus(first, second, third, fourth));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 5);
  EXPECT_EQ(third, 6);
  EXPECT_EQ(fourth, 7);
}

// The outputs start at -1, so the zeros prove that the method clears them even when the command
// fails. QueryValuePair below behaves differently and leaves its outputs alone.
TEST(PlenvoFunctionsV1, FailedGetStatusLeavesZeros) {
  FakeScannerCommand transport(kBase, 1);
  transport.Expect({333, {0}, 16, Words({1, 2, 3, 4}), false});
  CPlenvoFunctionsV1 functions(&transport, NoPause());
  int32_t first = -1, second = -1, third = -1, fourth = -1;
  EXPECT_FALSE(functions.GetStatus(first, second, third, fourth));
  EXPECT_EQ(std::vector<int32_t>({first, second, third, fourth}), std::vector<int32_t>(4, 0));
}

// Both flags need bits 0 and 1 of the fourth status word together, so 1 or 2 alone gives false for
// both. Bit 2 then takes back the second flag: 7 is 3 + 4, so the first stays true and the second
// is false. The return value only tells whether the query worked; after a failure both flags are
// false, although they went in as true.
TEST(PlenvoFunctionsV1, GetPaperStateReadsStatusBits) {
  const struct {
    uint32_t fourth;
    bool accepted, result, first, second;
  } cases[] = {
      {3, true, true, true, true},   {7, true, true, true, false},    {2, true, true, false, false},
      {1, true, true, false, false}, {3, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "fourth " << c.fourth << " accepted " << c.accepted);
    FakeScannerCommand transport(kBase, 1);
    transport.Expect({333, {0}, 16, Words({0, 0, 0, c.fourth}), c.accepted});
    CPlenvoFunctionsV1 functions(&transport, NoPause());
    bool first = true, second = true;
    EXPECT_EQ(functions.GetPaperState(first, second), c.result);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
  }
}

// The request is three words with the asked number in front and zeros behind. Word 0 of the reply
// is ignored, and words 1 and 2 become the first and second output. A false result therefore has
// two meanings: the command failed and nothing was written, or it worked and the first value was
// not above 0.
TEST(PlenvoFunctionsV1, QueryValuePair) {
  const struct {
    std::vector<uint8_t> reply;
    bool accepted, result;
    int32_t first, second;
  } cases[] = {
      {Words({9, 4, 5}), true, true, 4, 5},
      {Words({9, 0, 5}), true, false, 0, 5},     // outputs written, but first is not above 0
      {Words({9, 4, 5}), false, false, -1, -1},  // outputs untouched
  };
  for (const auto& c : cases) {
    FakeScannerCommand transport(kBase, 1);
    transport.Expect({337, Words({0x2A, 0, 0}), 12, c.reply, c.accepted});
    CPlenvoFunctionsV1 functions(&transport, NoPause());
    int32_t first = -1, second = -1;
    EXPECT_EQ(functions.QueryValuePair(0x2A, first, second), c.result);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
  }
}

// The second exchange fails with a reply of fours. The record must still hold the 3 from the
// first, so a caller can keep using the last good record after a failed query.
TEST(PlenvoFunctionsV1, GetDeviceInfoFillsTheRecordOnlyOnSuccess) {
  FakeScannerCommand transport(kBase, 1);
  transport.Expect({330, std::vector<uint8_t>(12, 0), 12, Words({3, 10203, 77})});
  transport.Expect({330, std::vector<uint8_t>(12, 0), 12, Words({4, 4, 4}), false});
  CPlenvoFunctionsV1 functions(&transport, NoPause());
  DeviceInfoRecord record;
  ASSERT_TRUE(functions.GetDeviceInfo(record));
  EXPECT_EQ(record.model_code, 3);
  EXPECT_EQ(record.firmware_version, 10203);
  EXPECT_EQ(record.extra, 77);
  EXPECT_FALSE(functions.GetDeviceInfo(record));
  EXPECT_EQ(record.model_code, 3);
}

// The answer is derived from the model code in the device information, so each call costs one
// command. The limit lies between 2 and 3: below it the result is 400, from it on 600. As a signed
// number 0xFFFFFFFF would be -1 and fall below the limit. A failed query gives the lower value,
// even for model code 3.
TEST(PlenvoFunctionsV1, GetMaxResolutionByModelCode) {
  const struct {
    uint32_t model_code;
    bool accepted;
    int32_t resolution;
  } cases[] = {{2, true, 400},
               {3, true, 600},
               {0, true, 400},
               {3, false, 400},
               {0xFFFFFFFF, true, 600} /* compared unsigned */};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model_code);
    FakeScannerCommand transport(kBase, 1);
    transport.Expect(
        {330, std::vector<uint8_t>(12, 0), 12, Words({c.model_code, 0, 0}), c.accepted});
    CPlenvoFunctionsV1 functions(&transport, NoPause());
    EXPECT_EQ(functions.GetMaxResolution(), c.resolution);
  }
}

// The request holds the buffer's size and a 1; the second argument, 4 here, does not appear in it.
// The count handed back is what the transport reports, but never more than the buffer holds, so a
// reported 100 becomes 16. A failed read sets it to 0.
TEST(PlenvoFunctionsV1, ReadScanDataReportsTheReturnedCount) {
  FakeScannerCommand transport(kBase, 1);
  transport.Expect({350, Words({16, 1}), 16, {1, 2, 3, 4, 5}});
  transport.Expect({350, Words({16, 1}), 16, {9}, true, 100});  // count beyond the buffer
  transport.Expect({350, Words({16, 1}), 16, {}, false, 0});
  CPlenvoFunctionsV1 functions(&transport, NoPause());
  std::vector<uint8_t> buffer(16, 0xEE);
  uint32_t actual = 99;
  ASSERT_TRUE(functions.ReadScanData(buffer, 4, actual));
  EXPECT_EQ(actual, 5u);
  // The sixth byte still has its fill value, so nothing is written past the five bytes that
  // arrived.
  EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + 6),
            std::vector<uint8_t>({1, 2, 3, 4, 5, 0xEE}));
  ASSERT_TRUE(functions.ReadScanData(buffer, 4, actual));
  EXPECT_EQ(actual, 16u);
  EXPECT_FALSE(functions.ReadScanData(buffer, 4, actual));
  EXPECT_EQ(actual, 0u);
}

// Three polls need two pauses: the method pauses between polls, not before the first one or after
// the one that reports ready.
TEST(PlenvoFunctionsV1, WaitUntilReadyPollsEvery250ms) {
  FakeScannerCommand transport(kBase, 1);
  transport.Expect({325, Words({0}), 4, Words({0})});
  transport.Expect({325, Words({0}), 4, Words({0})});
  transport.Expect({325, Words({0}), 4, Words({1})});
  RecordingPause clock;
  CPlenvoFunctionsV1 functions(&transport, clock.AsPause());
  EXPECT_TRUE(functions.WaitUntilReady());
  EXPECT_EQ(clock.pauses, std::vector<int>({250, 250}));
}

TEST(PlenvoFunctionsV1, WaitUntilReadySendsThePreviousReplyAgain) {
  // One word is input and output, so the second poll carries what the first brought back.
  FakeScannerCommand transport(kBase, 1);
  // A reply of 2 is not ready either, so the wait goes on. Clearing the word before each poll
  // would break the second exchange, which expects the 2 as its input.
  transport.Expect({325, Words({0}), 4, Words({2})});
  transport.Expect({325, Words({2}), 4, Words({1})});
  RecordingPause clock;
  CPlenvoFunctionsV1 functions(&transport, clock.AsPause());
  EXPECT_TRUE(functions.WaitUntilReady());
}

// A failed poll ends the wait at once, without a retry. With poll 0 failing there is no pause;
// with poll 1 failing there is just the one that came before it.
TEST(PlenvoFunctionsV1, WaitUntilReadyFailsOnAFailedPoll) {
  for (int failing_poll : {0, 1}) {
    SCOPED_TRACE(failing_poll);
    FakeScannerCommand transport(kBase, 1);
    for (int poll = 0; poll <= failing_poll; ++poll) {
      transport.Expect({325, Words({0}), 4, Words({0}), poll != failing_poll});
    }
    RecordingPause clock;
    CPlenvoFunctionsV1 functions(&transport, clock.AsPause());
    EXPECT_FALSE(functions.WaitUntilReady());
    EXPECT_EQ(clock.pauses.size(), static_cast<size_t>(failing_poll));
  }
}

// A bound of 1000 ms allows 1000 / 250 = 4 pauses. There is still a poll after the last pause, so
// five are scripted, and a scanner that gets ready during that pause would be noticed.
TEST(PlenvoFunctionsV1, WaitUntilReadyGivesUpAtItsBound) {
  FakeScannerCommand transport(kBase, 1);
  for (int poll = 0; poll < 5; ++poll) transport.Expect({325, Words({0}), 4, Words({0})});
  RecordingPause clock;
  CPlenvoFunctionsV1 functions(&transport, clock.AsPause(), std::chrono::milliseconds(1000));
  EXPECT_FALSE(functions.WaitUntilReady());
  EXPECT_EQ(clock.pauses, std::vector<int>(4, 250));
}

TEST(PlenvoFunctionsV1, DefaultBoundIsTwoMinutesOfPolling) {
  FakeScannerCommand transport(kBase, 1);
  // 120000 ms / 250 ms makes 480 pauses, and the poll after the last one makes 481 exchanges,
  // hence the loop up to and including 480.
  for (int poll = 0; poll <= 480; ++poll) transport.Expect({325, Words({0}), 4, Words({0})});
  RecordingPause clock;
  CPlenvoFunctionsV1 functions(&transport, clock.AsPause());
  EXPECT_FALSE(functions.WaitUntilReady());
  EXPECT_EQ(clock.pauses.size(), 480u);
}

// These belong to the interface but have no command in version 1. They return false and leave the
// outputs at the values the caller set.
TEST(PlenvoFunctionsV1, OperationsOfVersionTwoSendNothing) {
  FakeScannerCommand transport(kBase, 1);  // an empty chat: any command fails the test
  CPlenvoFunctionsV1 functions(&transport, NoPause());
  int32_t a = 5, b = 6, c = 7;
  EXPECT_FALSE(functions.GetScanState(a, b, c));
  EXPECT_FALSE(functions.GetDataState(a, b));
  EXPECT_FALSE(functions.ReservedOperationA(1, 2, 3, 4, 5, 6, 7));
  EXPECT_FALSE(functions.ReservedOperationB(1));
  EXPECT_EQ(std::vector<int32_t>({a, b, c}), std::vector<int32_t>({5, 6, 7}));
}

// A null transport is a permitted state and reads as failure everywhere. The ready wait must
// notice it on its first poll, since any pause fails the test, and the resolution falls back to
// 400 as after a failed query.
TEST(PlenvoFunctionsV1, WithoutTransportEveryCommandFails) {
  CPlenvoFunctionsV1 functions(nullptr, [](int) { FAIL() << "no pause expected"; });
  int32_t a = 0, b = 0, c = 0, d = 0;
  bool p = true, q = true;
  DeviceInfoRecord record;
  std::vector<uint8_t> buffer(8);
  // Starts at a value other than 0, so the check after the read shows that the count is really
  // reset.
  uint32_t actual = 7;
  EXPECT_FALSE(functions.SetScanWindow(1, 1, 600, 0));
  EXPECT_FALSE(functions.GetPaperState(p, q));
  EXPECT_FALSE(functions.StartScan());
  EXPECT_FALSE(functions.StopScan());
  EXPECT_FALSE(functions.ReadScanData(buffer, 0, actual));
  EXPECT_EQ(actual, 0u);
  EXPECT_FALSE(functions.SetScanLevel(1));
  EXPECT_FALSE(functions.GetStatus(a, b, c, d));
  EXPECT_FALSE(functions.QueryValuePair(1, a, b));
  EXPECT_FALSE(functions.GetDeviceInfo(record));
  EXPECT_FALSE(functions.SetToneCurve(0, 0, 255, 1.0f));
  EXPECT_FALSE(functions.WaitUntilReady());
  EXPECT_EQ(functions.GetMaxResolution(), 400);
}

}  // namespace
}  // namespace orvik::commands
