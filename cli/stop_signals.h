#pragma once
// How orvik-cli treats signals while it talks to a scanner.
//
// SIGPIPE is ignored: a reader that went away (`orvik-cli calibrate 2>&1 | head -n 2`) makes writes
// fail, which ends the progress display, instead of killing the program between two requests
// to the scanner. SIGINT, SIGTERM, SIGHUP (a dropped SSH session) and SIGQUIT ask the running
// operation to stop: a long operation (calibration, firmware installation) asks at its safe
// points and ends there with its documented failure outcome; the program then exits with status
// 128 + the signal number. A second SIGINT, SIGTERM or SIGQUIT ends the program at once, as if no
// handler were installed; a second SIGHUP does not (the shell repeats the kernel's hang-up).

#include <signal.h>

#include <array>

#include <termios.h>

namespace orvik::cli {

inline constexpr std::array<int, 4> kStopSignals = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Installs the handlers; called once by main, before anything else runs.
void InstallStopSignals();

// The signal that asked for a stop (one of kStopSignals), 0 when none did.
int StopSignal();

// While held, the stop signals (a second one too) are only noted: the first one that arrives
// writes "orvik-cli: finishing the firmware installation; it stops afterwards" to standard error
// at once, and the program ends with 128 + its number once the held work is done. When standard
// error cannot take the notice (its terminal is gone), the notice goes to the activity log as
// the hold ends.
void HoldStopSignals(bool held);

// While a prompt waits for a line (true until false), a stop signal ends the read at once
// instead of waiting for Enter: the prompt then takes it as No or as no input, and the program
// ends with 128 + the signal's number once the command has ended. A stop that comes just
// before the read begins ends it too: the handler gives the terminal its echo back and makes
// standard input empty (/dev/null), so the read finds its end.
void WaitingForInput(bool waiting);

// The terminal settings to put back on standard input (`saved`, copied) before a second stop
// signal ends the program, while the echo is off; nullptr: none any more.
void KeepTerminalToRestore(const termios* saved);

}  // namespace orvik::cli
