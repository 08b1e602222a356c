#pragma once
// The component's type description, carried inside the library: library PlenvoKelto42ComLib
// 1.0 (locale 0x409) with the dual interface IUSBSimpleComs and its class USBSimpleComs, and the
// registrar IComponentRegistrar with its class CompReg. The registrar is described (and its
// class registered) but not served: no class object exists for CompReg.
//
// IDispatch of the component answers from these tables, and registration writes the library's
// entries from them.

#include "platform/com/type_description.h"
#include "platform/com/variant.h"
#include "usb_component/usb_simple_coms_ids.h"

namespace orvik::usb::server {

using com::ParamDirection;

// Escape: EscapeFunction unsigned long, pInData char*, cbInDataSize unsigned long,
// pOutData char*, cbOutDataSize unsigned long, pcbActualData unsigned long*.
inline constexpr com::ParamDescription kEscapeParams[] = {
    {"EscapeFunction", com::VT_UI4},
    {"pInData", com::VT_BYREF | com::VT_I1},
    {"cbInDataSize", com::VT_UI4},
    {"pOutData", com::VT_BYREF | com::VT_I1, ParamDirection::kInOut},
    {"cbOutDataSize", com::VT_UI4},
    {"pcbActualData", com::VT_BYREF | com::VT_UI4, ParamDirection::kInOut},
};
inline constexpr com::MethodDescription kUSBSimpleComsMethods[] = {
    {"Escape", kDispIdEscape, kEscapeParams},
};

// The registrar's methods, dispatch ids 1 to 6 in their order. Strings are VT_BSTR, the two
// outputs of GetComponents arrays of them.
inline constexpr com::ParamDescription kAttachParams[] = {{"bstrPath", com::VT_BSTR}};
inline constexpr com::ParamDescription kGetComponentsParams[] = {
    {"pbstrCLSIDs", com::VT_BYREF | com::VT_ARRAY | com::VT_BSTR, ParamDirection::kOut},
    {"pbstrDescriptions", com::VT_BYREF | com::VT_ARRAY | com::VT_BSTR, ParamDirection::kOut},
};
inline constexpr com::ParamDescription kClsidParams[] = {{"bstrCLSID", com::VT_BSTR}};
inline constexpr com::MethodDescription kComponentRegistrarMethods[] = {
    {"Attach", 1, kAttachParams},
    {"RegisterAll", 2},
    {"UnregisterAll", 3},
    {"GetComponents", 4, kGetComponentsParams},
    {"RegisterComponent", 5, kClsidParams},
    {"UnregisterComponent", 6, kClsidParams},
};

inline constexpr com::InterfaceDescription kInterfaces[] = {
    {"IUSBSimpleComs", kIidIUSBSimpleComs, kUSBSimpleComsMethods},
    {"IComponentRegistrar", kIidIComponentRegistrar, kComponentRegistrarMethods},
};

inline constexpr com::IID kUSBSimpleComsInterfaces[] = {kIidIUSBSimpleComs};
inline constexpr com::IID kCompRegInterfaces[] = {kIidIComponentRegistrar};
inline constexpr com::CoclassDescription kCoclasses[] = {
    {"USBSimpleComs", kClsidUSBSimpleComs, kUSBSimpleComsInterfaces},
    {"CompReg", kClsidCompReg, kCompRegInterfaces},
};

inline constexpr com::TypeLibraryDescription kTypeLibrary{
    "PlenvoKelto42ComLib", kLibIdPlenvoKelto42ComLib, 1, 0, 0x409, kInterfaces, kCoclasses};

}  // namespace orvik::usb::server
