// ScannerLink against scripted transports: the connect order, block reads and writes, and the
// scan window checks.

#include "core/link/scanner_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/commands/checksum.h"
#include "tests/support/fake_scanner_transport.h"
#include "tests/support/scripted_operator.h"

namespace orvik::link {
namespace {

using testing::Exchange;
using testing::FakeScannerCommand;
using testing::ScriptedOperator;
using testing::Words;

// One-byte payload that the status queries 1126 and 1113 carry in these scripts.
const std::vector<uint8_t> kZeroByte{0};
// One-byte reply scripted for announcements, block writes and settings commands; those exchanges
// ask for a reply length of 1.
const std::vector<uint8_t> kAck{0x06};

// The 48-byte device identity of protocol version 2: model code at 4, firmware minor at 12 and
// major at 13.
std::vector<uint8_t> Identity(uint8_t model, uint8_t major = 1, uint8_t minor = 3) {
  std::vector<uint8_t> reply(48, 0);
  reply[4] = model;
  reply[12] = minor;
  reply[13] = major;
  return reply;
}

// The command number is the family base plus 120, so the default base gives 1120. The request
// carries 48 zero bytes and asks for 48 back, which Identity supplies.
Exchange IdentityExchange(uint8_t model, int32_t family_base = 1000) {
  return {120 + family_base, std::vector<uint8_t>(48, 0), 48, Identity(model)};
}

// A transport whose Open answers as told and is recorded under its name.
class ProbeTransport : public FakeScannerCommand {
 public:
  // The protocol version is kept apart and reaches protocol_version_ only in Open, so a test can
  // tell what the link sees after opening from what it sees before.
  ProbeTransport(std::string name, std::vector<std::string>& opened, bool answers,
                 int32_t protocol_version)
      : FakeScannerCommand(1000, 0),
        name_(std::move(name)),
        opened_(opened),
        answers_(answers),
        version_after_open_(protocol_version) {}

  bool Open() override {
    // Recorded before the answer is given, so transports that refuse to open also appear in the
    // list, in the order they were tried.
    opened_.push_back(name_);
    protocol_version_ = version_after_open_;
    return answers_;
  }

 private:
  std::string name_;
  // Refers to the test's own vector, which must outlive the transport. The tests declare the
  // fixture before the link, so the link and its transport are destroyed first.
  std::vector<std::string>& opened_;
  bool answers_;
  int32_t version_after_open_;
};

// Shared state for one link under test. The callbacks from Environment and the factory in
// Connected capture this fixture's address, so it must stay in place and outlive the link.
struct LinkFixture {
  ScriptedOperator ui;
  std::vector<std::string> log;
  std::vector<std::string> opened;
  settings::ConnectionSettings connection;
  FakeScannerCommand* usb = nullptr;  // owned by the link once connected

  LinkEnvironment Environment(TransportFactories transports) {
    LinkEnvironment environment;
    environment.transports = std::move(transports);
    // Returns a copy of the settings as they stand when the link asks, so a test can fill in
    // connection at any point before that call.
    environment.connection_settings = [this] { return connection; };
    environment.log_message = [this](std::string_view message) { log.emplace_back(message); };
    return environment;
  }

