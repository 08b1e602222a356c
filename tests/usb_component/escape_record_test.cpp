// The escape record: its line format read back, bad records refused by line, and the component
// recording escapes and answering them again from the record.

#include "platform/usb_port/escape_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/clock/virtual_clock.h"
#include "protocol/virtual_scanner.h"
#include "simulator/virtual_scanner.h"
#include "tests/support/temp_dir.h"
#include "usb_component/escape_dispatcher.h"
#include "usb_component/escape_environment.h"
#include "usb_component/escape_recorder.h"
#include "usb_component/escape_replay.h"
#include "usb_component/usb_simple_coms_ids.h"

namespace orvik::usb {
namespace {

using com::E_FAIL;
using com::HRESULT;
using com::S_OK;
using usb_port::EscapeEntry;
using usb_port::EscapeRecord;
using usb_port::FormatEscapeLine;
using usb_port::FormatRecordHeader;
using usb_port::HexBytes;
using usb_port::kEscapeRecordScanDataVariable;
using usb_port::kEscapeRecordVariable;
using usb_port::ParseEscapeRecord;
using usb_port::ReadEscapeRecord;
using usb_port::RecordCrc32;
using usb_port::RecordLine;
using usb_port::ResultName;

constexpr char kHeader[] = "{\"orvik_escape_record\":1,\"scan_data\":\"checksum\"}\n";
// Input 00 and one output byte, 28 in hex. That is 40 in decimal, the model code the component
// tests below expect from escape 1.
constexpr char kConnectLine[] =
    "{\"t_ms\":0,\"code\":1,\"in\":\"00\",\"out_size\":1,\"result\":\"S_OK\",\"count\":1,"
    "\"out\":\"28\"}\n";

// The two entries cover the two forms an escape line can take: output kept as bytes, and output
// kept by length and checksum. Everything set here has to survive formatting and parsing.
TEST(EscapeRecordTest, LinesReadBackAsWritten) {
  EscapeEntry plain;
  plain.time_ms = 1234;
  plain.code = 1120;
  plain.in = {0x00, 0xAB};
  plain.out_size = 48;
  plain.result = com::MakeHresult(0x80070057);  // no name of its own
  plain.count = 3;
  plain.out = {1, 2, 0xFF};
  EscapeEntry scan;
  scan.code = 1150;
  // The caller's room and the bytes returned are separate numbers: 4096 were asked for and 4000
  // came back. A length above out_size would be refused on reading.
  scan.out_size = 4096;
  scan.result = kScannerInUse;
  scan.by_checksum = true;
  scan.out_length = 4000;
  // The top hex digit is zero, so the round trip also covers a value that would lose a digit if it
  // were printed without padding.
  scan.out_crc32 = 0x0BADF00D;

  const std::string text = FormatRecordHeader(false) + FormatEscapeLine(plain) +
                           FormatRecordHeader(true) + FormatEscapeLine(scan);
  EXPECT_NE(text.find("\"result\":\"0x80070057\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"in\":\"00ab\""), std::string::npos) << text;
  std::string error;
  const auto record = ParseEscapeRecord(text, &error);
  ASSERT_TRUE(record) << error;
  // Two headers and two escapes. This has to be an ASSERT, because the checks below index into the
  // list.
  ASSERT_EQ(record->lines.size(), 4u);
  EXPECT_TRUE(record->lines[0].header);
  EXPECT_TRUE(record->lines[2].header);
  const EscapeEntry& a = record->lines[1].escape;
  EXPECT_EQ(record->lines[1].number, 2u);
  EXPECT_EQ(a.time_ms, 1234);
  EXPECT_EQ(a.code, 1120u);
  EXPECT_EQ(a.in, plain.in);
  EXPECT_EQ(a.out_size, 48u);
  EXPECT_EQ(a.result, plain.result);
  EXPECT_EQ(a.count, 3u);
  EXPECT_EQ(a.out, plain.out);
  EXPECT_FALSE(a.by_checksum);
  const EscapeEntry& b = record->lines[3].escape;
  EXPECT_TRUE(b.by_checksum);
  EXPECT_EQ(b.out_length, 4000u);
  EXPECT_EQ(b.out_crc32, 0x0BADF00Du);
  EXPECT_EQ(b.result, kScannerInUse);
}

// CBF43926 is the well-known check value of CRC-32 over the ASCII digits 1 to 9. Another
// polynomial, start value or final inversion would give a different number, and checksums in a
// record could then not be compared with those of ordinary tools.
TEST(EscapeRecordTest, Crc32IsTheStandardOne) {
  const std::string check = "123456789";
  EXPECT_EQ(RecordCrc32(std::span(reinterpret_cast<const uint8_t*>(check.data()), check.size())),
            0xCBF43926u);
}

// Every kind of bad record is refused, naming the line that is wrong.
TEST(EscapeRecordTest, RefusesWhatIsNotARecordByLine) {
  const std::string good = std::string(kHeader) + kConnectLine;
  const auto line = [](std::string fields) { return "{" + fields + "}\n"; };
  // A complete escape line except for its output, with out_size 1. Cases append the output part:
  // alone it has neither form, "28" would fit, and "2829" is two bytes and so one more than
  // out_size.
  const std::string base =
      "\"t_ms\":0,\"code\":1,\"in\":\"00\",\"out_size\":1,\"result\":\"S_OK\",\"count\":1";
  struct Case {
    std::string text;
    std::string error;  // the start of the message
  };
  // Some cases sit right at an edge. The text cut by one character lacks just its newline: the
  // JSON is whole, yet the line is refused, so a record cut short is noticed even there. Code
  // 4294967296 is 2^32, one more than 32 bits hold. The case with both out and the checksum pair
  // is refused like the one with neither, since a line must hold exactly one form.
  const Case cases[] = {
      {"", "line 1: the record is empty"},
      {kConnectLine, "line 1: a record starts with its header"},
      {"{\"orvik_escape_record\":2}\n", "line 1: a record of a version"},
      {"{\"orvik_escape_record\":1,\"scan_data\":\"all\"}\n", "line 1: scan_data must be"},
      {"{\"orvik_escape_record\":1,\"by\":\"me\"}\n", "line 1: unknown field \"by\""},
      {good + "not json\n", "line 3: not a JSON object"},
      {good + "\n", "line 3: not a JSON object"},
      {good + "[1,2]\n", "line 3: not a JSON object"},
      {good + std::string(kConnectLine).substr(0, 20), "line 3: the file ends inside the line"},
      {good + std::string(kConnectLine).substr(0, std::string(kConnectLine).size() - 1),
       "line 3: the file ends inside the line"},
      {good + line(base), "line 3: an escape line holds either out or"},
      {good + line(base + ",\"out\":\"28\",\"note\":1"), "line 3: unknown field \"note\""},
      {good + line("\"code\":1,\"in\":\"\",\"out_size\":0,\"result\":\"S_OK\",\"count\":0,"
                   "\"out\":\"\""),
       "line 3: an escape line needs"},
      {good + line(base + ",\"out\":\"2\""), "line 3: field \"out\" has a value"},
      {good + line(base + ",\"out\":\"zz\""), "line 3: field \"out\" has a value"},
      {good + line(base + ",\"out\":\"2829\""), "line 3: more output bytes than out_size"},
      {good + line(base + ",\"out_length\":2,\"out_crc32\":\"00000000\""),
       "line 3: more output bytes than out_size"},
      {good + line(base + ",\"out_length\":1"), "line 3: out_length and out_crc32 go together"},
      {good + line(base + ",\"out_length\":1,\"out_crc32\":\"0000\""),
       "line 3: field \"out_crc32\""},
      {good + line(base + ",\"out\":\"\",\"out_length\":0,\"out_crc32\":\"00000000\""),
       "line 3: an escape line holds either"},
      {good + line("\"t_ms\":-1,\"code\":1,\"in\":\"\",\"out_size\":0,\"result\":\"S_OK\","
                   "\"count\":0,\"out\":\"\""),
       "line 3: field \"t_ms\""},
      {good + line("\"t_ms\":0,\"code\":4294967296,\"in\":\"\",\"out_size\":0,\"result\":"
                   "\"S_OK\",\"count\":0,\"out\":\"\""),
       "line 3: field \"code\""},
      {good + line("\"t_ms\":0,\"code\":1,\"in\":\"\",\"out_size\":0,\"result\":\"E_MAYBE\","
                   "\"count\":0,\"out\":\"\""),
       "line 3: field \"result\""},
      {good + line("\"t_ms\":0,\"code\":\"1\",\"in\":\"\",\"out_size\":0,\"result\":\"S_OK\","
                   "\"count\":0,\"out\":\"\""),
       "line 3: field \"code\""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseEscapeRecord(c.text, &error)) << c.text;
    // Comparing just the start leaves the rest of the wording free to change, while the line
    // number and the kind of fault stay fixed.
    EXPECT_TRUE(error.starts_with(c.error)) << c.text << "\n -> " << error;
  }
}

// A record past the size limit is refused at the line where the limit is passed, and the
// reader takes no more of the file than the limit and one byte.
TEST(EscapeRecordTest, RefusesARecordPastItsLimit) {
  const std::string text = std::string(kHeader) + kConnectLine + kConnectLine + kConnectLine;
  const size_t limit = std::string(kHeader).size() + std::string(kConnectLine).size() + 5;
  std::string error;
  EXPECT_FALSE(ParseEscapeRecord(text, &error, limit));
  EXPECT_EQ(error, "line 3: the record is larger than " + std::to_string(limit) + " bytes");
  // The limit is inclusive: a record of exactly that many bytes is still accepted.
  EXPECT_TRUE(ParseEscapeRecord(text, &error, text.size())) << error;

  testing::TempDir dir;
  testing::WriteFileText(dir / "big.rec", text);
  // Reading from a file gives the same refusal as parsing the text, with the file named in front
  // of the line.
  EXPECT_FALSE(ReadEscapeRecord(dir / "big.rec", &error, limit));
  EXPECT_NE(error.find("big.rec: line 3: the record is larger"), std::string::npos) << error;
  EXPECT_FALSE(ReadEscapeRecord(dir / "missing.rec", &error));
  EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
  EXPECT_FALSE(ReadEscapeRecord(dir.path(), &error));  // a folder
}

// The component over the virtual scanner on a virtual clock, recording into a file.
class RecordReplayTest : public ::testing::Test, protected orvik::testing::TraceInTempDir {
 protected:
  // Builds a component over a fresh virtual scanner with the default profile and a recorder on
  // path_. Opening the recorder adds a new part to a record that already exists, so a second call
  // in one test continues the file instead of replacing it.
  std::unique_ptr<CUSBSimpleComs> Recording(bool scan_data) {
    std::string error;
    auto profile = sim::ParseScannerProfile("", &error);
    scanner_ = std::make_shared<sim::VirtualScanner>(*profile, clock_);
    EscapeSettings settings;
    // The recorder takes the same clock as the component and the scanner, so the recorded times
    // are virtual and come out the same on every run.
    settings.recorder = EscapeRecorder::Open(path_, scan_data, *clock_, &error);
    EXPECT_TRUE(settings.recorder) << error;
    return std::make_unique<CUSBSimpleComs>(VirtualScannerFactory(scanner_), *clock_, settings);
  }
  // The replay is shared, not handed over, so a test can still ask for failure() and answered()
  // after the component is gone.
  std::unique_ptr<CUSBSimpleComs> Replaying(std::shared_ptr<EscapeReplay> replay) {
    EscapeSettings settings;
    settings.replay = std::move(replay);
    // No scanner at all: every answer must come from the record.
    return std::make_unique<CUSBSimpleComs>(UsbBackendFactory(), *clock_, settings);
  }
  // Reads the file anew on each call, so each replay starts at the first part. If reading fails,
  // an empty record stands in: the test fails by its EXPECT instead of dereferencing nothing. The
  // name given here appears in the messages as "replay of the record".
  std::shared_ptr<EscapeReplay> Replay() {
    std::string error;
    auto record = ReadEscapeRecord(path_, &error);
    EXPECT_TRUE(record) << error;
    return std::make_shared<EscapeReplay>(record ? *record : EscapeRecord{}, "the record");
  }

