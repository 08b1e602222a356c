#pragma once
// A component's type description as plain data: the library (name, identifier, version, locale),
// its interfaces with their methods, dispatch ids and parameters, and its classes. The component
// declares it once as constant tables; IDispatch (platform/com/dispatcher.h) answers from it and
// registration (platform/com/registration.h) writes the library's entries from it.
//
//   constexpr ParamDescription kEscapeParams[] = {{"EscapeFunction", VT_UI4}, ...};
//   constexpr MethodDescription kMethods[] = {{"Escape", 1, kEscapeParams}};
//   constexpr InterfaceDescription kInterfaces[] = {{"IUSBSimpleComs", kIid, kMethods}};
//   constexpr IID kClassInterfaces[] = {kIid};
//   constexpr CoclassDescription kClasses[] = {{"USBSimpleComs", kClsid, kClassInterfaces}};
//   constexpr TypeLibraryDescription kLibrary{"SomeLib", kLibId, 1, 0, 0x409, kInterfaces,
//                                              kClasses};
//
// Every method returns HRESULT. Parameter types are VARTYPEs (platform/com/variant.h), pointers
// written as VT_BYREF | the pointed-to type (a `char*` buffer is VT_BYREF | VT_I1). The tables
// are referred to, not copied: they must outlive every user, which static tables do.
// Names are matched without regard to the case of ASCII letters, as late-bound callers expect.

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/com/unknown.h"
#include "platform/com/variant.h"

namespace orvik::com {

enum class ParamDirection : uint8_t { kIn, kOut, kInOut };

struct ParamDescription {
  std::string_view name;
  VARTYPE type = VT_EMPTY;
  ParamDirection direction = ParamDirection::kIn;
};

struct MethodDescription {
  std::string_view name;
  DISPID id = 0;
  std::span<const ParamDescription> params{};
};

struct InterfaceDescription {
  std::string_view name;
  IID iid;
  std::span<const MethodDescription> methods{};
  // Dual: derived from IDispatch and callable both through its function table and by Invoke.
  bool dual = true;

  const MethodDescription* FindMethod(DISPID id) const;
  const MethodDescription* FindMethod(std::wstring_view name) const;
};

struct CoclassDescription {
  std::string_view name;
  CLSID clsid;
  // The class's interfaces; the first is its default interface.
  std::span<const IID> interfaces{};
};

struct TypeLibraryDescription {
  std::string_view name;
  GUID libid;
  uint16_t major_version = 1;
  uint16_t minor_version = 0;
  LCID lcid = 0;
  std::span<const InterfaceDescription> interfaces{};
  std::span<const CoclassDescription> coclasses{};

  const InterfaceDescription* FindInterface(const IID& iid) const;
  const CoclassDescription* FindCoclass(const CLSID& clsid) const;
};

// True when `name` (wide, as late-bound callers pass it) equals `declared`, ASCII letters
// compared without regard to case and everything else exactly.
bool NamesEqual(std::string_view declared, std::wstring_view name);

// The description of one interface as an object, handed out by IDispatch::GetTypeInfo.
class ITypeInfo : public IUnknown {
 public:
  virtual const InterfaceDescription* GetInterfaceDescription() = 0;
  virtual const TypeLibraryDescription* GetLibraryDescription() = 0;
  // As IDispatch::GetIDsOfNames, for this interface.
  virtual HRESULT GetIDsOfNames(LPOLESTR* names, uint32_t count, DISPID* ids) = 0;

 protected:
  ~ITypeInfo() = default;
};

}  // namespace orvik::com
