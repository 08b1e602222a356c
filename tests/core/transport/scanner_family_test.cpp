// Family lookups: exact names, name prefixes and Ethernet model codes.

#include "core/transport/scanner_family.h"

#include <gtest/gtest.h>

namespace orvik::transport {
namespace {

// Checks the family lookups with tables of inputs and expected bases. BaseOf turns the returned
// pointer into a number, with -1 for null, so hits and misses compare alike and the real base 0 of
// "Plenvo Scanner" stays distinct from a miss.
int32_t BaseOf(const ScannerFamily* family) { return family ? family->family_base : -1; }

TEST(ScannerFamily, ExactAndPrefixNames) {
  const struct {
    const char* name;
    int32_t exact, prefix;  // -1: no family
  } cases[] = {
      {"Plenvo Scanner", 0, 0},
      {"Lumetra Vy Scanner", 400, 400},
      {"PlenvoKelto42 Scanner", 1000, 1000},
      {"PlenvoKelto42 Scanner 2", -1, 1000},
      {"PlenvoKelto42 Scanne", -1, -1},
      {"plenvoqo scanner", -1, -1},
      {"", -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BaseOf(FamilyByExactName(c.name)), c.exact);
    EXPECT_EQ(BaseOf(FamilyByNamePrefix(c.name)), c.prefix);
  }
}

TEST(ScannerFamily, EthernetModelCodes) {
  // The edges of the ranges are listed with their neighbours: 19 and 35 miss around 20 and 34, and
  // 43 misses just after 42.
  const struct {
    int32_t code, base;
  } cases[] = {{19, -1},   {20, 800},  {22, 800}, {23, 600}, {24, 600}, {31, 600},
               {32, 800},  {33, 800},  {34, 800}, {35, -1},  {39, -1},  {40, 1000},
               {41, 1000}, {42, 1000}, {43, -1},  {61, -1},  {0, -1},   {-1, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(BaseOf(FamilyByModelCode(c.code)), c.base);
  }
  EXPECT_EQ(kUsbFamily.family_base, 1000);
  EXPECT_EQ(kUsbFamily.protocol_version, 2);
}

}  // namespace
}  // namespace orvik::transport
