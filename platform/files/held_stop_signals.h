#pragma once
// Holds the signals that end a program (SIGINT, SIGTERM, SIGHUP, SIGQUIT) back for the life of
// the object, on the calling thread: a step that must not be cut in two (a file named between
// its link and its rename, a report set moved into place) runs whole, and a stop that came
// meanwhile is delivered when the object goes.

#include <pthread.h>
#include <signal.h>

namespace orvik::files {

class HeldStopSignals {
 public:
  HeldStopSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, signal);
    ::pthread_sigmask(SIG_BLOCK, &held, &old_);
  }
  ~HeldStopSignals() { ::pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
  HeldStopSignals(const HeldStopSignals&) = delete;
  HeldStopSignals& operator=(const HeldStopSignals&) = delete;

 private:
  sigset_t old_;
};

}  // namespace orvik::files
