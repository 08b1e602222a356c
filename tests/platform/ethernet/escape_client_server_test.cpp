// The escape client against the escape server on loopback: what crosses the wire, what a caller
// sees afterwards, malformed frames on either side, and the time-outs.

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/ethernet/escape_client.h"
#include "platform/ethernet/escape_frame.h"
#include "platform/ethernet/escape_server.h"
#include "platform/ethernet/socket_io.h"
#include "tests/platform/ethernet/loopback.h"

namespace orvik::ethernet {
namespace {

using testing::ConnectBlocking;
using testing::Loopback;
using testing::ServerThread;
using Bytes = std::vector<uint8_t>;

// Limits for the tests that are not about time-outs; a peer on loopback is expected to answer well
// within them.
constexpr ClientSettings kQuick{/*connect_timeout_ms=*/2000, /*transfer_timeout_ms=*/2000};

// What the handler saw of one escape.
struct Seen {
  // The fields hold the state on entry to the handler: `out` is the output area before anything is
  // written to it, and `count` the value the caller sent.
  uint32_t code = 0;
  Bytes in;
  Bytes out;
  uint32_t count = 0;
};

// Records the call; writes the input backwards into the first bytes of the output area and
// counts them, leaving the rest alone. Code 113 leaves the count and the area as they were.
// The status is the code's low byte taken as an offset from S_OK, or E_NOTIMPL for code 99.
class ScannerDouble {
 public:
  // The handler keeps a pointer to this object, which therefore has to outlive the server that
  // calls it. The tests look at `seen` after Transfer has returned, when the call has been
  // recorded.
  EscapeHandler Handler() {
    return [this](uint32_t code, std::span<const uint8_t> in, std::span<uint8_t> out,
                  uint32_t& count) -> com::HRESULT {
      // Recorded before the output area is written, so that a test can check what arrived in it.
      seen.push_back({code, Bytes(in.begin(), in.end()), Bytes(out.begin(), out.end()), count});
      if (code == 99) return com::E_NOTIMPL;
      if (code == 113) return com::S_OK;
      const size_t n = std::min(in.size(), out.size());
      // Reversing from a copy stays right even if both spans cover the same bytes.
      const Bytes input(in.begin(), in.end());
      for (size_t i = 0; i < n; ++i) out[i] = input[input.size() - 1 - i];
      count = static_cast<uint32_t>(n);
      // The status is the remainder of the code by 4: 1120 gives S_OK, 1001 gives S_FALSE and 1122
      // gives 2.
      return static_cast<com::HRESULT>(code % 4);
    };
  }
  std::vector<Seen> seen;
};

class EscapeClientServerTest : public ::testing::Test {
 protected:
  // The order of these members matters: the server takes its handler from scanner_, and
  // destruction runs backwards, so the client goes first, then the server, and the scanner last.
  ScannerDouble scanner_;
  ServerThread server_{scanner_.Handler()};
  EscapeClient client_{kQuick};

