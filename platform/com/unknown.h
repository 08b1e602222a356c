#pragma once
// The base interfaces of every component: IUnknown, IClassFactory and IDispatch.
//
// Each is an abstract class of pure virtual functions and nothing else, declared in the order of
// their function tables: IUnknown's QueryInterface, AddRef and Release are entries 1 to 3,
// IClassFactory adds CreateInstance and LockServer (4 and 5), IDispatch adds GetTypeInfoCount,
// GetTypeInfo, GetIDsOfNames and Invoke (4 to 7), so the first method of an interface derived
// from IDispatch is entry 8. The destructors are protected and not virtual: a virtual destructor
// would add entries to the table, and an object is destroyed by its last Release, never by delete
// through an interface pointer.

#include <cstdint>

#include "platform/com/guid.h"
#include "platform/com/hresult.h"

namespace orvik::com {

using ULONG = uint32_t;
using LCID = uint32_t;    // locale identifier, e.g. 0x409; the interfaces here ignore it
using DISPID = int32_t;   // dispatch identifier of a member
using OLECHAR = wchar_t;  // names passed to GetIDsOfNames
using LPOLESTR = OLECHAR*;

constexpr LCID LOCALE_USER_DEFAULT = 0x400;
constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x800;
constexpr DISPID DISPID_UNKNOWN = -1;

// The standard interface identifiers.
constexpr IID IID_IUnknown = MakeGuid("{00000000-0000-0000-C000-000000000046}");
constexpr IID IID_IClassFactory = MakeGuid("{00000001-0000-0000-C000-000000000046}");
constexpr IID IID_IDispatch = MakeGuid("{00020400-0000-0000-C000-000000000046}");
constexpr IID IID_ITypeInfo = MakeGuid("{00020401-0000-0000-C000-000000000046}");

class IUnknown {
 public:
  // Stores in *object the object's interface `iid` (with a reference added) and returns S_OK, or
  // stores null and returns E_NOINTERFACE. E_POINTER when `object` is null.
  virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
  // Returns the new reference count; meant for diagnostics only.
  virtual ULONG AddRef() = 0;
  // Returns the new reference count; the object destroys itself when it reaches 0.
  virtual ULONG Release() = 0;

 protected:
  ~IUnknown() = default;
};

class IClassFactory : public IUnknown {
 public:
  // Creates an object of the class and stores its interface `iid` in *object. `outer` is the
  // controlling object when the new one is aggregated; it may then only ask for IUnknown.
  // Results: S_OK; E_POINTER; E_NOINTERFACE; CLASS_E_NOAGGREGATION; E_OUTOFMEMORY.
  virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) = 0;
  // Keeps the server library loaded (lock true) or releases one such hold (lock false).
  virtual HRESULT LockServer(bool lock) = 0;

 protected:
  ~IClassFactory() = default;
};

class ITypeInfo;
struct DISPPARAMS;
struct VARIANT;
struct EXCEPINFO;

class IDispatch : public IUnknown {
 public:
  // Number of type descriptions the object offers (0 or 1).
  virtual HRESULT GetTypeInfoCount(uint32_t* count) = 0;
  // The description of the object's interface; index 0 only, else DISP_E_BADINDEX.
  virtual HRESULT GetTypeInfo(uint32_t index, LCID lcid, ITypeInfo** info) = 0;
  // Maps names[0] to its member's dispatch id and names[1..count-1] to that member's parameter
  // ids. Names are compared without regard to case. `iid` must be IID_NULL.
  virtual HRESULT GetIDsOfNames(const IID& iid, LPOLESTR* names, uint32_t count, LCID lcid,
                                DISPID* ids) = 0;
  // Calls member `member` with `params`; see platform/com/variant.h for the argument types.
  virtual HRESULT Invoke(DISPID member, const IID& iid, LCID lcid, uint16_t flags,
                         DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                         uint32_t* arg_error) = 0;

 protected:
  ~IDispatch() = default;
};

}  // namespace orvik::com
