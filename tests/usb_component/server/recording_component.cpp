// The recording stand-in of the component (see recording_component.h).
#include "tests/usb_component/server/recording_component.h"

#include <vector>

#include "platform/com/class_factory.h"
#include "platform/com/server_exports.h"
#include "usb_component/usb_simple_coms_ids.h"

namespace {

using namespace orvik::com;

// Every RecordingObject locks this in its constructor and unlocks it in its destructor, so the
// answer of DllCanUnloadNow takes living objects into account.
ModuleLockCount g_module;
// Escape appends here and may move the storage, so a pointer from RecordingEscapeAt holds only
// until the next Escape or RecordingReset.
std::vector<orvik::testing::RecordedEscape> g_records;
HRESULT g_status = S_OK;

class RecordingObject final : public orvik::usb::IUSBSimpleComs {
 public:
  static HRESULT Create(IUnknown*, const IID& iid, void** object) {
    auto* self = new RecordingObject;
    const HRESULT hr = self->QueryInterface(iid, object);
    // Gives up the reference the object was born with. After a successful query the count goes
    // from 2 to 1 and the caller holds the rest; after a failed one it goes from 1 to 0 and the
    // object deletes itself.
    self->Release();
    return hr;
  }
  RecordingObject() { g_module.Lock(); }

  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (iid != IID_IUnknown && iid != IID_IDispatch && iid != orvik::usb::kIidIUSBSimpleComs) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<IUSBSimpleComs*>(this);
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override {
    // The count is kept in a local because the member is gone after the delete.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT GetTypeInfoCount(uint32_t*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(uint32_t, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(const IID&, LPOLESTR*, uint32_t, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT Invoke(DISPID, const IID&, LCID, uint16_t, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                 uint32_t*) override {
    return E_NOTIMPL;
  }
  HRESULT Escape(uint32_t function, const char* in, uint32_t in_size, char* out, uint32_t out_size,
                 uint32_t* actual) override {
    // Taken before out is written, as both pointers may name one buffer. The record keeps the
    // pointers, not the data behind them.
    const uint8_t first = in != nullptr && in_size > 0 ? static_cast<uint8_t>(in[0]) : 0;
    g_records.push_back({function, in, in_size, first, out, out_size, actual});
    if (out != nullptr && out_size > 0) out[0] = 42;
    return g_status;
  }

 private:
  // Private, so an object can end only through Release.
  ~RecordingObject() { g_module.Unlock(); }
  ULONG references_ = 1;
};

ClassFactory g_factory(g_module, &RecordingObject::Create);

}  // namespace

HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (clsid != orvik::usb::kClsidUSBSimpleComs) return CLASS_E_CLASSNOTAVAILABLE;
  return g_factory.QueryInterface(iid, object);
}

HRESULT DllCanUnloadNow() { return g_module.CanUnloadNow(); }

int RecordingEscapeCount() { return static_cast<int>(g_records.size()); }

const orvik::testing::RecordedEscape* RecordingEscapeAt(int index) {
  // Negative values must be refused before the cast, which would turn -1 into a huge index.
  if (index < 0 || index >= RecordingEscapeCount()) return nullptr;
  return &g_records[static_cast<size_t>(index)];
}

void RecordingReset(int32_t status) {
  g_records.clear();
  g_status = status;
}