  // A short session: connect, identity, a 4-byte write, a refused write, one block read.
  struct Answers {
    // The three lists run in step, one element for each call in the order of the calls, so two
    // sessions can be compared list by list.
    std::vector<HRESULT> results;
    std::vector<std::vector<uint8_t>> outs;
    std::vector<uint32_t> counts;
  };
  // Runs the same calls against a recording and a replaying component. Results, output bytes and
  // counts are all kept, also for the refused call.
  Answers Session(CUSBSimpleComs& coms) {
    Answers answers;
    const auto call = [&](uint32_t code, std::vector<uint8_t> in, size_t out_size) {
      // The filler 0xEE and the count of 7 are marks: if the replay left alone something the
      // scanner wrote, or wrote something the scanner left alone, the comparison would show it.
      std::vector<uint8_t> out(out_size, 0xEE);
      uint32_t count = 7;
      // An empty vector is passed as a null pointer with size 0, since data() of an empty vector
      // need not be null.
      answers.results.push_back(coms.Escape(
          code, in.empty() ? nullptr : in.data(), static_cast<uint32_t>(in.size()),
          out.empty() ? nullptr : out.data(), static_cast<uint32_t>(out.size()), &count));
      // Moves the virtual clock on after each call, so successive escapes carry different times in
      // the record.
      clock_->SleepMs(250);
      answers.outs.push_back(out);
      answers.counts.push_back(count);
    };
    call(1, {0}, 1);
    call(1120, {}, 48);
    call(1106, {1, 2, 3, 4}, 0);
    // One byte short of the write before it. This is the fourth call, results[3], which the
    // scanner answers with E_UNEXPECTED; a refused escape is recorded and replayed like any other.
    call(1106, {1, 2, 3}, 0);
    call(1112, {0x00, 0x02, 0, 0, 7, 0, 0, 0}, 0);
    // The first input bytes 00 02 00 00 are 512 in little-endian order, the same as the room given
    // for the output.
    call(1150, {0x00, 0x02, 0, 0, 7, 0, 0, 0}, 512);
    return answers;
  }

