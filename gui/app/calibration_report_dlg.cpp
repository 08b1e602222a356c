/*
 * Shows a calibration report as plots, one tab per table, and saves it on request. The dialog
 * keeps its own report, builds an English plot from each table, puts its texts into the language
 * in use and hands the result to a view that keeps it. The view stores no geometry: each paint
 * derives the layout from the widget's current size. Saving goes back to the kept report, not to
 * the translated plots, so the language of the window does not reach the files.
 */
#include "gui/app/calibration_report_dlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/calibration/plot_layout.h"
#include "gui/widgets/screen_fit.h"

namespace orvik::gui::app {
namespace {

// The colour is packed as 0xRRGGBB: 0xE67E22 gives red 230, green 126, blue 34. Bits above these
// are ignored and the result is opaque.
QColor ColourOf(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The window's texts are looked up in the context "CCalibrationReportDlg" (the class name
// without its namespace, as the translation files hold it). Tr looks up a text made elsewhere.
QString Tr(const std::string& text) {
  // A text without a translation comes back unchanged, so it shows in English.
  return QCoreApplication::translate("CCalibrationReportDlg", text.c_str());
}

// The plot of `table` with its names and notes in the language in use (MakeReportPlot writes
// them in English, as the report files keep them).
calibration::ReportPlot TranslatedPlot(const calibration::ReportTable& table) {
  calibration::ReportPlot plot = calibration::MakeReportPlot(table);
  for (auto& panel : plot.panels) {
    panel.title = Tr(panel.title).toStdString();
    for (size_t c = 0; c < panel.series.size(); ++c) {
      calibration::PlotSeries& series = panel.series[c];
      // The first three series are named by position, so one pattern with a number serves them
      // all; later ones are looked up by their whole English name.
      series.name = c < 3 ? QCoreApplication::translate("CCalibrationReportDlg", "channel %1")
                                .arg(c)
                                .toStdString()
                          : Tr(series.name).toStdString();
    }
  }
  // Note m is taken to belong to camera m. The loop stops at the shorter list, and notes beyond
  // the cameras keep their English text.
  for (size_t m = 0; m < plot.notes.size() && m < table.cameras.size(); ++m) {
    const calibration::CameraSummary& camera = table.cameras[m];
    plot.notes[m] =
        QCoreApplication::translate("CCalibrationReportDlg",
                                    "camera %1: %2 pixels, %3 with gain 4095, %4 clipped")
            .arg(m)
            .arg(camera.pixels)
            .arg(camera.gain_at_limit)
            .arg(camera.clipped)
            .toStdString();
  }
  return plot;
}

}  // namespace

CReportPlotView::CReportPlotView(calibration::ReportPlot plot, QWidget* parent)
    : QWidget(parent), plot_(std::move(plot)) {
  setMinimumSize(600, 400);
  // The Base background pairs with the palette's Text colour that paintEvent writes in, so the
  // plot stays readable in a dark theme too.
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

void CReportPlotView::paintEvent(QPaintEvent* /*event*/) {
  // Pixels, not scaled with the widget. The fixed offsets used below for titles, legend and labels
  // depend on the room left here, so change them together.
  static constexpr calibration::PlotMargins kMargins{.left = 60,
                                                     .right = 16,
                                                     .top = 12,
                                                     .gap = 34,
                                                     .legend = 22,
                                                     .notes_padding = 6,
                                                     .legend_start = 190,
                                                     .legend_step = 90,
                                                     .min_height = 10};
  const calibration::PlotLayout layout(plot_, width(), height(), kMargins);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor text = palette().color(QPalette::Text);

  for (size_t i = 0; i < plot_.panels.size(); ++i) {
    const calibration::PlotPanel& panel = plot_.panels[i];
    const calibration::PlotFrame frame = layout.Frame(i);
    const double panel_top = frame.top;
    const double h = frame.height;
    // Set again for each panel, because the previous one ends with the pen of its last curve.
    painter.setPen(text);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QPointF(frame.left, panel_top - 7), QString::fromStdString(panel.title));
    // Back to the normal font, or the legend, the labels and the notes would be bold as well.
    painter.setFont(font());
    for (size_t k = 0; k < panel.series.size(); ++k) {
      const calibration::PlotSeries& s = panel.series[k];
      const double legend_x = layout.LegendX(k);
      painter.fillRect(QRectF(legend_x, panel_top - 16, 12, 10), ColourOf(s.rgb));
      painter.setPen(text);
      painter.drawText(QPointF(legend_x + 16, panel_top - 7), QString::fromStdString(s.name));
    }
    painter.setPen(QColor(0x88, 0x88, 0x88));
    painter.drawRect(QRectF(frame.left, panel_top, frame.width, h));
    // Labels the bottom, middle and top of the range, rounded only in the text: for 0 to 255 the
    // middle label reads 128 but sits at 127.5.
    for (double y : {panel.y_min, (panel.y_min + panel.y_max) / 2, panel.y_max}) {
      painter.setPen(text);
      painter.drawText(QRectF(0, layout.Y(i, y) - 8, frame.left - 6, 16),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(qRound(y)));
    }
    for (size_t m = 0; m < plot_.camera_starts.size(); ++m) {
      const double x = layout.CameraLeft(m);
      // Lines stand only between cameras: three cameras get two.
      if (m > 0) {
        painter.setPen(QPen(QColor(0xAA, 0xAA, 0xAA), 1, Qt::DashLine));
        painter.drawLine(QPointF(x, panel_top), QPointF(x, panel_top + h));
      }
      painter.setPen(text);
      painter.drawText(QRectF(x, panel_top + h + 2, layout.CameraRight(m) - x, 16), Qt::AlignCenter,
                       QCoreApplication::translate("CCalibrationReportDlg", "camera %1").arg(m));
    }
    // Marks are drawn before the curves and partly transparent, so they do not hide the data.
    painter.setPen(QPen(QColor(0xE6, 0x7E, 0x22, 0xB3), 2));
    for (double mark : plot_.marks) {
      painter.drawLine(QPointF(layout.X(mark), panel_top), QPointF(layout.X(mark), panel_top + h));
    }
    for (const auto& s : panel.series) {
      // An empty series has no first point to start the path from.
      if (s.points.empty()) continue;
      QPainterPath path(QPointF(layout.X(s.points[0][0]), layout.Y(i, s.points[0][1])));
      for (const auto& [x, y] : s.points) path.lineTo(layout.X(x), layout.Y(i, y));
      QColor colour = ColourOf(s.rgb);
      // Curves let those beneath show through; the legend swatch keeps the full colour.
      colour.setAlphaF(0.8f);
      painter.setPen(QPen(colour, 1));
      painter.drawPath(path);
    }
  }
  // The pen still has the colour of the last thing drawn in the panels.
  painter.setPen(text);
  for (size_t n = 0; n < plot_.notes.size(); ++n) {
    painter.drawText(QPointF(kMargins.left, layout.NoteY(n)),
                     QString::fromStdString(plot_.notes[n]));
  }
}

CCalibrationReportDlg::CCalibrationReportDlg(calibration::CalibrationReport report, QWidget* parent)
    : QDialog(parent), report_(std::move(report)) {
  setObjectName(QStringLiteral("calibration_report"));
  setWindowTitle(QCoreApplication::translate("CCalibrationReportDlg", "Calibration report"));
  auto* layout = new QVBoxLayout(this);
  auto* tabs = new QTabWidget(this);
  // Reads the member: the parameter was moved from in the initialiser list.
  for (const auto& table : report_.tables()) {
    tabs->addTab(
        new CReportPlotView(TranslatedPlot(table), tabs),
        QCoreApplication::translate("CCalibrationReportDlg", "%1 dpi").arg(table.resolution));
  }
  layout->addWidget(tabs);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The action role neither accepts nor rejects, so the window stays open after saving and the
  // report can be saved again elsewhere.
  QPushButton* save =
      buttons->addButton(QCoreApplication::translate("CCalibrationReportDlg", "Save..."),
                         QDialogButtonBox::ActionRole);
  connect(save, &QPushButton::clicked, this, &CCalibrationReportDlg::OnSave);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(gui::widgets::FittedSize(*this, QSize(960, 640)));
}

void CCalibrationReportDlg::OnSave() {
  const QString folder = QFileDialog::getExistingDirectory(
      this,
      QCoreApplication::translate("CCalibrationReportDlg", "Folder for the calibration report"));
  // Empty means the folder choice was cancelled: nothing is written and no message appears.
  if (folder.isEmpty()) return;
  std::string error;
  if (report_.Write(folder.toStdString(), &error)) {
    QMessageBox::information(
        this, windowTitle(),
        QCoreApplication::translate("CCalibrationReportDlg", "The report was saved in %1.")
            .arg(QDir::toNativeSeparators(folder)));
    return;
  }
  QMessageBox::warning(
      this, windowTitle(),
      QCoreApplication::translate("CCalibrationReportDlg", "The report could not be written: %1")
          .arg(QString::fromStdString(error)));
}

}  // namespace orvik::gui::app
