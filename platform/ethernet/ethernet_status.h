#pragma once
// Status codes of the Ethernet component for failures of the network itself. They are the
// standard codes of the "Win32" facility (0x8007xxxx), so a code printed in hex reads the same as
// anywhere else; the generic codes (E_INVALIDARG, E_POINTER, E_FAIL, ...) come from
// platform/com/hresult.h.

#include "platform/com/hresult.h"

namespace orvik::ethernet {

using com::HRESULT;

// No answer within the connect or transfer time-out.
inline constexpr HRESULT kTimedOut = com::MakeHresult(0x800705B4);
// Nothing listens at the address and port.
inline constexpr HRESULT kConnectionRefused = com::MakeHresult(0x800704C9);
// The peer closed or reset the connection in the middle of an exchange.
inline constexpr HRESULT kConnectionAborted = com::MakeHresult(0x800704D4);
inline constexpr HRESULT kNetworkUnreachable = com::MakeHresult(0x800704CF);
inline constexpr HRESULT kHostUnreachable = com::MakeHresult(0x800704D0);
// The peer sent a frame that breaks the frame layout (escape_frame.h).
inline constexpr HRESULT kInvalidData = com::MakeHresult(0x8007000D);
// An escape while no connection is open.
inline constexpr HRESULT kNotConnected = com::MakeHresult(0x800708CA);

// The status for a failed socket call with `error` (an errno value).
HRESULT HresultFromErrno(int error);

// A few words for a status of the network ("connection refused", "no answer in time"); "failed"
// for any other.
const char* NetworkStatusText(HRESULT status);

}  // namespace orvik::ethernet