  testing::TempDir files_;
  // Initialised from files_, so it must stay declared after it.
  std::filesystem::path path_ = files_ / "run.rec";
  std::shared_ptr<clock::VirtualClock> clock_ = std::make_shared<clock::VirtualClock>();
  std::shared_ptr<sim::VirtualScanner> scanner_;
};

TEST_F(RecordReplayTest, ReplayAnswersAsTheScannerDid) {
  Answers recorded;
  {
    auto coms = Recording(false);
    recorded = Session(*coms);
  }
  // The refusal must really have happened while recording; otherwise the comparison below would
  // say nothing about failed escapes.
  EXPECT_EQ(recorded.results[3], com::E_UNEXPECTED);
  std::string error;
  const auto record = ReadEscapeRecord(path_, &error);
  ASSERT_TRUE(record) << error;
  // One header and the six calls of Session.
  ASSERT_EQ(record->lines.size(), 7u);
  EXPECT_EQ(record->lines[2].escape.time_ms, 250);  // on the component's clock
  // The 512 bytes are here although the record was opened without scan bytes: this read is not
  // treated as scan data, unlike the one in ScanDataByChecksumUnlessAskedFor. That is why the
  // replayed output can match byte for byte.
  EXPECT_EQ(record->lines[6].escape.out.size(), 512u);

  auto replay = Replay();
  Answers replayed;
  {
    auto coms = Replaying(replay);
    replayed = Session(*coms);
  }
  EXPECT_EQ(replayed.results, recorded.results);
  EXPECT_EQ(replayed.outs, recorded.outs);
  EXPECT_EQ(replayed.counts, recorded.counts);
  // Asked after the component is gone, because a program that stops too early is reported when its
  // component ends.
  EXPECT_EQ(replay->failure(), "");
  EXPECT_EQ(replay->answered(), 6u);
}

// The first escape that differs stops the replay with what was sent, what the line holds and
// where; that and every later escape fail.
TEST_F(RecordReplayTest, FirstDifferenceStopsTheReplay) {
  { Session(*Recording(false)); }
  auto replay = Replay();
  auto coms = Replaying(replay);
  uint8_t probe = 0;
  uint32_t count = 0;
  ASSERT_EQ(coms->Escape(1, &probe, 1, &probe, 1, &count), S_OK);
  EXPECT_EQ(probe, 40);  // the model code the record holds
  // One byte less than the 48 recorded. Code and input still match, so the size of the output area
  // alone is enough to count as a difference.
  std::vector<uint8_t> identity(47);
  EXPECT_EQ(coms->Escape(1120, nullptr, 0, identity.data(), 47, &count), E_FAIL);
  EXPECT_EQ(replay->failure(),
            "replay of the record: the program sent escape 1120 (in 0 bytes, out_size 47), "
            "line 3 holds escape 1120 (in 0 bytes, out_size 48)");
  identity.resize(48);
  EXPECT_EQ(coms->Escape(1120, nullptr, 0, identity.data(), 48, &count), E_FAIL);

  // A differing input byte is pointed at.
  auto second = Replay();
  auto again = Replaying(second);
  uint8_t other = 5;
  EXPECT_EQ(again->Escape(1, &other, 1, &other, 1, &count), E_FAIL);
  EXPECT_NE(second->failure().find("escape 1 (in 1 bytes 05, out_size 1), line 2 holds escape 1 "
                                   "(in 1 bytes 00, out_size 1); the input differs first at "
                                   "byte 0 (sent 05, recorded 00)"),
            std::string::npos)
      << second->failure();
}

// Replay never answers past what the record holds, and a program that stops early is told too.
TEST_F(RecordReplayTest, RecordEndsAreDifferences) {
  {
    auto coms = Recording(false);
    uint8_t probe = 0;
    uint32_t count = 0;
    coms->Escape(1, &probe, 1, &probe, 1, &count);
    coms->Escape(2, nullptr, 0, nullptr, 0, &count);
  }
  auto replay = Replay();
  {
    auto coms = Replaying(replay);
    uint8_t probe = 0;
    uint32_t count = 0;
    EXPECT_EQ(coms->Escape(1, &probe, 1, &probe, 1, &count), S_OK);
    EXPECT_EQ(coms->Escape(2, nullptr, 0, nullptr, 0, &count), S_OK);
    EXPECT_EQ(coms->Escape(2, nullptr, 0, nullptr, 0, &count), E_FAIL);
    EXPECT_NE(replay->failure().find("sent escape 2 (in 0 bytes, out_size 0) after the last "
                                     "escape of its part (line 3)"),
              std::string::npos)
        << replay->failure();
  }
  {
    auto coms = Replaying(replay);  // starts over after a failure
    uint8_t probe = 0;
    uint32_t count = 0;
    EXPECT_EQ(coms->Escape(1, &probe, 1, &probe, 1, &count), S_OK);
  }
  EXPECT_NE(replay->failure().find("the program ended after 1 escapes, before line 3; 1 more are "
                                   "recorded"),
            std::string::npos)
      << replay->failure();
}

// Each component object of a run records a part of its own; a later object of the replay goes
// on with the next part.
TEST_F(RecordReplayTest, ComponentObjectsTakeTheirOwnParts) {
  {
    auto first = Recording(false);
    uint8_t probe = 0;
    uint32_t count = 0;
    first->Escape(1, &probe, 1, &probe, 1, &count);
  }
  {
    auto second = Recording(false);
    std::vector<uint8_t> identity(48);
    uint32_t count = 0;
    second->Escape(1, identity.data(), 1, identity.data(), 1, &count);
    second->Escape(1120, nullptr, 0, identity.data(), 48, &count);
  }
  auto replay = Replay();
  uint32_t count = 0;
  {
    auto first = Replaying(replay);
    uint8_t probe = 0;
    EXPECT_EQ(first->Escape(1, &probe, 1, &probe, 1, &count), S_OK);
  }
  {
    auto second = Replaying(replay);
    std::vector<uint8_t> identity(48);
    EXPECT_EQ(second->Escape(1, identity.data(), 1, identity.data(), 1, &count), S_OK);
    EXPECT_EQ(second->Escape(1120, nullptr, 0, identity.data(), 48, &count), S_OK);
    // The buffer was zeroed before the calls, so the model code at byte 4 of the identity must
    // have come from the record.
    EXPECT_EQ(identity[4], 40);
  }
  EXPECT_EQ(replay->failure(), "");
}

// Scan data is kept by length and checksum unless its bytes are asked for; a replay of a
// checksum-only read returns zeros of the recorded length.
TEST_F(RecordReplayTest, ScanDataByChecksumUnlessAskedFor) {
  // One scan up to its first read, run in the same way by the recording and the replaying
  // component. Returns the result of the read and leaves its output in data.
  const auto scan = [&](CUSBSimpleComs& coms, std::vector<uint8_t>& data) {
    uint8_t probe = 0;
    uint32_t count = 0;
    coms.Escape(1, &probe, 1, &probe, 1, &count);
    // A colour 600-dpi window, 64 pixels by 4 lines, then start and read.
    std::vector<uint8_t> window(28, 0);
    window[0] = 64;
    window[4] = 4;
    // The resolution is split into low and high byte: 600 is 0x0258, so byte 16 gets 58 and byte
    // 17 gets 02.
    window[16] = 600 & 0xFF;
    window[17] = 600 >> 8;
    EXPECT_EQ(coms.Escape(1100, window.data(), 28, nullptr, 0, &count), S_OK);
    uint8_t start = 1;
    EXPECT_EQ(coms.Escape(1104, &start, 1, nullptr, 0, &count), S_OK);
    clock_->SleepMs(1000);
    // 00 01 00 00 is 256 in little-endian order, matching the 256 bytes of room below.
    const uint8_t read[8] = {0, 1, 0, 0, 1, 0, 0, 0};
    // Filled with a value other than zero, so the zeros expected from a checksum-only replay must
    // have been written by it.
    data.assign(256, 0xEE);
    return coms.Escape(1150, read, 8, data.data(), 256, &count);
  };
  for (const bool bytes : {false, true}) {
    // Without this the second pass would add its part behind the checksum part of the first, and
    // the replay would start with the wrong one.
    std::filesystem::remove(path_);
    std::vector<uint8_t> scanned;
    {
      auto coms = Recording(bytes);
      ASSERT_EQ(scan(*coms, scanned), S_OK);
    }
    const std::string text = testing::ReadFileText(path_);
    const std::string hex = HexBytes(scanned);
    // The two checks exclude each other: with scan bytes asked for, the hex is in the file and no
    // checksum is; without, it is the other way round.
    EXPECT_EQ(text.find(hex) != std::string::npos, bytes);
    EXPECT_EQ(text.find("\"out_crc32\":\"") != std::string::npos, !bytes);

    auto replay = Replay();
    std::vector<uint8_t> replayed;
    {
      auto coms = Replaying(replay);
      ASSERT_EQ(scan(*coms, replayed), S_OK) << replay->failure();
    }
    // The replay cannot rebuild bytes from a checksum, so without them it gives 256 zeros and
    // still counts the read as answered.
    EXPECT_EQ(replayed, bytes ? scanned : std::vector<uint8_t>(256, 0));
    EXPECT_EQ(replay->failure(), "");
  }
}

// The record keeps the input as it came, also when the caller's output area is the same
// bytes (the transport allows the two to overlap).
TEST_F(RecordReplayTest, InputIsKeptBeforeTheOutputOverwritesIt) {
  {
    auto coms = Recording(false);
    // One byte serves as input and output: 0 goes in and 40 comes back. If the recorder read the
    // input after the call, the line would say "in":"28" instead of "in":"00".
    uint8_t shared = 0;
    uint32_t count = 0;
    coms->Escape(1, &shared, 1, &shared, 1, &count);
    EXPECT_EQ(shared, 40);
  }
  const std::string text = testing::ReadFileText(path_);
  EXPECT_NE(text.find("\"code\":1,\"in\":\"00\",\"out_size\":1,\"result\":\"S_OK\",\"count\":1,"
                      "\"out\":\"28\""),
            std::string::npos)
      << text;
}

TEST_F(RecordReplayTest, RecordThatCannotBeOpenedIsRefused) {
  std::string error;
  EXPECT_FALSE(EscapeRecorder::Open(files_ / "no folder" / "x.rec", false, *clock_, &error));
  EXPECT_NE(error.find("cannot write the record"), std::string::npos) << error;
  // The link points to a file that does not exist. Opening must refuse the link itself; had it
  // been followed, the target would have been created, which the last check rules out.
  std::filesystem::create_symlink(files_ / "elsewhere", files_ / "link.rec");
  EXPECT_FALSE(EscapeRecorder::Open(files_ / "link.rec", false, *clock_, &error));
  EXPECT_FALSE(std::filesystem::exists(files_ / "elsewhere"));
}

// The surroundings choose the record and the replay: the profile's "replay" key names a record
// to answer from, and one that is not a record answers nothing at all.
TEST_F(RecordReplayTest, SurroundingsChooseRecordAndReplay) {
  {
    // These variables hold for this block alone. With an empty scanner profile there is no replay
    // key, so the settings carry a recorder and no replay.
    const testing::ScopedEnv record("ORVIK_ESCAPE_RECORD", path_.c_str());
    const testing::ScopedEnv bytes("ORVIK_ESCAPE_RECORD_SCAN_DATA", "1");
    const testing::ScopedEnv profile(protocol::kVirtualScannerVariable, "");
    const EscapeSettings settings = EnvironmentEscapeSettings(60000, *clock_);
    EXPECT_TRUE(settings.recorder);
    EXPECT_FALSE(settings.replay);
    EXPECT_EQ(settings.read_stall_limit_ms, 60000);
  }
  // No escape was sent, so the file is just the header written on opening. "bytes" shows that the
  // second variable was taken into account.
  EXPECT_EQ(testing::ReadFileText(path_), "{\"orvik_escape_record\":1,\"scan_data\":\"bytes\"}\n");

  std::string error;
  auto profile = sim::ParseScannerProfile("model=52,replay=" + path_.string(), &error);
  ASSERT_TRUE(profile) << error;
  EXPECT_EQ(profile->replay, path_);
  // The key without a path is refused as a profile, not read as "no replay".
  EXPECT_FALSE(sim::ParseScannerProfile("replay=", &error));

  // Clears the variable for the rest of the test, so the settings below get no recorder even if
  // the test was started with one set.
  const testing::ScopedEnv no_record("ORVIK_ESCAPE_RECORD", nullptr);
  {
    const std::string text = "replay=" + path_.string();
    const testing::ScopedEnv replay(protocol::kVirtualScannerVariable, text.c_str());
    const EscapeSettings settings = EnvironmentEscapeSettings(60000, *clock_);
    EXPECT_FALSE(settings.recorder);
    ASSERT_TRUE(settings.replay);
    // A record with a header and no escapes is valid, so the replay starts without a failure.
    EXPECT_EQ(settings.replay->failure(), "");
  }
  testing::WriteFileText(files_ / "not.rec", "{\"orvik_escape_record\":1}\nnonsense\n");
  const std::string text = "replay=" + (files_ / "not.rec").string();
  const testing::ScopedEnv replay(protocol::kVirtualScannerVariable, text.c_str());
  const EscapeSettings settings = EnvironmentEscapeSettings(60000, *clock_);
  // The replay exists even though its record could not be read, and carries the reason in
  // failure(). Were it left empty, nothing would tell the component that a replay had been asked
  // for.
  ASSERT_TRUE(settings.replay);
  EXPECT_NE(settings.replay->failure().find("not.rec: line 2: not a JSON object"),
            std::string::npos)
      << settings.replay->failure();
  // The unreadable record shows at the first escape, which fails even though it is the ordinary
  // connect call.
  auto coms = Replaying(settings.replay);
  uint8_t probe = 0;
  uint32_t count = 0;
  EXPECT_EQ(coms->Escape(1, &probe, 1, &probe, 1, &count), E_FAIL);
}

}  // namespace
}  // namespace orvik::usb
