// The test server library (see echo_server.h).
#include "tests/platform/com/echo_server.h"

#include <algorithm>
#include <memory>

#include "platform/com/class_factory.h"
#include "platform/com/dispatcher.h"
#include "platform/com/server_exports.h"

namespace orvik::com::test {
namespace {

// Counts what keeps this library loaded: each EchoObject locks it for its lifetime, and
// DllCanUnloadNow answers from it. It is declared before g_factory, which is handed it on
// construction.
ModuleLockCount g_module;

class EchoObject final : public IEcho {
 public:
  // Builds the object on the heap and answers the caller's request through inner_, not through the
  // object's own QueryInterface, which would go to the outer object when there is one.
  static HRESULT Create(IUnknown* outer, const IID& iid, void** object) {
    auto created = std::make_unique<EchoObject>(outer);
    // The object holds one reference from birth; QueryInterface adds the caller's.
    const HRESULT hr = created->inner_.QueryInterface(iid, object);
    // Gives up the birth reference. After a successful query for IID_IUnknown the count goes 1, 2,
    // 1; after a failed one it goes 1, 0 and the object deletes itself. The unique_ptr lets go
    // first, or it would delete the object a second time.
    created.release()->inner_.Release();
    return hr;
  }

  // Taking the address of inner_ before it is constructed is fine, as nothing is called through it
  // yet. The outer object is stored without AddRef, since it owns this one and a counted pointer
  // back would form a cycle.
  explicit EchoObject(IUnknown* outer)
      : controlling_(outer ? outer : &inner_), inner_(*this), dispatcher_(kEchoLibrary, kIidEcho) {
    g_module.Lock();
  }
  ~EchoObject() { g_module.Unlock(); }

  // These three go to the controlling object, so when aggregated IEcho shares the outer object's
  // identity and reference count; standing alone they end in inner_.
  HRESULT QueryInterface(const IID& iid, void** object) override {
    return controlling_->QueryInterface(iid, object);
  }
  ULONG AddRef() override { return controlling_->AddRef(); }
  ULONG Release() override { return controlling_->Release(); }

  HRESULT GetTypeInfoCount(uint32_t* count) override { return dispatcher_.GetTypeInfoCount(count); }
  HRESULT GetTypeInfo(uint32_t index, LCID lcid, ITypeInfo** info) override {
    return dispatcher_.GetTypeInfo(index, lcid, info);
  }
  HRESULT GetIDsOfNames(const IID& iid, LPOLESTR* names, uint32_t count, LCID lcid,
                        DISPID* ids) override {
    return dispatcher_.GetIDsOfNames(iid, names, count, lcid, ids);
  }
  HRESULT Invoke(DISPID member, const IID& iid, LCID lcid, uint16_t flags, DISPPARAMS* params,
                 VARIANT* result, EXCEPINFO* exception, uint32_t* arg_error) override {
    // Arguments are fetched by their position in kEchoParams and kNegateParams. Any id but
    // kDispIdNegate runs Echo, so a further method needs its own branch here.
    return dispatcher_.Invoke(member, iid, lcid, flags, params, result, exception, arg_error,
                              [this](DISPID id, const DispatchArguments& args) {
                                if (id == kDispIdNegate)
                                  return Negate(args.Int32(0), args.Int32Ref(1));
                                return Echo(args.UInt32(0), args.Bytes(1), args.UInt32(2),
                                            args.Bytes(3), args.UInt32(4), args.UInt32Ref(5));
                              });
  }

  HRESULT Echo(uint32_t code, char* in, uint32_t in_size, char* out, uint32_t out_size,
               uint32_t* actual) override {
    if (actual == nullptr) return E_POINTER;
    if (code == 0xDEAD) return E_FAIL;
    const uint32_t count = std::min(in_size, out_size);
    // Null buffers are accepted when nothing is to be copied, for example with in_size 0.
    if (count > 0 && (in == nullptr || out == nullptr)) return E_POINTER;
    for (uint32_t i = 0; i < count; ++i) out[i] = static_cast<char>(in[i] ^ (code & 0xFF));
    *actual = count;
    return code == 0 ? S_FALSE : S_OK;
  }
  // Subtracts as unsigned, so the lowest int32_t does not overflow: 0 - 0x80000000 wraps to
  // 0x80000000, the same value again.
  HRESULT Negate(int32_t value, int32_t* result) override {
    if (result == nullptr) return E_POINTER;
    *result = static_cast<int32_t>(0u - static_cast<uint32_t>(value));
    return S_OK;
  }

 private:
  // The object's own IUnknown: it alone counts references, and it hands out the interfaces.
  // When aggregated, the outer object keeps it and forwards its questions here.
  class Inner final : public IUnknown {
   public:
    explicit Inner(EchoObject& self) : self_(self) {}
    HRESULT QueryInterface(const IID& iid, void** object) override {
      if (object == nullptr) return E_POINTER;
      if (iid == IID_IUnknown) {
        *object = static_cast<IUnknown*>(this);
        AddRef();
      } else if (iid == IID_IDispatch || iid == kIidEcho) {
        *object = static_cast<IEcho*>(&self_);
        // Counts through the outer object when aggregated, whereas the IUnknown branch above
        // counts here.
        self_.AddRef();
      } else {
        *object = nullptr;
        return E_NOINTERFACE;
      }
      return S_OK;
    }
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override {
      const ULONG left = --references_;
      // Deletes the EchoObject that contains this Inner, so the count to return is copied
      // beforehand and no member is touched afterwards.
      if (left == 0) delete &self_;
      return left;
    }

   private:
    EchoObject& self_;
    ULONG references_ = 1;
  };

  IUnknown* controlling_;
  Inner inner_;
  Dispatcher dispatcher_;
};

ClassFactory g_factory(g_module, &EchoObject::Create);

}  // namespace
}  // namespace orvik::com::test

using namespace orvik::com;

HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object) {
  // The result is cleared before the class is checked, so a refused class leaves null behind.
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (clsid != test::kClsidEcho) return CLASS_E_CLASSNOTAVAILABLE;
  return test::g_factory.QueryInterface(iid, object);
}

HRESULT DllCanUnloadNow() { return test::g_module.CanUnloadNow(); }
