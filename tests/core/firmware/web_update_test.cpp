// The web update against a real HTTPS server on loopback (https_test_server.py).

#include "core/firmware/web_update.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/xml_app_settings.h"
#include "tests/core/firmware/https_test_server.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"

namespace orvik::firmware {
namespace {

using testing::HttpsTestServer;
using testing::ScopedEnv;
using testing::ScriptedOperator;
using testing::TempDir;

// Records the download's progress reports; asks to stop once `stop` is set.
class RecordingProgress final : public operators::IPauseService {
 public:
  // Returns at once, so a wait asked for through this service costs the tests no time.
  void Pause(int64_t, std::string_view) override {}
  void Progress(std::string_view step, int64_t done, int64_t total) override {
    // Copied into a string, because the text behind a string_view need not outlive the call.
    steps.emplace_back(step);
    last_done = done;
    last_total = total;
  }
  // Gives the same answer for a whole download: the flag is set before the download starts, not
  // while it runs.
  bool StopRequested() const override { return stop; }
  std::vector<std::string> steps;
  // Both counts start at -1, so a progress report of zero bytes can be told from no report at all.
  int64_t last_done = -1;
  int64_t last_total = -1;
  bool stop = false;
};

// What the installer was given, seen while it ran.
struct Installed {
  std::string link;  // where /proc says the descriptor leads
  std::vector<unsigned char> bytes;
  // Taken from fstat and kept apart from `bytes`, which stays empty when a test asks for the
  // content not to be read.
  uintmax_t size = 0;
  mode_t mode = 0;
  // Counted from inside the installer callback; 0 there means that the open file has no name in
  // the folder any more.
  size_t files_in_tmpdir = 0;
};

// One server serves the whole suite, while settings, operator, progress and temporary folder are
// new for each test. The server's request list therefore grows from test to test: a test must
// compare it with a count taken at its own start, or look at the last entry.
class WebUpdate : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = std::make_unique<HttpsTestServer>(); }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
    // server's port and CA without checking them again.
    ASSERT_TRUE(server_->ok()) << "the loopback HTTPS server did not start";
    web_.ca_file = server_->CaFile().string();
    // Short limits, so that tests which wait for a time-out finish quickly. Tests that move a lot
    // of data raise the stall limit themselves.
    web_.connect_timeout_seconds = 2;
    web_.stall_timeout_seconds = 1;
  }

  // Returns a copy of `web_` as it is at the call, so a test has to change `web_` before it calls
  // At; a later change does not reach the copy.
  WebSettings At(const std::string& prefix) {
    WebSettings web = web_;
    web.server_base = server_->Base(prefix);
    return web;
  }

  // Runs the download with an installer that records what it was given.
  bool Download(const WebSettings& web, bool read_bytes = true) {
    // The result does not say that a cabinet arrived: the tests expect true for a failed download
    // that was told to the operator, and false when no server is set or no temporary file can be
    // made. Success is read from `installed_`, which gains one entry per call of the installer.
    return DownloadAndInstallFirmware(web, ui_, progress_, [&](const CabinetSource& cabinet) {
      EXPECT_TRUE(cabinet.IsOpenFile());
      Installed seen;
      const std::string fd_path = "/proc/self/fd/" + std::to_string(cabinet.fd());
      std::error_code error;
      // The error_code overload does not throw; on failure the link stays empty and the test's
      // check of its beginning fails instead.
      seen.link = std::filesystem::read_symlink(fd_path, error).string();
      struct stat st {};
      if (::fstat(cabinet.fd(), &st) == 0) {
        // Masks off the file type and keeps the permission bits with setuid, setgid and sticky, so
        // a comparison with 0600 also rules those three out.
        seen.mode = st.st_mode & 07777;
        seen.size = static_cast<uintmax_t>(st.st_size);
      }
      if (read_bytes) {
        seen.bytes.resize(seen.size);
        // pread takes its own offset, so the whole file is read from byte 0 wherever the download
        // left the file position, and that position is not moved.
        EXPECT_EQ(::pread(cabinet.fd(), seen.bytes.data(), seen.size, 0),
                  static_cast<ssize_t>(seen.size));
      }
      seen.files_in_tmpdir = TempFiles().size();
      installed_.push_back(std::move(seen));
    });
  }

  // Lists the direct entries of the test's own temporary folder. TMPDIR points there, so a file
  // that a download left behind under a name would show up.
  std::vector<std::filesystem::path> TempFiles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(tmp_.path())) {
      files.push_back(entry.path());
    }
    return files;
  }

  static std::unique_ptr<HttpsTestServer> server_;
  // A proxy set in the environment of the machine could take the loopback requests elsewhere. Both
  // spellings are set, since programs differ in which one they read.
  ScopedEnv no_proxy_{"no_proxy", "127.0.0.1,localhost"};
  ScopedEnv no_proxy_upper_{"NO_PROXY", "127.0.0.1,localhost"};
  TempDir tmp_;
  // Must stay below `tmp_`: members are built in order of declaration, so the folder exists when
  // its path is read here, and TMPDIR is restored before the folder object is destroyed.
  ScopedEnv tmpdir_{"TMPDIR", tmp_.path().c_str()};
  WebSettings web_;
  ScriptedOperator ui_;
  RecordingProgress progress_;
  std::vector<Installed> installed_;
};

