#include "gui/widgets/screen_fit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <memory>

namespace orvik::gui::widgets {
namespace {

// Asks for the whole of its content, so that a window's natural size stays the one its controls
// were placed for; only a smaller window scrolls.
class WholeContentArea : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override {
    return widget() != nullptr ? widget()->size() : QScrollArea::sizeHint();
  }
};

}  // namespace

QScrollArea* ScrollContent(QWidget& content) {
  QWidget* parent = content.parentWidget();
  auto* area = new WholeContentArea(parent);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(false);
  // The Tab order and the first focus stay with the controls.
  area->setFocusPolicy(Qt::NoFocus);
  if (parent != nullptr && parent->layout() != nullptr) {
    // The layout's item for `content` is ours to dispose of.
    std::unique_ptr<QLayoutItem> replaced(parent->layout()->replaceWidget(&content, area));
  }
  area->setWidget(&content);
  return area;
}

QSize FittedSize(const QWidget& window, QSize wanted, bool scrolls) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return wanted;
  const QSize room =
      screen->availableGeometry().size() - QSize(kWindowFrameAllowance / 2, kWindowFrameAllowance);
  if (scrolls && wanted.height() > room.height()) {
    wanted.rwidth() += window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
  }
  return wanted.boundedTo(room);
}

}  // namespace orvik::gui::widgets
