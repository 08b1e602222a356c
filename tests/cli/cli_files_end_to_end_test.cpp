// orvik-cli as built, as its own process over the built component and the virtual scanner: the
// output paths it is given, its standard descriptors, and the signals that reach it mid-run.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "protocol/virtual_scanner.h"
#include "tests/core/firmware/cabinet_files.h"
#include "tests/support/temp_dir.h"

namespace orvik::cli {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnv;
using testing::TempDir;

constexpr char kFailureRow[] = "  State words 0 to 5    0 0 0 0 1 1\n  State words 8 and 9   1 0\n";
constexpr char kSuccessRow[] = "  State words 0 to 5    1 1 1 1 1 1\n  State words 8 and 9   1 1\n";

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

class CliFilesEndToEnd : public ::testing::Test {
 protected:
  CliFilesEndToEnd()
      : registration_("ORVIK_COM_SYSTEM_REGISTRATION", ORVIK_COM_BUILD_REGISTRATION),
        config_("XDG_CONFIG_HOME", (home_ / "config").c_str()),
        state_("XDG_STATE_HOME", (home_ / "state").c_str()),
        profile_(orvik::protocol::kVirtualScannerVariable, nullptr) {}

  // Runs orvik-cli through the shell with `args` and `redirections` (shell words); standard
  // output goes to out_file() unless redirected, standard error to err_file().
  int Shell(const std::string& args, const std::string& redirections = "") {
    const std::string command = "'" + std::string(ORVIK_CLI_BINARY) + "' " + args +
                                " </dev/null >" + Quoted(out_file()) + " 2>" + Quoted(err_file()) +
                                " " + redirections;
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path out_file() const { return home_ / "out"; }
  fs::path err_file() const { return home_ / "err"; }
  std::string Err() const { return testing::ReadFileText(err_file()); }

  // What `blocks dump` says of block 23's state words after a run on `state`.
  std::string StateWords(const fs::path& state) {
    Shell("--simulate=state=" + state.string() + " blocks dump");
    const std::string dump = testing::ReadFileText(out_file());
    const size_t at = dump.find("  State words 0 to 5");
    return at == std::string::npos ? dump : dump.substr(at, std::size(kFailureRow) - 1);
  }

  TempDir home_;
  ScopedEnv registration_;
  ScopedEnv config_;
  ScopedEnv state_;
  ScopedEnv profile_;
};

// `blocks read 7 512 -o TARGET` onto each kind of target.
TEST_F(CliFilesEndToEnd, OutputTargetsAreReplacedWrittenThroughOrRefused) {
  const std::string read = "--simulate blocks read 7 512 -o ";
  struct Case {
    const char* what;
    fs::path target;
    int status;
    size_t bytes;       // in the target afterwards (regular files)
    const char* error;  // on standard error, when the status is not 0
  };
  std::ofstream(home_ / "old.bin") << "old";
  fs::permissions(home_ / "old.bin", fs::perms(0640));
  const Case cases[] = {
      {"regular file", home_ / "old.bin", 0, 512, ""},
      {"new file", home_ / "new.bin", 0, 512, ""},
      {"/dev/null", "/dev/null", 0, 0, ""},
      {"/dev/full", "/dev/full", 1, 0, "No space left on device"},
      {"folder", home_.path(), 1, 0, "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Shell(read + Quoted(c.target)), c.status) << Err();
    if (c.status != 0) {
      EXPECT_NE(Err().find(c.error), std::string::npos) << Err();
    }
    if (c.bytes != 0) {
      EXPECT_EQ(fs::file_size(c.target), c.bytes);
    }
  }
  EXPECT_EQ(fs::status(home_ / "old.bin").permissions(), fs::perms(0640));
  struct stat null_info {};
  ASSERT_EQ(::stat("/dev/null", &null_info), 0);
  EXPECT_TRUE(S_ISCHR(null_info.st_mode));

  // A FIFO, even with its reader, is no file: refused, the reader gets nothing.
  const fs::path fifo = home_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(Shell(read + Quoted(fifo)), 1) << Err();
  EXPECT_NE(Err().find(fifo.string() + ": not a regular file"), std::string::npos) << Err();
  char buffer[1024];
  EXPECT_EQ(::read(reader, buffer, sizeof buffer), 0);
  ::close(reader);
  EXPECT_TRUE(fs::is_fifo(fifo));

  // /dev/stdout is whatever standard output is: here the out file, whole.
  EXPECT_EQ(Shell(read + "/dev/stdout"), 0) << Err();
  EXPECT_EQ(fs::file_size(out_file()), 512u);
}

// What another user planted in a sticky folder (a link, a FIFO, a socket, a file of theirs) is
// not written: root's output would otherwise replace a file of the planter's choosing, or reach
// the planter. A report folder is not made through such a link, and that is known before the
// scanner is touched.
TEST_F(CliFilesEndToEnd, WhatAnotherUserPlantedInAStickyFolderIsRefused) {
  if (::geteuid() != 0 || std::system("command -v setpriv >/dev/null 2>&1") != 0 ||
      ::access("/usr/bin/python3", X_OK) != 0) {
    GTEST_SKIP() << "needs root, setpriv and python3 to plant files as a second user";
  }
  fs::permissions(home_.path(), fs::perms(0755));  // the second user must reach the folder
  const fs::path shared = home_ / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms(01777));
  std::ofstream(home_ / "victim") << "root's own";
  fs::create_directory(home_ / "private");
  const auto plant = [](const std::string& command) {
    return std::system(("setpriv --reuid=4242 --regid=4242 --clear-groups " + command).c_str());
  };
  const fs::path link = shared / "planted";
  const fs::path fifo = shared / "fifo.png";
  const fs::path socket = shared / "socket.png";
  const fs::path theirs = shared / "theirs.png";
  const fs::path folder_link = shared / "reports";
  ASSERT_EQ(plant("ln -s " + Quoted(home_ / "victim") + " " + Quoted(link)), 0);
  ASSERT_EQ(plant("mkfifo -m 0622 " + Quoted(fifo)), 0);
  // The system's own interpreter: one in root's home is out of the second user's reach.
  ASSERT_EQ(plant("/usr/bin/python3 -c \"import socket; socket.socket(socket.AF_UNIX).bind('" +
                  socket.string() + "')\""),
            0);
  ASSERT_EQ(plant("sh -c 'echo theirs > " + Quoted(theirs) + "; chmod 666 " + Quoted(theirs) + "'"),
            0);
  ASSERT_EQ(plant("ln -s " + Quoted(home_ / "private") + " " + Quoted(folder_link)), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);

  const std::string scan =
      "--simulate=time_scale=0 scan --mode gray --resolution 100 --area "
      "0,0,50,20 -o ";
  struct Case {
    std::string args;
    std::string error;
  };
  const Case cases[] = {
      {"--simulate blocks read 7 512 -o " + Quoted(link), "Permission denied"},
      {"--simulate blocks read 7 512 -o " + Quoted(fifo), "Permission denied"},
      {"--simulate blocks read 7 512 -o " + Quoted(socket), "Permission denied"},
      {scan + Quoted(fifo), "Permission denied"},
      {scan + Quoted(socket), "Permission denied"},
      {scan + Quoted(theirs), "Permission denied"},
      {"--simulate=time_scale=0 --yes calibrate --report " + Quoted(folder_link / "run"),
       "Permission denied"},
      {"--simulate=time_scale=0 --yes check-calibration --report " + Quoted(folder_link),
       "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(Shell(c.args), 1);
    EXPECT_NE(Err().find(c.error), std::string::npos) << Err();
    // Refused before the scanner is touched: no progress of a scan or a calibration.
    EXPECT_EQ(testing::ReadFileText(out_file()).find("dpi ("), std::string::npos)
        << testing::ReadFileText(out_file());
  }
  char buffer[64];
  EXPECT_EQ(::read(reader, buffer, sizeof buffer), 0);  // nothing reached the planter
  ::close(reader);
  EXPECT_EQ(testing::ReadFileText(home_ / "victim"), "root's own");
  EXPECT_EQ(testing::ReadFileText(theirs), "theirs\n");
  EXPECT_TRUE(fs::is_empty(home_ / "private"));
  EXPECT_TRUE(fs::is_symlink(link));
}

// A report path is checked whole before the calibration starts: a folder where a report file
// belongs ends the run at once.
TEST_F(CliFilesEndToEnd, AReportFileThatIsAFolderIsFoundBeforeTheCalibration) {
  const fs::path report = home_ / "report";
  fs::create_directories(report / "summary.txt");
  EXPECT_EQ(Shell("--simulate=time_scale=0 --yes calibrate --report " + Quoted(report)), 1);
  EXPECT_NE(Err().find("--report " + report.string() + ": Is a directory"), std::string::npos)
      << Err();
  EXPECT_EQ(testing::ReadFileText(out_file()).find("dpi ("), std::string::npos)
      << testing::ReadFileText(out_file());
}

// Output that never arrived is a failure with a message; a closed standard error does not send
// diagnostics into the output.
TEST_F(CliFilesEndToEnd, StandardStreamsThatCannotBeWrittenFailTheRun) {
  struct Case {
    const char* args;
    const char* redirections;
  };
  const Case cases[] = {
      {"--simulate info", ">/dev/full"},
      {"--simulate blocks dump", ">/dev/full"},
      {"--simulate info", ">&-"},
      {"--version", ">&-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.args) + " " + c.redirections);
    EXPECT_EQ(Shell(c.args, c.redirections), 1);
    EXPECT_NE(Err().find("orvik-cli: cannot write standard output"), std::string::npos) << Err();
  }

  const fs::path cut = home_ / "cut.bin";
  EXPECT_EQ(Shell("--simulate blocks read 7 512", ">" + Quoted(cut) + " 2>&-"), 0);
  EXPECT_EQ(fs::file_size(cut), 512u);
}

// orvik-cli with its standard error (its messages and progress) on a pipe, started and watched
// by the test; its standard output (the results) goes to the file `out`. With `err` given,
// standard error goes there instead and the pipe stays silent.
class RunningCli {
 public:
  RunningCli(const std::string& args, const fs::path& out, const fs::path& err = {}) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err.empty()) {
      posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0600);
    }
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<std::string> words = {ORVIK_CLI_BINARY};
    for (size_t at = 0; at < args.size();) {
      const size_t end = std::min(args.find(' ', at), args.size());
      words.push_back(args.substr(at, end - at));
      at = end + 1;
    }
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    out_ = fds[0];
  }
  ~RunningCli() {
    if (out_ >= 0) ::close(out_);
    if (pid_ != 0) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
  }

