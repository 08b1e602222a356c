#include "gui/widgets/enter_key.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace orvik::gui::widgets {
namespace {

class EnterFilter final : public QObject {
 public:
  EnterFilter(QLineEdit& box, QAbstractButton& button) : QObject(&box), button_(&button) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    event->accept();
    if (button_ && button_->isEnabled()) button_->click();
    return true;
  }

 private:
  QPointer<QAbstractButton> button_;
};

}  // namespace

void EnterPresses(QLineEdit& box, QAbstractButton& button) {
  box.installEventFilter(new EnterFilter(box, button));
}

}  // namespace orvik::gui::widgets