std::unique_ptr<HttpsTestServer> WebUpdate::server_;

// Makes a scanner that gives a fixed answer; nullopt plays one whose version cannot be read.
ScannerVersionNumber Number(std::optional<int32_t> number) {
  return [number] { return number; };
}

TEST_F(WebUpdate, ComparesThePublishedTextWithTheScannersNumber) {
  struct Case {
    const char* prefix;
    int32_t scanner;
    FirmwareVersion published;
    bool newer;
  };
  // The scanner's number without its last two digits is major * 100 + minor: 21000 gives 210,
  // equal to 2.10, so nothing is newer, while 29900 gives 299, below the 300 of 3.0. The minor is
  // a whole number, not a decimal fraction: 2.5 is 205, newer than 20400 and equal to 20500.
  const Case cases[] = {
      {"/text/2.10", 21000, {2, 10}, false},     {"/text/3.0", 29900, {3, 0}, true},
      {"/text/2.11", 21099, {2, 11}, true},  // the scanner's last two digits take no part
      {"/text/2.5%20beta", 20400, {2, 5}, true}, {"/text/2.5%20beta", 20500, {2, 5}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefix);
    const PublishedCheck check = CheckPublishedFirmware(At(c.prefix), Number(c.scanner));
    EXPECT_TRUE(check.server_set);
    ASSERT_TRUE(check.published) << check.problem;
    EXPECT_EQ(*check.published, c.published);
    EXPECT_EQ(check.Newer(), c.newer);
    // The short form has to agree with the detailed check for the same text and number.
    EXPECT_EQ(CheckWebFirmwareVersion(At(c.prefix), Number(c.scanner)), c.newer);
  }
  // The fixed path is appended to the configured base, and the %20 of the base goes out as
  // written, neither decoded nor escaped a second time.
  EXPECT_EQ(server_->Requests().back(),
            "/text/2.5%20beta/SoftDownloadFolder/KeltoUpdates/PlenvoKeltoFirmware.txt");
}

TEST_F(WebUpdate, ReadsAtMost1023BytesOfTheVersionText) {
  // Each "%20" takes three characters of the address but comes back as one byte of the text, so n
  // counts bytes of the reply.
  const auto blanks = [](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "%20";
    return s;
  };
  // 1,020 blanks and "3.0" fill the 1,023 bytes; one blank more cuts the minor off.
  EXPECT_TRUE(CheckWebFirmwareVersion(At("/text/" + blanks(1020) + "3.0"), Number(20000)));
  const auto cut = CheckPublishedFirmware(At("/text/" + blanks(1021) + "3.0"), Number(20000));
  // What is left is 1,021 blanks and "3.", and a number without its minor is not taken as a
  // version.
  EXPECT_FALSE(cut.published);
  EXPECT_FALSE(cut.Newer());
}

