// Protocol version 2: exact codes and payloads against a scripted transport.

#include "core/commands/command_set_v2.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/commands/checksum.h"
#include "tests/support/fake_scanner_transport.h"

namespace orvik::commands {
namespace {

using testing::Concat;
using testing::Exchange;
using testing::FakeScannerCommand;
using testing::Words;

// The one-byte reply scripted for the commands that set something. The codes in these exchanges
// are 1000 above the command numbers, so command 126 appears as 1126.
const std::vector<uint8_t> kAckReply{0x06};
// Both state queries send a single zero byte as their input, not a 4-byte word.
const std::vector<uint8_t> kZeroByte{0};

// The 12-byte reply of command 126: p, condition bits, r.
Exchange ScanState(uint32_t p, uint32_t conditions, uint32_t r, bool accepted = true) {
  // The three words come back in this order, but callers of GetScanState see the middle one
  // recoded as q.
  return {1126, kZeroByte, 12, Words({p, conditions, r}), accepted};
}
// The 8-byte reply of command 113.
Exchange DataState(uint32_t a, uint32_t b, bool accepted = true) {
  return {1113, kZeroByte, 8, Words({a, b}), accepted};
}

struct V2Case {
  const char* name;
  std::function<bool(IPlenvoFunctions&)> call;
  Exchange exchange;
};

// Every case runs accepted and refused, and the transport's result must be the method's result.
// StartScan and StopScan send a whole word here, where version 1 sends one byte. SetScanWindow
// sends seven words, with zeros at positions 2, 3 and 5, and its mode 6 travels as 3, a mapping
// tested next.
TEST(PlenvoFunctionsV2, SendsEachCommandExactly) {
  const V2Case cases[] = {
      {"SetScanWindow",
       [](IPlenvoFunctions& f) { return f.SetScanWindow(5184, 100, 600, 6); },
       {1100, Words({5184, 100, 0, 0, 600, 0, 3}), 1, kAckReply}},
      {"StopScan",
       [](IPlenvoFunctions& f) { return f.StopScan(); },
       {1101, Words({1}), 1, kAckReply}},
      {"StartScan",
       [](IPlenvoFunctions& f) { return f.StartScan(); },
       {1104, Words({1}), 1, kAckReply}},
      {"SetScanOption",
       [](IPlenvoFunctions& f) { return f.SetScanOption(0x10203); },
       {1136, Words({0x10203}), 1, kAckReply}},
      {"SetProcessingValues",
       [](IPlenvoFunctions& f) { return f.SetProcessingValues(-1, 2, 3, 4); },
       {1132, Words({0xFFFFFFFF, 2, 3, 4}), 1, kAckReply}},
      {"SetCentring true",
       [](IPlenvoFunctions& f) { return f.SetCentring(true); },
       {1192, Words({1}), 1, kAckReply}},
      {"SetCentring false",
       [](IPlenvoFunctions& f) { return f.SetCentring(false); },
       {1192, Words({0}), 1, kAckReply}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool accepted : {true, false}) {
      FakeScannerCommand transport;
      Exchange exchange = c.exchange;
      exchange.result = accepted;
      transport.Expect(exchange);
      CPlenvoFunctionsV2 functions(&transport);
      EXPECT_EQ(c.call(functions), accepted);
    }
  }
}

// The low four bits pick the mode: 0 to 2 stay as they are, 6 to 8 drop by 3, and the others tried
// are refused. The upper bits travel along unchanged, so 0x106 becomes 0x103. For -8, or
// 0xFFFFFFF8, the last digit 8 turns into 5, which gives 0xFFFFFFF5, or -11.
TEST(PlenvoFunctionsV2, SetScanWindowMapsModes) {
  const struct {
    int32_t mode;
    int32_t mapped;  // -1: refused, nothing sent
  } cases[] = {{0, 0},   {1, 1},     {2, 2},         {6, 3},
               {7, 4},   {8, 5},     {0x106, 0x103}, {-8, -11} /* upper bits kept */,
               {3, -1},  {4, -1},    {5, -1},        {9, -1},
               {15, -1}, {0x104, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    FakeScannerCommand transport;
    // A refused mode gets no scripted exchange, so sending it anyway would fail the test.
    if (c.mapped != -1) {
      transport.Expect(
          {1100, Words({8, 2, 0, 0, 300, 0, static_cast<uint32_t>(c.mapped)}), 1, kAckReply});
    }
    CPlenvoFunctionsV2 functions(&transport);
    EXPECT_EQ(functions.SetScanWindow(8, 2, 300, c.mode), c.mapped != -1);
    // Catches the opposite error, a method that returns true without having sent its command.
    EXPECT_TRUE(transport.ChatDone());
  }
}

// Version 2 counts levels from zero, so the value sent is one less than in version 1, and it fills
// a whole word. Level 0 stays 0 and does not wrap to a huge number. From 6 up the result is 4,
// except for a low byte of 9, which is sent as 8: 265 is 256 + 9 and gives 8, while 300 has the
// low byte 44 and gives 4.
TEST(PlenvoFunctionsV2, SetScanLevelClampsTheLowByte) {
  const struct {
    int32_t level;
    uint32_t sent;
  } cases[] = {{0, 0}, {1, 0},  {2, 1},   {5, 4},   {6, 4},  {8, 4},
               {9, 8}, {10, 4}, {255, 4}, {300, 4}, {265, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    FakeScannerCommand transport;
    transport.Expect({1103, Words({c.sent}), 1, kAckReply});
    CPlenvoFunctionsV2 functions(&transport);
    EXPECT_TRUE(functions.SetScanLevel(c.level));
  }
}

// Three condition bits are moved to new weights: 0x10 counts 1, 0x40 counts 4 and 0x04 counts 8.
// All three together are 0x54 and give 1 + 4 + 8 = 13. The last case, 0xFFFFFFAB, sets every bit
// except these three and must give 0. The first and third words pass through unchanged.
TEST(PlenvoFunctionsV2, GetScanStateDerivesQFromConditionBits) {
  const struct {
    uint32_t conditions;
    int32_t q;
  } cases[] = {{0, 0}, {0x10, 1}, {0x40, 4}, {0x04, 8}, {0x54, 13}, {0xFFFFFFAB, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.conditions);
    FakeScannerCommand transport;
    transport.Expect(ScanState(0x12345678, c.conditions, 3));
    CPlenvoFunctionsV2 functions(&transport);
    int32_t p = 0, q = -1, r = 0;
    ASSERT_TRUE(functions.GetScanState(p, q, r));
    EXPECT_EQ(p, 0x12345678);
    EXPECT_EQ(q, c.q);
    EXPECT_EQ(r, 3);
  }
}

// The failed exchanges carry usable values, and none of them may reach the caller, so all outputs
// keep their -1.
TEST(PlenvoFunctionsV2, StateQueriesWriteOutputsOnlyOnSuccess) {
  FakeScannerCommand transport;
  transport.Expect(ScanState(1, 0x10, 2, false));
  transport.Expect(DataState(1, 1, false));
  CPlenvoFunctionsV2 functions(&transport);
  int32_t p = -1, q = -1, r = -1;
  EXPECT_FALSE(functions.GetScanState(p, q, r));
  EXPECT_FALSE(functions.GetDataState(p, q));
  EXPECT_EQ(std::vector<int32_t>({p, q, r}), std::vector<int32_t>({-1, -1, -1}));
}

// The reply holds one word where two were asked for. The second output went in as 0 and comes out
// as 2, so the 2 is the method's own default for a missing word and not what the caller left
// there.
TEST(PlenvoFunctionsV2, GetDataStateShortReplyLeavesSecondAtTwo) {
  FakeScannerCommand transport;
  transport.Expect({1113, kZeroByte, 8, Words({5})});
  CPlenvoFunctionsV2 functions(&transport);
  int32_t first = 0, second = 0;
  ASSERT_TRUE(functions.GetDataState(first, second));
  EXPECT_EQ(first, 5);
  EXPECT_EQ(second, 2);
}

// GetStatus builds its four outputs from two queries, scan state first. The second is q, and the
// fourth is p with bit 2 added when r is 2, so p = 3 gives 7. The first and third come from the
// data state's second word: bit 4 gives 16, else bit 3 gives 8, else 0 for the first; bit 0 gives
// 1, else bit 1 gives 2 for the third. With neither of those bits set the third keeps the caller's
// value, the 77 here.
TEST(PlenvoFunctionsV2, GetStatusComposesScanAndDataState) {
  const struct {
    const char* name;
    uint32_t p, conditions, r, b;
    int32_t first, second, third, fourth;
  } cases[] = {
      {"b = 3: bit 0 wins over bit 1", 0x1, 0x10, 0, 3, 0, 1, 1, 0x1},
      {"b = 0: third unchanged", 0x1, 0, 0, 0, 0, 0, 77, 0x1},
      {"b = 2", 0, 0, 0, 2, 0, 0, 2, 0},
      {"b bit 3", 0, 0, 0, 0x8, 8, 0, 77, 0},
      {"b bits 3 and 4: 16 wins", 0, 0, 0, 0x18, 16, 0, 77, 0},
      {"r = 2 adds busy bit", 0x3, 0x40, 2, 0, 0, 4, 77, 0x7},
      {"r = 3 does not", 0x3, 0x04, 3, 0, 0, 8, 77, 0x3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeScannerCommand transport;
    // The 9 is the data state's first word, which shows up in none of the outputs.
    transport.Expect(ScanState(c.p, c.conditions, c.r)).Expect(DataState(9, c.b));
    CPlenvoFunctionsV2 functions(&transport);
    int32_t first = -1, second = -1, third = 77, fourth = -1;
    ASSERT_TRUE(functions.GetStatus(first, second, third, fourth));
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
    EXPECT_EQ(third, c.third);
    EXPECT_EQ(fourth, c.fourth);
  }
}

// Shows what has been written when a query fails. After a failed scan state only the first output
// has changed, to 0, and no second query is sent. When the data state fails, the second and fourth
// are already filled from the scan state: q = 1 from bit 0x10, and 1 + 4 = 5 because r is 2. The
// third is still untouched.
TEST(PlenvoFunctionsV2, GetStatusStopsAtTheFirstFailedQuery) {
  {
    FakeScannerCommand transport;
    transport.Expect(ScanState(1, 0x10, 2, false));
    CPlenvoFunctionsV2 functions(&transport);
    int32_t first = -1, second = -1, third = -1, fourth = -1;
    EXPECT_FALSE(functions.GetStatus(first, second, third, fourth));
    EXPECT_EQ(std::vector<int32_t>({first, second, third, fourth}),
              std::vector<int32_t>({0, -1, -1, -1}));
  }
  {
    FakeScannerCommand transport;
    transport.Expect(ScanState(1, 0x10, 2)).Expect(DataState(0, 0x1F, false));
    CPlenvoFunctionsV2 functions(&transport);
    int32_t first = -1, second = -1, third = -1, fourth = -1;
    EXPECT_FALSE(functions.GetStatus(first, second, third, fourth));
    EXPECT_EQ(std::vector<int32_t>({first, second, third, fourth}),
              std::vector<int32_t>({0, 1, -1, 5}));
  }
}

// One scan state query is enough here. The first flag is bit 0 of p. The second needs r to be 3
// and bit 1 of p to be clear, so p = 3 with r = 3, and p = 1 with r = 2, both make it false. After
// a failed query both flags are false.
TEST(PlenvoFunctionsV2, GetPaperStateReadsScanState) {
  const struct {
    uint32_t p, r;
    bool accepted, result, first, second;
  } cases[] = {
      {0x1, 3, true, true, true, true},     {0x3, 3, true, true, true, false},
      {0x0, 3, true, true, false, true},    {0x1, 2, true, true, true, false},
      {0x1, 3, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "p " << c.p << " r " << c.r);
    FakeScannerCommand transport;
    transport.Expect(ScanState(c.p, 0, c.r, c.accepted));
    CPlenvoFunctionsV2 functions(&transport);
    bool first = true, second = true;
    EXPECT_EQ(functions.GetPaperState(first, second), c.result);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
  }
}

// The order is the reverse of version 1: word 2 of the reply becomes the first output and word 1
// the second, so {1, 2, 3} gives 3 and 2. A first value of 0 makes the result false although both
// outputs are written; a failed command leaves them at -1.
TEST(PlenvoFunctionsV2, QueryValuePairReadsWordsTwoAndOne) {
  const struct {
    std::vector<uint8_t> reply;
    bool accepted, result;
    int32_t first, second;
  } cases[] = {
      {Words({1, 2, 3}), true, true, 3, 2},
      {Words({1, 2, 0}), true, false, 0, 2},
      {Words({1, 2, 3}), false, false, -1, -1},
  };
  for (const auto& c : cases) {
    FakeScannerCommand transport;
    transport.Expect({1137, Words({7, 0, 0}), 12, c.reply, c.accepted});
    CPlenvoFunctionsV2 functions(&transport);
    int32_t first = -1, second = -1;
    EXPECT_EQ(functions.QueryValuePair(7, first, second), c.result);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
  }
}

// A 48-byte device-information reply: word 0 extra, word 1 model code, bytes 12/13 minor/major.
std::vector<uint8_t> DeviceInfoReply(uint32_t model_code, uint8_t minor, uint8_t major) {
  // The version bytes lie in the fourth word. The 0xAA word and the 0xCC tail are fill that none
  // of the record's fields may pick up, so a field read at the wrong place shows at once.
  std::vector<uint8_t> reply = Words({77, model_code, 0xAAAAAAAA, 0});
  reply[12] = minor;
  reply[13] = major;
  reply.resize(48, 0xCC);
  return reply;
}

// The firmware version is (major * 100 + minor) * 100, so major 1 and minor 3 give 103 * 100 =
// 10300. As in version 1, the failed second query leaves the record as it was.
TEST(PlenvoFunctionsV2, GetDeviceInfoBuildsTheRecord) {
  FakeScannerCommand transport;
  transport.Expect({1120, std::vector<uint8_t>(48, 0), 48, DeviceInfoReply(41, 3, 1)});
  transport.Expect({1120, std::vector<uint8_t>(48, 0), 48, DeviceInfoReply(1, 1, 1), false});
  CPlenvoFunctionsV2 functions(&transport);
  DeviceInfoRecord record;
  ASSERT_TRUE(functions.GetDeviceInfo(record));
  EXPECT_EQ(record.model_code, 41);
  EXPECT_EQ(record.firmware_version, 10300);
  EXPECT_EQ(record.extra, 77);
  EXPECT_FALSE(functions.GetDeviceInfo(record));
  EXPECT_EQ(record.model_code, 41);
}

// Read as signed bytes, 255 would be -1 and the version negative. Unsigned, the result is 25755 *
// 100 = 2575500.
TEST(PlenvoFunctionsV2, FirmwareVersionUsesBothBytesUnsigned) {
  FakeScannerCommand transport;
  transport.Expect({1120, std::vector<uint8_t>(48, 0), 48, DeviceInfoReply(41, 255, 255)});
  CPlenvoFunctionsV2 functions(&transport);
  DeviceInfoRecord record;
  ASSERT_TRUE(functions.GetDeviceInfo(record));
  EXPECT_EQ(record.firmware_version, (255 * 100 + 255) * 100);
}

// Here the higher value belongs to a band of model codes, not to everything above a limit. The
// cases sit on both edges: 22 and 32 give 600, 23 and 31 give 1200. The query for 25 fails, so the
// fallback of 600 applies although that code lies between the edges.
TEST(PlenvoFunctionsV2, GetMaxResolutionByModelCode) {
  const struct {
    uint32_t model_code;
    bool accepted;
    int32_t resolution;
  } cases[] = {{22, true, 600}, {23, true, 1200}, {31, true, 1200},
               {32, true, 600}, {41, true, 600},  {25, false, 600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model_code);
    FakeScannerCommand transport;
    transport.Expect(
        {1120, std::vector<uint8_t>(48, 0), 48, DeviceInfoReply(c.model_code, 0, 1), c.accepted});
    CPlenvoFunctionsV2 functions(&transport);
    EXPECT_EQ(functions.GetMaxResolution(), c.resolution);
  }
}

// A read costs two commands: the data state, then the data itself with the buffer's size in the
// request. The second argument is not sent. The bytes behind the three that arrived keep their old
// value.
TEST(PlenvoFunctionsV2, ReadScanDataChecksTheDataStateFirst) {
  FakeScannerCommand transport;
  transport.Expect(DataState(1, 0)).Expect({1150, Words({6, 1}), 6, {1, 2, 3}});
  CPlenvoFunctionsV2 functions(&transport);
  std::vector<uint8_t> buffer(6, 0);
  uint32_t actual = 99;
  ASSERT_TRUE(functions.ReadScanData(buffer, 2, actual));
  EXPECT_EQ(actual, 3u);
  EXPECT_EQ(buffer, std::vector<uint8_t>({1, 2, 3, 0, 0, 0}));
}

// The order of the checks matters. The data state is asked even for an empty buffer, and the pair
// (0, 1) ends the read with false whatever the length is. After that an empty buffer is a success
// without a read command. A failed query does not count as the end of the data: its (0, 1) is
// ignored and the read goes ahead.
TEST(PlenvoFunctionsV2, ReadScanDataEdgeCases) {
  const struct {
    const char* name;
    size_t length;
    Exchange data_state;
    bool reads;
    bool result;
  } cases[] = {
      {"no data left", 6, DataState(0, 1), false, false},
      {"no data left, length 0", 0, DataState(0, 1), false, false},
      {"length 0", 0, DataState(1, 0), false, true},
      {"(0, 0) is not the stop condition", 6, DataState(0, 0), true, true},
      {"failed query reads anyway", 6, DataState(0, 1, false), true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeScannerCommand transport;
    transport.Expect(c.data_state);
    if (c.reads) transport.Expect({1150, Words({6, 1}), 6, {1, 2}});
    CPlenvoFunctionsV2 functions(&transport);
    std::vector<uint8_t> buffer(c.length);
    uint32_t actual = 99;
    EXPECT_EQ(functions.ReadScanData(buffer, 0, actual), c.result);
    EXPECT_EQ(actual, c.reads ? 2u : 0u);
  }
}

// The first read fails and sets the count to 0. The second reports 4096 bytes for a buffer of 4,
// and the count is cut to 4 so that a caller does not run past the end.
TEST(PlenvoFunctionsV2, ReadScanDataFailedReadAndOversizedCount) {
  FakeScannerCommand transport;
  transport.Expect(DataState(1, 0)).Expect({1150, Words({4, 1}), 4, {}, false, 0});
  transport.Expect(DataState(1, 0)).Expect({1150, Words({4, 1}), 4, {1, 2, 3, 4}, true, 4096});
  CPlenvoFunctionsV2 functions(&transport);
  std::vector<uint8_t> buffer(4);
  uint32_t actual = 99;
  EXPECT_FALSE(functions.ReadScanData(buffer, 0, actual));
  EXPECT_EQ(actual, 0u);
  EXPECT_TRUE(functions.ReadScanData(buffer, 0, actual));
  EXPECT_EQ(actual, 4u);
}

// The linear curve, worked out independently: entry i = round(i * 255 / 4096), halves up.
std::vector<uint8_t> LinearTable() {
  std::vector<uint8_t> table(4096);
  // Doubling both sides and adding 4096, half of the divisor 8192, rounds in whole numbers. Entry
  // 8 is (4080 + 4096) / 8192 = 0, entry 9 is (4590 + 4096) / 8192 = 1, and entry 4095 comes to
  // 255, so the result fits a byte.
  for (int i = 0; i < 4096; ++i) table[i] = static_cast<uint8_t>((i * 255 * 2 + 4096) / 8192);
  return table;
}

// The checksum covers all the bytes before it and goes last, so it must be taken once the tables
// are joined.
std::vector<uint8_t> WithBlockCrc(std::vector<uint8_t> bytes) {
  const uint32_t crc = commands::BlockCrc(bytes);
  return Concat({bytes, Words({crc})});
}

// The format of the tone table follows the mode of the last accepted scan window, so that call has
// to come first. Mode 0 sends three equal tables, modes 1 and 2 send one under another code. Modes
// 6 to 8 send nothing and still return true, so success does not prove that a table went out. The
// arguments 0, 0, 255 and 1.0 leave the curve linear, which allows an exact comparison.
TEST(PlenvoFunctionsV2, SetToneCurveSendsTheTableByMode) {
  const std::vector<uint8_t> table = LinearTable();
  const struct {
    int32_t mode, mapped;
    int32_t code;  // 0: nothing sent
    std::vector<uint8_t> payload;
  } cases[] = {
      {0, 0, 1190, WithBlockCrc(Concat({table, table, table}))},
      {1, 1, 1191, WithBlockCrc(table)},
      {2, 2, 1191, WithBlockCrc(table)},
      {6, 3, 0, {}},
      {7, 4, 0, {}},
      {8, 5, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    FakeScannerCommand transport;
    transport.Expect(
        {1100, Words({8, 2, 0, 0, 300, 0, static_cast<uint32_t>(c.mapped)}), 1, kAckReply});
    if (c.code != 0) transport.Expect({c.code, c.payload, 1, kAckReply});
    CPlenvoFunctionsV2 functions(&transport);
    ASSERT_TRUE(functions.SetScanWindow(8, 2, 300, c.mode));
    EXPECT_TRUE(functions.SetToneCurve(0, 0, 255, 1.0f));
  }
}

// Accepts every command and keeps the input of the last one.
class LastInputTransport : public transport::IScannerCommand {
 public:
  bool Open() override { return true; }
  void Close() override {}
  bool Escape(int32_t, const uint8_t* in, uint32_t in_len, uint8_t*, uint32_t,
              uint32_t* actual) override {
    last_input.assign(in, in + in_len);
    *actual = 1;
    return true;
  }
  // Replaced by each command, so after SetToneCurve the payload of the scan window before it is
  // gone.
  std::vector<uint8_t> last_input;
};

// Uses a curve that is not linear and checks the payload's structure, not the table's values.
TEST(PlenvoFunctionsV2, SetToneCurvePayloadsCloseWithTheirChecksum) {
  LastInputTransport transport;
  CPlenvoFunctionsV2 functions(&transport);
  ASSERT_TRUE(functions.SetScanWindow(1, 1, 600, 0));
  ASSERT_TRUE(functions.SetToneCurve(4, 10, 200, 2.2f));
  // A reference and not a copy, so the checks after the second SetToneCurve see the new payload.
  const std::vector<uint8_t>& sent = transport.last_input;
  // Three tables of 4096 bytes and the 4-byte checksum.
  ASSERT_EQ(sent.size(), 12292u);
  EXPECT_TRUE(commands::BlockCrcValid(sent));
  EXPECT_TRUE(std::equal(sent.begin(), sent.begin() + 4096, sent.begin() + 4096));
  EXPECT_TRUE(std::equal(sent.begin(), sent.begin() + 4096, sent.begin() + 8192));

  ASSERT_TRUE(functions.SetScanWindow(1, 1, 600, 2));
  ASSERT_TRUE(functions.SetToneCurve(4, 10, 200, 2.2f));
  ASSERT_EQ(sent.size(), 4100u);
  EXPECT_TRUE(commands::BlockCrcValid(sent));
}

// Mode 0x100 shows that the two methods judge a mode differently: SetScanWindow looks at the low
// bits and sends it, while SetToneCurve compares the whole remembered value and finds no table
// format for it. The scan window is the one exchange scripted, so none of the refusals may send
// anything.
TEST(PlenvoFunctionsV2, SetToneCurveRefusals) {
  FakeScannerCommand transport;
  transport.Expect({1100, Words({8, 2, 0, 0, 300, 0, 0x100}), 1, kAckReply});
  CPlenvoFunctionsV2 functions(&transport);
  EXPECT_FALSE(functions.SetToneCurve(0, 0, 255, 1.0f)) << "no scan window yet";
  EXPECT_FALSE(functions.SetToneCurve(0, 100, 100, 1.0f)) << "black equal to white";
  ASSERT_TRUE(functions.SetScanWindow(8, 2, 300, 0x100));
  EXPECT_FALSE(functions.SetToneCurve(0, 0, 255, 1.0f)) << "mode with upper bits";
}

TEST(PlenvoFunctionsV2, OperationsWithoutCommands) {
  FakeScannerCommand transport;  // empty chat
  CPlenvoFunctionsV2 functions(&transport);
  // Version 2 has no ready poll: the wait succeeds at once, without a command, where version 1
  // would ask the scanner.
  EXPECT_TRUE(functions.WaitUntilReady());
  EXPECT_FALSE(functions.ReservedOperationA(1, 2, 3, 4, 5, 6, 7));
  EXPECT_FALSE(functions.ReservedOperationB(1));
}

TEST(PlenvoFunctionsV2, WithoutTransportEveryCommandFails) {
  CPlenvoFunctionsV2 functions(nullptr);
  int32_t a = 0, b = 0, c = 0, d = 0;
  bool p = true, q = true;
  DeviceInfoRecord record;
  // Empty on purpose: a read of length 0 can succeed on a working transport, but without one it
  // still has to return false.
  std::vector<uint8_t> buffer;
  uint32_t actual = 7;
  EXPECT_FALSE(functions.SetScanWindow(1, 1, 600, 0));
  EXPECT_FALSE(functions.GetPaperState(p, q));
  EXPECT_FALSE(functions.StartScan());
  EXPECT_FALSE(functions.ReadScanData(buffer, 0, actual));
  EXPECT_EQ(actual, 0u);
  EXPECT_FALSE(functions.GetStatus(a, b, c, d));
  EXPECT_FALSE(functions.GetScanState(a, b, c));
  EXPECT_FALSE(functions.GetDataState(a, b));
  EXPECT_FALSE(functions.GetDeviceInfo(record));
  // The same fallback as after a failed query, and not the 400 of version 1.
  EXPECT_EQ(functions.GetMaxResolution(), 600);
}

// The mode is remembered only once the scanner has accepted the window. The second call fails on
// the bus, and the third, with mode 4, is refused before anything is sent, so neither replaces
// mode 1. Had mode 0 been kept, the table would go out threefold as 1190, and the scanner would
// get a format that does not match its window.
TEST(PlenvoFunctionsV2, FailedOrRefusedScanWindowKeepsTheCurrentMode) {
  FakeScannerCommand transport;
  transport.Expect({1100, Words({8, 2, 0, 0, 300, 0, 1}), 1, kAckReply});
  transport.Expect({1100, Words({8, 2, 0, 0, 300, 0, 0}), 1, kAckReply, false});
  // The tone table then still goes in the format of mode 1: one grey table.
  transport.Expect({1191, WithBlockCrc(LinearTable()), 1, kAckReply});
  CPlenvoFunctionsV2 functions(&transport);
  ASSERT_TRUE(functions.SetScanWindow(8, 2, 300, 1));
  EXPECT_FALSE(functions.SetScanWindow(8, 2, 300, 0));
  EXPECT_FALSE(functions.SetScanWindow(8, 2, 300, 4));
  EXPECT_TRUE(functions.SetToneCurve(0, 0, 255, 1.0f));
  EXPECT_TRUE(transport.ChatDone());
}

}  // namespace
}  // namespace orvik::commands
