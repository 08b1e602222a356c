// The Ethernet component: the probe record, refusals that send nothing, and the probe handed on.

#include "platform/ethernet/ethernet_coms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/ethernet/loopback.h"

namespace orvik::ethernet {
namespace {

using Bytes = std::vector<uint8_t>;

// Two seconds for each phase, so that a peer which does not answer fails a test instead of
// stalling it.
constexpr ClientSettings kQuickClient{/*connect_timeout_ms=*/2000, /*transfer_timeout_ms=*/2000};

TEST(ProbeRecordTest, TextsLandAtTheirOffsetsEachFollowedByZeros) {
  // This address has 15 characters, the longest that fits: it fills bytes 0 to 14 and leaves byte
  // 15 for the zero. The ports have six bytes each, from 16 and from 22, which makes 28 in all.
  const auto record = BuildProbeRecord("192.168.100.200", "5000", "5001");
  ASSERT_TRUE(record);
  Bytes expected(28, 0);
  const std::string address = "192.168.100.200";
  std::copy(address.begin(), address.end(), expected.begin());
  for (const auto& [offset, text] : {std::pair<size_t, std::string>{16, "5000"}, {22, "5001"}}) {
    std::copy(text.begin(), text.end(), expected.begin() + static_cast<ptrdiff_t>(offset));
  }
  EXPECT_EQ(Bytes(record->begin(), record->end()), expected);

  const auto target = ParseProbeRecord(*record);
  ASSERT_TRUE(target);
  EXPECT_EQ(target->command_port, 5000);
  EXPECT_EQ(target->data_port, 5001);
}

TEST(ProbeRecordTest, TextsTooLongForTheirFieldsAreRefused) {
  // Sixteen characters would fill the address field and leave no room for the zero; six digits do
  // the same to a port field.
  EXPECT_FALSE(BuildProbeRecord("192.168.100.2001", "5000", "5001"));
  EXPECT_FALSE(BuildProbeRecord("10.0.0.1", "500000", "5001"));
  EXPECT_FALSE(BuildProbeRecord("10.0.0.1", "5000", "500100"));
  // The explicit length keeps the zero inside the text. Without it the view would end at "10.0"
  // and be a text that fits.
  EXPECT_FALSE(BuildProbeRecord(std::string_view("10.0\0.1", 7), "5000", "5001"));
  // Building checks only that the texts fit, not what they mean. An empty address passes here and
  // is refused by ParseProbeRecord.
  EXPECT_TRUE(BuildProbeRecord("", "65535", "0"));
}

TEST(ProbeRecordTest, MalformedRecordsAreRefused) {
  struct Case {
    const char* address;
    const char* command_port;
    const char* data_port;
  };
  // Each text fits its field, so building succeeds and the refusal is the parser's. Port 65536 is
  // one above what 16 bits hold, and signs, spaces and hexadecimal are not accepted even where a
  // lenient number parser would take them.
  const Case cases[] = {
      {"", "5000", "5001"},
      {"127.0.0", "5000", "5001"},
      {"127.0.0.1.", "5000", "5001"},
      {"localhost", "5000", "5001"},
      {"0x7f.0.0.1", "5000", "5001"},
      {"127.0.0.256", "5000", "5001"},
      {" 127.0.0.1", "5000", "5001"},
      {"0.0.0.0", "5000", "5001"},
      {"255.255.255.255", "5000", "5001"},
      {"127.0.0.1", "", "5001"},
      {"127.0.0.1", "0", "5001"},
      {"127.0.0.1", "65536", "5001"},
      {"127.0.0.1", "-1", "5001"},
      {"127.0.0.1", "+80", "5001"},
      {"127.0.0.1", "50 0", "5001"},
      {"127.0.0.1", "5000", ""},
      {"127.0.0.1", "5000", "99999"},
  };
  for (const Case& c : cases) {
    const auto record = BuildProbeRecord(c.address, c.command_port, c.data_port);
    ASSERT_TRUE(record) << c.address << " " << c.command_port;
    EXPECT_FALSE(ParseProbeRecord(*record))
        << c.address << " " << c.command_port << " " << c.data_port;
  }
  // A field without its terminating zero.
  ProbeRecord unterminated = *BuildProbeRecord("127.0.0.1", "5000", "5001");
  // Fills all six bytes of the command port, so the digits run straight into the data port's
  // field.
  std::fill(unterminated.begin() + 16, unterminated.begin() + 22, '1');
  EXPECT_FALSE(ParseProbeRecord(unterminated));
  EXPECT_FALSE(ParseProbeRecord(Bytes(27, 0)));
}

// A probe that cannot be understood fails at once and never reaches the network: a listener on
// the record's port (where there is one) sees no connection.
TEST(EthernetComsTest, BadProbeFailsWithoutNetworkTraffic) {
  uint16_t port = 0;
  // The listener is not accepted from, but the system still completes connections into its
  // backlog, so an unwanted attempt would show up there.
  files::UniqueFd listener = testing::ListenOnLoopback(4, port);
  const std::string port_text = std::to_string(port);
  struct Case {
    std::string address, command_port, data_port;
  };
  // The last case has a correct address and command port, so a component that connected before
  // looking at the data port would be caught by the listener.
  const Case cases[] = {
      {"", port_text, port_text},
      {"127.0.0", port_text, port_text},
      {"127.0.0.1", "0", port_text},
      {"127.0.0.1", port_text, "x"},
  };
  for (const Case& c : cases) {
    // A fresh component for each case, so no state is carried over from the one before.
    CEthernetComs component(kQuickClient);
    const auto record = BuildProbeRecord(c.address, c.command_port, c.data_port);
    ASSERT_TRUE(record);
    uint8_t model = 0;
    uint32_t count = 0;
    EXPECT_EQ(component.Escape(1, record->data(), 28, &model, 1, &count), com::E_INVALIDARG)
        << c.address;
    EXPECT_EQ(model, 0);
    EXPECT_FALSE(testing::HasPendingConnection(listener.get())) << c.address;
  }
  // A probe of the wrong length.
  CEthernetComs component(kQuickClient);
  const Bytes short_record(27, 0);
  uint8_t model = 0;
  uint32_t count = 0;
  EXPECT_EQ(component.Escape(1, short_record.data(), 27, &model, 1, &count), com::E_INVALIDARG);
  EXPECT_FALSE(testing::HasPendingConnection(listener.get()));
}

TEST(EthernetComsTest, CommandsBeforeTheProbeFailAndDisconnectIsHarmless) {
  CEthernetComs component(kQuickClient);
  uint8_t out[4] = {};
  // Starts at 3 rather than 0 to show that a command refused for want of a connection leaves the
  // count as it was.
  uint32_t count = 3;
  // A null area is fine when its size is 0: the error is the missing connection, not the pointer.
  EXPECT_EQ(component.Escape(1120, nullptr, 0, out, 4, &count), kNotConnected);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(component.Escape(2, nullptr, 0, nullptr, 0, &count), com::S_OK);
}

TEST(EthernetComsTest, NullAreasWithASizeAreRefused) {
  CEthernetComs component(kQuickClient);
  uint8_t byte = 0;
  uint32_t count = 0;
  // No probe was sent, yet the result is E_POINTER and not kNotConnected, so the pointers are
  // checked before the connection.
  EXPECT_EQ(component.Escape(1120, nullptr, 1, &byte, 1, &count), com::E_POINTER);
  EXPECT_EQ(component.Escape(1120, &byte, 1, nullptr, 1, &count), com::E_POINTER);
  EXPECT_EQ(component.Escape(1120, &byte, 1, &byte, 1, nullptr), com::E_POINTER);
}

TEST(EthernetComsTest, ProbeConnectsAndIsHandedOnThenCommandsFollowUntilDisconnect) {
  // Declared before the server because the handler writes to it from the server's thread; the
  // server is then destroyed, and its thread joined, first.
  std::vector<std::pair<uint32_t, Bytes>> seen;
  testing::ServerThread server([&](uint32_t code, std::span<const uint8_t> in,
                                   std::span<uint8_t> out, uint32_t& count) -> com::HRESULT {
    seen.emplace_back(code, Bytes(in.begin(), in.end()));
    if (code == 1 && !out.empty()) {
      out[0] = 41;
      count = static_cast<uint32_t>(out.size());
    }
    return com::S_OK;
  });
  CEthernetComs component(kQuickClient);
  const std::string port = std::to_string(server.port());
  // The data port may be 0, unlike the command port, which is the one the component connects to
  // here.
  const auto record = BuildProbeRecord("127.0.0.1", port, "0");
  uint8_t model = 0;
  uint32_t count = 0;
  ASSERT_EQ(component.Escape(1, record->data(), 28, &model, 1, &count), com::S_OK);
  EXPECT_EQ(model, 41);
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(component.Escape(1120, nullptr, 0, nullptr, 0, &count), com::S_OK);
  EXPECT_EQ(component.Escape(2, nullptr, 0, nullptr, 0, &count), com::S_OK);
  // Disconnect drops the connection, so this command fails locally. The handler has therefore seen
  // three calls, not four.
  EXPECT_EQ(component.Escape(1120, nullptr, 0, nullptr, 0, &count), kNotConnected);
  // Stops the test on a wrong size, since the lines below index into the vector.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].first, 1u);
  // The server gets the 28 bytes of the record unchanged, although the component has already read
  // the address from them.
  EXPECT_EQ(seen[0].second, Bytes(record->begin(), record->end()));
  EXPECT_EQ(seen[1].first, 1120u);
  EXPECT_EQ(seen[2].first, 2u);
}

}  // namespace
}  // namespace orvik::ethernet