  // Reads standard error until it holds `text` (or ends, or 60 s pass); true when it came.
  bool ReadUntil(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (out_text_.find(text) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
      pollfd p{out_, POLLIN, 0};
      if (::poll(&p, 1, 100) != 1) continue;
      char buffer[4096];
      const ssize_t got = ::read(out_, buffer, sizeof buffer);
      if (got <= 0) break;
      out_text_.append(buffer, static_cast<size_t>(got));
    }
    return out_text_.find(text) != std::string::npos;
  }
  void ReadToEnd() { ReadUntil(std::string(1, '\0')); }
  // The reader of standard error goes away.
  void CloseDisplay() {
    ::close(out_);
    out_ = -1;
  }
  void Signal(int signal) { ::kill(pid_, signal); }
  // The wait status.
  int Wait() {
    int status = 0;
    while (pid_ != 0 && ::waitpid(pid_, &status, 0) < 0) {
    }
    pid_ = 0;
    return status;
  }
  bool started() const { return pid_ != 0; }
  pid_t pid() const { return pid_; }
  // What standard error brought so far.
  const std::string& told() const { return out_text_; }

 private:
  pid_t pid_ = 0;
  int out_ = -1;
  std::string out_text_;
};

size_t HiddenFilesIn(const fs::path& folder) {
  size_t count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(".")) ++count;
  }
  return count;
}

