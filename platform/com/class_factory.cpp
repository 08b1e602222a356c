/*
 * Ties the class object's references to the module count: the first reference takes one module
 * lock and the last gives it back, however many are held in between. LockServer adds and removes
 * locks on the same count directly.
 */
#include "platform/com/class_factory.h"

#include <new>

namespace orvik::com {

bool ModuleLockCount::Unlock() {
  int64_t current = count_.load();
  // A failed exchange reloads current, so the test for zero is repeated on the new value. A plain
  // decrement could pass zero when two threads release the last lock together.
  while (current > 0) {
    if (count_.compare_exchange_weak(current, current - 1)) return true;
  }
  return false;
}

HRESULT ClassFactory::QueryInterface(const IID& iid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_IClassFactory) {
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG ClassFactory::AddRef() {
  const ULONG count = ++references_;
  if (count == 1) module_.Lock();
  return count;
}

ULONG ClassFactory::Release() {
  ULONG current = references_.load();
  while (current > 0 && !references_.compare_exchange_weak(current, current - 1)) {
  }
  // current is the count before this release, so 1 means the last reference went. A call at zero
  // unlocks nothing and returns 0.
  if (current == 1) module_.Unlock();
  return current > 0 ? current - 1 : 0;
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, const IID& iid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (outer != nullptr && iid != IID_IUnknown) return CLASS_E_NOAGGREGATION;
  if (create_ == nullptr) return E_UNEXPECTED;
  try {
    return create_(outer, iid, object);
  } catch (const std::bad_alloc&) {
    *object = nullptr;
    return E_OUTOFMEMORY;
  } catch (...) {
    *object = nullptr;
    return E_UNEXPECTED;
  }
}

HRESULT ClassFactory::LockServer(bool lock) {
  if (lock) {
    module_.Lock();
    return S_OK;
  }
  return module_.Unlock() ? S_OK : E_UNEXPECTED;
}

}  // namespace orvik::com
