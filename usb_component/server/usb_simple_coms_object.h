#pragma once
// The COM object of the component: IUSBSimpleComs (with IDispatch and IUnknown) around one
// CUSBSimpleComs, which does the work of Escape.
//
// The object may be aggregated: made inside a controlling object, it hands that object its own
// IUnknown (the only interface such a creation may ask for) and routes the IUnknown entries of
// its other interfaces to the controller. Its reference count is a plain counter: the object is
// created and called on one thread. Every live object holds the module's lock count.
// Nothing thrown inside ever leaves an entry of the object: Escape turns an exception into
// E_OUTOFMEMORY (std::bad_alloc) or E_UNEXPECTED.

#include <memory>

#include "platform/com/class_factory.h"
#include "platform/com/dispatcher.h"
#include "usb_component/escape_dispatcher.h"
#include "usb_component/usb_simple_coms_ids.h"

namespace orvik::usb::server {

class CUSBSimpleComsObject final : public IUSBSimpleComs {
 public:
  // The creation function of the class object (com::ClassFactory::CreateFunction): makes one
  // object over a CUSBSimpleComs with the default backend and clock, locked into the module.
  // `outer` is the controlling object of an aggregate (then `iid` is IID_IUnknown; the class
  // object has refused anything else). S_OK, E_NOINTERFACE; a throw (std::bad_alloc) is left to
  // the class object, which answers E_OUTOFMEMORY.
  static com::HRESULT Create(com::IUnknown* outer, const com::IID& iid, void** object);

  com::HRESULT QueryInterface(const com::IID& iid, void** object) override;
  com::ULONG AddRef() override;
  com::ULONG Release() override;

  com::HRESULT GetTypeInfoCount(uint32_t* count) override;
  com::HRESULT GetTypeInfo(uint32_t index, com::LCID lcid, com::ITypeInfo** info) override;
  com::HRESULT GetIDsOfNames(const com::IID& iid, com::LPOLESTR* names, uint32_t count,
                             com::LCID lcid, com::DISPID* ids) override;
  com::HRESULT Invoke(com::DISPID member, const com::IID& iid, com::LCID lcid, uint16_t flags,
                      com::DISPPARAMS* params, com::VARIANT* result, com::EXCEPINFO* exception,
                      uint32_t* arg_error) override;

  com::HRESULT Escape(uint32_t EscapeFunction, const char* pInData, uint32_t cbInDataSize,
                      char* pOutData, uint32_t cbOutDataSize, uint32_t* pcbActualData) override;

 private:
  // The object's own IUnknown: it alone counts references and hands out the interfaces.
  class Inner final : public com::IUnknown {
   public:
    explicit Inner(CUSBSimpleComsObject& self) : self_(self) {}
    com::HRESULT QueryInterface(const com::IID& iid, void** object) override;
    com::ULONG AddRef() override { return ++references_; }
    com::ULONG Release() override;

   private:
    CUSBSimpleComsObject& self_;
    com::ULONG references_ = 1;  // the creator's reference
  };

  explicit CUSBSimpleComsObject(com::IUnknown* outer);
  ~CUSBSimpleComsObject();
  friend class Inner;  // destroys the object with its last reference

  com::IUnknown* controlling_;  // the outer object, or inner_
  Inner inner_;
  com::Dispatcher dispatcher_;
  std::unique_ptr<CUSBSimpleComs> escape_;
};

}  // namespace orvik::usb::server
