// The installer of both variants over a scanner that stores blocks, with a scripted operator.

#include "core/firmware/firmware_installer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "core/commands/checksum.h"
#include "core/operator/quiet_operator.h"
#include "platform/bytes/little_endian.h"
#include "tests/core/firmware/cabinet_files.h"
#include "tests/support/block_scanner_transport.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_link.h"

namespace orvik::firmware {
namespace {

using testing::BlockScannerState;
using testing::BlockScannerTransport;
using testing::CabMember;
using testing::FirmwareParts;
using testing::MakeCabinet;
using testing::MakeFirmwareCabinet;
using testing::MakeFirmwareParts;
using testing::PatternBytes;
using testing::RoutineOf;
using testing::ScriptedOperator;
using testing::TempDir;
using testing::UiEvent;
using Kind = UiEvent::Kind;

// The model the scripted scanner reports, and the one listed in the descriptors that are meant to
// pass.
constexpr int32_t kModel = 61;
// Message texts as ScriptedOperator records them. StoppingOperator records ids instead, and its
// test expects 104 and 119 for the same outcomes as the last two.
constexpr const char* k103 = "Error 13. Data corrupt";
constexpr const char* k104 = "Error 02. Scanner Error.  Firmware image update failed";
constexpr const char* k119 = "Please power cycle scanner and restart software";

// A block scanner whose announcement of a chosen block id fails.
class FailingAnnouncement : public BlockScannerTransport {
 public:
  FailingAnnouncement(BlockScannerState& state, int32_t failing_block)
      : BlockScannerTransport(state), failing_block_(failing_block) {}
  bool Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out, uint32_t out_len,
              uint32_t* actual) override {
    // Code 111 announces a block, whose id is a little-endian word at offset 4 of the input; the
    // length check keeps the read inside the buffer. A refused call does not reach the base class,
    // so the scanner state stores nothing for it.
    if (code == 111 && in_len >= 8 && bytes::LoadLeInt32({in, in_len}, 4) == failing_block_) {
      return false;
    }
    return BlockScannerTransport::Escape(code, in, in_len, out, out_len, actual);
  }

 private:
  int32_t failing_block_;
};

// The form in which an image reaches the scanner: its bytes, then the checksum as a little-endian
// word, so 1000 bytes become 1004.
std::vector<uint8_t> Appended(std::vector<uint8_t> bytes, uint32_t checksum) {
  bytes.resize(bytes.size() + 4);
  bytes::StoreLe32(bytes, bytes.size() - 4, checksum);
  return bytes;
}

// Shared ground for the installer tests. Cabinet() makes the input, Install() runs the installer
// over a new link, and the helpers below read what scanner_ and ui_ recorded. Both are members of
// the fixture, so their records outlive the link and build up over several installs in one test.
class Installer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::HaveGcab()) GTEST_SKIP() << "gcab is not installed";
    // Without this the descriptors made for kModel would not name the connected scanner, and the
    // web variant would refuse them.
    scanner_.model = kModel;
  }

  // Connects a link to the block scanner (failing the announcement of `failing_block`, if any)
  // and installs `cabinet`.
  InstallOutcome Install(const std::filesystem::path& cabinet, InstallVariant variant,
                         bool answer = true, int32_t failing_block = 0) {
    // Queued before the installer starts, because its warning question is the first thing it
    // shows.
    ui_.Answer(answer);
    // A failing block of 0 equals neither image's id, 1 or 2, so by default both announcements
    // pass.
    const auto link = testing::UsbOnlyLink(ui_, [this, failing_block] {
      return std::make_unique<FailingAnnouncement>(scanner_, failing_block);
    });
    EXPECT_TRUE(link->Connect());
    // Drops whatever connecting sent, so Count() and `sent` cover this installation alone. The
    // stored blocks are not cleared; a test that installs repeatedly does that itself.
    scanner_.sent.clear();
    return InstallFirmwareCabinet(*link, ui_, cabinet, variant);
  }

  std::filesystem::path Cabinet(const FirmwareParts& parts) {
    const auto path = dir_ / ("fw" + std::to_string(++made_) + ".cab");
    EXPECT_TRUE(MakeFirmwareCabinet(path, parts));
    return path;
  }
  // The default first image is a multiple of four bytes long and needs no padding. Making the
  // descriptor with RoutineOf(variant) is what ties a cabinet to its variant.
  std::filesystem::path Cabinet(InstallVariant variant,
                                std::vector<uint8_t> first = PatternBytes(1000, 1),
                                std::vector<uint8_t> second = PatternBytes(1001, 2)) {
    return Cabinet(
        MakeFirmwareParts(RoutineOf(variant), {kModel}, std::move(first), std::move(second)));
  }

  // The block ids announced, in order.
  std::vector<int32_t> BlocksSent() const {
    std::vector<int32_t> ids;
    for (const auto& [id, bytes] : scanner_.blocks) {
      // Ids 1 and 2 are the two images; other stored blocks are left out. A block whose
      // announcement was refused was not stored and so does not appear.
      if (id == 1 || id == 2) ids.push_back(id);
    }
    return ids;
  }
  // Adds up all pauses since the fixture was made, so the sum covers more than one installation if
  // a test runs several.
  int64_t PausedMs() const {
    int64_t total = 0;
    for (const int64_t ms : ui_.PausesMs()) total += ms;
    return total;
  }
  int Count(int32_t code) const {
    return static_cast<int>(std::count(scanner_.sent.begin(), scanner_.sent.end(), code));
  }

  TempDir dir_;
  int made_ = 0;
  BlockScannerState scanner_;
  ScriptedOperator ui_;
};

