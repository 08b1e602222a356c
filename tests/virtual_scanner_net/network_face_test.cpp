// The virtual scanner's network face end to end: the Ethernet transport and component over
// loopback, answered by the USB component's dispatcher over a virtual scanner, in a thread of
// this process and as the orvik-virtual-scanner-net program.

#include "virtual_scanner_net/network_face.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/transport/ethernet_transport.h"
#include "platform/clock/virtual_clock.h"
#include "platform/ethernet/ethernet_coms.h"
#include "platform/ethernet/socket_io.h"
#include "simulator/virtual_scanner.h"
#include "tests/platform/ethernet/loopback.h"
#include "tests/support/temp_dir.h"
#include "usb_component/usb_backend_factory.h"

// POSIX leaves this declaration to the program. Start passes it to posix_spawn so that the child
// gets the environment of the test.
extern char** environ;

namespace orvik::sim_net {
namespace {

using Bytes = std::vector<uint8_t>;
using com::HRESULT;

// With these limits a server that stops answering fails a test within seconds instead of hanging
// it.
constexpr ethernet::ClientSettings kQuick{/*connect_timeout_ms=*/2000,
                                          /*transfer_timeout_ms=*/5000};

// A virtual scanner with the component's dispatcher over it, on its own virtual clock.
struct ScannerWithDispatcher {
  // The profile text must be a valid one, since the parse result is dereferenced directly.
  explicit ScannerWithDispatcher(const std::string& profile_text)
      : scanner(std::make_shared<sim::VirtualScanner>(
            *sim::ParseScannerProfile(profile_text, nullptr), clock)),
        coms(usb::VirtualScannerFactory(scanner), *clock) {}

  // The order of the members matters: the scanner is built from the clock, and the dispatcher from
  // both.
  std::shared_ptr<clock::VirtualClock> clock = std::make_shared<clock::VirtualClock>();
  std::shared_ptr<sim::VirtualScanner> scanner;
  usb::CUSBSimpleComs coms;
};

// The same on the network, recording the code and input of every frame it answers.
struct NetworkScanner : ScannerWithDispatcher {
  // The dispatcher's handler is made once and kept in the lambda, which stands between it and the
  // server and passes every call through unchanged.
  explicit NetworkScanner(const std::string& profile_text)
      : ScannerWithDispatcher(profile_text),
        server([this, handler = DispatcherHandler(coms)](uint32_t code, std::span<const uint8_t> in,
                                                         std::span<uint8_t> out, uint32_t& count) {
          // The frame is recorded before it is answered, so a client that has its answer can rely
          // on finding the frame in the list.
          frames.emplace_back(code, Bytes(in.begin(), in.end()));
          return handler(code, in, out, count);
        }) {}

  std::string port() const { return std::to_string(server.port()); }

