#pragma once
// CPlenvo4utilityDlg: the utility's main window (template 102).
//
// Initialise runs the start-up: connection settings, the program-wide scanner link, the scanner
// check (refusing a missing or unsupported scanner, or an unreadable calibration block, with a
// message), the power-save time, the versions and model, and the automatic-update bookkeeping.
// Afterwards every action is an event that runs to its end: Apply writes the power-save time
// (and then shows the time the scanner holds, or the link's failure text when the write failed),
// "Utilities" opens the user sheet, Help opens the online help, a right-button press on the
// window's own surface (or the context-menu key, or Shift+F10) asks for the factory password, Exit
// (or Escape, or the close box) ends the program. The about box is in the window's Help menu,
// with the record of the wire and the service report (service_menu.h).
//
// UpdatePending (a firmware-update question is due) is set when automatic updates are on and
// the maker's server publishes newer firmware; timer 1 then asks about it two seconds after the
// start-up (update_question.h), or as soon as the answer is in when the server took longer. The
// web check runs on a thread of its own, so the window keeps painting and answering meanwhile.
// Apply, Exit and the right-button press clear UpdatePending (also while the check still runs:
// its answer then asks nothing); Utilities, Help and the about box leave it alone. The
// question never opens inside a pause of a running procedure: it waits until the pause is
// over (input_hold.h). Progress of long procedures shows in a status line below the controls;
// while a calibration runs, the controls are disabled and the status line offers Stop, which
// ends the run at its next safe point as Ctrl-C does in orvik-cli ("Failed", the failure row
// recorded, the linear tone tables back). Enter in the power-save box presses Apply; Enter on a
// focused button presses that button, elsewhere "Utilities".

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <memory>
#include <optional>
#include <string_view>

#include "core/adjustments/page_services.h"
#include "core/calibration/calibration_report.h"
#include "core/link/scanner_link.h"
#include "core/operator/translatable.h"
#include "gui/app/main_window_services.h"

namespace Ui {
class CPlenvo4utilityDlg;
}
class QMenuBar;
class QLabel;
class QPushButton;
class QTimer;

namespace orvik::gui::app {

class CPlenvo4utilityDlg : public QDialog {
  Q_OBJECT

 public:
  // Every service must be set (ProgramWindowServices); `ui` and the settings stores must outlive
  // the window.
  explicit CPlenvo4utilityDlg(MainWindowServices services, QWidget* parent = nullptr);
  ~CPlenvo4utilityDlg() override;

  // The start-up sequence. False when the program must end: the refusal's message has been shown
  // and the caller ends with exit status 0 without showing the window.
  bool Initialise();

  bool UpdatePending() const { return update_pending_; }
  // True while the start-up's web check has not answered yet.
  bool UpdateCheckRunning() const { return update_check_ != nullptr; }
  // Set by the automatic-update check when a question is due.
  void SetUpdatePending(bool pending) { update_pending_ = pending; }

  // The status line's step while the window waits for the scanner outside a procedure.
  static constexpr std::string_view kScannerWaitStep =
      ORVIK_TRANSLATE_NOOP("FixedText", "Waiting for the scanner");

  // The object name of the Stop button in the status line.
  static constexpr char kStopButtonName[] = "stop_button";

  // After a calibration's "Complete" the window offers the check with this question.
  static constexpr std::string_view kCheckQuestion = ORVIK_TRANSLATE_NOOP(
      "FixedText", "Check the calibration now (scan the target again and measure it)?");

  // The actions, as the buttons and the mouse start them.
  // Calibrate (1000): the calibration sequence; after "Complete" the check is offered, and the
  // check's window opens a host calibration's report.
  void OnCalibrate();
  // Check (1090): the calibration check; its verdict and plot in a window, or why it could not
  // be made.
  void OnCheck();
  void OnApply();
  void OnUtilities();
  void OnHelp();
  void OnAbout();
  void OnPassword();
  // Exit, the Escape key and the close box.
  void reject() override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  // The keyboard's right button: the context-menu key and Shift+F10 ask for the factory password
  // too, unless the focus is in an edit box.
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // What the sheets' pages act through.
  adjustments::PageServices SheetServices() const;
  // Takes the power-save box into the field as the view checks it; tells the person when the
  // text is not an integer within kMinPowerSaveMinutes to kMaxPowerSaveMinutes (an unreadable text
  // leaves the field as it was).
  void TakePowerSaveField();
  void ShowFields();
  // Where the window must scroll, Help, Utilities and Exit move into a row below the scrolling
  // controls, so that they are always in view.
  void KeepButtonsInView();
  // The controls above Help, Utilities and Exit end here (the power-save group's bottom + 16).
  static constexpr int kButtonRowTop = 456;
  // A procedure runs: every control disabled, Stop offered when `stoppable` (the calibration);
  // or everything back (running false).
  void HoldControls(bool running, bool stoppable);
  // The check; its window offers `report` when one is given (it must outlive the call).
  void RunCheck(const calibration::CalibrationReport* report);
  // The power-save box from the current copy of block 7, when that copy is the scanner's.
  void ShowStoredPowerSave();
  // Shows or hides the damaged-block marks.
  void ShowDamagedBlocks(bool settings, bool calibration);
  // Timer 1: the firmware-update question.
  void OnUpdateTimer();
  // Starts the web check on its own thread; `firmware_version` is the scanner's version number
  // read at start-up, if it was.
  void StartUpdateCheck(std::optional<int32_t> firmware_version);
  void OnUpdateCheckAnswered(bool newer);
  // Apply, Exit, the right-button press and the calibration: no question after this.
  void ClearUpdatePending();
  // OnPassword once control is back in the event loop, however many keyboard requests came.
  void RequestPassword();

  MainWindowServices services_;
  std::unique_ptr<Ui::CPlenvo4utilityDlg> ui_;
  QMenuBar* menu_bar_;
  QPushButton* stop_button_ = nullptr;
  QPointer<QWidget> started_by_;  // the focus when a procedure began
  link::ScannerLink* link_ = nullptr;
  int32_t power_save_minutes_ = 0;
  int32_t auto_update_ = 0;
  QString firmware_text_;
  QString model_text_;
  QString version_text_;
  bool update_pending_ = false;
  bool update_cancelled_ = false;  // cleared while the web check ran
  bool password_requested_ = false;
  QTimer* update_timer_;
  // Above the status line: the marks of a block that arrived damaged (hidden when none did).
  QLabel* damaged_label_;
  QElapsedTimer since_startup_;
  std::unique_ptr<QThread> update_check_;
};

}  // namespace orvik::gui::app