TEST_F(Installer, SendsTheExactImageBytesForEachSizeAndVariant) {
  struct Case {
    size_t first_size;
    size_t second_size;
    size_t first_sent;
    size_t second_sent;
  };
  // The first image is filled up to a multiple of four and then gets its checksum: 1001 becomes
  // 1004, then 1008. The second gets the checksum alone: 1001 becomes 1005, and 3 becomes 7. The
  // sizes cover all four remainders for the first image.
  const Case cases[] = {
      {1000, 1000, 1004, 1004}, {1001, 1001, 1008, 1005}, {1002, 3, 1008, 7}, {1003, 1, 1008, 5}};
  for (const InstallVariant variant : {InstallVariant::kWebVariant, InstallVariant::kFileVariant}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "variant " << static_cast<int>(variant) << ", sizes "
                                        << c.first_size << "/" << c.second_size);
      // Different seeds for the two images, so that a swap of them could not go unnoticed.
      const auto first = PatternBytes(c.first_size, 7);
      const auto second = PatternBytes(c.second_size, 8);
      const auto cabinet = Cabinet(variant, first, second);
      scanner_.blocks.clear();
      EXPECT_EQ(Install(cabinet, variant), InstallOutcome::kInstalled);

      const auto padded = PaddedFirstImage(first);
      // The first checksum is taken over the padded bytes, not over the image as it lies in the
      // cabinet.
      const auto expected_first = Appended(padded, FirmwareChecksum(RoutineOf(variant), padded));
      const auto expected_second = Appended(second, FirmwareChecksum(RoutineOf(variant), second));
      ASSERT_EQ(scanner_.blocks[1].size(), c.first_sent);
      ASSERT_EQ(scanner_.blocks[2].size(), c.second_sent);
      EXPECT_EQ(scanner_.blocks[1], expected_first);
      EXPECT_EQ(scanner_.blocks[2], expected_second);
      // Looks at the bytes between the image's end and the checksum. For 1000 bytes that range is
      // empty and the check passes trivially; for 1001 it holds three bytes.
      EXPECT_TRUE(std::all_of(scanner_.blocks[1].begin() + static_cast<long>(c.first_size),
                              scanner_.blocks[1].end() - 4, [](uint8_t b) { return b == 0xFF; }));
      // Block 1, then block 2; nothing else written.
      EXPECT_EQ(Count(111), 2);
      // An announcement with code 111 and one call of code 151 go with each image that gets
      // through.
      EXPECT_EQ(Count(151), 2);
      EXPECT_EQ(ui_.Messages().back(), k119);
    }
  }
}