  std::vector<std::pair<uint32_t, Bytes>> frames;
  // Declared last so that the dispatcher and `frames` exist before the server can call the
  // handler, and so that the server is destroyed before them.
  ethernet::testing::ServerThread server;
};

class NetworkFaceTest : public ::testing::Test, protected orvik::testing::TraceInTempDir {};

TEST_F(NetworkFaceTest, ProbeOverLoopbackChoosesTheFamilyFromTheScannersModel) {
  // Each pair is a model code and the family base that the probe must find for it. Model 61 still
  // opens, with base 0.
  for (const auto& [model, base] :
       {std::pair<int, int32_t>{33, 800}, {24, 600}, {41, 1000}, {61, 0}}) {
    NetworkScanner network("model=" + std::to_string(model));
    transport::CCommandTCIP transport(
        [] { return std::make_unique<ethernet::CEthernetComs>(kQuick); });
    ASSERT_TRUE(transport.SetAddress("127.0.0.1", network.port().c_str(), "5001"));
    ASSERT_TRUE(transport.Open()) << model;
    EXPECT_EQ(transport.FamilyBase(), base) << model;
    EXPECT_EQ(transport.ProtocolVersion(), 2);

    // The probe record as it reached the scanner.
    ASSERT_EQ(network.frames.size(), 1u);
    EXPECT_EQ(network.frames[0].first, 1u);
    const auto expected = ethernet::BuildProbeRecord("127.0.0.1", network.port(), "5001");
    EXPECT_EQ(network.frames[0].second, Bytes(expected->begin(), expected->end()));
    // The port text starts at byte 16 and ends with a zero. A five-digit port puts that zero at
    // byte 21, the last one before the third string, which fills bytes 22 to 27 and is padded with
    // zeros.
    EXPECT_EQ(network.frames[0].second[16 + network.port().size()], 0);
    EXPECT_EQ(Bytes(network.frames[0].second.begin() + 22, network.frames[0].second.end()),
              (Bytes{'5', '0', '0', '1', 0, 0}));
  }
}

TEST_F(NetworkFaceTest, Kelto42CommandsReachTheScanner) {
  NetworkScanner network("model=41,firmware=1.07");
  transport::CCommandTCIP transport(
      [] { return std::make_unique<ethernet::CEthernetComs>(kQuick); });
  ASSERT_TRUE(transport.SetAddress("127.0.0.1", network.port().c_str(), "0"));
  ASSERT_TRUE(transport.Open());
  Bytes identity(48);
  uint32_t actual = 0;
  ASSERT_TRUE(transport.Escape(120, nullptr, 0, identity.data(), 48, &actual));
  // The transport adds the family base to the command: 1000 for model 41 plus 120 gives 1120 on
  // the wire.
  EXPECT_EQ(network.frames.back().first, 1120u);
  EXPECT_EQ(actual, 48u);
  EXPECT_EQ(identity[4], 41);                                           // word 1: the model code
  EXPECT_EQ(identity[12], 7);                                           // firmware minor
  EXPECT_EQ(identity[13], 1);                                           // firmware major
  EXPECT_FALSE(transport.Escape(99, nullptr, 0, nullptr, 0, &actual));  // E_NOTIMPL
}

// One escape and what the caller holds before it.
struct Call {
  // The full code as sent on the wire, with the family base already added.
  uint32_t code;
  Bytes in;
  uint32_t out_size;
};

struct Outcome {
  HRESULT status;
  Bytes out;
  uint32_t count;
};

Outcome RunCall(const Call& call,
                const std::function<HRESULT(const Call&, Bytes&, uint32_t&)>& run) {
  // The area and the count start with recognisable values, so a call that leaves either untouched
  // shows up as such and can be compared between the two paths.
  Outcome outcome{0, Bytes(call.out_size, 0xA5), 0xDEADBEEF};
  outcome.status = run(call, outcome.out, outcome.count);
  return outcome;
}

// Two scanners with the same profile get the same calls in the same order, one directly and one
// over loopback. Status, output area, count and finally the transfer logs must agree, so the
// network may add or lose nothing.
TEST_F(NetworkFaceTest, EveryAnswerIsTheComponentsAnswerInProcess) {
  const std::string profile = "model=41";
  ScannerWithDispatcher local(profile);
  NetworkScanner network(profile);
  ethernet::CEthernetComs component(kQuick);

  const auto record = ethernet::BuildProbeRecord("127.0.0.1", network.port(), "0");
  // Low byte first: 0 + 2 * 256 is 512, and the second word is 7.
  const Bytes announce_settings{0, 2, 0, 0, 7, 0, 0, 0};  // {512, 7}
  // The calls share the state of their scanner, so their order is part of the test: the probe
  // record connects first and code 2 disconnects last.
  const std::vector<Call> calls = {
      {1, Bytes(record->begin(), record->end()), 1},
      {1120, {}, 48},
      {1120, {}, 47},           // wrong size: E_UNEXPECTED, area untouched
      {1099, {}, 0},            // E_NOTIMPL
      {4, {}, 4},               // below the base: E_NOTIMPL
      {1193, {}, 0},            // E_UNEXPECTED
      {1100, Bytes(20, 1), 0},  // window of the wrong size
      {1113, {}, 8},            // data state
      {1126, {}, 12},           // scan state
      {1137, {}, 12},           // value pair
      {1142, {}, 24},           // count left as the caller set it
      {1194, {}, 12},
      {1198, {}, 64},
      {1192, {1, 0, 0, 0}, 0},  // centring on
      {1112, announce_settings, 0},
      {1103, {3, 0, 0, 0}, 0},
      {2, {}, 0},  // disconnect
  };
  for (const Call& call : calls) {
    const Outcome direct = RunCall(call, [&](const Call& c, Bytes& out, uint32_t& count) {
      return local.coms.Escape(c.code, c.in.data(), static_cast<uint32_t>(c.in.size()), out.data(),
                               static_cast<uint32_t>(out.size()), &count);
    });
    const Outcome remote = RunCall(call, [&](const Call& c, Bytes& out, uint32_t& count) {
      return component.Escape(c.code, c.in.data(), static_cast<uint32_t>(c.in.size()), out.data(),
                              static_cast<uint32_t>(out.size()), &count);
    });
    // The expected values are whatever the local dispatcher gave. The notes in the table above
    // explain the cases but are not checked.
    EXPECT_EQ(remote.status, direct.status) << call.code;
    EXPECT_EQ(remote.out, direct.out) << call.code;
    EXPECT_EQ(remote.count, direct.count) << call.code;
  }

  // Both scanners saw the same transfers.
  const auto& a = local.scanner->log();
  const auto& b = network.scanner->log();
  // The loop below indexes both logs by the length of the first, so a difference in length has to
  // end the test here.
  ASSERT_EQ(a.size(), b.size());
  // Two empty logs would agree without proving anything.
  ASSERT_FALSE(a.empty());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].kind, b[i].kind) << i;
    EXPECT_EQ(a[i].target, b[i].target) << i;
    EXPECT_EQ(a[i].data, b[i].data) << i;
    EXPECT_EQ(a[i].result, b[i].result) << i;
  }
}

