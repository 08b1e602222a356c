#pragma once
// Building blocks of an in-process server: the library's lock count and a class object.
//
//   orvik::com::ModuleLockCount g_module;
//   orvik::com::ClassFactory g_factory(g_module, &CSomething::Create);
//   HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object) {
//     if (clsid == kClsid) return g_factory.QueryInterface(iid, object);
//     ...
//   }
//   HRESULT DllCanUnloadNow() { return g_module.CanUnloadNow(); }

#include <atomic>
#include <cstdint>

#include "platform/com/unknown.h"

namespace orvik::com {

// Counts what keeps a server library in use: live objects, referenced class objects and
// LockServer(true) calls. Safe to use from any thread.
class ModuleLockCount {
 public:
  void Lock() { count_.fetch_add(1); }
  // Never goes below zero; returns false (and changes nothing) when the count is already zero.
  bool Unlock();
  int64_t count() const { return count_.load(); }
  // S_OK when the count is zero, else S_FALSE (the answer of DllCanUnloadNow).
  HRESULT CanUnloadNow() const { return count_.load() == 0 ? S_OK : S_FALSE; }

 private:
  std::atomic<int64_t> count_{0};
};

// The class object of one class, made once (a static object of the server) and handed out again
// and again. While anyone holds a reference to it, it holds the module locked. CreateInstance
// refuses aggregation asking for anything but IUnknown (CLASS_E_NOAGGREGATION) before the class
// sees the call, turns a thrown std::bad_alloc into E_OUTOFMEMORY and any other throw into
// E_UNEXPECTED.
class ClassFactory final : public IClassFactory {
 public:
  // Creates one object as interface `iid` in *object (`object` is not null and already cleared).
  // When `outer` is not null the class must create an aggregated object (`iid` is IID_IUnknown)
  // or return CLASS_E_NOAGGREGATION.
  using CreateFunction = HRESULT (*)(IUnknown* outer, const IID& iid, void** object);

  ClassFactory(ModuleLockCount& module, CreateFunction create) : module_(module), create_(create) {}
  ClassFactory(const ClassFactory&) = delete;
  ClassFactory& operator=(const ClassFactory&) = delete;
  ~ClassFactory() = default;

  HRESULT QueryInterface(const IID& iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override;
  // E_UNEXPECTED for an unlock without a lock to release.
  HRESULT LockServer(bool lock) override;

 private:
  ModuleLockCount& module_;
  CreateFunction create_;
  std::atomic<ULONG> references_{0};
};

}  // namespace orvik::com
