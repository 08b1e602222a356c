#pragma once
// IDispatch answered from a type description. An object with a dual interface keeps a
// Dispatcher and forwards its four IDispatch entries to it:
//
//   HRESULT Invoke(DISPID id, const IID& iid, LCID lcid, uint16_t flags, DISPPARAMS* params,
//                  VARIANT* result, EXCEPINFO* exception, uint32_t* arg_error) override {
//     return dispatcher_.Invoke(id, iid, lcid, flags, params, result, exception, arg_error,
//                               [this](DISPID, const DispatchArguments& args) {
//                                 return Escape(args.UInt32(0), args.Bytes(1), ...);
//                               });
//   }
//
// Invoke checks the call against the description before the object sees it: the member must
// exist and be called as a method, every parameter must be given exactly once (no optional
// parameters) and every argument must fit its parameter's type. The handler then receives the
// arguments in parameter order, already checked, and its HRESULT decides the result.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/com/type_description.h"
#include "platform/com/unknown.h"
#include "platform/com/variant.h"

namespace orvik::com {

// The checked arguments of one call, first parameter first. Each accessor returns the argument
// at `index` when its parameter has that type, else 0 or null (never undefined behaviour).
class DispatchArguments {
 public:
  explicit DispatchArguments(std::vector<VARIANT> values) : values_(std::move(values)) {}

  size_t size() const { return values_.size(); }
  int32_t Int32(size_t index) const;        // VT_I4
  uint32_t UInt32(size_t index) const;      // VT_UI4
  char* Bytes(size_t index) const;          // VT_BYREF | VT_I1 or VT_UI1
  int32_t* Int32Ref(size_t index) const;    // VT_BYREF | VT_I4
  uint32_t* UInt32Ref(size_t index) const;  // VT_BYREF | VT_UI4

 private:
  const VARIANT* At(size_t index, VARTYPE type) const;

  std::vector<VARIANT> values_;
};

using MethodHandler = std::function<HRESULT(DISPID member, const DispatchArguments& args)>;

class Dispatcher {
 public:
  // `library` must hold an interface `iid`; both are referred to, not copied.
  Dispatcher(const TypeLibraryDescription& library, const IID& iid);

  // Always 1. E_POINTER when `count` is null.
  HRESULT GetTypeInfoCount(uint32_t* count) const;
  // A new ITypeInfo of the interface for index 0; DISP_E_BADINDEX for any other index;
  // E_POINTER when `info` is null; TYPE_E_ELEMENTNOTFOUND when the library lacks the interface.
  HRESULT GetTypeInfo(uint32_t index, LCID lcid, ITypeInfo** info) const;
  // names[0] -> its method's dispatch id, names[1..] -> that method's parameter indices.
  // S_OK; DISP_E_UNKNOWNNAME when a name is unknown (its id is DISPID_UNKNOWN, the others are
  // still filled); DISP_E_UNKNOWNINTERFACE when `iid` is not IID_NULL; E_POINTER for null
  // arrays; E_INVALIDARG when `count` is 0.
  HRESULT GetIDsOfNames(const IID& iid, LPOLESTR* names, uint32_t count, LCID lcid,
                        DISPID* ids) const;
  // Checks the call and runs `handler`. Results:
  //   DISP_E_UNKNOWNINTERFACE  `iid` is not IID_NULL
  //   DISP_E_MEMBERNOTFOUND    no method `member`, or `flags` do not ask for a method call
  //   E_INVALIDARG             `params` null or inconsistent (counts without arrays)
  //   DISP_E_BADPARAMCOUNT     not exactly one argument per parameter
  //   DISP_E_PARAMNOTFOUND     a named argument that names no parameter, or one given twice
  //   DISP_E_BADVARTYPE        an argument of a type this layer does not carry
  //   DISP_E_TYPEMISMATCH      an argument that does not fit its parameter's type
  //   DISP_E_OVERFLOW          a VT_I4 / VT_UI4 value out of the other type's range
  //   DISP_E_EXCEPTION         the handler failed (or threw); *exception gets its HRESULT
  //                            (E_UNEXPECTED / E_OUTOFMEMORY for a throw)
  //   otherwise                the handler's success code (S_OK, S_FALSE, ...)
  // For the argument errors *arg_error (when given) is the rgvarg index of the culprit.
  // *result (when given) is cleared to VT_EMPTY: the described methods return only HRESULT.
  HRESULT Invoke(DISPID member, const IID& iid, LCID lcid, uint16_t flags, DISPPARAMS* params,
                 VARIANT* result, EXCEPINFO* exception, uint32_t* arg_error,
                 const MethodHandler& handler) const;

  const InterfaceDescription* interface_description() const { return interface_; }

 private:
  const TypeLibraryDescription& library_;
  const InterfaceDescription* interface_;
};

// IDispatch::GetIDsOfNames for one described interface (shared with ITypeInfo).
HRESULT LookUpNames(const InterfaceDescription& description, LPOLESTR* names, uint32_t count,
                    DISPID* ids);

}  // namespace orvik::com
