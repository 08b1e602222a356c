#include "cli/stop_signals.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace orvik::cli {
namespace {

volatile std::sig_atomic_t g_stop_signal = 0;
volatile std::sig_atomic_t g_held = 0;
volatile std::sig_atomic_t g_told = 0;
volatile std::sig_atomic_t g_restore_terminal = 0;
termios g_terminal{};

constexpr char kHeldNotice[] =
    "orvik-cli: finishing the firmware installation; it stops afterwards\n";

void TellHeld() {
  if (g_told != 0) return;
  g_told = 1;
  // write(2) only: this runs in the signal handler.
  const ssize_t ignored = ::write(STDERR_FILENO, kHeldNotice, sizeof kHeldNotice - 1);
  (void)ignored;
}

void OnStopSignal(int signal) {
  if (g_held != 0) {
    if (g_stop_signal == 0) g_stop_signal = signal;
    TellHeld();
    return;
  }
  if (g_stop_signal != 0) {
    // The second request: nothing is waited for any more, but the terminal gets its echo back.
    if (g_restore_terminal != 0) ::tcsetattr(STDIN_FILENO, TCSANOW, &g_terminal);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    return;
  }
  g_stop_signal = signal;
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
  ::sigaction(SIGINT, &stop, nullptr);
  ::sigaction(SIGTERM, &stop, nullptr);
}

int StopSignal() { return g_stop_signal; }

void WaitingForInput(bool waiting) {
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

void HoldStopSignals(bool held) { g_held = held ? 1 : 0; }

}  // namespace orvik::cli
