#pragma once
// A tiny in-process server for the tests: one class, EchoServer, with the dual interface IEcho.
//
//   Echo(code, in, in_size, out, out_size, actual): copies min(in_size, out_size) bytes of `in`
//     to `out`, each XORed with the low byte of `code`, and stores the count in *actual.
//     E_POINTER when `actual` is null; E_FAIL for code 0xDEAD; S_FALSE for code 0.
//   Negate(value, result): *result = -value.
// The class can be aggregated. It declares a second class, NotServed, in its type description
// that it does not serve.

#include <cstdint>

#include "platform/com/type_description.h"
#include "platform/com/unknown.h"

namespace orvik::com::test {

constexpr CLSID kClsidEcho = MakeGuid("{4C1E0F2A-7B3D-4E59-9A61-0D2C3B4A5F60}");
constexpr CLSID kClsidNotServed = MakeGuid("{4C1E0F2A-7B3D-4E59-9A61-0D2C3B4A5F61}");
constexpr IID kIidEcho = MakeGuid("{4C1E0F2A-7B3D-4E59-9A61-0D2C3B4A5F62}");
constexpr GUID kLibIdEcho = MakeGuid("{4C1E0F2A-7B3D-4E59-9A61-0D2C3B4A5F63}");

class IEcho : public IDispatch {
 public:
  virtual HRESULT Echo(uint32_t code, char* in, uint32_t in_size, char* out, uint32_t out_size,
                       uint32_t* actual) = 0;
  virtual HRESULT Negate(int32_t value, int32_t* result) = 0;

 protected:
  ~IEcho() = default;
};

constexpr DISPID kDispIdEcho = 1;
constexpr DISPID kDispIdNegate = 7;

inline constexpr ParamDescription kEchoParams[] = {
    {"code", VT_UI4},          {"pInData", VT_BYREF | VT_I1},
    {"cbInDataSize", VT_UI4},  {"pOutData", VT_BYREF | VT_I1, ParamDirection::kOut},
    {"cbOutDataSize", VT_UI4}, {"pcbActualData", VT_BYREF | VT_UI4, ParamDirection::kOut},
};
inline constexpr ParamDescription kNegateParams[] = {
    {"value", VT_I4},
    {"result", VT_BYREF | VT_I4, ParamDirection::kOut},
};
inline constexpr MethodDescription kEchoMethods[] = {
    {"Echo", kDispIdEcho, kEchoParams},
    {"Negate", kDispIdNegate, kNegateParams},
};
inline constexpr InterfaceDescription kEchoInterfaces[] = {{"IEcho", kIidEcho, kEchoMethods}};
inline constexpr IID kEchoClassInterfaces[] = {kIidEcho};
inline constexpr CoclassDescription kEchoClasses[] = {
    {"EchoServer", kClsidEcho, kEchoClassInterfaces},
    {"NotServed", kClsidNotServed, kEchoClassInterfaces},
};
inline constexpr TypeLibraryDescription kEchoLibrary{"EchoServerLib", kLibIdEcho,  1, 0, 0x409,
                                                     kEchoInterfaces, kEchoClasses};

}  // namespace orvik::com::test
