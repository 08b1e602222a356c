/*
 * Implements a COM object that can stand alone or live inside an outer object. Inner holds the
 * only reference count and answers interface requests, while the object's own IUnknown methods
 * forward to controlling_, which is either Inner or the outer object. Calls to Escape arrive
 * directly or by way of Invoke, which unpacks the arguments and calls the same method. The work
 * itself is done by the CUSBSimpleComs that the object owns.
 */
#include "usb_component/server/usb_simple_coms_object.h"

#include <new>

#include "usb_component/server/server_module.h"
#include "usb_component/server/type_library.h"

namespace orvik::usb::server {

using com::HRESULT;

HRESULT CUSBSimpleComsObject::Create(com::IUnknown* outer, const com::IID& iid, void** object) {
  // From here the object owns itself through its reference count; its last Release deletes it.
  auto* self = new CUSBSimpleComsObject(outer);
  // The creator's reference becomes the caller's, or goes when the interface is refused.
  const HRESULT hr = self->inner_.QueryInterface(iid, object);
  // The count starts at 1. Standing alone, a granted interface makes it 2 and this brings it back
  // to 1; a refusal leaves 1, so this drops it to 0 and deletes the object. self must not be used
  // afterwards.
  self->inner_.Release();
  return hr;
}

CUSBSimpleComsObject::CUSBSimpleComsObject(com::IUnknown* outer)
    : controlling_(outer != nullptr ? outer : &inner_),
      inner_(*this),
      dispatcher_(kTypeLibrary, kIidIUSBSimpleComs),
      escape_(std::make_unique<CUSBSimpleComs>()) {
  // Locking comes last: if a member's construction throws, the destructor does not run, and no
  // lock is left without its Unlock.
  ModuleLock().Lock();
}

CUSBSimpleComsObject::~CUSBSimpleComsObject() { ModuleLock().Unlock(); }

// Each branch counts on the object that the returned pointer will later release. IUnknown counts
// here; the other interfaces count through self_, which forwards to the controller, so in an
// aggregate they keep the outer object alive.
HRESULT CUSBSimpleComsObject::Inner::QueryInterface(const com::IID& iid, void** object) {
  if (object == nullptr) return com::E_POINTER;
  if (iid == com::IID_IUnknown) {
    *object = static_cast<com::IUnknown*>(this);
    AddRef();
  } else if (iid == kIidIUSBSimpleComs || iid == com::IID_IDispatch) {
    *object = static_cast<IUSBSimpleComs*>(&self_);
    self_.AddRef();
  } else {
    *object = nullptr;
    return com::E_NOINTERFACE;
  }
  return com::S_OK;
}

com::ULONG CUSBSimpleComsObject::Inner::Release() {
  // Copied to a local because the delete destroys this Inner too, along with references_.
  const com::ULONG left = --references_;
  if (left == 0) delete &self_;
  return left;
}

HRESULT CUSBSimpleComsObject::QueryInterface(const com::IID& iid, void** object) {
  return controlling_->QueryInterface(iid, object);
}
com::ULONG CUSBSimpleComsObject::AddRef() { return controlling_->AddRef(); }
com::ULONG CUSBSimpleComsObject::Release() { return controlling_->Release(); }

HRESULT CUSBSimpleComsObject::GetTypeInfoCount(uint32_t* count) {
  return dispatcher_.GetTypeInfoCount(count);
}

HRESULT CUSBSimpleComsObject::GetTypeInfo(uint32_t index, com::LCID lcid, com::ITypeInfo** info) {
  try {
    return dispatcher_.GetTypeInfo(index, lcid, info);
  } catch (const std::bad_alloc&) {
    return com::E_OUTOFMEMORY;
  } catch (...) {
    return com::E_UNEXPECTED;
  }
}

HRESULT CUSBSimpleComsObject::GetIDsOfNames(const com::IID& iid, com::LPOLESTR* names,
                                            uint32_t count, com::LCID lcid, com::DISPID* ids) {
  try {
    return dispatcher_.GetIDsOfNames(iid, names, count, lcid, ids);
  } catch (const std::bad_alloc&) {
    return com::E_OUTOFMEMORY;
  } catch (...) {
    return com::E_UNEXPECTED;
  }
}

HRESULT CUSBSimpleComsObject::Invoke(com::DISPID member, const com::IID& iid, com::LCID lcid,
                                     uint16_t flags, com::DISPPARAMS* params, com::VARIANT* result,
                                     com::EXCEPINFO* exception, uint32_t* arg_error) {
  try {
    // The dispatch id is ignored because the interface's table lists one method, Escape. Indexes 0
    // to 5 follow the order of kEscapeParams, so a change there must be matched here.
    return dispatcher_.Invoke(member, iid, lcid, flags, params, result, exception, arg_error,
                              [this](com::DISPID, const com::DispatchArguments& args) {
                                return Escape(args.UInt32(0), args.Bytes(1), args.UInt32(2),
                                              args.Bytes(3), args.UInt32(4), args.UInt32Ref(5));
                              });
  } catch (const std::bad_alloc&) {
    return com::E_OUTOFMEMORY;
  } catch (...) {
    return com::E_UNEXPECTED;
  }
}

HRESULT CUSBSimpleComsObject::Escape(uint32_t EscapeFunction, const char* pInData,
                                     uint32_t cbInDataSize, char* pOutData, uint32_t cbOutDataSize,
                                     uint32_t* pcbActualData) {
  // Catches here as well as in Invoke, since callers can reach this method directly through the
  // interface.
  try {
    return escape_->Escape(EscapeFunction, reinterpret_cast<const uint8_t*>(pInData), cbInDataSize,
                           reinterpret_cast<uint8_t*>(pOutData), cbOutDataSize, pcbActualData);
  } catch (const std::bad_alloc&) {
    return com::E_OUTOFMEMORY;
  } catch (...) {
    return com::E_UNEXPECTED;
  }
}

}  // namespace orvik::usb::server
