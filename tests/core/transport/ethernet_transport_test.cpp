// The Ethernet transport: SetAddress, the probe, the model code table and the status mapping,
// first against a recording component, then end to end over loopback.

#include "core/transport/ethernet_transport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/platform/ethernet/loopback.h"

namespace orvik::transport {
namespace {

using Bytes = std::vector<uint8_t>;
using com::HRESULT;

// Kept outside the component, so the counts and calls can still be read after the transport has
// destroyed it. The difference between created and alive shows whether an old component was
// released.
struct ComponentLog {
  int created = 0;
  int alive = 0;
  struct Call {
    uint32_t code;
    Bytes in;
    uint32_t out_size;
    Bytes out_before;
  };
  std::vector<Call> calls;
  uint8_t model_code = 40;  // written into the probe's output byte
  HRESULT status = com::S_OK;
};

class RecordingComponent : public ethernet::IEthernetComs {
 public:
  explicit RecordingComponent(ComponentLog& log) : log_(log) {
    ++log_.created;
    ++log_.alive;
  }
  ~RecordingComponent() override { --log_.alive; }
  HRESULT Escape(uint32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out, uint32_t out_len,
                 uint32_t* actual) override {
    // The output buffer is copied before anything is written to it, so a test can see what the
    // transport passed in.
    log_.calls.push_back({code, Bytes(in, in + in_len), out_len, Bytes(out, out + out_len)});
    // Code 1 is the probe. The length check keeps a call without an output buffer from being
    // written to.
    if (code == 1 && out_len > 0) out[0] = log_.model_code;
    *actual = out_len;
    return log_.status;
  }