// Both cabinets list the scanner's model and differ in the checksum routine, so crossing them
// fails on the descriptor's own checksum. That has to happen before any image is announced.
TEST_F(Installer, EachVariantPassesItsOwnCabinetAndRefusesTheOtherAtTheDescriptor) {
  const auto web_cabinet = Cabinet(InstallVariant::kWebVariant);
  const auto file_cabinet = Cabinet(InstallVariant::kFileVariant);
  struct Case {
    std::filesystem::path cabinet;
    InstallVariant variant;
    InstallOutcome outcome;
  };
  const Case cases[] = {
      {web_cabinet, InstallVariant::kWebVariant, InstallOutcome::kInstalled},
      {file_cabinet, InstallVariant::kFileVariant, InstallOutcome::kInstalled},
      {web_cabinet, InstallVariant::kFileVariant, InstallOutcome::kDataCorrupt},
      {file_cabinet, InstallVariant::kWebVariant, InstallOutcome::kDataCorrupt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cabinet.filename().string() + " as " +
                 std::to_string(static_cast<int>(c.variant)));
    scanner_.blocks.clear();
    EXPECT_EQ(Install(c.cabinet, c.variant), c.outcome);
    if (c.outcome == InstallOutcome::kDataCorrupt) {
      EXPECT_EQ(ui_.Messages().back(), k103);
      EXPECT_TRUE(BlocksSent().empty());
      // Not even an announcement may go out, which the empty list of stored blocks alone would not
      // show.
      EXPECT_EQ(Count(111), 0);
    } else {
      EXPECT_EQ(BlocksSent(), (std::vector<int32_t>{1, 2}));
    }
  }
}

TEST_F(Installer, TheWebVariantFindsTheModelAtAnyOfTheHundredPlaces) {
  const auto first = PatternBytes(64, 1), second = PatternBytes(64, 2);
  // One round for each of the hundred places and a last one without the model, so a search that
  // misses either end of the list is caught.
  for (size_t place = 0; place <= 100; ++place) {
    SCOPED_TRACE(place);
    // Other supported models everywhere else; place 100 means the model is listed nowhere.
    std::vector<int32_t> models(100);
    for (size_t i = 0; i < models.size(); ++i) models[i] = 40 + static_cast<int32_t>(i % 12);
    // The values above run from 40 to 51 and do not include 61, so nothing is replaced as things
    // stand. It keeps the list free of the model should kModel be given a value in that range.
    std::replace(models.begin(), models.end(), kModel, 90);
    if (place < 100) models[place] = kModel;
    const auto cabinet =
        Cabinet(MakeFirmwareParts(ChecksumRoutine::kBlockCrc, models, first, second));
    scanner_.blocks.clear();
    const InstallOutcome outcome = Install(cabinet, InstallVariant::kWebVariant);
    if (place < 100) {
      EXPECT_EQ(outcome, InstallOutcome::kInstalled);
    } else {
      EXPECT_EQ(outcome, InstallOutcome::kDataCorrupt);
      EXPECT_EQ(ui_.Messages().back(), k103);
      EXPECT_TRUE(BlocksSent().empty());
    }
  }
}

// The descriptor lists 90 and 91 while the scanner is 61, which the web variant would refuse.
TEST_F(Installer, TheFileVariantDoesNotLookAtTheModels) {
  const auto cabinet = Cabinet(
      MakeFirmwareParts(ChecksumRoutine::kImageCrc, {90, 91}, PatternBytes(10), PatternBytes(10)));
  EXPECT_EQ(Install(cabinet, InstallVariant::kFileVariant), InstallOutcome::kInstalled);
}

TEST_F(Installer, NoToTheWarningSendsAndShowsNothing) {
  for (const InstallVariant variant : {InstallVariant::kWebVariant, InstallVariant::kFileVariant}) {
    // A new operator for each variant, so the count of events below starts from nothing.
    ScriptedOperator ui;
    const auto cabinet = Cabinet(variant);
    ui.Answer(false);
    const auto link = testing::BlockScannerLink(ui, scanner_);
    ASSERT_TRUE(link->Connect());
    scanner_.sent.clear();
    EXPECT_EQ(InstallFirmwareCabinet(*link, ui, cabinet, variant), InstallOutcome::kDeclined);
    EXPECT_TRUE(scanner_.sent.empty());
    // The question is the single event: declining brings up no message, wait cursor or progress
    // window.
    ASSERT_EQ(ui.events().size(), 1u);
    EXPECT_EQ(ui.events()[0].kind, Kind::kQuestion);
    EXPECT_EQ(ui.events()[0].id, 105);
  }
}

