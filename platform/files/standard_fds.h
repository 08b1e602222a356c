#pragma once
// The three standard descriptors at start: a program started with one of them closed would
// hand that number to the next file it opens, and its diagnostics would land in that file.

namespace orvik::files {

// Reopens each of descriptors 0, 1 and 2 that is closed on /dev/null, for reading only: input
// then ends at once, and a write fails (EBADF) as it would on the closed descriptor instead of
// vanishing, so a program that checks its output still notices. Call first thing in main.
// Returns false when /dev/null cannot be opened (the program should then end).
bool EnsureStandardFds();

// Flushes standard output (the C stream). False when anything written to it since the start did
// not arrive (a closed descriptor, a full disk), with errno telling why when it can: a program
// whose output is its result must then not end with status 0.
bool FlushStandardOutput();

}  // namespace orvik::files
