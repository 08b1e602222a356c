#pragma once
// The component library as a whole: its lock count, where its file lies, and its registration.
// The library's exports (platform/com/server_exports.h) are defined in server_module.cpp:
//
//   DllGetClassObject    the class object of USBSimpleComs, made once with the library and
//                        handed out again and again; CLASS_E_CLASSNOTAVAILABLE for any other
//                        class, CompReg included; E_POINTER for a null result cell
//   DllCanUnloadNow      S_OK when no object, class object reference or server lock is alive,
//                        else S_FALSE
//   DllRegisterServer    RegisterServer(kSystem)
//   DllUnregisterServer  UnregisterServer(kSystem)
//   DllInstall           command line "user" (any case): the per-user file, else the system-wide
//                        one; install registers, and when that fails unregisters again, returning
//                        the registration's failure; uninstall unregisters
//
// Nothing thrown inside leaves an export; failures are HRESULTs.

#include <filesystem>
#include <optional>

#include "platform/com/class_factory.h"
#include "platform/com/registration.h"

namespace orvik::usb::server {

// Counts live objects, referenced class objects and server locks of this library.
com::ModuleLockCount& ModuleLock();

// The full path of the library file that holds this code, symbolic links resolved; nullopt when
// the loader cannot tell.
std::optional<std::filesystem::path> ModulePath();

// Writes, in one replacement of the registration file of `scope`:
//   CLSID\{CompReg}        @="CompReg Class"; InprocServer32 @=<library>,
//                          ThreadingModel="Apartment"; TypeLib @={library id}; Version @="1.0"
//   CLSID\{USBSimpleComs}  @="USBSimpleComs Class"; Programmable; InprocServer32 @=<library>,
//                          ThreadingModel="Apartment"; TypeLib @={library id}; Version @="1.0"
//   TypeLib\{library id}\1.0 and Interface\{...} of the type library, carried by <library>
// Earlier entries of the two classes are replaced whole. Results: S_OK; E_FAIL when the
// library's own path is unknown; the failures of com::EditRegistration (the file is then left
// as it was).
com::HRESULT RegisterServer(com::RegistrationScope scope);

// Removes the class entry of USBSimpleComs, the type library's entries and the class entry of
// CompReg from the file of `scope`; entries of other components stay. Removing what is not
// there succeeds. Results as com::EditRegistration.
com::HRESULT UnregisterServer(com::RegistrationScope scope);

}  // namespace orvik::usb::server
