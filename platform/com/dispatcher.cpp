/*
 * Answers late-bound calls from a table of method descriptions. Invoke finds the method by its id,
 * has CheckArguments reorder and convert the caller's arguments, and passes them to the handler
 * inside a DispatchArguments, whose accessors read them by index and type. Name lookup ends in
 * LookUpNames, which Dispatcher and the TypeInfo objects it creates share. Both refer to the
 * library description without copying it, so that description must outlive them.
 */
#include "platform/com/dispatcher.h"

#include <atomic>
#include <limits>
#include <memory>
#include <new>
#include <string_view>

namespace orvik::com {
namespace {

constexpr VARTYPE kByteRefI1 = VT_BYREF | VT_I1;
constexpr VARTYPE kByteRefUI1 = VT_BYREF | VT_UI1;

bool CarriedType(VARTYPE vt) {
  switch (vt) {
    case VT_I4:
    case VT_UI4:
    case kByteRefI1:
    case kByteRefUI1:
    case VT_BYREF | VT_I4:
    case VT_BYREF | VT_UI4:
      return true;
    default:
      return false;
  }
}

// Converts `actual` to the declared type `declared` into *out; the byte buffer types stand for
// each other, and signed and unsigned 32-bit values convert when the value fits.
HRESULT ConvertArgument(const VARIANT& actual, VARTYPE declared, VARIANT* out) {
  // The actual type is tested first, so a type outside the carried set is reported as
  // DISP_E_BADVARTYPE whatever the parameter declares.
  if (!CarriedType(actual.vt)) return DISP_E_BADVARTYPE;
  *out = actual;
  // Only the tag changes; the value stays as copied, and the checks below decide whether it may be
  // read under the new tag. *out is already written when one of them fails, so it counts only on
  // success.
  out->vt = declared;
  if (actual.vt == declared) return S_OK;
  switch (declared) {
    case VT_UI4:
      if (actual.vt != VT_I4) return DISP_E_TYPEMISMATCH;
      // A VT_I4 of -1 would read as 4294967295 through ulVal, so negative values are refused.
      return actual.lVal < 0 ? DISP_E_OVERFLOW : S_OK;
    case VT_I4:
      if (actual.vt != VT_UI4) return DISP_E_TYPEMISMATCH;
      // 2147483647 still fits; 2147483648 would turn negative when read through lVal.
      return actual.ulVal > uint32_t{std::numeric_limits<int32_t>::max()} ? DISP_E_OVERFLOW : S_OK;
    case kByteRefI1:
    case kByteRefUI1:
      return actual.vt == kByteRefI1 || actual.vt == kByteRefUI1 ? S_OK : DISP_E_TYPEMISMATCH;
    default:
      return DISP_E_TYPEMISMATCH;
  }
}

// Puts the arguments of `params` into parameter order and converts each to its declared type.
HRESULT CheckArguments(const MethodDescription& method, const DISPPARAMS* params,
                       uint32_t* arg_error, std::vector<VARIANT>* values) {
  // The bound on cNamedArgs also keeps the unsigned `count - named` below from wrapping around.
  if (params == nullptr || params->cNamedArgs > params->cArgs ||
      (params->cArgs > 0 && params->rgvarg == nullptr) ||
      (params->cNamedArgs > 0 && params->rgdispidNamedArgs == nullptr)) {
    return E_INVALIDARG;
  }
  const size_t count = method.params.size();
  if (params->cArgs != count) return DISP_E_BADPARAMCOUNT;

  // source[p]: the rgvarg index that carries parameter p.
  constexpr size_t kUnset = std::numeric_limits<size_t>::max();
  std::vector<size_t> source(count, kUnset);
  const size_t named = params->cNamedArgs;
  // Named arguments occupy the front of rgvarg, so name i belongs to rgvarg[i]. A named id is the
  // parameter's index, as LookUpNames hands it out.
  for (size_t i = 0; i < named; ++i) {
    const DISPID p = params->rgdispidNamedArgs[i];
    // The sign is tested before the cast, which would turn a negative id into a huge index.
    if (p < 0 || static_cast<size_t>(p) >= count || source[p] != kUnset) {
      if (arg_error) *arg_error = static_cast<uint32_t>(i);
      return DISP_E_PARAMNOTFOUND;
    }
    source[p] = i;
  }
  // Positional arguments fill the first parameters: rgvarg[count - 1] is parameter 0.
  for (size_t p = 0; p < count - named; ++p) {
    // A positional argument has reached a parameter already given by name. Refusing this, and
    // duplicate names above, means that `count` arguments fill `count` parameters exactly, so no
    // kUnset is left to index rgvarg with.
    if (source[p] != kUnset) {
      if (arg_error) *arg_error = static_cast<uint32_t>(source[p]);
      return DISP_E_PARAMNOTFOUND;
    }
    // With three parameters and one argument naming parameter 2, source becomes {2, 1, 0}:
    // rgvarg[0] is the named one, rgvarg[2] the first positional one.
    source[p] = count - 1 - p;
  }

  values->assign(count, VARIANT());
  // Conversion runs in parameter order, so of several bad arguments the one for the lowest
  // parameter is reported, by its rgvarg index.
  for (size_t p = 0; p < count; ++p) {
    const HRESULT hr =
        ConvertArgument(params->rgvarg[source[p]], method.params[p].type, &(*values)[p]);
    if (FAILED(hr)) {
      if (arg_error) *arg_error = static_cast<uint32_t>(source[p]);
      return hr;
    }
  }
  return S_OK;
}

// A reference-counted view of one interface description. It owns nothing but its count and deletes
// itself at zero, so it must be created with new.
class TypeInfo final : public ITypeInfo {
 public:
  TypeInfo(const TypeLibraryDescription& library, const InterfaceDescription& description)
      : library_(library), description_(description) {}

  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_ITypeInfo) {
      *object = static_cast<ITypeInfo*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override {
    // The count is kept in a local because references_ no longer exists after the delete.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  const InterfaceDescription* GetInterfaceDescription() override { return &description_; }
  const TypeLibraryDescription* GetLibraryDescription() override { return &library_; }
  HRESULT GetIDsOfNames(LPOLESTR* names, uint32_t count, DISPID* ids) override {
    return LookUpNames(description_, names, count, ids);
  }

 private:
  // Starts at 1, the reference that GetTypeInfo hands to its caller without a further AddRef.
  std::atomic<ULONG> references_{1};
  const TypeLibraryDescription& library_;
  const InterfaceDescription& description_;
};

}  // namespace

const VARIANT* DispatchArguments::At(size_t index, VARTYPE type) const {
  // The tag is the declared type by now, not the one the caller passed: a VT_I4 given for a VT_UI4
  // parameter is found by UInt32, not by Int32.
  if (index >= values_.size() || values_[index].vt != type) return nullptr;
  return &values_[index];
}

int32_t DispatchArguments::Int32(size_t index) const {
  const VARIANT* v = At(index, VT_I4);
  return v ? v->lVal : 0;
}

uint32_t DispatchArguments::UInt32(size_t index) const {
  const VARIANT* v = At(index, VT_UI4);
  return v ? v->ulVal : 0;
}

char* DispatchArguments::Bytes(size_t index) const {
  // ConvertArgument leaves whichever byte buffer type the parameter declares, so both tags are
  // tried; pcVal serves for either.
  if (const VARIANT* v = At(index, kByteRefI1)) return v->pcVal;
  if (const VARIANT* v = At(index, kByteRefUI1)) return v->pcVal;
  return nullptr;
}

int32_t* DispatchArguments::Int32Ref(size_t index) const {
  const VARIANT* v = At(index, VT_BYREF | VT_I4);
  return v ? v->plVal : nullptr;
}

uint32_t* DispatchArguments::UInt32Ref(size_t index) const {
  const VARIANT* v = At(index, VT_BYREF | VT_UI4);
  return v ? v->pulVal : nullptr;
}

HRESULT LookUpNames(const InterfaceDescription& description, LPOLESTR* names, uint32_t count,
                    DISPID* ids) {
  if (names == nullptr || ids == nullptr) return E_POINTER;
  if (count == 0) return E_INVALIDARG;
  // Filled before the lookup, so a name that is not found keeps DISPID_UNKNOWN; the loop below
  // also uses it as its "not found" mark.
  for (uint32_t i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  const MethodDescription* method =
      names[0] ? description.FindMethod(std::wstring_view(names[0])) : nullptr;
  // Parameter names have no meaning without their method, so the remaining names are not looked
  // up.
  if (method == nullptr) return DISP_E_UNKNOWNNAME;
  ids[0] = method->id;
  HRESULT hr = S_OK;
  for (uint32_t i = 1; i < count; ++i) {
    // A null name skips the search and counts as unknown.
    for (size_t p = 0; names[i] != nullptr && p < method->params.size(); ++p) {
      if (NamesEqual(method->params[p].name, names[i])) {
        ids[i] = static_cast<DISPID>(p);
        break;
      }
    }
    if (ids[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

// interface_ is null when the library has no interface `iid`; the methods that use it test for
// that.
Dispatcher::Dispatcher(const TypeLibraryDescription& library, const IID& iid)
    : library_(library), interface_(library.FindInterface(iid)) {}

HRESULT Dispatcher::GetTypeInfoCount(uint32_t* count) const {
  if (count == nullptr) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT Dispatcher::GetTypeInfo(uint32_t index, LCID, ITypeInfo** info) const {
  if (info == nullptr) return E_POINTER;
  *info = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  if (interface_ == nullptr) return TYPE_E_ELEMENTNOTFOUND;
  // Lives until its last Release, which deletes it.
  TypeInfo* created = new (std::nothrow) TypeInfo(library_, *interface_);
  if (created == nullptr) return E_OUTOFMEMORY;
  *info = created;
  return S_OK;
}

HRESULT Dispatcher::GetIDsOfNames(const IID& iid, LPOLESTR* names, uint32_t count, LCID,
                                  DISPID* ids) const {
  if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (interface_ == nullptr) {
    if (names == nullptr || ids == nullptr) return E_POINTER;
    for (uint32_t i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
  }
  return LookUpNames(*interface_, names, count, ids);
}

HRESULT Dispatcher::Invoke(DISPID member, const IID& iid, LCID, uint16_t flags, DISPPARAMS* params,
                           VARIANT* result, EXCEPINFO* exception, uint32_t* arg_error,
                           const MethodHandler& handler) const {
  if (iid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  const MethodDescription* method = interface_ ? interface_->FindMethod(member) : nullptr;
  if (method == nullptr || (flags & DISPATCH_METHOD) == 0) return DISP_E_MEMBERNOTFOUND;
  HRESULT hr;
  // Covers the argument vectors as well as the handler, so that no exception leaves through the
  // interface call.
  try {
    std::vector<VARIANT> values;
    hr = CheckArguments(*method, params, arg_error, &values);
    // Argument errors go back as they are; *result and *exception stay untouched.
    if (FAILED(hr)) return hr;
    if (result) *result = VARIANT();
    // An empty handler counts as a failing one: the caller gets DISP_E_EXCEPTION with E_NOTIMPL in
    // scode.
    hr = handler ? handler(method->id, DispatchArguments(std::move(values))) : E_NOTIMPL;
  } catch (const std::bad_alloc&) {
    hr = E_OUTOFMEMORY;
  } catch (...) {
    hr = E_UNEXPECTED;
  }
  if (SUCCEEDED(hr)) return hr;
  // The handler's own code travels only in scode; a caller that passes no EXCEPINFO learns just
  // that the call failed.
  if (exception) {
    *exception = EXCEPINFO();
    exception->scode = hr;
  }
  return DISP_E_EXCEPTION;
}

}  // namespace orvik::com