// Five frames that once crashed the server: connect, a narrow window, start, a wide window
// during the scan, a read. The scanner refuses the second window and the read is the running
// scan's; the server goes on answering.
TEST_F(NetworkFaceTest, AWindowSentDuringAScanIsRefusedAndTheServerGoesOn) {
  NetworkScanner network("model=41,noise=0,time_scale=1");
  ethernet::CEthernetComs component(kQuick);
  const auto record = ethernet::BuildProbeRecord("127.0.0.1", network.port(), "0");
  // Builds the window's seven 32-bit words, low byte first, 28 bytes in all. A resolution of 300
  // becomes 2C 01 00 00.
  auto window = [](int32_t width, int32_t resolution, int32_t mode) {
    Bytes bytes;
    for (int32_t v : {width, 400, 0, 0, resolution, 0, mode}) {
      for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    return bytes;
  };
  auto call = [&](uint32_t code, const Bytes& in, Bytes& out, uint32_t& count) {
    return component.Escape(code, in.data(), static_cast<uint32_t>(in.size()), out.data(),
                            static_cast<uint32_t>(out.size()), &count);
  };
  Bytes none, one(1);
  uint32_t count = 0;
  // The connect frame is answered with one byte, hence the one-byte area.
  ASSERT_EQ(call(1, Bytes(record->begin(), record->end()), one, count), com::S_OK);
  ASSERT_EQ(call(1100, window(32, 300, 1), none, count), com::S_OK);
  ASSERT_EQ(call(1104, Bytes{0}, none, count), com::S_OK);
  // The scan started above is still running, so this window must be refused and must not replace
  // the 32-pixel one that the read below is sized for.
  EXPECT_EQ(call(1100, window(25640, 600, 0), none, count), com::E_FAIL);
  Bytes data(32 * 4);
  // Two words, low byte first: 128 bytes of data kind 1. That is four lines of 32 grey pixels at
  // one byte each.
  const Bytes read{32 * 4, 0, 0, 0, 1, 0, 0, 0};
  ASSERT_EQ(call(1150, read, data, count), com::S_OK);
  EXPECT_EQ(count, 32u * 4);
  Bytes identity(48);
  // A further command after the refusal shows that the connection and the server are still
  // working.
  EXPECT_EQ(call(1120, none, identity, count), com::S_OK);
  EXPECT_EQ(count, 48u);
}

TEST(NetworkFaceOptionsTest, ParsesOptionsAndRefusesBadOnes) {
  std::string error;
  // Without a --profile option the second argument supplies the profile. Port 0 lets the system
  // pick a free one.
  const auto defaults = ParseNetworkFaceOptions({}, "model=42", &error);
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->address, "127.0.0.1");
  EXPECT_EQ(defaults->port, 0);
  EXPECT_EQ(defaults->profile, "model=42");

  // Both spellings are covered, the value as the next argument and after an equals sign. Only the
  // first equals sign separates, so the profile keeps those of its own.
  const std::vector<std::string> args = {"--port", "5000", "--profile=model=33,paper=0",
                                         "--address=127.0.0.2"};
  const auto given = ParseNetworkFaceOptions(args, "", &error);
  ASSERT_TRUE(given) << error;
  EXPECT_EQ(given->port, 5000);
  EXPECT_EQ(given->profile, "model=33,paper=0");
  EXPECT_EQ(given->address, "127.0.0.2");

  // Covers a missing value, ports outside 0 to 65535 or not numeric, addresses that are not dotted
  // IPv4, an unknown option, a stray argument, and a value given to an option that takes none.
  const std::vector<std::vector<std::string>> refused = {
      {"--port"},           {"--port", "65536"}, {"--port=-1"}, {"--port", "http"},
      {"--address", "::1"}, {"--address=host"},  {"--verbose"}, {"5000"},
      {"--help=yes"},
  };
  for (const auto& bad : refused) {
    // Cleared each time, so that every refusal has to supply its own message and cannot pass on
    // the previous one.
    error.clear();
    EXPECT_FALSE(ParseNetworkFaceOptions(bad, "", &error)) << bad[0];
    EXPECT_FALSE(error.empty()) << bad[0];
  }
  const std::vector<std::string> help = {"--help"};
  EXPECT_TRUE(ParseNetworkFaceOptions(help, "", &error)->help);
}

