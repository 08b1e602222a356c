#pragma once
// Finding a window's controls as the views name them: by the numeric id in "controlId", or by
// object name among everything the program shows.

#include <QApplication>
#include <QVariant>
#include <QWidget>

namespace orvik::testing {

// The child of `root` of type T whose "controlId" is `id`, or null.
template <class T>
T* Control(const QWidget& root, int id) {
  for (T* child : root.findChildren<T*>()) {
    if (child->property("controlId") == QVariant(id)) return child;
  }
  return nullptr;
}

// The shown widget of the program whose object name is `name` (the first one found), or null.
inline QWidget* ShownWidget(const char* name) {
  for (QWidget* widget : QApplication::allWidgets()) {
    if (widget->objectName() == QLatin1String(name) && widget->isVisible()) return widget;
  }
  return nullptr;
}

inline int TemplateId(const QWidget& window) { return window.property("templateId").toInt(); }

}  // namespace orvik::testing
