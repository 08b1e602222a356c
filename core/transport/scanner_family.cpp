/*
 * Linear searches over the constant family table; a result points into that table, so callers
 * never free it, and nullptr means no match.
 */
#include "core/transport/scanner_family.h"

namespace orvik::transport {

const ScannerFamily* FamilyByExactName(std::string_view name) {
  for (const ScannerFamily& family : kScannerFamilies) {
    if (family.device_name == name) return &family;
  }
  return nullptr;
}

const ScannerFamily* FamilyByNamePrefix(std::string_view name) {
  const ScannerFamily* found = nullptr;
  for (const ScannerFamily& family : kScannerFamilies) {
    if (name.starts_with(family.device_name)) found = &family;
  }
  return found;
}

const ScannerFamily* FamilyByModelCode(int32_t model_code) {
  for (const ScannerFamily& family : kScannerFamilies) {
    for (const ModelCodeRange& range : family.ethernet_model_codes) {
      // Code 33 misses 20 to 22 but lies in 32 to 34, so the row with base 800 is returned.
      if (model_code >= range.first && model_code <= range.last) return &family;
    }
  }
  return nullptr;
}

}  // namespace orvik::transport
