#pragma once
// The scanner models by model code (word 0 of the device information, the model word of the
// identity reply): the name the main window shows, whether the utility works with the model,
// the line its scan windows are centred on, and the resolutions the link and the command sets
// allow. One row per run of codes that share everything but their names; a code in no row gets
// kOtherModel.
//
// The centring line is the distance in inches from the scanner's origin to the middle of its
// paper path, so the model's scan width is twice the line.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvik::protocol {

enum class Support { kUnsupported, kSupported };

struct ModelRow {
  int32_t first;
  int32_t last;
  std::array<std::string_view, 3> names;  // by code from `first`; empty: no name
  Support support;
  float centring_line;              // inches
  int32_t min_resolution = 100;     // the lowest scan window resolution the link sends
  int32_t max_resolution_v1 = 600;  // GetMaxResolution of protocol version 1
  int32_t max_resolution_v2 = 600;  // GetMaxResolution of protocol version 2

  constexpr bool Holds(int32_t code) const { return code >= first && code <= last; }
};

inline constexpr auto kSupported = Support::kSupported;
inline constexpr auto kUnsupported = Support::kUnsupported;

inline constexpr ModelRow kModelRows[] = {
    {0, 2, {}, kUnsupported, 21.0f, 50, 400, 600},
    {23, 31, {}, kUnsupported, 21.0f, 100, 600, 1200},
    {40, 42, {"Kelto42 M", "Kelto42 C", "Kelto42 E"}, kSupported, 21.0f},
    {43, 45, {"Kelto36 M", "Kelto36 C", "Kelto36 E"}, kSupported, 18.0f},
    {46, 48, {"Kelto25 M", "Kelto25 C", "Kelto25 E"}, kSupported, 12.5f},
    {49, 51, {"Kelto40 M", "Kelto40 C", "Kelto40 E"}, kSupported, 21.0f},
    {52, 52, {}, kUnsupported, 20.0f},
    {53, 53, {}, kUnsupported, 12.5f},
    {54, 54, {}, kUnsupported, 20.0f},
    {55, 55, {}, kUnsupported, 12.5f},
    {61, 63, {"Kelto Brisko 42 M", "Kelto Brisko 42 C", "Kelto Brisko 42 E"}, kSupported, 21.0f},
    {64, 66, {"Kelto Brisko 36 M", "Kelto Brisko 36 C", "Kelto Brisko 36 E"}, kSupported, 18.0f},
    {67, 69, {"Kelto Brisko 25 M", "Kelto Brisko 25 C", "Kelto Brisko 25 E"}, kSupported, 12.5f},
    {70, 70, {}, kUnsupported, 20.0f},
    {71, 71, {}, kUnsupported, 12.5f},
    {90, 90, {"Kelto42 MFP"}, kSupported, 21.0f},
    {91, 91, {"Kelto36 MFP"}, kSupported, 18.0f},
    {92, 92, {"Kelto25 MFP"}, kSupported, 12.5f},
    {93, 94, {"Orvik25", "Orvik36"}, kSupported, 21.0f},
};

// Every code in no row (negative codes included).
inline constexpr ModelRow kOtherModel{0, -1, {}, kUnsupported, 21.0f};

constexpr const ModelRow& FindModel(int32_t model_code) {
  for (const ModelRow& row : kModelRows) {
    if (row.Holds(model_code)) return row;
  }
  return kOtherModel;
}

constexpr bool IsSupportedModelCode(int32_t model_code) {
  return FindModel(model_code).support == Support::kSupported;
}

// The model's name; empty for a code without one.
constexpr std::string_view ModelNameOf(int32_t model_code) {
  const ModelRow& row = FindModel(model_code);
  if (!row.Holds(model_code)) return {};
  const auto index = static_cast<size_t>(int64_t{model_code} - row.first);
  return index < row.names.size() ? row.names[index] : std::string_view{};
}

}  // namespace orvik::protocol
