#pragma once
// The functions an in-process server library exports by name, with C linkage. CoCreateInstance
// needs DllGetClassObject; CoFreeUnusedLibraries asks DllCanUnloadNow; the other three are the
// server's own registration, run by an installer or a build step.
//
// A server includes this header and defines the functions at global scope, which keeps their
// signatures checked and exports them even when the library hides its other symbols.

#include <cstdint>

#include "platform/com/guid.h"
#include "platform/com/hresult.h"

#define ORVIK_COM_EXPORT __attribute__((visibility("default")))

extern "C" {
// The class object of `clsid` as interface `iid` in *object (normally IClassFactory).
// CLASS_E_CLASSNOTAVAILABLE for a class the library does not serve; E_POINTER for null `object`.
ORVIK_COM_EXPORT orvik::com::HRESULT DllGetClassObject(const orvik::com::CLSID& clsid,
                                                       const orvik::com::IID& iid, void** object);
// S_OK when no object, class object reference or server lock is alive, else S_FALSE.
ORVIK_COM_EXPORT orvik::com::HRESULT DllCanUnloadNow();
// Writes (removes) the library's registration entries; the first failing step's HRESULT.
ORVIK_COM_EXPORT orvik::com::HRESULT DllRegisterServer();
ORVIK_COM_EXPORT orvik::com::HRESULT DllUnregisterServer();
// Registration with a command line: "user" (any case) selects the per-user file.
ORVIK_COM_EXPORT orvik::com::HRESULT DllInstall(bool install, const wchar_t* command_line);
}

namespace orvik::com {

using DllGetClassObjectFunction = HRESULT (*)(const CLSID&, const IID&, void**);
using DllCanUnloadNowFunction = HRESULT (*)();
using DllRegisterServerFunction = HRESULT (*)();
using DllUnregisterServerFunction = HRESULT (*)();
using DllInstallFunction = HRESULT (*)(bool, const wchar_t*);

}  // namespace orvik::com