// A stop request mid-calibration ends at the next safe point with the failure outcome; a
// reader that went away only ends the progress display.
TEST_F(CliFilesEndToEnd, SignalsMidCalibration) {
  const fs::path state = home_ / "scanner";
  const fs::path report = home_ / "report";
  const std::string calibrate = "--simulate=time_scale=0.01,noise=0,state=" + state.string() +
                                " --yes calibrate --report " + report.string();
  struct Case {
    int signal;
    int exit_status;
    const char* message;
    const char* step;  // the progress line the signal follows
  };
  constexpr char k600[] = "Colour black, 600 dpi (";
  constexpr char k1200[] = "Grey white, 1200 dpi (";  // the 600-dpi tables are uploaded
  const Case cases[] = {
      {SIGINT, 130, "orvik-cli: stopped by SIGINT\n", k600},
      {SIGTERM, 143, "orvik-cli: stopped by SIGTERM\n", k600},
      {SIGHUP, 129, "orvik-cli: stopped by SIGHUP\n", k600},
      {SIGQUIT, 131, "orvik-cli: stopped by SIGQUIT\n", k600},
      {SIGHUP, 129, "orvik-cli: stopped by SIGHUP\n", k1200},
      {SIGQUIT, 131, "orvik-cli: stopped by SIGQUIT\n", k1200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.message) + c.step);
    fs::remove_all(state);
    fs::remove_all(report);
    RunningCli run(calibrate, out_file());
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.ReadUntil(c.step)) << run.told();
    run.Signal(c.signal);
    run.ReadToEnd();
    const int status = run.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), c.exit_status);
    EXPECT_NE(run.told().find("\nFailed\n"), std::string::npos) << run.told();
    EXPECT_NE(run.told().find(c.message), std::string::npos) << run.told();
    EXPECT_EQ(StateWords(state), kFailureRow);
    EXPECT_EQ(HiddenFilesIn(home_.path()), 0u);  // no temporary file left
  }

  // `calibrate 2>&1 | head -n 2`: the reader of the messages goes away after two lines; the
  // calibration runs to its end, and only the progress display ends.
  fs::remove_all(state);
  RunningCli piped(calibrate, out_file());
  ASSERT_TRUE(piped.started());
  ASSERT_TRUE(piped.ReadUntil("Colour black, 600 dpi (")) << piped.told();
  piped.CloseDisplay();
  const int status = piped.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(StateWords(state), kSuccessRow);
}

