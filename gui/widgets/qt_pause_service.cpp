#include "gui/widgets/qt_pause_service.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "gui/widgets/input_hold.h"
#include "gui/widgets/qt_strings.h"
#include "gui/widgets/stop_request.h"

namespace orvik::gui::widgets {
namespace {

constexpr qint64 kPaintIntervalMs = 50;

}  // namespace

// Started here because elapsed() has no defined result on a timer that never ran.
QtPauseService::QtPauseService() { since_paint_.start(); }

// The indicator's parent window may have deleted it already; the QPointer is then null and the
// delete does nothing.
QtPauseService::~QtPauseService() { delete indicator_.data(); }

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

// The status line of `window` itself (not one of a window it owns), or null.
static QWidget* OwnStatusLine(const QWidget* window) {
  for (QWidget* line :
       window->findChildren<QWidget*>(QString::fromLatin1(QtPauseService::kStatusLineName))) {
    if (line->window() == window) return line;
  }
  return nullptr;
}

// The status line the indicator goes into, for the window `owner` the person works in.
static QWidget* StatusLineFor(QWidget* owner) {
  // A window opened over it for the operation (the firmware window) is where the person looks.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top == owner || !top->isVisible() || top->parentWidget() == nullptr ||
        top->parentWidget()->window() != owner) {
      continue;
    }
    if (QWidget* line = OwnStatusLine(top)) return line;
  }
  for (QWidget* window = owner; window != nullptr;
       window = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr) {
    if (QWidget* line = OwnStatusLine(window)) return line;
  }
  return nullptr;
}

void QtPauseService::ShowIndicator(std::string_view step) {
  QWidget* own_window = indicator_ && indicator_->isWindow() ? indicator_.data() : nullptr;
  QWidget* owner = OwnerWindow(own_window);
  if (owner == nullptr || owner == own_window) {
    if (!indicator_) return;
    owner = indicator_->isWindow() ? indicator_->parentWidget() : indicator_->window();
  }
  // A window with a status line shows the indicator there, over no control of its own.
  QWidget* status_line = StatusLineFor(owner);
  QWidget* host = status_line != nullptr ? status_line : owner;
  if (!indicator_ || indicator_->parentWidget() != host) {
    delete indicator_.data();
    if (status_line != nullptr) {
      indicator_ = new QWidget(status_line);
      // First in the line: a window may keep a control of its own at the end (Stop).
      if (auto* line = qobject_cast<QBoxLayout*>(status_line->layout())) {
        line->insertWidget(0, indicator_, 1);
      } else if (status_line->layout() != nullptr) {
        status_line->layout()->addWidget(indicator_);
      }
    } else {
      indicator_ = new QWidget(owner, Qt::Tool | Qt::FramelessWindowHint);
      indicator_->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    indicator_->setObjectName(QString::fromLatin1(kIndicatorName));
    auto* layout = status_line != nullptr ? static_cast<QBoxLayout*>(new QHBoxLayout(indicator_))
                                          : static_cast<QBoxLayout*>(new QVBoxLayout(indicator_));
    if (status_line != nullptr) layout->setContentsMargins(0, 0, 0, 0);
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
  if (!step.empty()) step_label_->setText(FixedText(step));
  step_label_->setVisible(!step_label_->text().isEmpty());
  if (indicator_->isWindow()) {
    // A window without a status line: the indicator stands just below it, not over its
    // controls, or above it when the screen ends there.
    indicator_->adjustSize();
    const QRect frame = owner->frameGeometry();
    QPoint place(frame.center().x() - indicator_->width() / 2, frame.bottom() + 1);
    const QScreen* screen = owner->screen();
    if (screen != nullptr) {
      const QRect room = screen->availableGeometry();
      if (place.y() + indicator_->height() > room.bottom()) {
        place.setY(frame.top() - indicator_->height());
      }
      // Never off the screen: a window as tall as the screen gets it over its lower edge.
      place.setY(std::clamp(place.y(), room.top(),
                            std::max(room.top(), room.bottom() - indicator_->height())));
      place.setX(std::clamp(place.x(), room.left(),
                            std::max(room.left(), room.right() - indicator_->width())));
    }
    indicator_->move(place);
  }
  indicator_->show();
}

void QtPauseService::ProcessEvents() {
  InputHold hold;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  since_paint_.restart();
}

void QtPauseService::Pause(int64_t ms, std::string_view step) {
  if (ms <= 0) return;
  ShowIndicator(step);
  {
    InputHold hold;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(static_cast<int>(std::min<int64_t>(ms, std::numeric_limits<int>::max())));
    loop.exec(QEventLoop::AllEvents);
  }
  since_paint_.restart();
  if (indicator_ && !reporting_) indicator_->hide();
}

void QtPauseService::Progress(std::string_view step, int64_t done, int64_t total) {
  reporting_ = true;
  in_progress_ = total > 0;
  permille_ = total > 0 ? static_cast<int>(std::clamp<int64_t>(done, 0, total) * 1000 / total) : 0;
  const bool appears = !indicator_ || indicator_->isHidden();
  ShowIndicator(step);
  // A display that just appeared is painted at once: the request after it may block for long.
  if (appears || since_paint_.elapsed() >= kPaintIntervalMs || (total > 0 && done >= total)) {
    ProcessEvents();
  }
}

bool QtPauseService::StopRequested() const { return StopWasRequested(); }

void QtPauseService::EndProgress() {
  reporting_ = false;
  in_progress_ = false;
  permille_ = 0;
  if (indicator_) {
    indicator_->hide();
    step_label_->clear();
  }
}

}  // namespace orvik::gui::widgets