TEST_F(WebUpdate, AnythingButAVersionWithStatus200IsNoUpdate) {
  bool scanner_asked = false;
  // Answers 1.00, older than any plausible published text, and notes that it was asked. The
  // scanner's number is wanted only once a version has been read, so none of the failing replies
  // may lead to this call.
  const ScannerVersionNumber scanner = [&] {
    scanner_asked = true;
    return std::optional<int32_t>(10000);
  };
  for (const char* prefix : {"/status/404", "/status/500", "/text/beta", "/text/"}) {
    SCOPED_TRACE(prefix);
    const auto check = CheckPublishedFirmware(At(prefix), scanner);
    EXPECT_FALSE(check.published);
    EXPECT_FALSE(check.Newer());
    EXPECT_FALSE(check.problem.empty());
  }
  EXPECT_NE(CheckPublishedFirmware(At("/status/404"), scanner).problem.find("404"),
            std::string::npos);
  EXPECT_FALSE(scanner_asked);
  // A scanner whose version cannot be read is not offered an update either.
  EXPECT_FALSE(CheckWebFirmwareVersion(At("/text/9.9"), Number(std::nullopt)));
}

TEST_F(WebUpdate, NoServerSetMakesNoConnection) {
  const size_t before = server_->Requests().size();
  WebSettings web = web_;
  web.server_base.clear();
  const auto check = CheckPublishedFirmware(web, Number(10000));
  EXPECT_FALSE(check.server_set);
  EXPECT_FALSE(check.Newer());
  // With no server set the download returns false and shows no message, unlike a download that was
  // tried and failed.
  EXPECT_FALSE(Download(web));
  EXPECT_TRUE(installed_.empty());
  EXPECT_EQ(server_->Requests().size(), before);
  EXPECT_TRUE(TempFiles().empty());
}

TEST_F(WebUpdate, ASilentServerIsGivenUpAfterTheStallTimeOut) {
  // The check reports its failure in `problem` and leaves the operator alone; the single message
  // counted further down comes from the download.
  const auto check = CheckPublishedFirmware(At("/stall"), Number(10000));
  EXPECT_FALSE(check.published);
  EXPECT_FALSE(check.problem.empty());

  EXPECT_TRUE(Download(At("/stall")));
  EXPECT_TRUE(installed_.empty());
  ASSERT_EQ(ui_.Messages().size(), 1u);
  // rfind with position 0 can match at the very start only, so this tests how the message begins
  // and leaves the reason after it open.
  EXPECT_EQ(ui_.Messages()[0].rfind(kDownloadFailedText, 0), 0u) << ui_.Messages()[0];
  EXPECT_TRUE(TempFiles().empty());
}

TEST_F(WebUpdate, AServerThatNeverStartsTheHandshakeIsGivenUpAfterTheConnectTimeOut) {
  // A listening socket that is never accepted: the kernel completes the TCP handshake, and
  // nobody ever answers the TLS one.
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port in `address` is still zero, which lets the kernel pick a free one; getsockname then
  // reads back which it was.
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // Nothing is taken off the queue, so the backlog must have room for the connections of both the
  // check and the download.
  ASSERT_EQ(::listen(listener, 4), 0);
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
  WebSettings web = web_;
  web.connect_timeout_seconds = 1;
  web.server_base = "https://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  const auto check = CheckPublishedFirmware(web, Number(10000));
  EXPECT_FALSE(check.published);
  EXPECT_FALSE(check.problem.empty());
  EXPECT_TRUE(Download(web));
  EXPECT_TRUE(installed_.empty());
  EXPECT_EQ(ui_.Messages().size(), 1u);
  ::close(listener);
}

TEST_F(WebUpdate, ACertificateNotVouchedForIsRefused) {
  for (const std::string& ca : {server_->OtherCaFile().string(), std::string()}) {
    SCOPED_TRACE(ca.empty() ? "system store only" : "another CA");
    // 9.9 would be newer than the scanner's 1.00, so a missing update comes from the refused
    // certificate and not from the comparison.
    WebSettings web = At("/text/9.9");
    web.ca_file = ca;
    const auto check = CheckPublishedFirmware(web, Number(10000));
    EXPECT_FALSE(check.published);
    EXPECT_FALSE(check.Newer());

    web.server_base = server_->Base("/size/5000");
    EXPECT_TRUE(Download(web));
  }
  EXPECT_TRUE(installed_.empty());
  // One message for each of the two downloads; the checks add none.
  EXPECT_EQ(ui_.Messages().size(), 2u);
  EXPECT_TRUE(TempFiles().empty());
}

