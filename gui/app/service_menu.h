#pragma once
// The service entries of the main window's Help menu: a record of the wire and the service
// report, as orvik-cli --record and orvik-cli report make them.
//
// "Record the wire to a file..." asks for the record's file (scan data kept by length and
// checksum), "...with scan data..." likewise with the scan data's bytes, and the dialog's title
// then says that a scanned page may be confidential. The USB component takes up where to record
// when an object of it is made, so the link connects again (ScannerLink::Connect, the first step
// of the start-up): the new component object records from then on, from its connect. Nothing
// else of the window's state changes; the scanner's blocks are not read again. While a record
// is made, the window's title says so and the menu offers "Stop recording", which connects
// again without a record. A program started with ORVIK_ESCAPE_RECORD records from its start and
// shows it the same way.
//
// "Make a service report..." asks for the archive's file, runs the start-up's identification
// again (session::IdentifyScanner, as orvik-cli report does) and writes the report; it writes
// nothing to the scanner, and is made also when no scanner answers.

#include <QObject>
#include <QString>
#include <functional>

#include "core/link/scanner_link.h"
#include "core/operator/operator_interface.h"

class QAction;
class QMenu;
class QWidget;

namespace orvik::gui::app {

class ServiceMenu : public QObject {
  Q_OBJECT

 public:
  struct Services {
    operators::IOperatorInterface* ui = nullptr;
    // The program-wide link (null before the start-up made it).
    std::function<link::ScannerLink*()> link;
    // The report read the blocks again: the window shows what they hold.
    std::function<void()> blocks_read;
    // True while another thread of the program may read the environment (the start-up's web
    // check): the record entries, which change it, wait until it is over (null: never).
    std::function<bool()> environment_busy;
  };

  // Adds the entries to `menu`; `window`'s title shows a record being made. Both must outlive
  // the object.
  ServiceMenu(QMenu& menu, QWidget& window, Services services);

  // The object names of the entries.
  static constexpr char kRecordName[] = "record_wire_action";
  static constexpr char kRecordScanDataName[] = "record_scan_data_action";
  static constexpr char kStopRecordName[] = "stop_recording_action";
  static constexpr char kReportName[] = "service_report_action";

  void OnRecord(bool scan_data);
  void OnStopRecording();
  void OnReport();

 private:
  // The entries and the window's title as the record stands.
  void ShowRecordState();
  // A new component object takes up the record settings; says so when no scanner answers.
  void Reconnect();

  QWidget& window_;
  Services services_;
  QString title_;  // the window's own title
  QAction* record_;
  QAction* record_scan_data_;
  QAction* stop_record_;
};

}  // namespace orvik::gui::app
