#pragma once
// The USB communications component as its callers see it: the interface IUSBSimpleComs and the
// fixed identifiers of the component's classes, interfaces and type library.
//
// This header is shared by the component and by every program that creates it by class
// identifier; it includes nothing but the base interfaces of platform/com. The GUID values were
// drawn at random for this component and never change: registration files written by earlier
// builds, and callers built earlier, rely on them.

#include <cstdint>

#include "platform/com/guid.h"
#include "platform/com/hresult.h"
#include "platform/com/unknown.h"

namespace orvik::usb {

// The creatable class USBSimpleComs (its object is CUSBSimpleComs).
inline constexpr com::CLSID kClsidUSBSimpleComs =
    com::MakeGuid("{3DF89830-CE58-4041-AA10-DFDE82FE067A}");
// The component registrar class CompReg: described and registered, never served.
inline constexpr com::CLSID kClsidCompReg = com::MakeGuid("{B76BA325-95F9-44E4-AB97-F9DC8963F1E8}");
inline constexpr com::IID kIidIUSBSimpleComs =
    com::MakeGuid("{4DA70371-7372-45F8-8317-252C4C593FBB}");
inline constexpr com::IID kIidIComponentRegistrar =
    com::MakeGuid("{B3030615-055C-4202-B4E4-C4001A173DE5}");
// The type library PlenvoKelto42ComLib, version 1.0.
inline constexpr com::GUID kLibIdPlenvoKelto42ComLib =
    com::MakeGuid("{7FE190C3-3028-49D2-AF49-E1C1E0550E24}");
// The component's application identifier (kept with the module; no entry names it).
inline constexpr com::GUID kAppIdPlenvoKelto42Com =
    com::MakeGuid("{B5EE4075-2F47-47B3-BE34-390FE86AD74F}");

// The result of connect (1) when the scanner is there but another program has it open (its
// interface is claimed): the caller tells the person so instead of "no scanner".
inline constexpr com::HRESULT kScannerInUse = com::E_BUSY;

// Dispatch identifier of Escape for late-bound calls (IDispatch::Invoke).
inline constexpr com::DISPID kDispIdEscape = 1;

// The component's one interface. Dual: callable through its function table, where Escape is the
// eighth entry (after IUnknown's three and IDispatch's four), or by IDispatch::Invoke.
class IUSBSimpleComs : public com::IDispatch {
 public:
  // Carries one escape command to the scanner.
  //   EscapeFunction  the command code; 1000 is taken off every code above 2 (1 and 2, connect
  //                   and disconnect, also arrive without the base)
  //   pInData         cbInDataSize input bytes; null only when cbInDataSize is 0
  //   pOutData        output area of cbOutDataSize bytes; null only when cbOutDataSize is 0.
  //                   It may be the input area: all input is read before output is written.
  //   pcbActualData   receives the count of bytes returned, for the codes that report one
  // Results: S_OK; E_NOTIMPL for an unknown code; E_UNEXPECTED for a bad pointer or a size the
  // code does not accept (nothing is sent); E_FAIL when a scanner transfer of the code failed
  // or the code needs the scanner and none is open (output and count are left as they were);
  // E_OUTOFMEMORY. Connect (1) and disconnect (2) succeed with or without a scanner, but for
  // connect to a scanner another program holds: kScannerInUse.
  virtual com::HRESULT Escape(uint32_t EscapeFunction, const char* pInData, uint32_t cbInDataSize,
                              char* pOutData, uint32_t cbOutDataSize, uint32_t* pcbActualData) = 0;

 protected:
  ~IUSBSimpleComs() = default;
};

}  // namespace orvik::usb