// Whether process `pid` holds a file of `folder` other than `out` open: scan -o encoding its
// image (into an unnamed file, which /proc shows as "#INODE (deleted)").
bool EncodingInto(pid_t pid, const fs::path& folder, const fs::path& out) {
  std::error_code error;
  for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
    const fs::path target = fs::read_symlink(fd.path(), error);
    if (!error && target.parent_path() == folder && target != out) return true;
  }
  return false;
}

// Stops while scan -o encodes the image: one ends the writing before the file is put in place
// (the old file stays, exit status 130); a second, which ends the program at once, leaves no
// temporary file either.
TEST_F(CliFilesEndToEnd, StopsWhileTheScanIsEncoded) {
  const fs::path image = home_ / "page.png";
  for (const int stops : {1, 2}) {
    SCOPED_TRACE(std::to_string(stops) + " stops");
    std::ofstream(image) << "old";
    RunningCli run(
        "--simulate=time_scale=0 scan --mode gray --resolution 600 --area "
        "0,0,1066.8,50 -o " +
            image.string(),
        out_file());
    ASSERT_TRUE(run.started());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!EncodingInto(run.pid(), home_.path(), out_file()) &&
           std::chrono::steady_clock::now() < deadline) {
      ::usleep(2000);
    }
    ASSERT_TRUE(EncodingInto(run.pid(), home_.path(), out_file())) << run.told();
    for (int i = 0; i < stops; ++i) {
      run.Signal(SIGINT);
      ::usleep(1000);
    }
    run.ReadToEnd();
    const int status = run.Wait();
    if (stops == 1) {
      ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
      EXPECT_EQ(WEXITSTATUS(status), 130);
      EXPECT_NE(run.told().find("orvik-cli: scan: stopped; " + image.string() + " not written"),
                std::string::npos)
          << run.told();
    }
    EXPECT_EQ(testing::ReadFileText(image), "old");
    for (const auto& entry : fs::directory_iterator(home_.path())) {
      EXPECT_FALSE(entry.path().filename().string().find("page.png") != std::string::npos &&
                   entry.path() != image)
          << entry.path();
    }
  }
}

