#include "gui/widgets/input_hold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <utility>
#include <vector>

namespace orvik::gui::widgets {
namespace {

int holds = 0;

struct Waiting {
  QPointer<QObject> context;
  std::function<void()> action;
};

std::vector<Waiting>& WaitingActions() {
  static std::vector<Waiting> waiting;
  return waiting;
}

// Hands the waiting actions to the event loop: each runs from the loop if no hold has begun in
// the meantime, and waits again otherwise.
void ReleaseWaiting() {
  std::vector<Waiting> waiting = std::exchange(WaitingActions(), {});
  for (Waiting& w : waiting) {
    if (!w.context) continue;
    QTimer::singleShot(0, w.context.data(), [context = w.context, action = std::move(w.action)] {
      WhenInputFree(context.data(), action);
    });
  }
}

}  // namespace

InputHold::InputHold() {
  ++holds;
  QCoreApplication::instance()->installEventFilter(this);
}

InputHold::~InputHold() {
  QCoreApplication::instance()->removeEventFilter(this);
  if (--holds == 0) ReleaseWaiting();
}

bool InputHeld() { return holds > 0; }

void WhenInputFree(QObject* context, std::function<void()> action) {
  if (context == nullptr || !action) return;
  if (!InputHeld()) {
    action();
    return;
  }
  WaitingActions().push_back({context, std::move(action)});
}

bool InputHold::eventFilter(QObject* /*watched*/, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
      return true;
    case QEvent::Close:
      // The close box: the procedure runs to its end first.
      if (event->spontaneous()) {
        event->ignore();
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace orvik::gui::widgets
