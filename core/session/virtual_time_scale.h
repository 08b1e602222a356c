#pragma once
// How much the program's own pauses shrink when it talks to the virtual scanner.

namespace orvik::session {

// The time_scale of the virtual scanner's profile (ORVIK_VIRTUAL_SCANNER) when the USB component
// will talk to it, so that the program's fixed pauses shrink with the scanner's busy times. A
// real scanner is never hurried: 1 without a profile, and 1 when the connection settings send
// the program to a scanner on the network first.
double VirtualTimeScale();

}  // namespace orvik::session
