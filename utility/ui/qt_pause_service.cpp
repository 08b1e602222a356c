/*
 * Keeps the windows painted during pauses and long operations while user input is held back, with
 * a small progress window on top. Pause runs a local event loop until a timer ends it; Progress
 * stores the share done and handles pending events now and then. Both draw through ShowIndicator,
 * which reads the stored progress state, and EndProgress must follow the last Progress to reset
 * that state and hide the window. It all belongs on the GUI thread, with a QApplication in place.
 */
#include "utility/ui/qt_pause_service.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "utility/ui/qt_strings.h"

namespace orvik::ui {
namespace {

constexpr qint64 kPaintIntervalMs = 50;

// Takes every keyboard and mouse event (and the window manager's close request) while installed.
class InputBlocker final : public QObject {
 public:
  // A filter on the application object sees the events of the GUI thread's objects before they do,
  // so one filter covers all windows.
  InputBlocker() { qApp->installEventFilter(this); }
  ~InputBlocker() override { qApp->removeEventFilter(this); }
  InputBlocker(const InputBlocker&) = delete;
  InputBlocker& operator=(const InputBlocker&) = delete;

 protected:
  // Returning true drops the event; paint and timer events take the default branch and are
  // delivered.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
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
      // Spontaneous means sent by the window system; a close() call from the program still works.
      // ignore() is needed because a close event starts out accepted, which would let the window
      // close.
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
};

}  // namespace

QtPauseService::QtPauseService() { since_paint_.start(); }

// The owner window deletes the indicator as its child; the QPointer is then null and this delete
// does nothing.
QtPauseService::~QtPauseService() { delete indicator_.data(); }

QWidget* QtPauseService::indicator() const {
  return indicator_ && indicator_->isVisible() ? indicator_.data() : nullptr;
}

// The window the indicator stands over: the active one, else (no window manager has moved the
// activation to a window shown since) the first visible top-level window of the program.
static QWidget* OwnerWindow(const QWidget* indicator) {
  QWidget* active = QApplication::activeWindow();
  if (active != nullptr && active->isVisible()) return active;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top != indicator && top->isVisible() && top->windowType() != Qt::Tool) return top;
  }
  return nullptr;
}

void QtPauseService::ShowIndicator(std::string_view step) {
  QWidget* owner = OwnerWindow(indicator_);
  // With no other window to stand over, an existing indicator keeps its present parent.
  if (owner == nullptr || owner == indicator_) {
    if (!indicator_) return;
    owner = indicator_->parentWidget();
  }
  // A changed owner means building anew. The label and bar are children that die with the
  // indicator, so their plain pointers may be used only while indicator_ is set.
  if (!indicator_ || indicator_->parentWidget() != owner) {
    delete indicator_.data();
    indicator_ = new QWidget(owner, Qt::Tool | Qt::FramelessWindowHint);
    indicator_->setAttribute(Qt::WA_ShowWithoutActivating);
    indicator_->setObjectName(QStringLiteral("progress_indicator"));
    auto* layout = new QVBoxLayout(indicator_);
    step_label_ = new QLabel(indicator_);
    step_label_->setMinimumWidth(260);
    bar_ = new QProgressBar(indicator_);
    layout->addWidget(step_label_);
    layout->addWidget(bar_);
  }
  if (in_progress_) {
    bar_->setRange(0, 1000);
    bar_->setValue(permille_);
  } else {
    bar_->setRange(0, 0);  // runs without a known end
  }
  // An empty step keeps the text already shown.
  if (!step.empty()) step_label_->setText(FixedText(step));
  step_label_->setVisible(!step_label_->text().isEmpty());
  indicator_->adjustSize();
  // The size must be settled before centring. With the owner's centre at (500, 400) and the
  // indicator's own at (130, 30), its corner goes to (370, 370).
  const QRect area = owner->geometry();
  indicator_->move(area.center() - indicator_->rect().center());
  indicator_->show();
}

void QtPauseService::ProcessEvents() {
  InputBlocker blocker;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  since_paint_.restart();
}

void QtPauseService::Pause(int64_t ms, std::string_view step) {
  if (ms <= 0) return;
  ShowIndicator(step);
  {
    InputBlocker blocker;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // QTimer takes an int, so longer times are capped at about 24.8 days instead of being cut to a
    // wrong value.
    timer.start(static_cast<int>(std::min<int64_t>(ms, std::numeric_limits<int>::max())));
    loop.exec(QEventLoop::AllEvents);
  }
  since_paint_.restart();
  // While an operation is in progress the window stays up between its pauses.
  if (indicator_ && !in_progress_) indicator_->hide();
}

void QtPauseService::Progress(std::string_view step, int64_t done, int64_t total) {
  in_progress_ = total > 0;
  // 50 of 200 gives 50 * 1000 / 200 = 250. Clamping keeps the bar in 0 to 1000, and a total of 0
  // is never divided by.
  permille_ = total > 0 ? static_cast<int>(std::clamp<int64_t>(done, 0, total) * 1000 / total) : 0;
  ShowIndicator(step);
  // Handling events at every call would slow the work, so calls within 50 ms of the last round
  // skip it; the final one does not, so the full bar gets painted.
  if (since_paint_.elapsed() >= kPaintIntervalMs || (total > 0 && done >= total)) ProcessEvents();
}

void QtPauseService::EndProgress() {
  in_progress_ = false;
  permille_ = 0;
  if (indicator_) {
    indicator_->hide();
    // Otherwise a later call with an empty step would show this old text.
    step_label_->clear();
  }
}

}  // namespace orvik::ui
