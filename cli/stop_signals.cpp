#include "cli/stop_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <initializer_list>
#include <string>

#include "cli/cli_texts.h"
#include "core/session/activity_log.h"

namespace orvik::cli {
namespace {

volatile std::sig_atomic_t g_stop_signal = 0;
volatile std::sig_atomic_t g_held = 0;
volatile std::sig_atomic_t g_told = 0;
// The notice could not be written: standard error went with the terminal (a dropped session).
volatile std::sig_atomic_t g_notice_lost = 0;
volatile std::sig_atomic_t g_restore_terminal = 0;
// A prompt waits for its answer (WaitingForInput).
volatile std::sig_atomic_t g_waiting_input = 0;
termios g_terminal{};

constexpr char kHeldNotice[] =
    ORVIK_TRANSLATE_NOOP("OrvikCli", "finishing the firmware installation; it stops afterwards");
// The notice in the language in use, with its line end: made before the signals are held, as
// the handler can only write what is ready.
char g_held_notice[512];
volatile std::sig_atomic_t g_held_notice_length = 0;

void PrepareHeldNotice() {
  const std::string notice = "orvik-cli: " + CliText(kHeldNotice) + "\n";
  const size_t length = std::min(notice.size(), sizeof g_held_notice);
  std::memcpy(g_held_notice, notice.data(), length);
  g_held_notice_length = static_cast<std::sig_atomic_t>(length);
}

void TellHeld() {
  if (g_told != 0) return;
  g_told = 1;
  // write(2) only: this runs in the signal handler.
  if (::write(STDERR_FILENO, g_held_notice, static_cast<size_t>(g_held_notice_length)) < 0) {
    g_notice_lost = 1;
  }
}

void OnStopSignal(int signal) {
  if (g_held != 0) {
    if (g_stop_signal == 0) g_stop_signal = signal;
    TellHeld();
    return;
  }
  // A hang-up comes again from the shell that loses its terminal: only a person insists.
  if (g_stop_signal != 0 && signal != SIGHUP) {
    // The second request: nothing is waited for any more, but the terminal gets its echo back.
    if (g_restore_terminal != 0) ::tcsetattr(STDIN_FILENO, TCSANOW, &g_terminal);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    return;
  }
  g_stop_signal = signal;
  // At a prompt the stop ends the read at once, also when it came just before the read began
  // (the read would then wait for a line nobody types): the terminal gets its echo back and
  // standard input becomes empty, so the read, or the next one, ends as a No.
  if (g_waiting_input != 0) {
    if (g_restore_terminal != 0) ::tcsetattr(STDIN_FILENO, TCSANOW, &g_terminal);
    const int empty = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (empty >= 0) {
      ::dup2(empty, STDIN_FILENO);
      ::close(empty);
    }
  }
}

}  // namespace

void InstallStopSignals() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, nullptr);

  struct sigaction stop {};
  stop.sa_handler = OnStopSignal;
  sigemptyset(&stop.sa_mask);
  // Interrupted calls resume: the stop is taken at the next safe point, not by a failing read.
  stop.sa_flags = SA_RESTART;
  for (const int signal : kStopSignals) ::sigaction(signal, &stop, nullptr);
}

int StopSignal() { return g_stop_signal; }

void HoldStopSignals(bool held) {
  if (held) PrepareHeldNotice();
  g_held = held ? 1 : 0;
  // The held work is done: what the terminal could not be told goes to the activity log.
  if (!held && g_notice_lost != 0) {
    g_notice_lost = 0;
    session::AppendLogLine(session::LogLineOf(std::string("orvik-cli: ") + kHeldNotice));
  }
}

void WaitingForInput(bool waiting) {
  g_waiting_input = waiting ? 1 : 0;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != OnStopSignal) continue;
    if (waiting) {
      current.sa_flags &= ~SA_RESTART;
    } else {
      current.sa_flags |= SA_RESTART;
    }
    ::sigaction(signal, &current, nullptr);
  }
}

void KeepTerminalToRestore(const termios* saved) {
  g_restore_terminal = 0;
  if (saved == nullptr) return;
  g_terminal = *saved;
  g_restore_terminal = 1;
}

}  // namespace orvik::cli