TEST_F(Installer, TheFileVariantShowsItsWindowQueriesTheScannerAndClosesTheWindowFirst) {
  const auto cabinet = Cabinet(InstallVariant::kFileVariant);
  EXPECT_EQ(Install(cabinet, InstallVariant::kFileVariant), InstallOutcome::kInstalled);
  // Question, wait cursor, window, ..., window closed, message 119, cursor back.
  std::vector<Kind> kinds;
  for (const auto& event : ui_.events()) {
    // Pauses are left out because the waits record many of them between the opening and closing of
    // the window, which would hide the order being checked.
    if (event.kind != Kind::kPause) kinds.push_back(event.kind);
  }
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::kQuestion, Kind::kWaitBegin, Kind::kProgressOpen,
                                      Kind::kProgressClose, Kind::kMessage, Kind::kWaitEnd}));
  // Index 2 holds in the unfiltered list as well, as long as no pause comes before the window
  // opens.
  EXPECT_EQ(ui_.events()[2].id, 146);
  EXPECT_EQ(ui_.events()[2].text, "Firmware downloading");
  // The query has to precede everything else sent, including the first announcement, and happens
  // once.
  EXPECT_EQ(scanner_.sent.front(), 120);
  EXPECT_EQ(Count(120), 1);
  // 40 s after block 1, 30 s after block 2, shown as progress over the 70 s.
  EXPECT_EQ(PausedMs(), 70000);
  const auto& reports = ui_.progress_reports();
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.front().step, "Do not power off");
  EXPECT_EQ(reports.front().done, 0);
  // Progress is counted in milliseconds of waiting, so the last report must reach the full total
  // of 40000 + 30000.
  EXPECT_EQ(reports.back().done, 70000);
  EXPECT_EQ(reports.back().total, 70000);
  // Equal neighbours are accepted; a step backwards is not, for instance if the count began again
  // at the second wait.
  EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end(),
                             [](const auto& a, const auto& b) { return a.done < b.done; }));
}

TEST_F(Installer, TheWebVariantWaitsFortySecondsAfterBlockOneAndThirtyAfterBlockTwo) {
  const auto cabinet = Cabinet(InstallVariant::kWebVariant);
  int64_t clock_at_start = ui_.Clock().NowMs();
  EXPECT_EQ(Install(cabinet, InstallVariant::kWebVariant), InstallOutcome::kInstalled);
  // Measured on the operator's own clock, which the waits advance, so the test checks 70 seconds
  // without taking that long.
  EXPECT_EQ(ui_.Clock().NowMs() - clock_at_start, 70000);
  // Unlike the file variant, this one opens no progress window and does not send the query with
  // code 120.
  for (const auto& event : ui_.events()) {
    EXPECT_NE(event.kind, Kind::kProgressOpen);
  }
  EXPECT_EQ(Count(120), 0);
}

// The operator has answered Yes here, so an empty path is a separate outcome from declining, yet
// it still ends with the closing message.
TEST_F(Installer, AnEmptyPathEndsWithMessage119AndNothingSent) {
  for (const InstallVariant variant : {InstallVariant::kWebVariant, InstallVariant::kFileVariant}) {
    EXPECT_EQ(Install({}, variant), InstallOutcome::kNoCabinet);
    EXPECT_EQ(ui_.Messages().back(), k119);
    EXPECT_EQ(Count(111), 0);
    EXPECT_EQ(PausedMs(), 0);
  }
}

