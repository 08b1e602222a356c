#include "gui/widgets/qt_operator.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include "gui/widgets/qt_strings.h"
#include "gui/widgets/target_prompt.h"

namespace orvik::gui::widgets {
namespace {

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The normal cursor while a message box waits for the person, whatever override is active.
class NormalCursorScope {
 public:
  NormalCursorScope() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
  ~NormalCursorScope() { QApplication::restoreOverrideCursor(); }
};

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
  box.exec();
}

bool QtOperator::Ask(const QString& text) {
  pauses_.EndProgress();
  NormalCursorScope cursor;
  QMessageBox box(QMessageBox::Question, Title(), text, QMessageBox::Yes | QMessageBox::No,
                  QApplication::activeWindow());
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

void QtOperator::ShowMessage(int string_id) { Show(TableText(string_id)); }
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
  const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(),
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
  auto* window = new QDialog(QApplication::activeWindow());
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setProperty("templateId", content.template_id);
  window->setWindowTitle(FixedText(content.caption));
  auto* layout = new QVBoxLayout(window);
  for (const auto line : content.lines) layout->addWidget(new QLabel(FixedText(line), window));
  window->setModal(false);
  window->show();
  progress_ = window;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtOperator::CloseProgressWindow() {
  if (progress_) progress_->close();
  progress_ = nullptr;
}

}  // namespace orvik::gui::widgets
