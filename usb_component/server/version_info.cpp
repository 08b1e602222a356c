/*
 * Keeps one compile-time record of version texts and returns its address through the exported
 * function, so callers get a pointer they must not free.
 */
#include "usb_component/server/version_info.h"

namespace {

constexpr orvik::usb::ComponentVersionInfo kVersionInfo{
    .file_description = "Kelto42 USB Com",
    .file_version = "1.0.11.0",
    .product_name = "Kelto42 USB Com",
    .product_version = "1.0.11.0",
    .internal_name = "libPlenvoKelto42Com.so",
    .original_filename = "libPlenvoKelto42Com.so",
    .description = "Plenvo Kelto42 Com",
};

}  // namespace

const orvik::usb::ComponentVersionInfo* OrvikComponentVersionInfo() { return &kVersionInfo; }
