#pragma once
// The message box a test's action shows, read and closed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>

namespace orvik::testing {

// Runs `show`, which opens a modal message box, and returns the box's "title|text"; the box is
// closed with OK.
inline QString CaptureMessage(const std::function<void()>& show) {
  QString text;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->windowTitle() + "|" + box->text();
    box->accept();
  });
  show();
  return text;
}

}  // namespace orvik::testing
