#pragma once
// Integer boxes: every edit box of the program that holds a whole number is read through here,
// so the operator is told the same way everywhere when its text is not a number or lies outside
// the box's accepted range ("Please enter an integer." / "Please enter an integer between A and
// B."). What happens next is the window's choice: the main window's power-save box goes on with
// the value, the load delay box stops.

#include <QLineEdit>
#include <cstdint>
#include <limits>

#include "core/operator/operator_interface.h"

namespace orvik::gui::widgets {

struct IntegerRange {
  int32_t min = std::numeric_limits<int32_t>::min();
  int32_t max = std::numeric_limits<int32_t>::max();
};

enum class IntegerBox {
  kTaken,       // a signed decimal integer within the range
  kOutOfRange,  // an integer outside the range: the operator was told the range
  kNotInteger,  // no 32-bit integer at all: the operator was told; `value` is unchanged
};

// Reads `box` (blanks around the number are ignored) into `value`; for kOutOfRange `value` holds
// the number read.
IntegerBox TakeIntegerBox(const QLineEdit& box, IntegerRange range,
                          operators::IOperatorInterface& ui, int32_t& value);

// Shows `value` in `box`.
void ShowIntegerBox(QLineEdit& box, int32_t value);

}  // namespace orvik::gui::widgets
