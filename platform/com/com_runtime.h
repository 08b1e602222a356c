#pragma once
// Creating components by class identifier.
//
// CoCreateInstance finds the class's in-process server in the registration files
// (platform/com/registration.h: the per-user entry wins over the system-wide one), loads the
// library with dlopen (RTLD_NOW | RTLD_LOCAL) the first time it is needed, asks its exported
// DllGetClassObject for the class object and has that create the object. A loaded library
// stays loaded until CoFreeUnusedLibraries finds that it reports no objects or locks.
// Only in-process servers exist here: any class context that includes CLSCTX_INPROC_SERVER
// (CLSCTX_ALL = 23 among them) is served in process; the ThreadingModel of the entry is not
// consulted, since every object is called on the thread that created it.
// Nothing here throws; every failure is an HRESULT.

#include <cstdint>

#include "platform/com/guid.h"
#include "platform/com/hresult.h"
#include "platform/com/unknown.h"

namespace orvik::com {

constexpr uint32_t CLSCTX_INPROC_SERVER = 0x1;
constexpr uint32_t CLSCTX_INPROC_HANDLER = 0x2;
constexpr uint32_t CLSCTX_LOCAL_SERVER = 0x4;
constexpr uint32_t CLSCTX_REMOTE_SERVER = 0x10;
constexpr uint32_t CLSCTX_ALL =
    CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;

// Prepares the calling thread for component calls; calls nest. `reserved` must be null.
// S_OK for the first call on the thread, S_FALSE for a nested one, E_INVALIDARG otherwise.
HRESULT CoInitialize(void* reserved = nullptr);
// Ends one CoInitialize of the calling thread (nothing when there is none). Loaded libraries
// stay loaded: objects made on the thread may still be in use.
void CoUninitialize();

// The class object of `clsid` as interface `iid` in *object. Results:
//   S_OK
//   E_POINTER               `object` is null
//   CO_E_NOTINITIALIZED     the thread has not called CoInitialize
//   E_INVALIDARG            `class_context` is 0
//   REGDB_E_CLASSNOTREG     the class is not registered, or `class_context` excludes in-process
//   REGDB_E_READREGDB       a registration file consulted is unreadable or malformed
//   REGDB_E_INVALIDVALUE    the class's library path is empty or relative
//   CO_E_DLLNOTFOUND        the library named by the entry does not exist
//   CO_E_ERRORINDLL         it exists but cannot be loaded, or it lacks DllGetClassObject
//   otherwise               what DllGetClassObject returns (CLASS_E_CLASSNOTAVAILABLE, ...)
HRESULT CoGetClassObject(const CLSID& clsid, uint32_t class_context, const IID& iid, void** object);

// Creates one object of `clsid` and stores its interface `iid` in *object (null on failure).
// `outer` is the controlling object of an aggregate; it may only ask for IUnknown, else
// CLASS_E_NOAGGREGATION. Results: those of CoGetClassObject, then those of the class object's
// CreateInstance (E_NOINTERFACE, CLASS_E_NOAGGREGATION, E_OUTOFMEMORY, ...); E_UNEXPECTED when
// a server reports success without an object.
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, uint32_t class_context,
                         const IID& iid, void** object);

// Unloads every loaded server library whose DllCanUnloadNow answers S_OK. Libraries without
// that export stay loaded.
void CoFreeUnusedLibraries();

}  // namespace orvik::com
