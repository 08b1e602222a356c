#pragma once
// The component library's version information, readable without creating anything: the library
// exports the C function OrvikComponentVersionInfo, which returns a pointer to a constant record
// of texts that live as long as the library stays loaded.
//
//   file_description, product_name   "Kelto42 USB Com"
//   file_version, product_version    "1.0.11.0"
//   internal_name, original_filename the library's file name, "libPlenvoKelto42Com.so"
//   description                      "Plenvo Kelto42 Com"
//
// `orvik-com-register --version LIBRARY` prints it.

#include "platform/com/server_exports.h"

namespace orvik::usb {

struct ComponentVersionInfo {
  const char* file_description;
  const char* file_version;
  const char* product_name;
  const char* product_version;
  const char* internal_name;
  const char* original_filename;
  const char* description;
};

// The name to look the function up by (dlsym).
inline constexpr const char* kVersionInfoSymbol = "OrvikComponentVersionInfo";
using VersionInfoFunction = const ComponentVersionInfo* (*)();

}  // namespace orvik::usb

extern "C" ORVIK_COM_EXPORT const orvik::usb::ComponentVersionInfo* OrvikComponentVersionInfo();