// The CA file is read without waiting: a FIFO in its place (no writer ever comes) or a folder
// is a clear failure at once, for the check and the download alike.
TEST_F(WebUpdate, ACaFileThatIsNoRegularFileIsRefusedAtOnce) {
  // A plain open of a FIFO for reading blocks until a writer opens the other end, so code that
  // opened the CA file that way would hang here instead of failing.
  ASSERT_EQ(::mkfifo((tmp_.path() / "ca.fifo").c_str(), 0600), 0);
  for (const auto& ca : {tmp_.path() / "ca.fifo", tmp_.path()}) {
    SCOPED_TRACE(ca);
    WebSettings web = At("/text/9.9");
    web.ca_file = ca.string();
    const auto check = CheckPublishedFirmware(web, Number(10000));
    EXPECT_FALSE(check.published);
    EXPECT_NE(check.problem.find("the CA file " + ca.string() + ": "), std::string::npos)
        << check.problem;
  }
  // This address yields a whole cabinet that would be installed, which leaves the CA file as the
  // one reason for the failure.
  WebSettings web = At("/cab/5000/0");
  web.ca_file = (tmp_.path() / "ca.fifo").string();
  EXPECT_TRUE(Download(web));
  EXPECT_TRUE(installed_.empty());
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_NE(ui_.Messages()[0].find("ca.fifo: not a regular file"), std::string::npos)
      << ui_.Messages()[0];
  std::filesystem::remove(tmp_.path() / "ca.fifo");
}

TEST_F(WebUpdate, ANameThatIsNotTheCertificatesIsRefused) {
  WebSettings web = At("/text/9.9");
  // The certificate names 127.0.0.1 and localhost; the address ::ffff:127.0.0.1 is neither.
  web.server_base = "https://[::ffff:127.0.0.1]:" + std::to_string(server_->port()) + "/text/9.9";
  // The mapped address leads to the same loopback server, and 9.9 would be newer than 1.00, so
  // false means that the connection was refused for its name.
  EXPECT_FALSE(CheckWebFirmwareVersion(web, Number(10000)));
}