TEST_F(Installer, ADescriptorOfAnyLengthIsSealedByItsLastWord) {
  for (const InstallVariant variant : {InstallVariant::kWebVariant, InstallVariant::kFileVariant}) {
    // Gives descriptors of 416, 417 and 512 bytes. At 417 the checksum starts at offset 413, so it
    // must also be found where it is not aligned to four bytes.
    for (const size_t extra : {size_t{4}, size_t{5}, size_t{100}}) {
      SCOPED_TRACE(::testing::Message()
                   << "variant " << static_cast<int>(variant) << ", " << 412 + extra << " bytes");
      const auto parts = MakeFirmwareParts(RoutineOf(variant), {kModel}, PatternBytes(1001, 1),
                                           PatternBytes(999, 2));
      auto d = parts.descriptor;
      // The old checksum at offset 408 stays as it was and becomes ordinary content, covered by
      // the new one.
      d.resize(d.size() + extra, 0x5A);
      const size_t own = d.size() - 4;
      // The seal covers everything before the last four bytes, so it has to be computed after the
      // resize.
      bytes::StoreLe32(d, own, FirmwareChecksum(RoutineOf(variant), std::span(d).first(own)));
      const auto cabinet = Cabinet(FirmwareParts{d, parts.first_image, parts.second_image});
      scanner_.blocks.clear();
      EXPECT_EQ(Install(cabinet, variant), InstallOutcome::kInstalled);
      EXPECT_EQ(BlocksSent(), (std::vector<int32_t>{1, 2}));
    }
  }
}

// Answers Yes, keeps the ids of its messages, and asks to stop once it has paused `stop_after`
// times (each pause is one second of the installer's waits).
class StoppingOperator final : public operators::QuietOperator {
 public:
  explicit StoppingOperator(int stop_after)
      : QuietOperator(/*target_prompt_answer=*/false), stop_after_(stop_after) {}
  void ShowMessage(int string_id) override { messages.push_back(string_id); }
  // Text without an id is recorded as 0, so an unexpected text message breaks the comparison with
  // the expected ids.
  void ShowText(std::string_view) override { messages.push_back(0); }
  bool AskYesNo(int) override { return true; }
  bool AskYesNoText(std::string_view) override { return true; }
  // Counts without waiting, and it is this count that triggers the stop, so a test places a stop
  // exactly by the number of seconds waited.
  void Pause(int64_t, std::string_view) override { ++pauses; }
  // With a limit of 0 this is true from the very start. Once true it stays true, because the pause
  // count does not go down.
  bool StopRequested() const override { return pauses >= stop_after_; }
  // Holds are recorded but have no effect on StopRequested, which goes on returning true during a
  // hold. The tests can thus see that an installation continues despite a pending stop.
  void HoldStops(bool held) override { holds.push_back(held); }

  std::vector<int> messages;
  int pauses = 0;
  std::vector<bool> holds;

 private:
  int stop_after_;
};

// A stop before the first image sends nothing; once the first image is on its way the stop
// waits (held) until both images are written and waited for.
TEST_F(Installer, AStopBeforeTheFirstImageSendsNothingAndAfterItWaitsForThePair) {
  struct Case {
    int stop_after;  // pauses
    std::vector<int32_t> blocks_sent;
    InstallOutcome outcome;
    int message;
  };
  // The wait after block 1 is 40 pauses and the one after block 2 is 30, so 20 and 50 fall inside
  // the waits and 40 on the boundary between them. 1000 is beyond the total of 70 and is not
  // reached.
  const Case cases[] = {
      {0, {}, InstallOutcome::kImageFailed, 104},       // before block 1
      {20, {1, 2}, InstallOutcome::kInstalled, 119},    // in the wait after block 1
      {40, {1, 2}, InstallOutcome::kInstalled, 119},    // at its end
      {50, {1, 2}, InstallOutcome::kInstalled, 119},    // in the wait after block 2
      {1000, {1, 2}, InstallOutcome::kInstalled, 119},  // never
  };
  for (const InstallVariant variant : {InstallVariant::kWebVariant, InstallVariant::kFileVariant}) {
    const auto cabinet = Cabinet(variant);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << "variant " << static_cast<int>(variant) << ", stop after " << c.stop_after);
      // A new operator starts each case at zero pauses. The scanner is shared by all the cases,
      // which is why its blocks are cleared below.
      StoppingOperator ui(c.stop_after);
      const auto link = testing::BlockScannerLink(ui, scanner_);
      ASSERT_TRUE(link->Connect());
      scanner_.blocks.clear();
      EXPECT_EQ(InstallFirmwareCabinet(*link, ui, cabinet, variant), c.outcome);
      EXPECT_EQ(BlocksSent(), c.blocks_sent);
      // Exactly one message in each case: a stop that was held back must not add one of its own.
      EXPECT_EQ(ui.messages, std::vector<int>{c.message});
      // No pause after the stop was seen; the hold covers everything from block 1 on.
      if (c.outcome != InstallOutcome::kInstalled) {
        EXPECT_EQ(ui.pauses, c.stop_after);
        EXPECT_TRUE(ui.holds.empty());
      } else {
        // The whole 40 + 30 pauses, even where the stop was requested earlier.
        EXPECT_EQ(ui.pauses, 70);
        // One hold and one release; a missing release would leave the operator unable to stop
        // whatever runs next.
        EXPECT_EQ(ui.holds, (std::vector<bool>{true, false}));
      }
    }
  }
}

