/*
 * Converts between an edit box's text and a 32-bit integer, telling the operator about a bad entry
 * before returning, so callers only decide whether to go on.
 */
#include "gui/widgets/integer_box.h"

#include <QCoreApplication>

namespace orvik::gui::widgets {

IntegerBox TakeIntegerBox(const QLineEdit& box, IntegerRange range,
                          operators::IOperatorInterface& ui, int32_t& value) {
  bool is_integer = false;
  // The conversion fails for empty text, "12a" or 3000000000, which is beyond 32 bits. It then
  // returns 0, which must not reach `value`.
  const int read = box.text().trimmed().toInt(&is_integer);
  if (!is_integer) {
    ui.ShowText(
        QCoreApplication::translate("IntegerBox", "Please enter an integer.").toStdString());
    return IntegerBox::kNotInteger;
  }
  // Stored before the range check: with a range of 0 to 100, "150" sets `value` to 150 and returns
  // kOutOfRange.
  value = read;
  if (read < range.min || read > range.max) {
    ui.ShowText(
        QCoreApplication::translate("IntegerBox", "Please enter an integer between %1 and %2.")
            .arg(range.min)
            .arg(range.max)
            .toStdString());
    return IntegerBox::kOutOfRange;
  }
  return IntegerBox::kTaken;
}

void ShowIntegerBox(QLineEdit& box, int32_t value) { box.setText(QString::number(value)); }

}  // namespace orvik::gui::widgets