// Two programs on one scanner: while one has it open, the other is refused at once with a clear
// message and changes nothing; once the first is done, the second runs.
TEST_F(CliFilesEndToEnd, ASecondProgramIsRefusedWhileTheScannerIsInUse) {
  const fs::path state = home_ / "scanner";
  const std::string simulate = "--simulate=time_scale=0.01,noise=0,state=" + state.string();
  RunningCli calibration(simulate + " --yes calibrate", home_ / "calibrate-out");
  ASSERT_TRUE(calibration.started());
  ASSERT_TRUE(calibration.ReadUntil("Colour black, 600 dpi (")) << calibration.told();
  EXPECT_EQ(Shell("--simulate=time_scale=0,state=" + state.string() + " power-save 20"), 1);
  EXPECT_NE(Err().find("the scanner is in use by another program"), std::string::npos) << Err();
  calibration.ReadToEnd();
  const int status = calibration.Wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << calibration.told();
  EXPECT_EQ(StateWords(state), kSuccessRow);
  EXPECT_EQ(Shell("--simulate=time_scale=0,state=" + state.string() + " power-save 20"), 0)
      << testing::ReadFileText(out_file());
}

// A stop signal (and a second one) while the firmware pair is written: the program says at once
// that it finishes first, writes both images, then ends with 128 + the signal; the scanner holds
// the same pair as after a run without signals.
TEST_F(CliFilesEndToEnd, StopSignalsWaitUntilBothFirmwareImagesAreWritten) {
  if (!testing::HaveGcab()) GTEST_SKIP() << "gcab is not installed";
  auto second = testing::PatternBytes(50000, 4);
  const std::string tag = "ORVIK-VIRTUAL-FW 1.07\n";
  std::copy(tag.begin(), tag.end(), second.begin());
  const fs::path cabinet = home_ / "fw.cab";
  ASSERT_TRUE(testing::MakeFirmwareCabinet(
      cabinet, testing::MakeFirmwareParts(firmware::ChecksumRoutine::kImageCrc, {61},
                                          testing::PatternBytes(70001, 3), second)));
  const auto install = [&](const fs::path& state) {
    return "--simulate=model=61,firmware=1.03,time_scale=0.05,state=" + state.string() +
           " --yes firmware install " + cabinet.string();
  };
  const fs::path reference = home_ / "reference";
  ASSERT_EQ(Shell(install(reference)), 0) << Err();
  const std::string image1 = testing::ReadFileText(reference / "block-1.bin");
  const std::string image2 = testing::ReadFileText(reference / "block-2.bin");
  ASSERT_FALSE(image1.empty());
  ASSERT_FALSE(image2.empty());

  struct Case {
    int signal;
    int exit_status;
    int delay_ms;  // after the wait for the first image began: 2500 falls in the second wait
  };
  const Case cases[] = {{SIGINT, 130, 0},  {SIGTERM, 143, 0},   {SIGHUP, 129, 0},
                        {SIGQUIT, 131, 0}, {SIGHUP, 129, 2500}, {SIGQUIT, 131, 2500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.signal) + " after " + std::to_string(c.delay_ms) + " ms");
    const fs::path state =
        home_ / ("scanner" + std::to_string(c.signal) + "-" + std::to_string(c.delay_ms));
    RunningCli run(install(state), out_file());
    ASSERT_TRUE(run.started());
    // The progress of the wait after the first image.
    ASSERT_TRUE(run.ReadUntil("Do not power off (")) << run.told();
    ::usleep(static_cast<useconds_t>(c.delay_ms) * 1000);
    run.Signal(c.signal);
    run.Signal(c.signal);
    run.ReadToEnd();
    const int status = run.Wait();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), c.exit_status) << run.told();
    EXPECT_NE(
        run.told().find("orvik-cli: finishing the firmware installation; it stops afterwards"),
        std::string::npos)
        << run.told();
    EXPECT_TRUE(testing::ReadFileText(state / "block-1.bin") == image1) << "image 1";
    EXPECT_TRUE(testing::ReadFileText(state / "block-2.bin") == image2) << "image 2";
  }
}

