#include "gui/widgets/qt_strings.h"

#include <QCoreApplication>
#include <string>

#include "core/operator/string_table.h"
#include "core/operator/terminal_operator.h"
#include "core/operator/translatable.h"

namespace orvik::gui::widgets {

QString TableText(int string_id) {
  const auto english = operators::EnglishString(string_id);
  if (!english) return QString::fromStdString(operators::MessageText(string_id));
  const std::string source(*english);
  return QCoreApplication::translate(kStringTableContext, source.c_str());
}

QString FixedText(std::string_view text) {
  const std::string source(text);
  const QString whole = QCoreApplication::translate(operators::kFixedTextContext, source.c_str());
  // A fixed text with a detail joined after ": " (a reason, a system's error text) has its two
  // parts looked up apart when the whole has no translation.
  const size_t joint = source.find(": ");
  if (joint == std::string::npos || whole != QString::fromStdString(source)) return whole;
  const std::string lead = source.substr(0, joint + 2);
  const std::string detail = source.substr(joint + 2);
  return QCoreApplication::translate(operators::kFixedTextContext, lead.c_str()) +
         QCoreApplication::translate(operators::kFixedTextContext, detail.c_str());
}

}  // namespace orvik::gui::widgets