  // A link connected over a scripted USB transport that reports `model`.
  std::unique_ptr<ScannerLink> Connected(uint8_t model) {
    TransportFactories transports;
    transports.usb = [this, model] {
      auto fake = std::make_unique<FakeScannerCommand>();
      fake->Expect(IdentityExchange(model));
      // The raw pointer is taken before ownership moves into the link. Tests use it to script
      // further exchanges after Connect, and it is valid only while the link keeps this transport.
      usb = fake.get();
      return fake;
    };
    auto link = std::make_unique<ScannerLink>(ui, Environment(std::move(transports)));
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void and
    // this one returns the link.
    EXPECT_TRUE(link->Connect());
    return link;
  }
};

TEST(ScannerLinkConnect, TriesEveryTransportInOrderAfterASilentEthernet) {
  LinkFixture f;
  f.connection.UseEthernet = true;
  // The ports are set as numbers here but reach the ethernet factory as text, 5000 becoming
  // "5000".
  f.connection.CommandPort = 5000;
  f.connection.DataPort = 5001;
  f.connection.ScannerAddress = "192.168.1.20";
  std::vector<std::string> ethernet_arguments;

  TransportFactories transports;
  transports.ethernet = [&](const std::string& address, const std::string& command_port,
                            const std::string& data_port) {
    ethernet_arguments = {address, command_port, data_port};
    return std::make_unique<ProbeTransport>("ethernet", f.opened, false, 0);
  };
  transports.wia = [&] { return std::make_unique<ProbeTransport>("wia", f.opened, false, 0); };
  transports.sti = [&] { return std::make_unique<ProbeTransport>("sti", f.opened, false, 0); };
  transports.usb = [&] {
    auto usb = std::make_unique<ProbeTransport>("usb", f.opened, true, 2);
    // Only this probe gets an identity exchange: the three before it refuse to open, so the link
    // has no reason to ask them for device information.
    usb->Expect(IdentityExchange(42));
    return usb;
  };
  ScannerLink link(f.ui, f.Environment(std::move(transports)));

  EXPECT_TRUE(link.Connect());
  EXPECT_EQ(f.opened, (std::vector<std::string>{"ethernet", "wia", "sti", "usb"}));
  EXPECT_EQ(ethernet_arguments, (std::vector<std::string>{"192.168.1.20", "5000", "5001"}));
  EXPECT_TRUE(link.IsConnected());
  EXPECT_EQ(link.ModelCode(), 42);
}

// UseEthernet keeps its default here. The ethernet and usb probes would both answer if opened, so
// their absence from the list shows that one was skipped and the other not reached.
TEST(ScannerLinkConnect, SkipsEthernetUnlessSelectedAndStopsAtTheFirstAnswer) {
  LinkFixture f;
  TransportFactories transports;
  transports.ethernet = [&](const std::string&, const std::string&, const std::string&) {
    return std::make_unique<ProbeTransport>("ethernet", f.opened, true, 2);
  };
  transports.wia = [&] { return std::make_unique<ProbeTransport>("wia", f.opened, false, 0); };
  transports.sti = [&] {
    auto sti = std::make_unique<ProbeTransport>("sti", f.opened, true, 1);
    // The family base shifts the command numbers: with 400 the version 1 request is 530, which is
    // 130 above the base, where the version 2 identity lies 120 above its base. The reply is three
    // 4-byte words, and the first, 2, becomes the model code.
    sti->SetFamilyBase(400);
    sti->Expect({530, std::vector<uint8_t>(12, 0), 12,
                 Words({2, 10300, 0})});  // version 1 device information
    return sti;
  };
  transports.usb = [&] { return std::make_unique<ProbeTransport>("usb", f.opened, true, 2); };
  ScannerLink link(f.ui, f.Environment(std::move(transports)));

  EXPECT_TRUE(link.Connect());
  EXPECT_EQ(f.opened, (std::vector<std::string>{"wia", "sti"}));
  EXPECT_EQ(link.ModelCode(), 2);
}

// Open succeeds here, so it is the version of 0 alone that makes Connect fail. No device
// information is scripted, and later commands return false as well.
TEST(ScannerLinkConnect, ProtocolVersionZeroLeavesTheLinkUnconnected) {
  LinkFixture f;
  TransportFactories transports;  // ethernet, wia and sti unavailable on this platform
  transports.usb = [&] { return std::make_unique<ProbeTransport>("usb", f.opened, true, 0); };
  ScannerLink link(f.ui, f.Environment(std::move(transports)));

  EXPECT_FALSE(link.Connect());
  EXPECT_EQ(f.opened, (std::vector<std::string>{"usb"}));
  EXPECT_FALSE(link.IsConnected());
  EXPECT_EQ(link.ModelCode(), 0);
  protocol::ScannerStatus status;
  EXPECT_FALSE(link.GetStatus(status));
  EXPECT_FALSE(link.StartScan());
}

TEST(ScannerLinkConnect, AFailedDeviceInformationKeepsThePreviousModelCode) {
  LinkFixture f;
  int connects = 0;
  TransportFactories transports;
  transports.usb = [&] {
    auto usb = std::make_unique<FakeScannerCommand>();
    // The factory runs again for the second Connect, so the counter picks the script: 0 gives a
    // good identity, 1 gives a device information command that fails.
    if (connects++ == 0) {
      usb->Expect(IdentityExchange(41));
    } else {
      usb->Expect({1120, std::vector<uint8_t>(48, 0), 48, {}, false});
    }
    return usb;
  };
  ScannerLink link(f.ui, f.Environment(std::move(transports)));
  ASSERT_TRUE(link.Connect());
  ASSERT_EQ(link.ModelCode(), 41);

  // Connect still succeeds although the device information failed; the transport opened, and the
  // model code 41 from the first connection stands.
  EXPECT_TRUE(link.Connect());
  EXPECT_EQ(link.ModelCode(), 41);
}

// A block of `length` bytes with a valid checksum in its last four.
std::vector<uint8_t> ValidBlock(size_t length, uint8_t fill) {
  std::vector<uint8_t> block(length, fill);
  // The checksum covers everything but the last four bytes, so length must be at least 4 or the
  // subtraction wraps.
  const uint32_t crc = commands::BlockCrc(block.data(), static_cast<int32_t>(length - 4));
  // Stored low byte first: a checksum of 0x11223344 in a 512-byte block puts 0x44 at 508, 0x33 at
  // 509, 0x22 at 510 and 0x11 at 511.
  for (int i = 0; i < 4; ++i) block[length - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
  return block;
}

TEST(ScannerLinkStatus, FillsEachWordIntoItsNamedField) {
  LinkFixture f;
  auto link = f.Connected(40);
  // Scan state: paper in, condition bit 0x40, word 2 says busy; data state: ended and aborted.
  f.usb->Expect({1126, kZeroByte, 12, Words({0x01, 0x40, 2})});
  f.usb->Expect({1113, kZeroByte, 8, Words({0, 0x11})});

  protocol::ScannerStatus status;
  ASSERT_TRUE(link->GetStatus(status));
  // The second data state word, 0x11, is split in two: its 0x10 shows up here as 16, and its 0x01
  // as the scan progress below.
  EXPECT_EQ(status.abort_flags, 16);
  // The condition bit 0x40 is expected four bits lower, as 4.
  EXPECT_EQ(status.conditions, 4);
  EXPECT_EQ(status.scan_progress, 1);
  // Two bits are set, one for paper and one for busy, so the value combines two scan state words
  // (0x01 and 2) instead of copying either.
  EXPECT_EQ(status.state_flags, 0x05);
  EXPECT_TRUE(status.PaperPresent());
  EXPECT_TRUE(status.Busy());
  EXPECT_TRUE(status.Aborted());
  EXPECT_TRUE(status.Ended());
}

TEST(ScannerLinkStatus, ScanProgressKeepsItsValueWhenTheScannerReportsNone) {
  LinkFixture f;
  auto link = f.Connected(40);
  f.usb->Expect({1126, kZeroByte, 12, Words({0, 0, 0})});
  f.usb->Expect({1113, kZeroByte, 8, Words({0, 0})});

  protocol::ScannerStatus status;
  // Seeded before the call so that an overwrite would show. With data state flags of 0 the
  // caller's value has to survive, which means a status record reused between calls carries its
  // progress along.
  status.scan_progress = protocol::data_state::kScanStarted;
  ASSERT_TRUE(link->GetStatus(status));
  EXPECT_EQ(status.scan_progress, protocol::data_state::kScanStarted);
  EXPECT_FALSE(status.Busy());
  EXPECT_FALSE(status.PaperPresent());
  EXPECT_FALSE(status.Aborted());
}

TEST(ScannerLinkBlocks, ReadsAValidSettingsBlockSilently) {
  LinkFixture f;
  auto link = f.Connected(40);
  const auto block = ValidBlock(512, 0x5A);
  // A block read takes two commands with the same words, length then block number: 1112 announces
  // it and gets one byte back, then 1150 fetches the 512 bytes.
  f.usb->Expect({1112, Words({512, 7}), 1, kAck});
  f.usb->Expect({1150, Words({512, 7}), 512, block});

  std::array<uint8_t, 512> buffer{};
  EXPECT_TRUE(link->ReadSettingsBlock(buffer));
  EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), block.begin()));
  EXPECT_TRUE(f.ui.events().empty());
  EXPECT_TRUE(f.log.empty());
}