// A dropped session: SIGHUP mid-installation with standard error gone with the terminal. The
// pair is written whole, and the notice and the stop go to the activity log instead.
TEST_F(CliFilesEndToEnd, AHangUpWithNoTerminalLeftIsToldInTheActivityLog) {
  if (!testing::HaveGcab()) GTEST_SKIP() << "gcab is not installed";
  auto second = testing::PatternBytes(20000, 6);
  const std::string tag = "ORVIK-VIRTUAL-FW 1.07\n";
  std::copy(tag.begin(), tag.end(), second.begin());
  const fs::path cabinet = home_ / "fw.cab";
  ASSERT_TRUE(testing::MakeFirmwareCabinet(
      cabinet, testing::MakeFirmwareParts(firmware::ChecksumRoutine::kImageCrc, {61},
                                          testing::PatternBytes(30001, 5), second)));
  const fs::path state = home_ / "scanner";
  RunningCli run("--simulate=model=61,firmware=1.03,time_scale=0.05,state=" + state.string() +
                     " --yes firmware install " + cabinet.string(),
                 out_file(), "/dev/full");
  ASSERT_TRUE(run.started());
  // The first image is with the scanner: the installation waits for it to be taken.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!fs::exists(state / "block-1.bin") && std::chrono::steady_clock::now() < deadline) {
    ::usleep(10'000);
  }
  ASSERT_TRUE(fs::exists(state / "block-1.bin"));
  run.Signal(SIGHUP);
  run.ReadToEnd();
  const int status = run.Wait();
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 129);
  EXPECT_NE(testing::ReadFileText(state / "block-2.bin").find("ORVIK-VIRTUAL-FW 1.07"),
            std::string::npos);
  std::string expected;
  for (const std::string_view line :
       {"orvik-cli: finishing the firmware installation; it stops afterwards \r\n",
        "orvik-cli: stopped by SIGHUP \r\n"}) {
    for (const char c : line) expected += {c, '\0'};
  }
  EXPECT_EQ(testing::ReadFileText(home_ / "state" / "Plenvo Utils" / "Plenvo Kelto utils.log"),
            expected);
}

// The state folder's own files: a FIFO as scanner-state.txt is refused with a message instead of
// holding the program up, and a temporary file an interrupted save left is removed.
TEST_F(CliFilesEndToEnd, TheStateFolderReadsOnlyRegularFilesAndDropsLeftovers) {
  const fs::path state = home_ / "scanner";
  fs::create_directories(state);
  ASSERT_EQ(::mkfifo((state / "scanner-state.txt").c_str(), 0600), 0);
  const fs::path leftover = state / ".block-23.bin.Xk3v9aQe";
  std::ofstream(leftover) << "half a block";
  const std::string command = "timeout 60 '" + std::string(ORVIK_CLI_BINARY) +
                              "' --simulate=state=" + state.string() + " blocks dump </dev/null >" +
                              Quoted(out_file()) + " 2>" + Quoted(err_file());
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << Err();
  EXPECT_NE(Err().find("scanner-state.txt: not a regular file, ignored"), std::string::npos)
      << Err();
  EXPECT_NE(testing::ReadFileText(out_file()).find("State words 0 to 5"), std::string::npos);
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_TRUE(fs::is_fifo(state / "scanner-state.txt"));
}

}  // namespace
}  // namespace orvik::cli
