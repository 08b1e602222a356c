#pragma once
// The scanner families and their numbers, shared by every transport.
//
// The imaging-interface transports choose a row by the device name the operating system reports;
// the Ethernet transport by the model code the scanner answers to its probe; the USB transport
// always uses the last row.

#include <array>
#include <cstdint>
#include <string_view>

#include "protocol/escape_codes.h"

namespace orvik::transport {

// An inclusive range of model codes answered to the Ethernet probe; {0, -1} is empty.
struct ModelCodeRange {
  int32_t first;
  int32_t last;
};

struct ScannerFamily {
  std::string_view device_name;  // as the imaging interfaces report it
  int32_t family_base;
  int32_t protocol_version;
  std::array<ModelCodeRange, 2> ethernet_model_codes;
};

inline constexpr ModelCodeRange kNoCodes{0, -1};

inline constexpr std::array<ScannerFamily, 7> kScannerFamilies{{
    {"Plenvo Scanner", 0, 1, {kNoCodes, kNoCodes}},
    {"Plenvo Nu Scanner", 200, 1, {kNoCodes, kNoCodes}},
    {"Plenvo Vy Scanner", 400, 1, {kNoCodes, kNoCodes}},
    {"Lumetra Vy Scanner", 400, 1, {kNoCodes, kNoCodes}},
    {"PlenvoVyz Scanner", 600, 2, {{{23, 31}, kNoCodes}}},
    {"PlenvoQo Scanner", 800, 2, {{{20, 22}, {32, 34}}}},
    {"PlenvoKelto42 Scanner", protocol::escape::kComponentBase, 2, {{{40, 42}, kNoCodes}}},
}};

// The family the USB transport always uses.
inline constexpr const ScannerFamily& kUsbFamily = kScannerFamilies.back();

// The row whose device name equals `name` exactly (case-sensitive), or nullptr.
const ScannerFamily* FamilyByExactName(std::string_view name);

// The row whose device name `name` begins with, or nullptr. Rows are compared in table order and
// a later match replaces an earlier one.
const ScannerFamily* FamilyByNamePrefix(std::string_view name);

// The row whose Ethernet model codes include `model_code`, or nullptr.
const ScannerFamily* FamilyByModelCode(int32_t model_code);

}  // namespace orvik::transport