 private:
  ComponentLog& log_;
};

// The factory and its components hold a reference to the log, so the tests declare the log before
// the transport and it is destroyed after it.
CCommandTCIP::ComponentFactory Recording(ComponentLog& log) {
  return [&log] { return std::make_unique<RecordingComponent>(log); };
}

TEST(CommandTcipTest, OpenWithoutAnAddressCreatesNothing) {
  ComponentLog log;
  CCommandTCIP transport(Recording(log));
  EXPECT_FALSE(transport.Open());
  EXPECT_EQ(log.created, 0);
  EXPECT_EQ(transport.ProtocolVersion(), 0);
}

TEST(CommandTcipTest, SetAddressNeedsAllThreeTextsThatFitTheirFields) {
  ComponentLog log;
  CCommandTCIP transport(Recording(log));
  EXPECT_TRUE(transport.SetAddress("10.0.0.7", "5000", "5001"));
  // Each refusal also discards the texts held before.
  const std::vector<std::array<const char*, 3>> refused = {
      {nullptr, "5000", "5001"},      {"10.0.0.7", nullptr, "5001"},
      {"10.0.0.7", "5000", nullptr},  {"192.168.100.2001", "5000", "5001"},
      {"10.0.0.7", "500000", "5001"}, {"10.0.0.7", "5000", "-2147483648"},
  };
  for (const auto& texts : refused) {
    // A valid address is set first in each round, so the failing Open shows that the refusal
    // discarded it rather than that none was ever set.
    ASSERT_TRUE(transport.SetAddress("10.0.0.7", "5000", "5001"));
    EXPECT_FALSE(transport.SetAddress(texts[0], texts[1], texts[2]));
    EXPECT_FALSE(transport.Open());
  }
  EXPECT_EQ(log.created, 0);
}

TEST(CommandTcipTest, ProbeSendsTheRecordWithCodeOneAndAZeroOutputByte) {
  ComponentLog log;
  CCommandTCIP transport(Recording(log));
  ASSERT_TRUE(transport.SetAddress("127.0.0.1", "5000", "5001"));
  EXPECT_TRUE(transport.Open());
  ASSERT_EQ(log.calls.size(), 1u);
  // The record is 28 bytes: 16 for the address, 6 for the command port and 6 for the data port,
  // all as text padded with zeros.
  const Bytes expected{'1', '2', '7', '.', '0', '.', '0', '.', '1', 0,   0,   0,   0, 0,
                       0,   0,   '5', '0', '0', '0', 0,   0,   '5', '0', '0', '1', 0, 0};
  EXPECT_EQ(log.calls[0].code, 1u);
  EXPECT_EQ(log.calls[0].in, expected);
  EXPECT_EQ(log.calls[0].out_size, 1u);
  EXPECT_EQ(log.calls[0].out_before, Bytes{0});
}

TEST(CommandTcipTest, ModelCodeChoosesTheFamilyBase) {
  // Codes 20, 22 and 32 to 34 give 800; 23, 24 and 31 give 600; 40 to 42 give 1000. The neighbours
  // 19, 35, 39 and 43 check the edges of the table. An unknown code gives base 0, yet Open still
  // succeeds with protocol version 2.
  const std::pair<uint8_t, int32_t> cases[] = {
      {33, 800}, {24, 600}, {41, 1000}, {61, 0},    {20, 800},  {22, 800}, {32, 800},
      {34, 800}, {23, 600}, {31, 600},  {40, 1000}, {42, 1000}, {0, 0},    {19, 0},
      {35, 0},   {39, 0},   {43, 0},    {90, 0},    {255, 0},
  };
  for (const auto& [model, base] : cases) {
    ComponentLog log;
    log.model_code = model;
    CCommandTCIP transport(Recording(log));
    ASSERT_TRUE(transport.SetAddress("127.0.0.1", "5000", "5001"));
    EXPECT_TRUE(transport.Open());
    EXPECT_EQ(transport.FamilyBase(), base) << int{model};
    EXPECT_EQ(transport.ProtocolVersion(), 2) << int{model};
  }
}

TEST(CommandTcipTest, FailedProbeStillSettlesTheNumbers) {
  ComponentLog log;
  // The probe reports failure but still delivers a model byte, so Open returns false while the
  // version and family base are set from it.
  log.status = com::S_FALSE;
  log.model_code = 33;
  CCommandTCIP transport(Recording(log));
  ASSERT_TRUE(transport.SetAddress("127.0.0.1", "5000", "5001"));
  EXPECT_FALSE(transport.Open());
  EXPECT_EQ(transport.ProtocolVersion(), 2);
  EXPECT_EQ(transport.FamilyBase(), 800);
  EXPECT_EQ(log.alive, 1);  // kept until Close
}

TEST(CommandTcipTest, EscapeAddsTheFamilyBaseAndMapsTheStatus) {
  ComponentLog log;
  log.model_code = 33;
  CCommandTCIP transport(Recording(log));
  uint8_t area[2] = {0, 0};
  uint32_t actual = 0;
  EXPECT_FALSE(transport.Escape(120, area, 2, area, 2, &actual));  // before Open
  EXPECT_TRUE(log.calls.empty());

  ASSERT_TRUE(transport.SetAddress("127.0.0.1", "5000", "5001"));
  ASSERT_TRUE(transport.Open());
  // Success is any status that is not negative, with S_FALSE as the one exception: 2 and
  // 0x7FFFFFFF pass.
  const std::pair<HRESULT, bool> statuses[] = {
      {com::S_OK, true},  {com::S_FALSE, false},   {2, true},
      {0x7FFFFFFF, true}, {com::E_NOTIMPL, false}, {com::E_UNEXPECTED, false},
  };
  for (const auto& [status, result] : statuses) {
    log.status = status;
    EXPECT_EQ(transport.Escape(120, area, 2, area, 2, &actual), result) << status;
    // The family base is added to the command: 120 + 800 for model 33.
    EXPECT_EQ(log.calls.back().code, 920u);
  }

  transport.Close();
  EXPECT_EQ(log.alive, 0);
  // The count is taken after Close, so the next two lines prove that a closed transport refuses
  // the command without calling a component.
  const size_t calls = log.calls.size();
  EXPECT_FALSE(transport.Escape(120, area, 2, area, 2, &actual));
  EXPECT_EQ(log.calls.size(), calls);
  EXPECT_FALSE(transport.Open());  // Close discarded the address
  EXPECT_EQ(log.created, 1);
}

TEST(CommandTcipTest, ReopenReplacesTheComponent) {
  ComponentLog log;
  CCommandTCIP transport(Recording(log));
  ASSERT_TRUE(transport.SetAddress("127.0.0.1", "5000", "5001"));
  ASSERT_TRUE(transport.Open());
  // A second Open without Close needs no new SetAddress. It makes a fresh component and must
  // release the first, so two are created and one is alive.
  ASSERT_TRUE(transport.Open());
  EXPECT_EQ(log.created, 2);
  EXPECT_EQ(log.alive, 1);
}

// Over loopback with the real component, against a scanner double that answers the probe with
// a chosen model code and echoes the code of every other command.
class CommandTcipLoopbackTest : public ::testing::Test {
 protected:
  static constexpr ethernet::ClientSettings kQuick{/*connect_timeout_ms=*/2000,
                                                   /*transfer_timeout_ms=*/2000};