TEST_F(WebUpdate, DownloadsIntoAPrivateTemporaryFileThatHasNoNameWhileItIsInstalled) {
  std::vector<unsigned char> cabinet(70'000);
  for (size_t i = 0; i < cabinet.size(); ++i) cabinet[i] = static_cast<unsigned char>(i * 7);
  // A cabinet header: "MSCF", then at offset 8 the cabinet's length, 70,000 (0x11170).
  const unsigned char header[12] = {'M', 'S', 'C', 'F', 0, 0, 0, 0, 0x70, 0x11, 0x01, 0x00};
  // The length stands lowest byte first, 0x70 0x11 0x01 0x00. The header replaces the first 12
  // bytes of the pattern and leaves the size at 70,000.
  std::copy(std::begin(header), std::end(header), cabinet.begin());
  {
    // The enclosing block closes the stream, so all bytes are written out before the server is
    // asked for the file.
    std::ofstream out(server_->folder() / "published.cab", std::ios::binary);
    out.write(reinterpret_cast<const char*>(cabinet.data()),
              static_cast<std::streamsize>(cabinet.size()));
  }
  EXPECT_TRUE(Download(At("/file/published.cab")));
  ASSERT_EQ(installed_.size(), 1u);
  // Made as TMPDIR/fwXXXXXX, and already removed from the folder when the installer reads it.
  EXPECT_EQ(installed_[0].link.rfind((tmp_.path() / "fw").string(), 0), 0u) << installed_[0].link;
  // Linux adds this suffix to the link's target once the open file's name has been removed.
  EXPECT_TRUE(installed_[0].link.ends_with(" (deleted)")) << installed_[0].link;
  EXPECT_EQ(installed_[0].files_in_tmpdir, 0u);
  EXPECT_EQ(installed_[0].mode, 0600u);
  EXPECT_EQ(installed_[0].bytes, cabinet);
  EXPECT_TRUE(ui_.Messages().empty());
  EXPECT_TRUE(TempFiles().empty());
  EXPECT_EQ(server_->Requests().back(),
            "/file/published.cab/SoftDownloadFolder/KeltoUpdates/PlenvoKeltoFirmware.cab");
  ASSERT_FALSE(progress_.steps.empty());
  EXPECT_EQ(progress_.steps.back(), kDownloadStep);
  // The last report has to reach the full length, with done equal to total.
  EXPECT_EQ(progress_.last_done, 70'000);
  EXPECT_EQ(progress_.last_total, 70'000);
}

// Anything but one whole cabinet is a failed download, told with its reason; nothing reaches
// the installer, whose first step is its question.
TEST_F(WebUpdate, AnythingButOneWholeCabinetIsAFailedDownload) {
  // Long enough that the stall limit does not end a case first and put another reason in the
  // message.
  web_.stall_timeout_seconds = 20;
  const std::string limit = std::to_string(kCabinetLimit);
  struct Case {
    std::string prefix;
    std::string reason;
  };
  // In /cab/N/EXTRA the cabinet's header gives N bytes and EXTRA shifts what is really sent: 5000
  // with -10 ends after 4,990 bytes, 5000 with 1 sends one byte too many.
  const Case cases[] = {
      {"/status/404", "the server answered with status 404"},
      {"/status/500", "the server answered with status 500"},
      {"/size/5000", "the server's answer is not a cabinet"},
      {"/text/MSCF", "the server's answer is not a cabinet"},
      {"/cab/5000/-10", "the cabinet ends after 4990 of its 5000 bytes"},
      {"/cab/5000/1", "more data follows the end of the 5000-byte cabinet"},
      {"/cab/5000/endless", "more data follows the end of the 5000-byte cabinet"},
      {"/cab/" + std::to_string(kCabinetLimit + 1) + "/endless",
       "the cabinet is " + std::to_string(kCabinetLimit + 1) + " bytes long, more than the " +
           limit + " accepted"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.prefix);
    EXPECT_TRUE(Download(At(c.prefix)));
    EXPECT_TRUE(installed_.empty());
    // The operator keeps the messages of all cases, so case i must bring the count to i + 1 and
    // its own text is at index i.
    ASSERT_EQ(ui_.Messages().size(), i + 1);
    EXPECT_EQ(ui_.Messages()[i], std::string(kDownloadFailedText) + c.reason);
    EXPECT_TRUE(TempFiles().empty());
  }
  // A whole cabinet of the same kind is installed.
  EXPECT_TRUE(Download(At("/cab/5000/0")));
  EXPECT_EQ(installed_.size(), 1u);
  // Still one message per failed case: a successful download adds none.
  EXPECT_EQ(ui_.Messages().size(), std::size(cases));
}

TEST_F(WebUpdate, AnUnreachableServerInstallsNothing) {
  WebSettings web = web_;
  web.server_base = "https://127.0.0.1:1";  // nothing listens there
  EXPECT_TRUE(Download(web));
  EXPECT_TRUE(installed_.empty());
  EXPECT_EQ(ui_.Messages().size(), 1u);
  EXPECT_TRUE(TempFiles().empty());
}

TEST_F(WebUpdate, NoTemporaryFolderMeansNoDownload) {
  const size_t before = server_->Requests().size();
  // Hides the fixture's TMPDIR for this test alone; the fixture's value is back when this object
  // goes out of scope.
  ScopedEnv missing{"TMPDIR", (tmp_.path() / "missing").c_str()};
  EXPECT_FALSE(Download(At("/size/100")));
  EXPECT_TRUE(installed_.empty());
  // The temporary file is made before the server is contacted, so without a folder no request goes
  // out.
  EXPECT_EQ(server_->Requests().size(), before);
}

TEST_F(WebUpdate, AnAnnouncedLengthPastTheCapIsRefusedBeforeTheBody) {
  // Streaming the announced body would take far longer than the stall time-out allows.
  web_.stall_timeout_seconds = 20;
  EXPECT_TRUE(Download(At("/size/" + std::to_string(kCabinetLimit + 1))));
  EXPECT_TRUE(installed_.empty());
  // No progress report at all shows that the refusal came from the announced length, before any of
  // the body was counted.
  EXPECT_TRUE(progress_.steps.empty());
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_NE(ui_.Messages()[0].find(std::to_string(kCabinetLimit + 1)), std::string::npos)
      << ui_.Messages()[0];
  EXPECT_TRUE(TempFiles().empty());
}

TEST_F(WebUpdate, AnUnannouncedBodyPastTheCapIsRefused) {
  // A cabinet of the longest length, then more: refused once the body passes it.
  web_.stall_timeout_seconds = 20;
  // The content is not read back, so an installer that ran by mistake would not load a cabinet of
  // the longest length into memory.
  EXPECT_TRUE(Download(At("/cab/" + std::to_string(kCabinetLimit) + "/endless"),
                       /*read_bytes=*/false));
  EXPECT_TRUE(installed_.empty());
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(ui_.Messages()[0].rfind(kDownloadFailedText, 0), 0u) << ui_.Messages()[0];
  // Shows that the download ran to within 512 KiB of the limit, and was not given up early for
  // some other reason. The slack is there because reports come at intervals, not at every byte.
  EXPECT_GE(progress_.last_done, kCabinetLimit - 512 * 1024);
  EXPECT_TRUE(TempFiles().empty());
}

TEST_F(WebUpdate, ProgressShowsTheAnnouncedLengthAsTheTotal) {
  web_.stall_timeout_seconds = 20;
  const int64_t size = 3 * 1024 * 1024;
  EXPECT_TRUE(Download(At("/cab/" + std::to_string(size) + "/0"), /*read_bytes=*/false));
  ASSERT_EQ(installed_.size(), 1u);
  // At least three reports are wanted for 3 MiB, so progress has to come during the transfer and
  // not just at its end.
  EXPECT_GT(progress_.steps.size(), 2u);
  EXPECT_EQ(progress_.last_total, size);
}

TEST_F(WebUpdate, TheCabinetIsDownloadedOverHttpsOnly) {
  const size_t before = server_->Requests().size();
  // The second address has its scheme in capitals, since schemes are compared without regard to
  // case.
  for (const char* base : {"http://127.0.0.1:1", "HTTP://updates.example.net"}) {
    SCOPED_TRACE(base);
    WebSettings web = web_;
    web.server_base = base;
    EXPECT_TRUE(Download(web));
    ASSERT_FALSE(ui_.Messages().empty());
    const std::string message = ui_.Messages().back();
    // The message must name the setting and quote its value as written; a plain connection failure
    // would not pass.
    EXPECT_NE(message.find("ServerBase"), std::string::npos) << message;
    EXPECT_NE(message.find(base), std::string::npos) << message;
  }
  EXPECT_TRUE(installed_.empty());
  EXPECT_EQ(server_->Requests().size(), before);
  EXPECT_TRUE(TempFiles().empty());
}

TEST_F(WebUpdate, AnAddressWithoutASchemeIsHttps) {
  // The loopback server speaks TLS only: an answer proves the request went out as https.
  WebSettings web = web_;
  web.server_base = "127.0.0.1:" + std::to_string(server_->port()) + "/text/9.9";
  EXPECT_TRUE(CheckWebFirmwareVersion(web, Number(10000)));
}

TEST_F(WebUpdate, TheVersionRequestIsBoundedInTotal) {
  // 40 blanks at 4 a second, then "9.9": ten seconds of a server that never stalls.
  web_.connect_timeout_seconds = 1;
  web_.version_reply_seconds = 2;
  const auto check = CheckPublishedFirmware(At("/trickle/40/9.9"), Number(10000));
  // A reply read to its end would have published 9.9, so an empty result proves that the request
  // was cut off before the ten seconds were over.
  EXPECT_FALSE(check.published);
  EXPECT_FALSE(check.problem.empty());
}

TEST_F(WebUpdate, ADownloadBelowTheMinimumRateIsGivenUp) {
  // 40,000 bytes at 2,000 a second: twenty seconds, below 4 KiB/s over the 1 s stall time-out.
  EXPECT_TRUE(Download(At("/slow/40000/2000")));
  EXPECT_TRUE(installed_.empty());
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(ui_.Messages()[0].rfind(kDownloadFailedText, 0), 0u) << ui_.Messages()[0];
  EXPECT_TRUE(TempFiles().empty());
}

TEST_F(WebUpdate, AStopAskedForAbandonsTheDownload) {
  // Far longer than the test should take, so the stop request, and not the stall limit, is what
  // ends the download.
  web_.stall_timeout_seconds = 60;
  progress_.stop = true;
  EXPECT_TRUE(Download(At("/stall")));
  EXPECT_TRUE(installed_.empty());
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_NE(ui_.Messages()[0].find("stopped"), std::string::npos) << ui_.Messages()[0];
  EXPECT_TRUE(TempFiles().empty());
}

TEST_F(WebUpdate, AKilledDownloadLeavesNoFile) {
  // Taken before the fork, so that the child's request cannot already be part of the count.
  const size_t before = server_->Requests().size();
  const WebSettings web = At("/stall");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child works with an operator and progress of its own and leaves through _exit, which skips
  // destructors and GoogleTest's teardown; otherwise it could clean up the server and folder that
  // the parent still uses.
  if (child == 0) {
    WebSettings patient = web;
    // Must outlast the parent's wait of up to 600 * 50 ms = 30 seconds, so the child is still
    // downloading when it is killed.
    patient.stall_timeout_seconds = 600;
    ScriptedOperator ui;
    RecordingProgress progress;
    DownloadAndInstallFirmware(patient, ui, progress, [](const CabinetSource&) {});
    ::_exit(0);
  }
  // Killed once the request is with the server, that is, with the file made and open.
  for (int i = 0; i < 600 && server_->Requests().size() == before; ++i) ::usleep(50'000);
  // Without this the test could pass on a child that was killed before it had made any file.
  EXPECT_GT(server_->Requests().size(), before);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // SIGKILL leaves the child no chance to clean up, so an empty folder means that the file had
  // lost its name while the download was still running.
  EXPECT_TRUE(TempFiles().empty());
}

TEST(WebSettingsTest, ReadsTheWebSectionWithDefaults) {
  TempDir dir;
  settings::CXMLAppSettings xml(dir / "settings.xml");
  // Nothing has been written yet, so this reads the defaults.
  WebSettings web = ReadWebSettings(xml);
  EXPECT_EQ(web.ca_file, "");
  EXPECT_EQ(web.connect_timeout_seconds, kDefaultConnectTimeoutSeconds);
  EXPECT_EQ(web.stall_timeout_seconds, kDefaultStallTimeoutSeconds);

  xml.WriteString(L"Web", L"ServerBase", L"updates.example.net/");
  xml.WriteString(L"Web", L"CaFile", L"/etc/company/ca.pem");
  xml.WriteInt(L"Web", L"ConnectTimeoutSeconds", 5);
  // A stall limit of zero is not taken over; the default is used in its place.
  xml.WriteInt(L"Web", L"StallTimeoutSeconds", 0);
  web = ReadWebSettings(xml);
  // An address without a scheme gets https and loses its final slash.
  EXPECT_EQ(web.server_base, "https://updates.example.net");
  xml.WriteString(L"Web", L"ServerBase", L"http://updates.example.net");
  // An explicit http is kept as written; it is the download that refuses it. `web` still holds the
  // earlier reading, which the checks below go on using.
  EXPECT_EQ(ReadWebSettings(xml).server_base, "http://updates.example.net");
  EXPECT_EQ(web.ca_file, "/etc/company/ca.pem");
  EXPECT_EQ(web.connect_timeout_seconds, 5);
  EXPECT_EQ(web.stall_timeout_seconds, kDefaultStallTimeoutSeconds);
  EXPECT_EQ(web.problem, "");
}

// A damaged file is told apart from one that sets no server, as the factory gate tells it.
TEST(WebSettingsTest, ADamagedFileIsSaidToBeDamaged) {
  TempDir dir;
  const auto path = dir / "settings.xml";
  // Builds a new settings object on each call, so every check sees the path as it is at that
  // moment.
  const auto check = [&path] {
    settings::CXMLAppSettings xml(path);
    return CheckPublishedFirmware(ReadWebSettings(xml), [] { return std::optional<int32_t>(); });
  };
  EXPECT_EQ(check().problem, "no web server is set");  // no file
  // The elements are never closed, so the file does not parse although the server's address can be
  // seen in it.
  testing::WriteFileText(path, "<Settings><Web><ServerBase>https://updates.example.net");
  const std::string problem = check().problem;
  EXPECT_NE(problem.find("\"" + path.string() + "\" does not parse"), std::string::npos) << problem;
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);  // a folder in the file's place
  EXPECT_NE(check().problem.find(path.string()), std::string::npos) << check().problem;
}

}  // namespace
}  // namespace orvik::firmware
