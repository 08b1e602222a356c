// The Linux side of the imaging interfaces: they can be created and list no devices.

#include "platform/imaging/imaging_devices.h"

namespace orvik::imaging {
namespace {

// The two factories hand out stateless objects whose listing calls succeed with nothing in the
// list, while opening a device by name gives null.
class NoStillImage : public IStillImage {
 public:
  Status GetDeviceList(uint32_t, uint32_t, std::vector<StillDeviceRecord>& devices) override {
    // Drops whatever the caller's vector held, so success never comes with leftover records.
    devices.clear();
    return kStatusOk;
  }
  std::unique_ptr<IStillDevice> CreateDevice(std::wstring_view, uint32_t) override {
    return nullptr;
  }
};

class NoWiaDevMgr : public IWiaDevMgr {
 public:
  std::optional<std::vector<std::optional<WiaDeviceProperties>>> EnumDeviceInfo(uint32_t) override {
    // An engaged optional around an empty vector, which callers can tell apart from nullopt.
    return std::vector<std::optional<WiaDeviceProperties>>{};
  }
  std::unique_ptr<IWiaItem> CreateDevice(std::wstring_view) override { return nullptr; }
};

}  // namespace

std::unique_ptr<IStillImage> StiCreateInstance(uint32_t) {
  return std::make_unique<NoStillImage>();
}

std::unique_ptr<IWiaDevMgr> CreateWiaDevMgr() { return std::make_unique<NoWiaDevMgr>(); }

}  // namespace orvik::imaging
