#pragma once
// The environment variable that puts the virtual scanner in place of the USB port: its value is
// the virtual scanner's profile text (empty: the default profile).

namespace orvik::protocol {

inline constexpr const char* kVirtualScannerVariable = "ORVIK_VIRTUAL_SCANNER";

}  // namespace orvik::protocol