TEST(ScannerLinkBlocks, BlockThatFailsItsChecksumIsReadAndDamaged) {
  // One message and one log line with the block's own text; the read still counts and the
  // caller's buffer holds the bytes as received, which the caller tells apart by the checksum.
  const struct {
    int32_t id;
    size_t length;
    // Index of the byte damaged after sealing. Byte 100 lies in the contents, while byte 1023 of
    // the 1024-byte block lies in the stored checksum itself, so damage on either side is covered.
    size_t flipped;
    const char* text;
  } cases[] = {{7, 512, 100, "Error 101 - Scanner Coms failure"},
               {23, 1024, 1023, "Error 102 - Scanner Coms failure"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    LinkFixture f;
    auto link = f.Connected(40);
    auto block = ValidBlock(c.length, 0x11);
    block[c.flipped] ^= 0x01;
    const auto size = static_cast<uint32_t>(c.length);
    f.usb->Expect({1112, Words({size, static_cast<uint32_t>(c.id)}), 1, kAck});
    f.usb->Expect({1150, Words({size, static_cast<uint32_t>(c.id)}), size, block});

    // Filled with 0xC3, unlike the block's 0x11, so the later comparison proves that the damaged
    // bytes were really copied out.
    std::vector<uint8_t> buffer(c.length, 0xC3);
    const bool read =
        c.id == 7 ? link->ReadSettingsBlock(std::span<uint8_t, 512>(buffer.data(), 512))
                  : link->ReadCalibrationBlock(std::span<uint8_t, 1024>(buffer.data(), 1024));
    EXPECT_TRUE(read);
    EXPECT_EQ(buffer, block);
    EXPECT_FALSE(commands::BlockCrcValid(buffer));
    EXPECT_EQ(f.ui.Messages(), std::vector<std::string>{c.text});
    EXPECT_EQ(f.log, std::vector<std::string>{c.text});
  }
}

TEST(ScannerLinkBlocks, FailedOrShortReadsOfBlock23ReturnFalseWithoutAMessage) {
  struct Case {
    const char* name;
    bool announce_ok;
    bool read_ok;
    uint32_t delivered;  // bytes the data command reports
  };
  const Case cases[] = {
      {"announcement fails", false, true, 1024},
      {"data command fails", true, false, 1024},
      {"1,000 bytes of block 23", true, true, 1000},
      {"1,025 bytes reported", true, true, 1025},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f;
    auto link = f.Connected(40);
    f.usb->Expect({1112, Words({1024, 23}), 1, kAck, c.announce_ok});
    // The data command is scripted only when the announcement succeeds, since a failed
    // announcement ends the read.
    if (c.announce_ok) {
      f.usb->Expect({1150, Words({1024, 23}), 1024, ValidBlock(1024, 1), c.read_ok, c.delivered});
    }
    std::array<uint8_t, 1024> buffer{};
    EXPECT_FALSE(link->ReadCalibrationBlock(buffer));
    // The block delivered is filled with 1, so a buffer that is still zero shows that nothing was
    // copied, even when 1,000 usable bytes or one byte too many were reported.
    EXPECT_EQ(buffer, (std::array<uint8_t, 1024>{}));
    EXPECT_TRUE(f.ui.events().empty());
    EXPECT_TRUE(f.log.empty());
  }
}

TEST(ScannerLinkBlocks, ShortSettingsBlockIsNotAReadAndShowsItsMessage) {
  // Even when the bytes that did arrive would pass the checksum.
  LinkFixture f;
  auto link = f.Connected(40);
  f.usb->Expect({1112, Words({512, 7}), 1, kAck});
  // The last value is the count reported as delivered: 500 of the 512 requested. Unlike block 23,
  // block 7 shows its message for a short read, yet the buffer stays untouched in both.
  f.usb->Expect({1150, Words({512, 7}), 512, ValidBlock(512, 3), true, 500});
  std::array<uint8_t, 512> buffer{};
  EXPECT_FALSE(link->ReadSettingsBlock(buffer));
  EXPECT_EQ(buffer, (std::array<uint8_t, 512>{}));
  EXPECT_EQ(f.ui.Messages(), std::vector<std::string>{"Error 101 - Scanner Coms failure"});
}

TEST(ScannerLinkBlocks, WriteBlockAnnouncesThenSendsTheBytesUnchanged) {
  LinkFixture f;
  auto link = f.Connected(40);
  const std::vector<uint8_t> data{1, 2, 3, 4, 5};
  // A write mirrors the read: 1111 announces length 5 and block 12, then 1151 carries the raw
  // bytes with no header or added checksum.
  f.usb->Expect({1111, Words({5, 12}), 1, kAck});
  f.usb->Expect({1151, data, 1, kAck});
  EXPECT_TRUE(link->WriteBlock(data, 12));

  // A failed data transfer is a failed write; a failed announcement sends nothing more.
  f.usb->Expect({1111, Words({5, 12}), 1, kAck});
  f.usb->Expect({1151, data, 1, kAck, false});
  EXPECT_FALSE(link->WriteBlock(data, 12));
  // No 1151 is scripted after this refused announcement, because the data must not follow it.
  f.usb->Expect({1111, Words({512, 7}), 1, kAck, false});
  EXPECT_FALSE(link->WriteBlock(std::vector<uint8_t>(512, 0), 7));
}

TEST(ScannerLinkBlocks, WriteBlockTakesTheLargestBlockAndRefusesOneByteMore) {
  LinkFixture f;
  auto link = f.Connected(40);
  std::vector<uint8_t> image(protocol::block::kMaxLength + 1, 0xAB);
  EXPECT_FALSE(link->WriteBlock(image, 1));
  EXPECT_TRUE(f.usb->sent().size() == 1);  // only the device information of Connect

  // Dropping one byte brings the image to exactly kMaxLength, the largest length accepted.
  image.pop_back();
  f.usb->Expect({1111, Words({protocol::block::kMaxLength, 1}), 1, kAck});
  f.usb->Expect({1151, image, 1, kAck});
  EXPECT_TRUE(link->WriteBlock(image, 1));
}

TEST(ScannerLinkBlocks, BlockOperationsWithoutATransportFail) {
  ScriptedOperator ui;
  // Built without an environment and never connected, so there is no transport behind it; the
  // calls below must return false on their own.
  ScannerLink link(ui);
  std::array<uint8_t, 512> buffer{};
  EXPECT_FALSE(link.ReadSettingsBlock(buffer));
  EXPECT_FALSE(link.WriteBlock(buffer, 7));
  uint32_t actual = 0;
  EXPECT_FALSE(link.ReadRawBlock(7, buffer, actual));
  EXPECT_FALSE(link.ControlRequest(1200, 0));  // the escapes that do not check connected
}

// What ReadPageData reports from the data state it asks first, the read and, when nothing came,
// the status: each finding with the exchanges that lead to it and nothing after them.
TEST(ScannerLinkPageData, EachFindingFromItsExchanges) {
  using PageData = ScannerLink::PageData;
  // Builds the data state reply: bytes available first, then the flags. With answered false the
  // exchange itself fails, whatever the words say.
  const auto state = [](int64_t available, int64_t flags, bool answered = true) {
    return Exchange{1113, kZeroByte, 8, Words({available, flags}), answered};
  };
  // The 100 is the size of the buffer passed in the loop below, not the amount the scanner says is
  // available: the same request goes out when the data state reports 0.
  const std::vector<uint8_t> request = Words({100, 1});
  // This and read_nothing both deliver 0 bytes; they differ only in whether the command succeeds.
  // After a data state with nothing available, both lead on to the status query.
  const Exchange read_fails{1150, request, 100, {}, false, 0};
  const Exchange read_nothing{1150, request, 100, {}, true, 0};
  const Exchange read_all{1150, request, 100, std::vector<uint8_t>(100, 7)};
  const Exchange scan_state{1126, kZeroByte, 12, Words({0, 0, 0})};
  struct Case {
    const char* name;
    std::vector<Exchange> chat;
    PageData found;
    uint32_t actual;
  };
  // Flag 0x10 means aborted and 0x01 ended, and either one stops before a read. Flag 2 lets the
  // read go out. If it brings nothing, the available count decides: 100 waiting is a failure at
  // once, while 0 makes the link ask the status, which is 1126 followed by 1113 again.
  const Case cases[] = {
      // A silent scanner is not waited for: no read goes out.
      {"no answer", {state(0, 0, false)}, PageData::kFailed, 0},
      {"aborted", {state(0, 0x10)}, PageData::kAborted, 0},
      {"ended", {state(0, 0x01)}, PageData::kEnded, 0},
      // The data state is asked once: the read follows at once.
      {"data", {state(100, 2), read_all}, PageData::kData, 100},
      // Lost data is a failure, whatever the page did meanwhile: no status is asked.
      {"waiting data lost", {state(100, 2), read_fails}, PageData::kFailed, 0},
      {"nothing came, then ended",
       {state(0, 2), read_nothing, scan_state, state(0, 1)},
       PageData::kEnded,
       0},
      {"nothing came, then aborted",
       {state(0, 2), read_fails, scan_state, state(0, 0x10)},
       PageData::kAborted,
       0},
      {"nothing came, still scanning",
       {state(0, 2), read_nothing, scan_state, state(0, 2)},
       PageData::kFailed,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinkFixture f;
    auto link = f.Connected(40);
    for (const Exchange& e : c.chat) f.usb->Expect(e);
    std::vector<uint8_t> buffer(100, 0);
    // A value no case expects, so that a result of 0 proves the count was written on the failing
    // paths too.
    uint32_t actual = 0xDEAD;
    EXPECT_EQ(link->ReadPageData(buffer, 10, actual), c.found);
    EXPECT_EQ(actual, c.actual);
    // Checks that the whole script was used; without it a skipped status query could go unnoticed
    // where the finding happens to match.
    EXPECT_TRUE(f.usb->ChatDone());
  }
}

// Centring and the control request as the wire carries them.
TEST(ScannerLinkScanWindow, CentringAndControlRequestWords) {
  LinkFixture f;
  auto link = f.Connected(40);
  f.usb->Expect({1192, Words({1}), 1, kAck});
  f.usb->Expect({1192, Words({0}), 1, kAck});
  // The two arguments travel as the first two words and a third word of 0 follows them.
  f.usb->Expect({1135, Words({1, 16, 0}), 1, kAck});
  f.usb->Expect({1135, Words({5, 0, 0}), 1, kAck, false});
  EXPECT_TRUE(link->SetCentring(true));
  EXPECT_TRUE(link->SetCentring(false));
  EXPECT_TRUE(link->ControlRequest(1, 16));
  EXPECT_FALSE(link->ControlRequest(5, 0));
}

TEST(ScannerLinkScanWindow, ResolutionLimitsByModel) {
  struct Case {
    uint8_t model;
    int32_t resolution;
    bool accepted;
  };
  // For model 40 the accepted range is 100 to 2400, both ends included. Models 2 and 0 go down to
  // 50, and 49 is refused for model 2.
  const Case cases[] = {
      {40, 2400, true}, {40, 2401, false}, {40, 100, true}, {40, 99, false},
      {40, 50, false},  {2, 50, true},     {2, 49, false},  {0, 50, true},
  };
  for (const auto& c : cases) {
    // The model is a uint8_t, which a stream would print as a character; int{} makes it show as a
    // number.
    SCOPED_TRACE(::testing::Message() << "model " << int{c.model} << ", " << c.resolution);
    LinkFixture f;
    auto link = f.Connected(c.model);
    // A refused resolution gets no scripted exchange, as the window command must not be sent for
    // it.
    if (c.accepted) {
      f.usb->Expect(
          {1100, Words({5184, 10, 0, 0, static_cast<uint32_t>(c.resolution), 0, 0}), 1, kAck});
    }
    EXPECT_EQ(link->SetScanWindow(5184, 10, c.resolution, 0), c.accepted);
  }
}

TEST(ScannerLinkScanWindow, RecordsBytesPerLineByMode) {
  LinkFixture f;
  auto link = f.Connected(40);
  f.usb->Expect({1100, Words({10201, 1, 0, 0, 600, 0, 2}), 1, kAck});
  EXPECT_TRUE(link->SetScanWindow(10201, 1, 600, 2));
  // Mode 2 packs eight pixels to a byte and rounds up: 10201 / 8 is 1275.125, so 1276 bytes.
  EXPECT_EQ(link->BytesPerLine(), 1276);

  // Mode 0x13 (low bits 3): the command set refuses it and the recorded value stays.
  EXPECT_FALSE(link->SetScanWindow(10201, 1, 600, 0x13));
  EXPECT_EQ(link->BytesPerLine(), 1276);

  // Mode 6 is sent as 3 in the last word and takes three bytes per pixel, so 100 pixels give 300
  // bytes. Mode 1 below takes one byte per pixel and gives 100.
  f.usb->Expect({1100, Words({100, 1, 0, 0, 600, 0, 3}), 1, kAck});
  EXPECT_TRUE(link->SetScanWindow(100, 1, 600, 6));
  EXPECT_EQ(link->BytesPerLine(), 300);
  f.usb->Expect({1100, Words({100, 1, 0, 0, 600, 0, 1}), 1, kAck});
  EXPECT_TRUE(link->SetScanWindow(100, 1, 600, 1));
  EXPECT_EQ(link->BytesPerLine(), 100);
}

TEST(ScannerLinkScanWindow, NotConnectedSendsNothing) {
  ScriptedOperator ui;
  ScannerLink link(ui);
  EXPECT_FALSE(link.SetScanWindow(100, 1, 600, 0));
  // A refused window leaves the recorded line length at its initial 0.
  EXPECT_EQ(link.BytesPerLine(), 0);
}

TEST(ScannerLinkProgramInstance, PublishedLinkIsTheProgramWideOne) {
  ScriptedOperator ui;
  auto link = std::make_unique<ScannerLink>(ui);
  // Taken before the move, because link is null once its ownership has passed to
  // PublishScannerLink.
  ScannerLink* raw = link.get();
  EXPECT_EQ(PublishScannerLink(std::move(link)), raw);
  EXPECT_EQ(ProgramScannerLink(), raw);
  // Publishing null clears the program-wide link. That must happen before the test returns, since
  // the link reports to ui, which is a local here.
  PublishScannerLink(nullptr);
  EXPECT_EQ(ProgramScannerLink(), nullptr);
}

}  // namespace
}  // namespace orvik::link