// One step fails; its message ends the procedure and nothing further goes to the scanner.
struct StepFailure {
  // Also becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  InstallVariant variant;
  // Builds the cabinet's members from sound parts, so each case spells out just its own deviation.
  // An empty list asks for a file that is no cabinet at all.
  std::function<std::vector<CabMember>(const FirmwareParts&)> members;  // null: a sound cabinet
  int32_t failing_block;                                                // 0: none
  const char* message;
  std::vector<int32_t> blocks_sent;
  int64_t paused_ms;
};

// Makes GoogleTest show the case's name instead of the raw bytes of the struct. It is found by
// argument lookup and so must stay in the namespace of StepFailure.
void PrintTo(const StepFailure& failure, std::ostream* os) { *os << failure.name; }

// Adds the parameter to the existing fixture, so the tests written with TEST_F on Installer stay
// free of it.
class InstallerStep : public Installer, public ::testing::WithParamInterface<StepFailure> {};

TEST_P(InstallerStep, EndsWithItsMessageAndSendsNothingFurther) {
  const StepFailure& f = GetParam();
  const FirmwareParts parts = MakeFirmwareParts(RoutineOf(f.variant), {kModel},
                                                PatternBytes(1001, 1), PatternBytes(999, 2));
  const auto cabinet = dir_ / "step.cab";
  // Three kinds of input: an empty list gives a text file, a filled one is packed as it stands,
  // and a null function gives the sound cabinet, where the failure comes from the scanner instead.
  if (f.members && f.members(parts).empty()) {
    std::ofstream(cabinet) << "A plain text file with a cabinet's name.\n";
  } else if (f.members) {
    ASSERT_TRUE(MakeCabinet(cabinet, f.members(parts)));
  } else {
    ASSERT_TRUE(MakeFirmwareCabinet(cabinet, parts));
  }
  const InstallOutcome outcome = Install(cabinet, f.variant, true, f.failing_block);
  // Compares the whole list, so a second message, such as the closing one of a good installation,
  // also fails the test.
  EXPECT_EQ(ui_.Messages(), std::vector<std::string>{f.message});
  // The outcome follows from the message: k103 goes with corrupt data, and k104 with an image that
  // failed its check or was refused.
  EXPECT_EQ(outcome, f.message == std::string(k103) ? InstallOutcome::kDataCorrupt
                                                    : InstallOutcome::kImageFailed);
  EXPECT_EQ(BlocksSent(), f.blocks_sent);
  // No image data may go out for a block that was refused when it was announced.
  EXPECT_EQ(Count(151), static_cast<int>(f.blocks_sent.size()));
  EXPECT_EQ(PausedMs(), f.paused_ms);
  // The progress window never stays up behind the message.
  bool open = false;
  for (const auto& event : ui_.events()) {
    if (event.kind == Kind::kProgressOpen) open = true;
    if (event.kind == Kind::kProgressClose) open = false;
    if (event.kind == Kind::kMessage) {
      EXPECT_FALSE(open);
    }
  }
}

