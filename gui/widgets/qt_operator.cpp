#include "gui/widgets/qt_operator.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/widgets/qt_pause_service.h"
#include "gui/widgets/qt_strings.h"
#include "gui/widgets/screen_fit.h"
#include "gui/widgets/target_prompt.h"

namespace orvik::gui::widgets {
namespace {

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The title bar's icon and its three buttons, in line heights of the title's font.
constexpr int kTitleBarButtonsEm = 8;

// The normal cursor while a message box waits for the person, whatever override is active.
class NormalCursorScope {
 public:
  NormalCursorScope() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~NormalCursorScope() { QApplication::restoreOverrideCursor(); }
};

// The width a window needs for its whole title beside the title bar's buttons.
int TitleWidth(const QString& title) {
  const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
  return metrics.horizontalAdvance(title) + kTitleBarButtonsEm * metrics.height();
}

// A short message ("Complete") makes a box so narrow that the window manager cuts its title
// ("O..."): the box is made wide enough for the title beside the title bar's buttons.
void FitTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  grid->addItem(
      new QSpacerItem(TitleWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
      grid->rowCount(), 0, 1, grid->columnCount());
}

// The window a new window belongs to: the modal one in front (a sheet), else the active one,
// else the first visible top-level window.
QWidget* OwnerWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->windowType() != Qt::Tool) return top;
  }
  return nullptr;
}

}  // namespace

QtOperator::QtOperator(operators::IPauseService& pauses) : pauses_(pauses) {}

QtOperator::~QtOperator() {
  while (wait_depth_ > 0) EndWaitCursor();
  delete progress_.data();
}

QString QtOperator::Title() {
  return QCoreApplication::translate("CPlenvo4utilityDlg", "Orvik Utilities");
}

void QtOperator::Show(const QString& text) {
  pauses_.EndProgress();
  NormalCursorScope cursor;
  QMessageBox box(QMessageBox::NoIcon, Title(), text, QMessageBox::Ok,
                  QApplication::activeWindow());
  FitTitle(box);
  box.exec();
}

bool QtOperator::Ask(const QString& text) {
  pauses_.EndProgress();
  NormalCursorScope cursor;
  QMessageBox box(QMessageBox::Question, Title(), text, QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  box.setDefaultButton(QMessageBox::Yes);
  FitTitle(box);
  return box.exec() == QMessageBox::Yes;
}

void QtOperator::ShowMessage(int string_id) { Show(TableText(string_id)); }

void QtOperator::ShowFailure(int string_id, std::string_view reason) {
  pauses_.EndProgress();
  NormalCursorScope cursor;
  QMessageBox box(QMessageBox::Warning, Title(), TableText(string_id), QMessageBox::Ok,
                  QApplication::activeWindow());
  if (!reason.empty()) box.setInformativeText(FixedText(reason));
  FitTitle(box);
  box.exec();
}
void QtOperator::ShowText(std::string_view text) { Show(FixedText(text)); }
bool QtOperator::AskYesNo(int string_id) { return Ask(TableText(string_id)); }
bool QtOperator::AskYesNoText(std::string_view text) { return Ask(FixedText(text)); }

bool QtOperator::ShowTargetPrompt() {
  pauses_.EndProgress();
  NormalCursorScope cursor;
  CCalibrateDialog prompt(QApplication::activeWindow());
  return prompt.exec() == QDialog::Accepted;
}

std::optional<std::filesystem::path> QtOperator::ChooseFile(const operators::FileChoice& choice) {
  pauses_.EndProgress();
  NormalCursorScope cursor;
  // A pattern as the initial name ("*.cab") is what the filter already says.
  const QString name = FromView(choice.initial_name);
  const QString initial = name.contains('*') ? QString() : name;
  // The save dialog asks before it names a file that exists.
  const QString path =
      choice.to_write
          ? QFileDialog::getSaveFileName(QApplication::activeWindow(), FromView(choice.caption),
                                         initial, FromView(choice.filter))
          : QFileDialog::getOpenFileName(QApplication::activeWindow(), FromView(choice.caption),
                                         initial, FromView(choice.filter));
  if (path.isEmpty()) return std::nullopt;
  return std::filesystem::path(path.toStdString());
}

void QtOperator::BeginWaitCursor() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ++wait_depth_;
}

// A message box puts its own normal cursor on top and takes it off again when it closes, so the
// wait cursor is already back here.
void QtOperator::RestoreWaitCursor() {}

void QtOperator::EndWaitCursor() {
  if (wait_depth_ == 0) return;
  --wait_depth_;
  QApplication::restoreOverrideCursor();
}

void QtOperator::OpenProgressWindow(const operators::ProgressWindowContent& content) {
  CloseProgressWindow();
  // Owned by the window it belongs to, so that it stays in front of it (above the sheet).
  QWidget* owner = OwnerWindow();
  auto* window = new QDialog(owner);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setProperty("templateId", content.template_id);
  window->setWindowTitle(FixedText(content.caption));
  auto* layout = new QVBoxLayout(window);
  for (const auto line : content.lines) layout->addWidget(new QLabel(FixedText(line), window));
  // The progress of the operation shows here, where the person looks (qt_pause_service.h).
  auto* status_line = new QWidget(window);
  status_line->setObjectName(QString::fromLatin1(QtPauseService::kStatusLineName));
  auto* status_layout = new QHBoxLayout(status_line);
  status_layout->setContentsMargins(0, 4, 0, 0);
  status_line->setMinimumHeight(32);
  layout->addWidget(status_line);
  window->setMinimumWidth(TitleWidth(window->windowTitle()));
  window->setModal(false);
  window->adjustSize();
  // Over the middle of its owner, and whole on the owner's screen.
  const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    // Room for the window manager's title bar above the window.
    const QRect room = screen->availableGeometry().adjusted(0, kWindowFrameAllowance, 0, 0);
    const QPoint centre = owner != nullptr ? owner->frameGeometry().center() : room.center();
    QRect place(QPoint(0, 0), window->size());
    place.moveCenter(centre);
    place.moveLeft(
        std::clamp(place.left(), room.left(), std::max(room.left(), room.right() - place.width())));
    place.moveTop(
        std::clamp(place.top(), room.top(), std::max(room.top(), room.bottom() - place.height())));
    window->move(place.topLeft());
  }
  window->show();
  progress_ = window;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtOperator::CloseProgressWindow() {
  if (progress_) progress_->close();
  progress_ = nullptr;
}

}  // namespace orvik::gui::widgets