  static CCommandTCIP::ComponentFactory Component() {
    return [] { return std::make_unique<ethernet::CEthernetComs>(kQuick); };
  }

  uint8_t model_code_ = 0;
  std::vector<uint32_t> codes_;
  // Declared after model_code_ and codes_ because its handler uses both: they are built before the
  // server and destroyed after it.
  ethernet::testing::ServerThread server_{[this](uint32_t code, std::span<const uint8_t>,
                                                 std::span<uint8_t> out,
                                                 uint32_t& count) -> HRESULT {
    codes_.push_back(code);
    if (out.empty()) return com::S_OK;
    // The reply has one byte, so other commands return just the low byte of the code that arrived.
    out[0] = code == 1 ? model_code_ : static_cast<uint8_t>(code);
    count = 1;
    return com::S_OK;
  }};
};

TEST_F(CommandTcipLoopbackTest, ModelCodesFromTheNetworkChooseTheFamily) {
  for (const auto& [model, base] :
       {std::pair<uint8_t, int32_t>{33, 800}, {24, 600}, {41, 1000}, {61, 0}}) {
    // Must be set before Open, since the probe sent there is what fetches it.
    model_code_ = model;
    CCommandTCIP transport(Component());
    const std::string port = std::to_string(server_.port());
    ASSERT_TRUE(transport.SetAddress("127.0.0.1", port.c_str(), "0"));
    ASSERT_TRUE(transport.Open());
    EXPECT_EQ(transport.FamilyBase(), base);
    uint8_t reply = 0;
    uint32_t actual = 0;
    ASSERT_TRUE(transport.Escape(4, nullptr, 0, &reply, 1, &actual));
    // The cast matches the server's cut to one byte: 4 + 800 is 804, or 0x324, so 0x24 comes back.
    // The four bases give 0x24, 0x5C, 0xEC and 0x04, so a wrong base among them would show.
    EXPECT_EQ(reply, static_cast<uint8_t>(4 + base));
    EXPECT_EQ(actual, 1u);
  }
}

TEST(CommandTcipNetworkTest, DeadPortFailsWithinTheTimeOut) {
  CCommandTCIP transport([] {
    return std::make_unique<ethernet::CEthernetComs>(ethernet::ClientSettings{500, 500});
  });
  const std::string port = std::to_string(ethernet::testing::DeadPort());
  ASSERT_TRUE(transport.SetAddress("127.0.0.1", port.c_str(), "0"));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(transport.Open());
  // The limit is far above the two 500 ms time-outs, so a slow machine does not fail the test,
  // while a hang would.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // No model byte arrived, so the base stays 0, unlike the failed probe above that still delivered
  // one.
  EXPECT_EQ(transport.FamilyBase(), 0);
  uint32_t actual = 0;
  EXPECT_FALSE(transport.Escape(120, nullptr, 0, nullptr, 0, &actual));
}

TEST(CommandTcipNetworkTest, EmptyAddressFailsAtOnce) {
  uint16_t port = 0;
  // A real listener waits on the port, so a connection attempt would be left pending and be seen
  // by the last check.
  files::UniqueFd listener = ethernet::testing::ListenOnLoopback(4, port);
  CCommandTCIP transport;  // the platform's component
  const std::string port_text = std::to_string(port);
  // An empty address is accepted here, unlike a null one; the refusal comes from Open, before any
  // connection is tried.
  ASSERT_TRUE(transport.SetAddress("", port_text.c_str(), "0"));
  EXPECT_FALSE(transport.Open());
  EXPECT_FALSE(ethernet::testing::HasPendingConnection(listener.get()));
}

}  // namespace
}  // namespace orvik::transport