// The second image refused at every try after the first went in: three tries, then the message
// that the scanner holds a mix of images.
TEST_F(Installer, ASecondImageRefusedAtEveryTryIsReportedAsAMix) {
  const FirmwareParts parts = MakeFirmwareParts(RoutineOf(InstallVariant::kFileVariant), {kModel},
                                                PatternBytes(1001, 1), PatternBytes(999, 2));
  const auto cabinet = Cabinet(parts);
  // The last argument makes the announcement of block 2 fail each time, while block 1 is accepted
  // as usual.
  EXPECT_EQ(Install(cabinet, InstallVariant::kFileVariant, true, 2), InstallOutcome::kImagesMixed);
  // The mix is the sole message; neither the general image error nor the closing message may
  // appear beside it, as either would hide that the scanner must not be switched off yet.
  EXPECT_EQ(ui_.Messages(),
            std::vector<std::string>{
                "The scanner holds a mix of old and new firmware images - run the same "
                "installation again before the scanner is switched off"});
  EXPECT_EQ(BlocksSent(), std::vector<int32_t>{1});
  // The wait after block 1 and nothing more: the repeated tries add no pause, and the 30 seconds
  // after block 2 are not spent.
  EXPECT_EQ(PausedMs(), 40000);
}

// Works on its own copy, so the parts a case starts from stay sound.
std::vector<uint8_t> WithWord(std::vector<uint8_t> bytes, size_t offset, uint32_t value) {
  bytes::StoreLe32(bytes, offset, value);
  return bytes;
}

// The descriptor with word `offset` changed and its own checksum made right again.
std::vector<uint8_t> Resealed(const FirmwareParts& p, ChecksumRoutine routine, size_t offset) {
  // Flipping the lowest bit guarantees a value different from the right one, whatever that was.
  // The cases below use offset 400 for the first image's checksum and 404 for the second's.
  auto d = WithWord(p.descriptor, offset, bytes::LoadLe32(p.descriptor, offset) ^ 1);
  // The descriptor's own checksum lies at 408 and covers the 408 bytes before it. Making it right
  // again moves the failure past the descriptor check to the image, so the expected message is
  // k104 and not k103.
  bytes::StoreLe32(d, 408, FirmwareChecksum(routine, std::span(d).first(408)));
  return d;
}

const auto kWeb = InstallVariant::kWebVariant;
const auto kFile = InstallVariant::kFileVariant;

