#pragma once
// Where the USB component keeps its trace once connected, for the component and for whoever
// collects the trace (`orvik-cli report`).

#include <string>

namespace orvik::usb_port {

// "MyTraceLog.txt" in the component's per-user state folder ($XDG_STATE_HOME/Plenvo Kelto42
// Com), which is created (mode 0700) when missing. Empty when the user has no home folder.
std::wstring ConnectTraceLogPath();

}  // namespace orvik::usb_port
