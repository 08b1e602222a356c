#include "gui/app/main_window.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <string>

#include "core/calibration/calibration_report.h"
#include "core/calibration/calibration_sequence.h"
#include "core/firmware/web_settings.h"
#include "core/link/current_blocks.h"
#include "core/operator/string_table.h"
#include "core/operator/translatable.h"
#include "core/scan/calibration_check_run.h"
#include "core/session/display_texts.h"
#include "core/session/power_save.h"
#include "core/session/program_link.h"
#include "core/session/scanner_startup.h"
#include "core/session/update_question.h"
#include "core/settings/factory_password.h"
#include "core/settings/program_settings.h"
#include "gui/app/about_dlg.h"
#include "gui/app/calibration_check_dlg.h"
#include "gui/app/calibration_report_dlg.h"
#include "gui/app/program_icons.h"
#include "gui/app/service_menu.h"
#include "gui/pages/factory_password_dialog.h"
#include "gui/pages/factory_sheet.h"
#include "gui/pages/scanner_copy.h"
#include "gui/pages/user_sheet.h"
#include "gui/widgets/enter_key.h"
#include "gui/widgets/input_hold.h"
#include "gui/widgets/integer_box.h"
#include "gui/widgets/qt_pause_service.h"
#include "gui/widgets/qt_strings.h"
#include "gui/widgets/screen_fit.h"
#include "gui/widgets/stop_request.h"
#include "ui_main_window.h"

namespace orvik::gui::app {
namespace {

// The model field: a model's name as it is, "no scanner" in the language in use.
QString ModelText(int32_t model_code) {
  const std::string name = session::ModelName(model_code);
  return QCoreApplication::translate(operators::kFixedTextContext, name.c_str());
}

// While the window talks to the scanner outside a procedure's pauses (opening a sheet, Apply):
// the status line says so, without an end, and is painted before the first request, so a
// scanner that stops answering never leaves the window showing nothing until its message.
class ScannerWait {
 public:
  explicit ScannerWait(operators::IOperatorInterface& ui) : ui_(ui), cursor_(ui) {
    ui_.Pauses().Progress(CPlenvo4utilityDlg::kScannerWaitStep, 0, 0);
  }
  ~ScannerWait() { ui_.Pauses().EndProgress(); }
  ScannerWait(const ScannerWait&) = delete;
  ScannerWait& operator=(const ScannerWait&) = delete;