// All the cases expect no block sent and no pause, including those where only the second image is
// missing, empty or wrong. The installer must therefore check both images before it sends the
// first, or a bad cabinet would leave the scanner with half an update.
INSTANTIATE_TEST_SUITE_P(
    Steps, InstallerStep,
    ::testing::Values(
        StepFailure{"NotACabinet",
                    kFile,
                    [](const FirmwareParts&) { return std::vector<CabMember>{}; },
                    0,
                    k103,
                    {},
                    0},
        StepFailure{
            "NoDescriptor",
            kFile,
            [](const FirmwareParts& p) {
              // Both images are sound, so the missing descriptor is the one reason to refuse.
              return std::vector<CabMember>{{"fw.spi", p.first_image}, {"fw.bin", p.second_image}};
            },
            0,
            k103,
            {},
            0},
        StepFailure{"ShortDescriptor",
                    kWeb,
                    [](const FirmwareParts& p) {
                      // One byte short, 411 instead of 412, which leaves no complete checksum at
                      // offset 408.
                      return std::vector<CabMember>{
                          {"fw.sec",
                           std::vector<uint8_t>(p.descriptor.begin(), p.descriptor.end() - 1)},
                          {"fw.spi", p.first_image},
                          {"fw.bin", p.second_image}};
                    },
                    0,
                    k103,
                    {},
                    0},
        StepFailure{"DescriptorChecksum",
                    kWeb,
                    [](const FirmwareParts& p) {
                      // Overwrites the descriptor's own checksum and leaves what it covers
                      // unchanged.
                      return std::vector<CabMember>{{"fw.sec", WithWord(p.descriptor, 408, 0)},
                                                    {"fw.spi", p.first_image},
                                                    {"fw.bin", p.second_image}};
                    },
                    0,
                    k103,
                    {},
                    0},
        StepFailure{"ModelNotListed",
                    kWeb,
                    [](const FirmwareParts& p) {
                      // Built anew for models 40 and 41, so its checksum is right and the model
                      // list alone can cause the refusal. It needs the web variant, since the file
                      // variant ignores the list.
                      return std::vector<CabMember>{
                          {"fw.sec", BuildFirmwareDescriptor(ChecksumRoutine::kBlockCrc,
                                                             std::vector<int32_t>{40, 41},
                                                             p.first_image, p.second_image)},
                          {"fw.spi", p.first_image},
                          {"fw.bin", p.second_image}};
                    },
                    0,
                    k103,
                    {},
                    0},
        StepFailure{
            "NoFirstImage",
            kFile,
            [](const FirmwareParts& p) {
              // The descriptor is sound and passes, so the search for ".spi" is what fails.
              return std::vector<CabMember>{{"fw.sec", p.descriptor}, {"fw.bin", p.second_image}};
            },
            0,
            k103,
            {},
            0},
        StepFailure{"EmptyFirstImage",
                    kFile,
                    [](const FirmwareParts& p) {
                      // The member exists but holds nothing. The reader reports it as found with
                      // size 0, and the installer has to treat that like a missing image.
                      return std::vector<CabMember>{
                          {"fw.sec", p.descriptor}, {"fw.spi", {}}, {"fw.bin", p.second_image}};
                    },
                    0,
                    k103,
                    {},
                    0},
        StepFailure{"FirstImageChecksum",
                    kFile,
                    [](const FirmwareParts& p) {
                      // The image itself is unchanged; it is the checksum recorded for it that no
                      // longer agrees.
                      return std::vector<CabMember>{
                          {"fw.sec", Resealed(p, ChecksumRoutine::kImageCrc, 400)},
                          {"fw.spi", p.first_image},
                          {"fw.bin", p.second_image}};
                    },
                    0,
                    k104,
                    {},
                    0},
        StepFailure{"FirstImageRefused", kWeb, nullptr, 1, k104, {}, 0},
        StepFailure{
            "NoSecondImage",
            kWeb,
            [](const FirmwareParts& p) {
              // The first image is fine and could be sent, yet nothing may go out before the
              // second is known to be there.
              return std::vector<CabMember>{{"fw.sec", p.descriptor}, {"fw.spi", p.first_image}};
            },
            0,
            k103,
            {},
            0},
        StepFailure{"EmptySecondImage",
                    kFile,
                    [](const FirmwareParts& p) {
                      // As with the first image, found but empty has to count as corrupt data.
                      return std::vector<CabMember>{
                          {"fw.sec", p.descriptor}, {"fw.spi", p.first_image}, {"fw.bin", {}}};
                    },
                    0,
                    k103,
                    {},
                    0},
        // Sealed at 408 as a 412-byte descriptor would be; its last word is what counts.
        StepFailure{"LongerDescriptorSealedAt408",
                    kWeb,
                    [](const FirmwareParts& p) {
                      auto d = p.descriptor;
                      // The result is 416 bytes long: the word at 408 still seals the bytes before
                      // it, but the last word, now at 412, is zero and does not match.
                      d.resize(d.size() + 4, 0);
                      return std::vector<CabMember>{
                          {"fw.sec", d}, {"fw.spi", p.first_image}, {"fw.bin", p.second_image}};
                    },
                    0,
                    k103,
                    {},
                    0},
        StepFailure{"SecondImageChecksum",
                    kWeb,
                    [](const FirmwareParts& p) {
                      // The counterpart of the first image's case with the other variant and
                      // routine. The mismatch is in the second image, and still block 1 must not
                      // have been sent.
                      return std::vector<CabMember>{
                          {"fw.sec", Resealed(p, ChecksumRoutine::kBlockCrc, 404)},
                          {"fw.spi", p.first_image},
                          {"fw.bin", p.second_image}};
                    },
                    0,
                    k104,
                    {},
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvik::firmware
