/*
 * Builds the menu entries for recording the wire and for the service report, and carries them out.
 * Starting or stopping a record first changes the program-wide record setting in session, then
 * reconnects the link so that the change takes effect, and last redraws entries and title from
 * session::CurrentEscapeRecord. No copy of the record state is kept here, so the menu follows a
 * record begun elsewhere as well. The report goes its own way: choose a file, identify the
 * scanner, let the window refresh, write the archive.
 */
#include "gui/app/service_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/diagnostics/service_report.h"
#include "core/operator/string_table.h"
#include "core/session/escape_records.h"
#include "core/session/scanner_startup.h"
#include "gui/app/main_window.h"
#include "platform/files/atomic_replace.h"

namespace orvik::gui::app {
namespace {

// The window's texts share the context of its captions.
QString Text(const char* text) { return QCoreApplication::translate("CPlenvo4utilityDlg", text); }

// For display only: the file operations below work on the path itself, not on this text.
QString PathText(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

// "orvik-record-YYYYMMDD-HHMMSS.rec", the time now in UTC, as the report's default name.
std::string DefaultRecordName() {
  return diagnostics::NameWithUtcTime("orvik-record-%Y%m%d-%H%M%S.rec");
}

}  // namespace

// The menu becomes the parent and so deletes this object. The window's title is copied here,
// before ShowRecordState can add to it, so the window must have its final title by now; a title
// set later is overwritten at the next change of the record.
ServiceMenu::ServiceMenu(QMenu& menu, QWidget& window, Services services)
    : QObject(&menu),
      window_(window),
      services_(std::move(services)),
      title_(window.windowTitle()) {
  record_ =
      menu.addAction(Text(QT_TRANSLATE_NOOP("CPlenvo4utilityDlg", "Record the &wire to a file...")),
                     this, [this] { OnRecord(false); });
  record_->setObjectName(QString::fromLatin1(kRecordName));
  record_scan_data_ = menu.addAction(
      Text(QT_TRANSLATE_NOOP("CPlenvo4utilityDlg", "Record the wire with scan &data to a file...")),
      this, [this] { OnRecord(true); });
  record_scan_data_->setObjectName(QString::fromLatin1(kRecordScanDataName));
  stop_record_ = menu.addAction(Text(QT_TRANSLATE_NOOP("CPlenvo4utilityDlg", "&Stop recording")),
                                this, &ServiceMenu::OnStopRecording);
  stop_record_->setObjectName(QString::fromLatin1(kStopRecordName));
  QAction* report =
      menu.addAction(Text(QT_TRANSLATE_NOOP("CPlenvo4utilityDlg", "Make a service &report...")),
                     this, &ServiceMenu::OnReport);
  report->setObjectName(QString::fromLatin1(kReportName));
  // Where to record is the environment's; it is never changed while another thread reads it.
  connect(&menu, &QMenu::aboutToShow, this, [this] {
    // An unset environment_busy counts as not busy. The answer is asked for each time the menu
    // opens, and the report entry stays out of the loop because it is not one of the record
    // entries.
    const bool busy = services_.environment_busy && services_.environment_busy();
    for (QAction* action : {record_, record_scan_data_, stop_record_}) action->setEnabled(!busy);
  });
  // A record may already be running when the window is made, so the first state is read rather
  // than assumed.
  ShowRecordState();
}

void ServiceMenu::ShowRecordState() {
  const auto record = session::CurrentEscapeRecord();
  record_->setVisible(!record);
  record_scan_data_->setVisible(!record);
  stop_record_->setVisible(record.has_value());
  // Built from the saved title, not from the title on show, so repeated calls never add the suffix
  // twice.
  window_.setWindowTitle(
      record ? title_ + QStringLiteral(" - ") +
                   Text(QT_TRANSLATE_NOOP("CPlenvo4utilityDlg", "recording the wire to %1"))
                       .arg(PathText(record->file))
             : title_);
}

// Reports failure only to the person, not to the caller; OnRecord therefore asks IsConnected
// itself afterwards.
void ServiceMenu::Reconnect() {
  link::ScannerLink* link = services_.link();
  if (link == nullptr) return;
  if (!link->Connect()) {
    services_.ui->ShowMessage(link->InUseElsewhere() ? operators::ids::kScannerInUse
                                                     : operators::ids::kNoScanner);
  }
}

void ServiceMenu::OnRecord(bool scan_data) {
  operators::IOperatorInterface& ui = *services_.ui;
  const std::string initial = DefaultRecordName();
  const std::string caption =
      (scan_data ? Text(QT_TRANSLATE_NOOP(
                       "CPlenvo4utilityDlg",
                       "Record the wire with scan data: a scanned page may be confidential; "
                       "send this record only where the page may go"))
                 : Text(QT_TRANSLATE_NOOP(
                       "CPlenvo4utilityDlg",
                       "Record the wire to a file (scan data by length and checksum only)")))
          .toStdString();
  const auto file = ui.ChooseFile({"*.rec", initial, "*.rec", /*to_write=*/true, caption});
  if (!file) return;
  std::string error;
  // Must come before Reconnect, since the setting is taken up only as the new component object is
  // made.
  if (!session::StartEscapeRecord(*file, scan_data, &error)) {
    // The two-argument arg fills both places in one pass, so a path that itself contains "%2" is
    // shown unchanged.
    ui.ShowText(
        Text(QT_TRANSLATE_NOOP("CPlenvo4utilityDlg", "The record cannot be written to %1: %2"))
            .arg(PathText(*file), QString::fromLocal8Bit(error.c_str()))
            .toStdString());
    return;
  }
  Reconnect();
  // The component writes its header as an object of it is made; an empty file means the link
  // reaches the scanner another way (the network), where nothing of this program is recorded.
  std::error_code ignored;
  // On an error file_size returns the largest value, not 0, so an unreadable size never counts as
  // empty. Without a connection the emptiness proves nothing about the way to the scanner, and the
  // record stays set.
  if (std::filesystem::file_size(*file, ignored) == 0 && services_.link() != nullptr &&
      services_.link()->IsConnected()) {
    session::StopEscapeRecord();
    std::filesystem::remove(*file, ignored);  // no empty record among the recent ones
    ui.ShowText(Text(QT_TRANSLATE_NOOP(
                         "CPlenvo4utilityDlg",
                         "Only a scanner on USB can be recorded: this one is reached over the "
                         "network."))
                    .toStdString());
  }
  ShowRecordState();
}

void ServiceMenu::OnStopRecording() {
  session::StopEscapeRecord();
  Reconnect();  // the component object that recorded ends, and its file with it
  ShowRecordState();
}

void ServiceMenu::OnReport() {
  operators::IOperatorInterface& ui = *services_.ui;
  link::ScannerLink* link = services_.link();
  if (link == nullptr) return;
  const std::string initial = diagnostics::DefaultServiceReportName();
  const std::string caption =
      Text(QT_TRANSLATE_NOOP("CPlenvo4utilityDlg", "Make a service report")).toStdString();
  const auto file = ui.ChooseFile({"*.tar.gz", initial, "*.tar.gz", /*to_write=*/true, caption});
  if (!file) return;
  // Takes an errno value, which strerror turns into text; used for the check beforehand and for
  // the write itself.
  const auto tell_failure = [&](int error) {
    ui.ShowText(Text(QT_TRANSLATE_NOOP("CPlenvo4utilityDlg",
                                       "The service report cannot be written to %1: %2"))
                    .arg(PathText(*file), QString::fromLocal8Bit(std::strerror(error)))
                    .toStdString());
  };
  // Checked before the scanner is asked, so an unusable destination is told without the wait.
  if (const int error = files::CheckReplaceable(*file); error != 0) {
    tell_failure(error);
    return;
  }
  std::vector<diagnostics::ReportFile> files;
  {
    // The inner scope ends the wait cursor before any message box opens; `files` is declared
    // outside it because the write needs it.
    operators::WaitCursor wait(ui);
    ui.Pauses().Progress(CPlenvo4utilityDlg::kScannerWaitStep, 0, 0);
    const session::StartupResult startup = session::IdentifyScanner(*link, ui);
    ui.Pauses().EndProgress();
    files = diagnostics::ServiceReportFiles(startup, "orvik-utilities");
  }
  // Called before the write, so the window shows the newly read blocks even when the archive
  // cannot be written.
  services_.blocks_read();
  if (const int error = diagnostics::WriteServiceReport(*file, files); error != 0) {
    tell_failure(error);
    return;
  }
  ui.ShowText(Text(QT_TRANSLATE_NOOP("CPlenvo4utilityDlg",
                                     "The service report was written to %1 (%2 files)."))
                  .arg(PathText(*file), QString::number(files.size()))
                  .toStdString());
}

}  // namespace orvik::gui::app