 private:
  operators::IOperatorInterface& ui_;
  operators::WaitCursor cursor_;
};

}  // namespace

CPlenvo4utilityDlg::CPlenvo4utilityDlg(MainWindowServices services, QWidget* parent)
    : QDialog(parent),
      services_(std::move(services)),
      ui_(std::make_unique<Ui::CPlenvo4utilityDlg>()),
      menu_bar_(new QMenuBar(this)),
      update_timer_(new QTimer(this)),
      damaged_label_(new QLabel(this)) {
  ui_->setupUi(this);
  ui_->window_layout->setMenuBar(menu_bar_);
  // The status line below the controls, where the progress of long procedures shows. It keeps
  // its height when empty, so nothing moves when progress appears.
  damaged_label_->setObjectName(QStringLiteral("damaged_blocks_label"));
  damaged_label_->setWordWrap(true);
  damaged_label_->setContentsMargins(12, 4, 12, 0);
  damaged_label_->hide();
  ui_->window_layout->addWidget(damaged_label_);
  auto* status_line = new QWidget(this);
  status_line->setObjectName(QString::fromLatin1(gui::widgets::QtPauseService::kStatusLineName));
  auto* status_layout = new QHBoxLayout(status_line);
  status_layout->setContentsMargins(12, 4, 12, 8);
  status_line->setFixedHeight(44);
  ui_->window_layout->addWidget(status_line);
  // Stop, at the end of the status line, while a calibration runs: it takes input while the
  // rest of the window is held, and stops the run at its next safe point.
  stop_button_ =
      new QPushButton(QCoreApplication::translate("CPlenvo4utilityDlg", "Stop"), status_line);
  stop_button_->setObjectName(QString::fromLatin1(kStopButtonName));
  stop_button_->setAutoDefault(false);
  stop_button_->hide();
  status_layout->addWidget(stop_button_);
  gui::widgets::LetInputThrough(*stop_button_);
  connect(stop_button_, &QPushButton::clicked, this, [this] {
    gui::widgets::RequestStop();
    stop_button_->setEnabled(false);  // asked once; the run ends at its next safe point
  });
  // The controls scroll when the window is taller than the screen (a high-density one).
  gui::widgets::ScrollContent(*ui_->client);
  connect(ui_->apply_button, &QPushButton::clicked, this, &CPlenvo4utilityDlg::OnApply);
  connect(ui_->utilities_button, &QPushButton::clicked, this, &CPlenvo4utilityDlg::OnUtilities);
  connect(ui_->help_button, &QPushButton::clicked, this, &CPlenvo4utilityDlg::OnHelp);
  connect(ui_->exit_button, &QPushButton::clicked, this, &CPlenvo4utilityDlg::reject);
  connect(ui_->calibrate_button, &QPushButton::clicked, this, &CPlenvo4utilityDlg::OnCalibrate);
  connect(ui_->check_button, &QPushButton::clicked, this, &CPlenvo4utilityDlg::OnCheck);
  gui::widgets::EnterPresses(*ui_->power_save_edit, *ui_->apply_button);
  update_timer_->setSingleShot(true);
  update_timer_->setTimerType(Qt::PreciseTimer);
  connect(update_timer_, &QTimer::timeout, this, &CPlenvo4utilityDlg::OnUpdateTimer);
}

CPlenvo4utilityDlg::~CPlenvo4utilityDlg() {
  // The web check is bounded in time; its answer no longer matters.
  if (update_check_) update_check_->wait();
}

adjustments::PageServices CPlenvo4utilityDlg::SheetServices() const {
  adjustments::PageServices services;
  services.ui = services_.ui;
  services.link = link_;
  services.routine_time_limit_ms = settings::RoutineTimeLimitMs(*services_.settings_xml);
  return services;
}

bool CPlenvo4utilityDlg::Initialise() {
  operators::IOperatorInterface& ui = *services_.ui;

  // The window's own texts share the context of its captions (the .ui class name).
  // Linux windows have no system menu to extend: the about box goes into a Help menu, beside the
  // online help, where desktop programs keep it.
  const QString about_text = gui::widgets::TableText(operators::ids::kAboutMenuItem);
  QMenu* help_menu = menu_bar_->addMenu(QCoreApplication::translate("CPlenvo4utilityDlg", "&Help"));
  help_menu->addAction(QCoreApplication::translate("CPlenvo4utilityDlg", "Online &Help"), this,
                       &CPlenvo4utilityDlg::OnHelp);
  help_menu->addSeparator();
  new ServiceMenu(*help_menu, *this,
                  {services_.ui, [this] { return link_; }, [this] { ShowStoredPowerSave(); },
                   [this] { return UpdateCheckRunning(); }});
  if (!about_text.isEmpty()) {
    help_menu->addSeparator();
    help_menu->addAction(about_text, this, &CPlenvo4utilityDlg::OnAbout);
  }

  setWindowIcon(ProgramIcon());
  ui_->help_button->setIcon(HelpIcon());
  ui_->help_button->setIconSize(QSize(32, 32));
  ui_->help_button->setToolTip(ui_->help_button->text());
  ui_->help_button->setAccessibleName(ui_->help_button->text());
  ui_->help_button->setText(QString());

  link_ =
      &session::OpenProgramLink(ui, services_.make_link(ui), services_.load_connection_settings);

  const session::StartupResult startup = session::IdentifyScanner(*link_, ui);
  if (startup.Refused()) return false;
  power_save_minutes_ = session::PowerSaveMinutes(startup.settings);
  ShowDamagedBlocks(startup.settings_damaged, startup.calibration_damaged);
  version_text_ = QString::fromStdString(session::UtilityVersionText());
  auto_update_ = session::StartupUpdateBookkeeping(*services_.settings_xml, *services_.scanner_xml,
                                                   services_.today());

  if (startup.device_info_read) {
    firmware_text_ =
        QString::fromStdString(session::FirmwareText(startup.device_info.firmware_version));
    model_text_ = ModelText(startup.device_info.model_code);
  } else {
    firmware_text_.clear();
    model_text_ = ModelText(0);  // "no scanner"
  }

  update_pending_ = false;
  update_cancelled_ = false;
  since_startup_.start();
  if (auto_update_ == 1) {
    StartUpdateCheck(startup.device_info_read
                         ? std::optional<int32_t>(startup.device_info.firmware_version)
                         : std::nullopt);
  }
  ShowFields();
  ui_->utilities_button->setFocus();
  // The size the controls were placed for (with the menu now filled), or the screen's.
  const QSize placed = sizeHint();
  if (gui::widgets::FittedSize(*this, placed, /*scrolls=*/true).height() < placed.height()) {
    KeepButtonsInView();
  }
  resize(gui::widgets::FittedSize(*this, sizeHint(), /*scrolls=*/true));
  return true;
}

void CPlenvo4utilityDlg::KeepButtonsInView() {
  // On a screen too low for the window (1920x1080 at scale 2) the controls scroll; Help,
  // Utilities and Exit, which lie at the bottom, move into a row below them that never scrolls.
  auto* row = new QWidget(this);
  row->setObjectName(QStringLiteral("button_row"));
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(12, 4, 12, 0);
  for (QPushButton* button : {ui_->help_button, ui_->utilities_button, ui_->exit_button}) {
    button->setParent(row);
    button->setMinimumSize(button->size());
    layout->addWidget(button);
    if (button == ui_->help_button) layout->addStretch(1);
  }
  ui_->help_button->setMinimumSize(ui_->help_button->size().boundedTo(QSize(72, 44)));
  ui_->help_button->setIconSize(QSize(24, 24));
  ui_->window_layout->insertWidget(1, row);
  // The controls above them end where the buttons began.
  ui_->client->setFixedHeight(kButtonRowTop);
  // The Tab order stays: the moved buttons come after the controls above them.
  QWidget::setTabOrder(ui_->apply_button, ui_->help_button);
  QWidget::setTabOrder(ui_->help_button, ui_->utilities_button);
  QWidget::setTabOrder(ui_->utilities_button, ui_->exit_button);
}

void CPlenvo4utilityDlg::StartUpdateCheck(std::optional<int32_t> firmware_version) {
  // Everything the check needs is taken here, on the window's thread; the thread itself touches
  // neither the settings store nor the scanner link.
  std::function<bool()> check = [check_web = services_.check_web_firmware,
                                 web = firmware::ReadWebSettings(*services_.settings_xml),
                                 firmware_version] { return check_web(web, firmware_version); };
  auto newer = std::make_shared<std::atomic<bool>>(false);
  update_check_.reset(QThread::create(
      [check = std::move(check), newer] { *newer = session::StartupUpdateCheck(1, check); }));
  connect(update_check_.get(), &QThread::finished, this,
          [this, newer] { OnUpdateCheckAnswered(*newer); });
  update_check_->start();
}

void CPlenvo4utilityDlg::OnUpdateCheckAnswered(bool newer) {
  update_check_->wait();
  update_check_.reset();
  if (update_cancelled_ || !newer) return;
  update_pending_ = true;
  // Two seconds after the start-up, or at once when the answer took longer.
  update_timer_->start(
      static_cast<int>(std::max<qint64>(0, session::kUpdateTimerMs - since_startup_.elapsed())));
}

void CPlenvo4utilityDlg::ClearUpdatePending() {
  update_pending_ = false;
  update_cancelled_ = true;
}

void CPlenvo4utilityDlg::OnUpdateTimer() {
  update_timer_->stop();
  // Fired inside a pause of a running procedure: the question waits for its end, when it can
  // be answered.
  if (gui::widgets::InputHeld()) {
    gui::widgets::WhenInputFree(this, [this] { OnUpdateTimer(); });
    return;
  }
  // The timer runs only after a start-up that opened the link.
  session::UpdateTimerFired(update_pending_, *services_.ui, [this] {
    services_.download_and_install_firmware(*services_.settings_xml, *link_, *services_.ui);
  });
}

void CPlenvo4utilityDlg::ShowFields() {
  ui_->model_edit->setText(model_text_);
  ui_->firmware_edit->setText(firmware_text_);
  ui_->version_edit->setText(version_text_);
  ui_->power_save_edit->setText(QString::number(power_save_minutes_));
}

void CPlenvo4utilityDlg::TakePowerSaveField() {
  gui::widgets::TakeIntegerBox(*ui_->power_save_edit,
                               {session::kMinPowerSaveMinutes, session::kMaxPowerSaveMinutes},
                               *services_.ui, power_save_minutes_);
}

void CPlenvo4utilityDlg::OnApply() {
  ClearUpdatePending();
  operators::IOperatorInterface& ui = *services_.ui;
  // A damaged block takes no single value, whatever the box holds: the refusal, and no range
  // message about a number that came from the damaged block.
  if (link_ != nullptr && link_->Current().SettingsDamaged()) {
    ui.ShowText(link::kDamagedSettingsRefusal);
    return;
  }
  operators::WaitCursor wait(ui);
  TakePowerSaveField();
  wait.Restore();
  if (link_ == nullptr) return;
  const ScannerWait waiting(ui);
  const session::PowerSaveResult result =
      session::ApplyPowerSave(link_->Current(), ui, power_save_minutes_);
  switch (result.write) {
    case session::PowerSaveWrite::kSent:
      // The box shows what went out (999 was written as 240, "abc" kept the stored time).
      ShowStoredPowerSave();
      break;
    case session::PowerSaveWrite::kWriteFailed:
      // Nothing may look written that was not: the box shows what the scanner holds (read
      // again), or nothing when that cannot be read either.
      if (gui::pages::ReadSettingsAgain(link_)) {
        ShowStoredPowerSave();
      } else {
        ui_->power_save_edit->clear();
      }
      link::TellWriteFailure(ui, result.check, protocol::block::kSettings);
      break;
    case session::PowerSaveWrite::kNotRead:
    case session::PowerSaveWrite::kDamaged:
      break;  // the refusal was shown
  }
}

void CPlenvo4utilityDlg::ShowDamagedBlocks(bool settings, bool calibration) {
  QStringList marks;
  const auto mark = [&marks](std::string_view text) {
    marks << QCoreApplication::translate(operators::kFixedTextContext, std::string(text).c_str());
  };
  if (settings) mark(session::kSettingsBlockDamagedText);
  if (calibration) mark(session::kCalibrationBlockDamagedText);
  damaged_label_->setText(marks.join(QLatin1Char('\n')));
  damaged_label_->setVisible(!marks.isEmpty());
}

void CPlenvo4utilityDlg::ShowStoredPowerSave() {
  if (link_ == nullptr) return;
  // A repair (the autocorrection, a calibration, the rewind speed) may have sealed a block again.
  ShowDamagedBlocks(link_->Current().SettingsDamaged(), link_->Current().CalibrationDamaged());
  if (!link_->Current().SettingsKnown()) return;
  power_save_minutes_ = session::PowerSaveMinutes(link_->Current().Settings());
  ui_->power_save_edit->setText(QString::number(power_save_minutes_));
}

void CPlenvo4utilityDlg::HoldControls(bool running, bool stoppable) {
  // While a procedure runs the controls look as they act: disabled, but for Stop. The focus
  // goes back to the button that started it.
  if (running) started_by_ = focusWidget();
  ui_->client->setEnabled(!running);
  menu_bar_->setEnabled(!running);
  gui::widgets::ClearStopRequest();
  const bool stop = running && stoppable;
  stop_button_->setEnabled(stop);
  stop_button_->setVisible(stop);
  if (stop) {
    stop_button_->setFocus();
  } else if (!running && started_by_) {
    started_by_->setFocus();
  }
}

void CPlenvo4utilityDlg::OnCalibrate() {
  if (link_ == nullptr) return;
  operators::IOperatorInterface& ui = *services_.ui;
  calibration::CalibrationReport report;
  calibration::CalibrationOptions options;
  options.self_calibration_bound_ms = settings::RoutineTimeLimitMs(*services_.settings_xml);
  options.clear_update_pending = [this] { ClearUpdatePending(); };
  options.table_observer = [&report](const calibration::PixelCorrectionTable& table) {
    report.Add(table);
  };
  HoldControls(true, /*stoppable=*/true);
  const calibration::CalibrationOutcome outcome =
      calibration::RunCalibrationSequence(*link_, ui, options);
  HoldControls(false, false);
  ui.Pauses().EndProgress();
  ShowDamagedBlocks(link_->Current().SettingsDamaged(), link_->Current().CalibrationDamaged());
  // A saved report says which correction tables the scanner did not give back to compare.
  const std::string not_compared = calibration::TablesNotComparedText(outcome.unchecked_blocks);
  if (!not_compared.empty()) report.AddNote(not_compared);
  // One question: the check, whose window also opens the host calibration's report.
  if (outcome.result != calibration::CalibrationResult::kComplete ||
      !ui.AskYesNoText(kCheckQuestion)) {
    return;
  }
  const bool has_report =
      outcome.path == calibration::CalibrationPath::kHostCalibration && !report.empty();
  RunCheck(has_report ? &report : nullptr);
}

void CPlenvo4utilityDlg::OnCheck() { RunCheck(nullptr); }

void CPlenvo4utilityDlg::RunCheck(const calibration::CalibrationReport* report) {
  if (link_ == nullptr) return;
  operators::IOperatorInterface& ui = *services_.ui;
  HoldControls(true, /*stoppable=*/false);
  const scan::CalibrationCheckRun run = scan::RunCalibrationCheck(*link_, ui);
  HoldControls(false, false);
  switch (run.outcome) {
    case scan::CheckOutcome::kCancelled:
      return;
    case scan::CheckOutcome::kFault:
      ui.ShowText(scan::CheckFaultText(run));
      return;
    case scan::CheckOutcome::kMeasured:
      break;
  }
  CCalibrationCheckDlg dialog(run.result, this);
  if (report != nullptr) {
    dialog.OfferReport([this, report] {
      CCalibrationReportDlg report_dialog(*report, this);
      services_.run_modal(report_dialog);
    });
  }
  services_.run_modal(dialog);
}

void CPlenvo4utilityDlg::OnUtilities() {
  std::optional<gui::pages::CUtilitiesDlg> sheet;
  {
    // The pages read the scanner as they are made; a scanner that does not answer takes its
    // time-outs, and the window says meanwhile what it waits for.
    const ScannerWait waiting(*services_.ui);
    sheet.emplace(SheetServices(), this);
  }
  services_.run_modal(*sheet);
  ShowStoredPowerSave();  // the diagnostics' autocorrection may have changed it
}

void CPlenvo4utilityDlg::OnHelp() {
  // The service web server's help pages when one is set, else the manual shipped with us.
  QUrl address(QString::fromStdString(settings::HelpAddress(*services_.settings_xml)));
  if (address.isEmpty()) {
    const auto manual = settings::UserManualFile();
    if (!manual) return;  // nothing to open; not reported, as a failed open is not
    address = QUrl::fromLocalFile(QString::fromStdString(manual->string()));
  }
  services_.open_url(address);
}

void CPlenvo4utilityDlg::OnAbout() {
  CAboutDlg about(this);
  services_.run_modal(about);
}

void CPlenvo4utilityDlg::OnPassword() {
  ClearUpdatePending();
  gui::pages::CPassDlg password(
      [this](std::string_view typed) {
        return settings::FactoryPasswordMatches(*services_.settings_xml, typed);
      },
      this);
  services_.run_modal(password);
  if (!password.Matched()) return;
  std::optional<gui::pages::CFactorySheet> sheet;
  {
    const ScannerWait waiting(*services_.ui);
    sheet.emplace(SheetServices(), this);
  }
  services_.run_modal(*sheet);
  ShowStoredPowerSave();
}

void CPlenvo4utilityDlg::reject() {
  ClearUpdatePending();
  QDialog::reject();
}

void CPlenvo4utilityDlg::keyPressEvent(QKeyEvent* event) {
  const bool menu_key = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
  const bool shift_f10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
  if (!menu_key && !shift_f10) {
    QDialog::keyPressEvent(event);
    return;
  }
  event->accept();
  // An edit box keeps its own menu, as it keeps the right button.
  if (qobject_cast<QLineEdit*>(focusWidget()) != nullptr) return;
  RequestPassword();
}

void CPlenvo4utilityDlg::contextMenuEvent(QContextMenuEvent* event) {
  // Some platforms follow the context-menu key with this event as well.
  if (event->reason() != QContextMenuEvent::Keyboard) {
    QDialog::contextMenuEvent(event);
    return;
  }
  event->accept();
  RequestPassword();
}

void CPlenvo4utilityDlg::RequestPassword() {
  // The key and the platform's event that follows it ask once: the box opens after both arrived.
  if (password_requested_) return;
  password_requested_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        password_requested_ = false;
        OnPassword();
      },
      Qt::QueuedConnection);
}

void CPlenvo4utilityDlg::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton) {
    QDialog::mousePressEvent(event);
    return;
  }
  // Only the window's own surface: a press on a button or an edit box belongs to that control.
  QWidget* under = childAt(event->position().toPoint());
  if (qobject_cast<QAbstractButton*>(under) != nullptr ||
      qobject_cast<QLineEdit*>(under) != nullptr) {
    return;
  }
  event->accept();
  OnPassword();
}

}  // namespace orvik::gui::app