// The program in a child process: started with --port 0, it prints the port it got.
class NetworkFaceProgramTest : public ::testing::Test, protected orvik::testing::TraceInTempDir {
 protected:
  void TearDown() override {
    // With no child there is nothing to end, and kill with pid 0 would signal the whole process
    // group of the test.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    // waitpid with WNOHANG returns 0 while the child runs, so this waits up to 500 * 10 ms, about
    // 5 s, and reaps the child as soon as it ends.
    for (int i = 0; i < 500 && waitpid(pid_, &status, WNOHANG) == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // If the loop already reaped the child, this call returns -1 and leaves `status` as the loop
    // got it, which leads to the exit check. A result of 0 means the child is still running.
    if (waitpid(pid_, &status, WNOHANG) == 0) {
      ADD_FAILURE() << "the program did not end on SIGTERM";
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
    } else {
      // The program has to handle SIGTERM and exit with 0. Being killed by the signal fails the
      // test.
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
  }

  // Starts the program and returns the line it printed first (empty after 10 s without one).
  // With `closed_standard_fds` it starts with descriptors 0 to 2 closed, prints nowhere, and the
  // result is empty.
  std::string Start(std::vector<std::string> args, bool closed_standard_fds = false) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return {};
    // The descriptors are owned from here on, so every return below closes them.
    files::UniqueFd read_end(pipe_fds[0]);
    files::UniqueFd write_end(pipe_fds[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (closed_standard_fds) {
      for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addclose(&actions, fd);
      }
    } else {
      posix_spawn_file_actions_adddup2(&actions, write_end.get(), STDOUT_FILENO);
    }
    // The child has no use for the reading end, which belongs to the test.
    posix_spawn_file_actions_addclose(&actions, read_end.get());
    args.insert(args.begin(), ORVIK_NETWORK_FACE_PROGRAM);
    std::vector<char*> argv;
    // argv points into the strings of `args`, so `args` must not change between here and the
    // spawn.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // posix_spawn takes argv[0] as a path without searching PATH, and reports failure through its
    // return value.
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The test must give up its own writing end. Otherwise a child that ends without printing
    // would never cause an end of file, and the loop below would run until the deadline.
    write_end.Reset();
    if (spawned != 0) {
      // After a failed spawn the value of pid_ is not defined, and TearDown must not signal it.
      pid_ = 0;
      return {};
    }
    if (closed_standard_fds) return {};
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The line may arrive in pieces, so they are collected until a newline is seen.
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd p{read_end.get(), POLLIN, 0};
      // Waiting in slices of 100 ms brings the loop back to its deadline check even if nothing is
      // printed.
      if (poll(&p, 1, 100) != 1) continue;
      char buffer[128];
      const ssize_t got = read(read_end.get(), buffer, sizeof buffer);
      if (got <= 0) break;
      line.append(buffer, static_cast<size_t>(got));
    }
    return line.substr(0, line.find('\n'));
  }

  // 0 means that there is no child for TearDown to end.
  pid_t pid_ = 0;
};

TEST_F(NetworkFaceProgramTest, ServesTheTransportOnThePortItPrints) {
  const std::string line = Start({"--port", "0", "--profile", "model=33"});
  const std::string prefix = "listening on 127.0.0.1:";
  ASSERT_TRUE(line.starts_with(prefix)) << line;
  const std::string port = line.substr(prefix.size());
  // What follows the prefix must be a port and nothing else, as it is used for the connection
  // below.
  ASSERT_TRUE(ethernet::ParsePort(port)) << line;

  transport::CCommandTCIP transport(
      [] { return std::make_unique<ethernet::CEthernetComs>(kQuick); });
  ASSERT_TRUE(transport.SetAddress("127.0.0.1", port.c_str(), "0"));
  ASSERT_TRUE(transport.Open());
  EXPECT_EQ(transport.FamilyBase(), 800);
  EXPECT_EQ(transport.ProtocolVersion(), 2);
}

// Started with descriptors 0 to 2 closed, its own pipe must not take their numbers: the
// component's first diagnostic line would then stop it after its first client.
TEST_F(NetworkFaceProgramTest, ServesClientAfterClientWithTheStandardDescriptorsClosed) {
  // With its output closed the program cannot report a port, so the test has to choose one
  // beforehand.
  const std::string port = std::to_string(ethernet::testing::DeadPort());
  Start({"--port", port, "--profile", "model=33"}, /*closed_standard_fds=*/true);
  ASSERT_GT(pid_, 0);
  bool listening = false;
  // No printed line tells when the program is ready, so the test tries to connect up to 100 times,
  // 100 ms apart. The connection that succeeds is dropped at once.
  for (int i = 0; i < 100 && !listening; ++i) {
    listening = ethernet::testing::ConnectBlocking(static_cast<uint16_t>(std::stoi(port))).valid();
    if (!listening) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(listening);
  // The second round is the one that matters: the first client can be served even if the program
  // stops afterwards. Each transport is destroyed at the end of its round, before the next one
  // connects.
  for (int client = 0; client < 2; ++client) {
    SCOPED_TRACE(client);
    transport::CCommandTCIP transport(
        [] { return std::make_unique<ethernet::CEthernetComs>(kQuick); });
    ASSERT_TRUE(transport.SetAddress("127.0.0.1", port.c_str(), "0"));
    ASSERT_TRUE(transport.Open());
    EXPECT_EQ(transport.FamilyBase(), 800);
  }
  int status = 0;
  // A result of 0 means that the child is still running. It is not reaped by this call, so
  // TearDown can still end it and check its exit status.
  EXPECT_EQ(waitpid(pid_, &status, WNOHANG), 0) << "the program ended";
}

}  // namespace
}  // namespace orvik::sim_net
