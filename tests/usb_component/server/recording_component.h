#pragma once
// A stand-in for the USB communications component that records every Escape call, for the
// transport tests that must see exactly what reached the component. It serves the class
// USBSimpleComs with IUSBSimpleComs; each Escape is recorded with its arguments, writes 42 into
// the first output byte (when there is one) and returns the status set last (S_OK at first).
// The test loads the same library (dlopen of the same path gives the same handle) and reads the
// records through the C functions below.

#include <cstdint>

namespace orvik::testing {

struct RecordedEscape {
  uint32_t function;
  const char* in;
  uint32_t in_size;
  uint8_t first_in_byte;  // 0 when there is no input
  char* out;
  uint32_t out_size;
  uint32_t* actual;
};

using RecordingCountFunction = int (*)();
using RecordingGetFunction = const RecordedEscape* (*)(int index);
using RecordingResetFunction = void (*)(int32_t status);

}  // namespace orvik::testing

extern "C" {
__attribute__((visibility("default"))) int RecordingEscapeCount();
__attribute__((visibility("default"))) const orvik::testing::RecordedEscape* RecordingEscapeAt(
    int index);
// Forgets the records; later calls return `status`.
__attribute__((visibility("default"))) void RecordingReset(int32_t status);
}
