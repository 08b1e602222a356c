#pragma once
// The arguments of a late-bound call (IDispatch::Invoke), cut down to what the components need:
// 32-bit integers by value, and by reference byte buffers and 32-bit cells.
//
//   vt                    member   meaning
//   VT_I4                 lVal     signed 32-bit value
//   VT_UI4                ulVal    unsigned 32-bit value
//   VT_BYREF | VT_I1      pcVal    pointer to char (a byte buffer; its size travels separately)
//   VT_BYREF | VT_UI1     pbVal    pointer to unsigned char (the same, unsigned)
//   VT_BYREF | VT_I4      plVal    pointer to a signed 32-bit cell
//   VT_BYREF | VT_UI4     pulVal   pointer to an unsigned 32-bit cell
//
// As in every late-bound call, DISPPARAMS holds the arguments last to first: the first cNamedArgs
// entries of rgvarg are named arguments, rgdispidNamedArgs[i] giving the parameter index
// (0 = first parameter) of rgvarg[i]; the positional arguments follow, the last parameter first.
// A variant never owns what it points to.

#include <cstdint>

#include "platform/com/hresult.h"
#include "platform/com/unknown.h"

namespace orvik::com {

using VARTYPE = uint16_t;

constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_BSTR = 8;
constexpr VARTYPE VT_ERROR = 10;
constexpr VARTYPE VT_I1 = 16;
constexpr VARTYPE VT_UI1 = 17;
constexpr VARTYPE VT_UI4 = 19;
constexpr VARTYPE VT_ARRAY = 0x2000;
constexpr VARTYPE VT_BYREF = 0x4000;

// Kinds of call (the `flags` of Invoke).
constexpr uint16_t DISPATCH_METHOD = 1;
constexpr uint16_t DISPATCH_PROPERTYGET = 2;
constexpr uint16_t DISPATCH_PROPERTYPUT = 4;
constexpr uint16_t DISPATCH_PROPERTYPUTREF = 8;

struct VARIANT {
  VARTYPE vt = VT_EMPTY;
  union {
    int32_t lVal;
    uint32_t ulVal;
    HRESULT scode;
    char* pcVal;
    unsigned char* pbVal;
    int32_t* plVal;
    uint32_t* pulVal;
  };

  VARIANT() : pcVal(nullptr) {}
};

inline VARIANT MakeVariantI4(int32_t value) {
  VARIANT v;
  v.vt = VT_I4;
  v.lVal = value;
  return v;
}
inline VARIANT MakeVariantUI4(uint32_t value) {
  VARIANT v;
  v.vt = VT_UI4;
  v.ulVal = value;
  return v;
}
inline VARIANT MakeVariantBytes(char* buffer) {
  VARIANT v;
  v.vt = VT_BYREF | VT_I1;
  v.pcVal = buffer;
  return v;
}
inline VARIANT MakeVariantUI4Ref(uint32_t* cell) {
  VARIANT v;
  v.vt = VT_BYREF | VT_UI4;
  v.pulVal = cell;
  return v;
}

struct DISPPARAMS {
  VARIANT* rgvarg = nullptr;
  DISPID* rgdispidNamedArgs = nullptr;
  uint32_t cArgs = 0;
  uint32_t cNamedArgs = 0;
};

// Filled by Invoke when it returns DISP_E_EXCEPTION: `scode` is the failure the member returned.
struct EXCEPINFO {
  uint16_t wCode = 0;
  HRESULT scode = S_OK;
};

}  // namespace orvik::com
