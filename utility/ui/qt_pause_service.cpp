#include "utility/ui/qt_pause_service.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

#include "utility/ui/qt_strings.h"

namespace orvik::ui {

QtPauseService::QtPauseService() = default;

QtPauseService::~QtPauseService() { delete indicator_.data(); }

void QtPauseService::ShowStep(std::string_view step) {
  QWidget* owner = QApplication::activeWindow();
  if (owner == nullptr || owner == indicator_) return;
  if (!indicator_ || indicator_->parentWidget() != owner) {
    delete indicator_.data();
    indicator_ = new QWidget(owner, Qt::Tool | Qt::FramelessWindowHint);
    indicator_->setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(indicator_);
    step_label_ = new QLabel(indicator_);
    auto* busy = new QProgressBar(indicator_);
    busy->setRange(0, 0);  // runs without a known end
    layout->addWidget(step_label_);
    layout->addWidget(busy);
  }
  step_label_->setText(step.empty() ? QString() : FixedText(step));
  step_label_->setVisible(!step.empty());
  indicator_->adjustSize();
  const QRect area = owner->geometry();
  indicator_->move(area.center() - indicator_->rect().center());
  indicator_->show();
}

void QtPauseService::Pause(int64_t ms, std::string_view step) {
  if (ms <= 0) return;
  ShowStep(step);
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(static_cast<int>(std::min<int64_t>(ms, std::numeric_limits<int>::max())));
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (indicator_) indicator_->hide();
}

}  // namespace orvik::ui
