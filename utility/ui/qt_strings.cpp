/*
 * Looks texts up in the installed translations by their English source, which Qt returns unchanged
 * when it finds no translation.
 */
#include "utility/ui/qt_strings.h"

#include <QCoreApplication>
#include <string>

#include "utility/ui/string_table.h"
#include "utility/ui/terminal_operator.h"
#include "utility/ui/translatable.h"

namespace orvik::ui {

QString TableText(int string_id) {
  const auto english = EnglishString(string_id);
  if (!english) return QString::fromStdString(MessageText(string_id));
  const std::string source(*english);
  return QCoreApplication::translate(kStringTableContext, source.c_str());
}

QString FixedText(std::string_view text) {
  // translate needs a null-terminated string, which a string_view does not promise.
  const std::string source(text);
  return QCoreApplication::translate(kFixedTextContext, source.c_str());
}

}  // namespace orvik::ui
