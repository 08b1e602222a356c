/*
 * Shows the outcome of a finished calibration check: a coloured verdict, a plot with its figures
 * as notes, and buttons to close or save. The constructor takes the result over into result_,
 * which feeds the verdict, the plot and any later save. Plot texts arrive in the source language
 * and are replaced by translated ones before the view gets them. A caller can add one more button
 * with OfferReport, which relies on the button box made by the constructor.
 */
#include "gui/app/calibration_check_dlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/calibration/check_report.h"
#include "core/operator/translatable.h"
#include "gui/app/calibration_report_dlg.h"
#include "gui/widgets/screen_fit.h"

namespace orvik::gui::app {
namespace {

// The window's texts are looked up in the context "CCalibrationCheckDlg".
// Tr looks up a text made elsewhere.
QString Tr(const std::string& text) {
  // The text is known only at run time, so it must match a source text in the translation file
  // exactly; without a match translate returns it unchanged.
  return QCoreApplication::translate("CCalibrationCheckDlg", text.c_str());
}

// One decimal, so 3.14 shows as "3.1". QString::number ignores the locale, so the decimal point is
// the same in every language.
QString Levels(double value) { return QString::number(value, 'f', 1); }

// The figures under the verdict, one line each, in the language in use.
QStringList FigureLines(const calibration::CheckResult& result) {
  const calibration::CheckThresholds& t = result.thresholds;
  // Starting from 0 makes a result without seam steps show "0.0".
  double largest_step = 0;
  for (double step : result.seam_steps) largest_step = std::max(largest_step, step);
  QString columns =
      QCoreApplication::translate("CCalibrationCheckDlg", "Defective columns: %1 (at most %2)")
          .arg(result.defective.size())
          .arg(t.max_defective_columns);
  // Lists at most eight columns so that the line stays short, while the count before them is the
  // full number. A first column 120 at 5.08 mm adds ": 120 (5.1 mm)"; later ones are joined with
  // ", ".
  for (size_t i = 0; i < result.defective.size() && i < 8; ++i) {
    const calibration::DefectiveColumn& d = result.defective[i];
    columns += QStringLiteral("%1%2 (%3 mm)")
                   .arg(i == 0 ? QStringLiteral(": ") : QStringLiteral(", "))
                   .arg(d.column)
                   .arg(d.mm, 0, 'f', 1);
  }
  // With nine or more defects the dots show that the list was cut; exactly eight end without them.
  if (result.defective.size() > 8) columns += QStringLiteral(", ...");
  QStringList cameras;
  for (const calibration::BrightCamera& b : result.too_bright) {
    cameras << QCoreApplication::translate("CCalibrationCheckDlg", "camera %1 (%2)")
                   .arg(b.camera)
                   .arg(Tr(std::string(calibration::CheckChannelName(b.channel))));
  }
  // Two complete sentences rather than a joined "none", so each can be translated as a whole.
  const QString bright =
      cameras.isEmpty() ? QCoreApplication::translate("CCalibrationCheckDlg",
                                                      "Cameras too bright (clipped at 255): none")
                        : QCoreApplication::translate("CCalibrationCheckDlg",
                                                      "Cameras too bright (clipped at 255): %1")
                              .arg(cameras.join(QStringLiteral(", ")));
  return {QCoreApplication::translate("CCalibrationCheckDlg",
                                      "Spread of the camera means: %1 levels (at most %2)")
              .arg(Levels(result.spread), Levels(t.max_spread)),
          QCoreApplication::translate("CCalibrationCheckDlg",
                                      "Largest seam step: %1 levels (at most %2)")
              .arg(Levels(largest_step), Levels(t.max_seam_step)),
          bright, columns};
}

// The plot with its texts in the language in use.
calibration::ReportPlot TranslatedPlot(const calibration::CheckResult& result) {
  calibration::ReportPlot plot = calibration::MakeCheckPlot(result);
  plot.title = Tr(plot.title).toStdString();
  for (auto& panel : plot.panels) {
    panel.title = Tr(panel.title).toStdString();
    for (auto& series : panel.series) series.name = Tr(series.name).toStdString();
  }
  // The notes that came with the plot are dropped, not translated: their numbers are already
  // filled in, so FigureLines builds them anew from the result.
  plot.notes.clear();
  for (const QString& line : FigureLines(result)) plot.notes.push_back(line.toStdString());
  return plot;
}

// Marked here so that the translation files carry the series' names.
[[maybe_unused]] constexpr const char* kSeriesNames[] = {
    ORVIK_TRANSLATE_NOOP("CCalibrationCheckDlg", "grey"),
    ORVIK_TRANSLATE_NOOP("CCalibrationCheckDlg", "red"),
    ORVIK_TRANSLATE_NOOP("CCalibrationCheckDlg", "green"),
    ORVIK_TRANSLATE_NOOP("CCalibrationCheckDlg", "blue"),
};

}  // namespace

// The parameter is moved from here, so the body must read result_ and never result.
CCalibrationCheckDlg::CCalibrationCheckDlg(calibration::CheckResult result, QWidget* parent)
    : QDialog(parent), result_(std::move(result)) {
  setObjectName(QStringLiteral("calibration_check"));
  setWindowTitle(QCoreApplication::translate("CCalibrationCheckDlg", "Calibration check"));
  auto* layout = new QVBoxLayout(this);
  auto* verdict =
      new QLabel(result_.pass() ? QCoreApplication::translate("CCalibrationCheckDlg", "Pass")
                                : QCoreApplication::translate("CCalibrationCheckDlg", "Fail"),
                 this);
  verdict->setObjectName(QString::fromLatin1(kVerdictName));
  QFont large = verdict->font();
  large.setPointSizeF(large.pointSizeF() * 1.8);
  large.setBold(true);
  verdict->setFont(large);
  verdict->setStyleSheet(result_.pass() ? QStringLiteral("color: #1E8449")
                                        : QStringLiteral("color: #C0392B"));
  layout->addWidget(verdict);
  // Stretch factor 1 gives the plot the spare height when the window grows; the verdict and the
  // buttons have none.
  layout->addWidget(new CReportPlotView(TranslatedPlot(result_), this), 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The action role keeps the window open after a click, so the report can be saved more than
  // once. Close has the reject role and ends the dialog through the rejected signal.
  QPushButton* save = buttons->addButton(
      QCoreApplication::translate("CCalibrationCheckDlg", "Save..."), QDialogButtonBox::ActionRole);
  connect(save, &QPushButton::clicked, this, &CCalibrationCheckDlg::OnSave);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  buttons_ = buttons;
  resize(gui::widgets::FittedSize(*this, QSize(960, 640)));
}

// Each call adds another button, so call it once per window. The function must not be empty, as a
// click invokes it. With this as the context object, the connection ends with the dialog, but
// whatever the function captures must live as long.
void CCalibrationCheckDlg::OfferReport(std::function<void()> show_report) {
  QPushButton* report = buttons_->addButton(
      QCoreApplication::translate("CCalibrationCheckDlg", "Calibration report..."),
      QDialogButtonBox::ActionRole);
  report->setObjectName(QString::fromLatin1(kReportButtonName));
  connect(report, &QPushButton::clicked, this, std::move(show_report));
}

void CCalibrationCheckDlg::OnSave() {
  const QString folder = QFileDialog::getExistingDirectory(
      this, QCoreApplication::translate("CCalibrationCheckDlg", "Folder for the check report"));
  // An empty path means the folder choice was cancelled, so nothing is written and no message
  // appears.
  if (folder.isEmpty()) return;
  std::string error;
  // Writes from result_, not from the translated plot on screen. The error text is used only on
  // failure, and the window stays open either way, so another folder can be tried.
  if (calibration::WriteCheckReport(result_, folder.toStdString(), &error)) {
    QMessageBox::information(
        this, windowTitle(),
        QCoreApplication::translate("CCalibrationCheckDlg", "The report was saved in %1.")
            .arg(QDir::toNativeSeparators(folder)));
    return;
  }
  QMessageBox::warning(
      this, windowTitle(),
      QCoreApplication::translate("CCalibrationCheckDlg", "The report could not be written: %1")
          .arg(QString::fromStdString(error)));
}

}  // namespace orvik::gui::app
