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

constexpr char kTakesInput[] = "takesInputDuringPause";

// Whether `watched` is, or lies inside, a control marked with LetInputThrough.
bool LetThrough(const QObject* watched) {
  // A window of the platform hands its input on to the widget under it, and is filtered there.
  if (watched->isWindowType()) return true;
  for (const QObject* object = watched; object != nullptr; object = object->parent()) {
    if (object->property(kTakesInput).toBool()) return true;
    if (object->isWidgetType() && static_cast<const QWidget*>(object)->isWindow()) return false;
  }
  return false;
}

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

void LetInputThrough(QWidget& control) { control.setProperty(kTakesInput, true); }

void WhenInputFree(QObject* context, std::function<void()> action) {
  if (context == nullptr || !action) return;
  if (!InputHeld()) {
    action();
    return;
  }
  WaitingActions().push_back({context, std::move(action)});
}

bool InputHold::eventFilter(QObject* watched, QEvent* event) {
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
      return !LetThrough(watched);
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