  void SetUp() override { ASSERT_EQ(client_.Connect(Loopback(), server_.port()), com::S_OK); }
};

TEST_F(EscapeClientServerTest, CarriesCodeInputAreaAndCountBothWays) {
  const Bytes in{1, 2, 3};
  Bytes out{7, 7, 7, 7, 7};
  uint32_t count = 1234;
  EXPECT_EQ(client_.Transfer(1122, in, out, count), com::MakeHresult(2));
  ASSERT_EQ(scanner_.seen.size(), 1u);
  EXPECT_EQ(scanner_.seen[0].code, 1122u);
  EXPECT_EQ(scanner_.seen[0].in, in);
  EXPECT_EQ(scanner_.seen[0].out, Bytes(5, 7));  // the area as the caller held it
  EXPECT_EQ(scanner_.seen[0].count, 1234u);
  // Three input bytes come back reversed in a five-byte area; the last two keep the caller's 7.
  EXPECT_EQ(out, (Bytes{3, 2, 1, 7, 7}));
  EXPECT_EQ(count, 3u);
}

TEST_F(EscapeClientServerTest, WhatTheScannerLeavesAloneStaysAsTheCallerHadIt) {
  Bytes out{5, 6, 7, 8, 9, 10, 11, 12};
  uint32_t count = 99;
  // The handler changes neither the area nor the count for this code, so the reply must carry back
  // what the request brought.
  EXPECT_EQ(client_.Transfer(113, {}, out, count), com::S_OK);
  EXPECT_EQ(out, (Bytes{5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(count, 99u);
}

TEST_F(EscapeClientServerTest, OverlappingInputAndOutputAreaIsOverwrittenByTheReply) {
  Bytes area{1, 2, 3, 4};
  uint32_t count = 0;
  // One vector serves as input and output. The handler must see the original bytes, so the input
  // has to be on its way before the reply is stored over it.
  EXPECT_EQ(client_.Transfer(1000, area, area, count), com::S_OK);
  EXPECT_EQ(area, (Bytes{4, 3, 2, 1}));
  EXPECT_EQ(scanner_.seen[0].in, (Bytes{1, 2, 3, 4}));
}

TEST_F(EscapeClientServerTest, StatusesPassUnchangedAndTheConnectionCarriesOn) {
  uint32_t count = 0;
  EXPECT_EQ(client_.Transfer(99, {}, {}, count), com::E_NOTIMPL);
  EXPECT_EQ(client_.Transfer(1001, {}, {}, count), com::S_FALSE);
  EXPECT_EQ(client_.Transfer(1003, {}, {}, count), com::MakeHresult(3));
  EXPECT_TRUE(client_.connected());
  EXPECT_EQ(scanner_.seen.size(), 3u);
}

TEST_F(EscapeClientServerTest, LargeAreasCrossWhole) {
  // 3 MiB, or 3,145,728 bytes, is more than one send or receive can be counted on to move, so both
  // sides have to loop over partial transfers.
  Bytes in(3u << 20);
  // Neighbouring bytes differ by 7, so data shifted by one byte would be noticed.
  for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<uint8_t>(i * 7);
  Bytes out(in.size());
  uint32_t count = 0;
  EXPECT_EQ(client_.Transfer(1000, in, out, count), com::S_OK);
  EXPECT_EQ(count, in.size());
  EXPECT_TRUE(std::equal(out.begin(), out.end(), in.rbegin()));
}

TEST_F(EscapeClientServerTest, OversizedAreasAreRefusedBeforeAnythingIsSent) {
  // One byte above the limit. The later transfer on the same connection shows that no part of the
  // refused request went out, as leftover bytes would be taken for the start of the next frame.
  const Bytes big(kMaxInputBytes + 1);
  Bytes out(4);
  uint32_t count = 0;
  EXPECT_EQ(client_.Transfer(1151, big, out, count), com::E_INVALIDARG);
  EXPECT_TRUE(client_.connected());
  EXPECT_TRUE(scanner_.seen.empty());
  EXPECT_EQ(client_.Transfer(1120, {}, out, count), com::S_OK);  // still in step
}

TEST(EscapeClientTest, TransferWithoutConnectionFails) {
  EscapeClient client(kQuick);
  Bytes out{1};
  uint32_t count = 5;
  EXPECT_EQ(client.Transfer(1, {}, out, count), kNotConnected);
  EXPECT_EQ(out, Bytes{1});
  EXPECT_EQ(count, 5u);
}

// A server that reads one request and sends `reply` back, then keeps the connection open.
void ServeOneRawReply(int listener, Bytes reply) {
  files::UniqueFd connection(accept(listener, nullptr, nullptr));
  // Sized for a request without input and with a two-byte output area, which crosses the wire too.
  // A caller with a smaller area would leave this read waiting, and one with a larger area would
  // leave bytes unread.
  Bytes request(kRequestHeaderSize + 2);
  recv(connection.get(), request.data(), request.size(), MSG_WAITALL);
  send(connection.get(), reply.data(), reply.size(), MSG_NOSIGNAL);
  uint8_t byte = 0;
  recv(connection.get(), &byte, 1, 0);  // until the client hangs up
}

TEST(EscapeClientTest, MalformedRepliesFailAndDisconnectWithoutTouchingTheCaller) {
  struct Case {
    const char* name;
    Bytes reply;
  };
  // The area offered below is 2 bytes, which decides what counts as too much. This frame would be
  // a valid reply if its first byte were not altered.
  Bytes bad_magic = EncodeReply(com::S_OK, 2, Bytes{1, 2});
  bad_magic[0] = 'X';
  const Case cases[] = {
      {"bad magic", bad_magic},
      {"more output than the area holds", EncodeReply(com::S_OK, 3, Bytes{1, 2, 3})},
      {"count above the area", EncodeReply(com::S_OK, 3, Bytes{1, 2})},
      {"count far above the area", EncodeReply(com::S_OK, 0xFFFFFFFF, Bytes{})},
      {"request instead of reply", EncodeRequest(1, {}, {}, 0)},
  };
  for (const Case& c : cases) {
    uint16_t port = 0;
    files::UniqueFd listener = testing::ListenOnLoopback(1, port);
    // The thread borrows the descriptor, so the listener must stay open until the join at the end
    // of the round.
    std::thread peer(ServeOneRawReply, listener.get(), c.reply);
    EscapeClient client(kQuick);
    ASSERT_EQ(client.Connect(Loopback(), port), com::S_OK);
    Bytes out{9, 9};
    uint32_t count = 7;
    // The peer holds the connection open, so the disconnect comes from the client's own judgement
    // of the frame. The area and the count must keep their values, which means the reply is
    // checked before anything is copied out.
    EXPECT_EQ(client.Transfer(1120, {}, out, count), kInvalidData) << c.name;
    EXPECT_FALSE(client.connected()) << c.name;
    EXPECT_EQ(out, (Bytes{9, 9})) << c.name;
    EXPECT_EQ(count, 7u) << c.name;
    // The peer waits for the client to hang up. Without this, a client that wrongly stayed
    // connected would block the join forever instead of failing the test.
    client.Disconnect();
    peer.join();
  }
}

TEST(EscapeClientTest, PeerThatHangsUpMidReplyAborts) {
  uint16_t port = 0;
  files::UniqueFd listener = testing::ListenOnLoopback(1, port);
  std::thread peer([&] {
    files::UniqueFd connection(accept(listener.get(), nullptr, nullptr));
    Bytes request(kRequestHeaderSize + 2);
    // The request is read in full before closing, because closing a socket with unread data can
    // reset the connection rather than end it in order.
    recv(connection.get(), request.data(), request.size(), MSG_WAITALL);
    const Bytes reply = EncodeReply(com::S_OK, 2, Bytes{1, 2});
    // Everything but the last byte; the descriptor then closes at the end of the scope, in the
    // middle of the reply.
    send(connection.get(), reply.data(), reply.size() - 1, MSG_NOSIGNAL);
  });
  EscapeClient client(kQuick);
  ASSERT_EQ(client.Connect(Loopback(), port), com::S_OK);
  Bytes out(2);
  uint32_t count = 0;
  EXPECT_EQ(client.Transfer(1120, {}, out, count), kConnectionAborted);
  EXPECT_FALSE(client.connected());
  peer.join();
}

TEST(EscapeClientTest, ListenerThatNeverAnswersTimesOut) {
  uint16_t port = 0;
  files::UniqueFd listener = testing::ListenOnLoopback(1, port);  // never accepts
  EscapeClient client({/*connect_timeout_ms=*/2000, /*transfer_timeout_ms=*/200});
  // The system completes the connection on the listener's behalf; the reply never comes.
  ASSERT_EQ(client.Connect(Loopback(), port), com::S_OK);
  Bytes out(1);
  uint32_t count = 0;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(client.Transfer(1, {}, out, count), kTimedOut);
  // The bound is far above the 200 ms limit to allow for a busy machine, and still tells a
  // time-out from a wait without end.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_FALSE(client.connected());
}

TEST(EscapeClientTest, ClosedPortIsRefusedAtOnce) {
  EscapeClient client(kQuick);
  // A refusal has its own status and is not reported as a time-out.
  EXPECT_EQ(client.Connect(Loopback(), testing::DeadPort()), kConnectionRefused);
  EXPECT_FALSE(client.connected());
}

TEST(EscapeClientTest, ConnectToAFullListenerTimesOut) {
  // A listener whose queue is full drops further connection requests, so the connect waits.
  uint16_t port = 0;
  files::UniqueFd listener = testing::ListenOnLoopback(0, port);
  // Three attempts against a queue of length 0 are meant to fill it. Some may time out themselves,
  // so their results are ignored, and the descriptors are kept so that queued connections stay
  // open.
  std::vector<files::UniqueFd> queued(3);
  for (files::UniqueFd& fd : queued) ConnectTcp(Loopback(), port, 200, fd);
  EscapeClient client({/*connect_timeout_ms=*/200, /*transfer_timeout_ms=*/200});
  EXPECT_EQ(client.Connect(Loopback(), port), kTimedOut);
  EXPECT_FALSE(client.connected());
}

// The server side alone, spoken to with plain sockets.
TEST(EscapeServerTest, MalformedOrOversizedRequestsCloseTheConnection) {
  int calls = 0;
  ServerThread server(
      [&](uint32_t, std::span<const uint8_t>, std::span<uint8_t>, uint32_t&) -> com::HRESULT {
        ++calls;
        return com::S_OK;
      });
  Bytes bad_magic = EncodeRequest(1120, {}, Bytes(4), 0);
  bad_magic[2] = 0;
  const Bytes oversized = [] {
    // Only the header is sent, announcing one input byte too many with no input after it. The
    // server has to refuse on the announced size alone.
    const auto header = EncodeRequestHeader({1151, kMaxInputBytes + 1, 0, 0});
    return Bytes(header.begin(), header.end());
  }();
  const Bytes reply_kind = EncodeReply(com::S_OK, 0, Bytes(4));  // as long as a request header
  // Each frame gets a new connection, since the server is expected to close the one before.
  for (const Bytes& frame : {bad_magic, oversized, reply_kind}) {
    files::UniqueFd fd = ConnectBlocking(server.port());
    ASSERT_TRUE(fd.valid());
    send(fd.get(), frame.data(), frame.size(), MSG_NOSIGNAL);
    EXPECT_TRUE(testing::ClosedByPeer(fd.get(), 5000));
  }
  // None of the bad frames may reach the handler, so the single call counted at the end belongs to
  // the sound client.
  EXPECT_EQ(calls, 0);

  // A sound client is served afterwards.
  EscapeClient client(kQuick);
  ASSERT_EQ(client.Connect(Loopback(), server.port()), com::S_OK);
  uint32_t count = 0;
  EXPECT_EQ(client.Transfer(1120, {}, {}, count), com::S_OK);
  EXPECT_EQ(calls, 1);
}

TEST(EscapeServerTest, FrameThatStopsHalfwayIsDroppedAfterTheTimeOut) {
  int calls = 0;
  ServerThread server(
      [&](uint32_t, std::span<const uint8_t>, std::span<uint8_t>, uint32_t&) -> com::HRESULT {
        ++calls;
        return com::S_OK;
      },
      {/*transfer_timeout_ms=*/200});
  files::UniqueFd fd = ConnectBlocking(server.port());
  // The frame announces 100 input bytes and is sent one byte short, so the server waits for the
  // last one until its 200 ms run out.
  const Bytes frame = EncodeRequest(1151, Bytes(100), {}, 0);
  send(fd.get(), frame.data(), frame.size() - 1, MSG_NOSIGNAL);
  EXPECT_TRUE(testing::ClosedByPeer(fd.get(), 5000));
  EXPECT_EQ(calls, 0);
}

TEST(EscapeServerTest, IdleClientGivesWayToAWaitingOne) {
  ScannerDouble scanner;
  // The idle limit is much shorter than the 2000 ms a client waits for a reply, so the second
  // client is served before its own transfer times out.
  ServerThread server(scanner.Handler(), {/*transfer_timeout_ms=*/2000, /*idle_limit_ms=*/100});
  EscapeClient idle(kQuick);
  ASSERT_EQ(idle.Connect(Loopback(), server.port()), com::S_OK);
  uint32_t count = 0;
  // Makes this client the one being served, so that the next one has to wait for its place.
  ASSERT_EQ(idle.Transfer(1120, {}, {}, count), com::S_OK);  // served, then silent

  EscapeClient waiting(kQuick);
  ASSERT_EQ(waiting.Connect(Loopback(), server.port()), com::S_OK);
  EXPECT_EQ(waiting.Transfer(1120, {}, {}, count), com::S_OK);
  // The server has dropped this connection by now. The count of two calls below, one from each
  // client, shows that this request was not handled.
  EXPECT_NE(idle.Transfer(1120, {}, {}, count), com::S_OK);
  EXPECT_EQ(scanner.seen.size(), 2u);
}

// A client that sends its request a byte at a time holds the server no longer than the request
// limit once another client waits; the waiting client is then served.
TEST(EscapeServerTest, TricklingClientGivesWayToAWaitingOne) {
  ScannerDouble scanner;
  ServerThread server(scanner.Handler(), {/*transfer_timeout_ms=*/60'000, /*idle_limit_ms=*/100,
                                          /*request_limit_ms=*/300});
  files::UniqueFd trickling = ConnectBlocking(server.port());
  ASSERT_TRUE(trickling.valid());
  const Bytes frame = EncodeRequest(1151, Bytes(100), {}, 0);
  // One byte every 30 ms: never idle for the idle limit, and the whole frame would take 3.7 s.
  std::thread sender([&] {
    for (const uint8_t byte : frame) {
      if (send(trickling.get(), &byte, 1, MSG_NOSIGNAL) != 1) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the frame is arriving
  EscapeClient waiting(kQuick);
  ASSERT_EQ(waiting.Connect(Loopback(), server.port()), com::S_OK);
  uint32_t count = 0;
  EXPECT_EQ(waiting.Transfer(1120, {}, {}, count), com::S_OK);
  sender.join();
  ASSERT_EQ(scanner.seen.size(), 1u);
  EXPECT_EQ(scanner.seen[0].code, 1120u);  // the trickled frame was never answered
}

TEST(EscapeServerTest, ListenFailsOnAPortInUse) {
  uint16_t port = 0;
  // Has to stay in scope, as the open listener is what keeps the port taken.
  files::UniqueFd taken = testing::ListenOnLoopback(1, port);
  com::HRESULT error = com::S_OK;
  EXPECT_EQ(EscapeServer::Listen(Loopback(), port, {}, &error), nullptr);
  // Failure statuses are negative as HRESULT values, and the variable starts as S_OK, so this also
  // shows that Listen stored one.
  EXPECT_LT(error, 0);
}

}  // namespace
}  // namespace orvik::ethernet
