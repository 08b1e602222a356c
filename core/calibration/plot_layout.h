#pragma once
// Where the parts of a calibration plot (ReportPlot) go on a canvas: the panels stacked from the
// top, each with its title and legend above its frame and the camera names below it, and the
// per-camera notes at the foot. The SVG report and the dialog application's plot view draw from
// this one arithmetic, each with its own margins.

#include <cstddef>
#include <limits>

#include "core/calibration/calibration_report.h"

namespace orvik::calibration {

// In canvas units (pixels of the SVG or of the widget).
struct PlotMargins {
  double left = 0;           // left of the frames: the y axis labels
  double right = 0;          // right of the frames
  double top = 0;            // above the first panel: the plot's title
  double gap = 0;            // below each panel: the camera names
  double legend = 0;         // above each frame: the panel's title and legend
  double notes_padding = 0;  // below the notes' 16 per line
  double legend_start = 0;   // from the frame's left to the first legend entry
  double legend_step = 0;    // from one legend entry to the next
  // The least height of a frame, however small the canvas (none by default).
  double min_height = -std::numeric_limits<double>::infinity();
};

struct PlotFrame {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

class PlotLayout {
 public:
  // `plot` must outlive the layout.
  PlotLayout(const ReportPlot& plot, double width, double height, const PlotMargins& margins);

  // The frame of panel `panel`, whose data area it is.
  PlotFrame Frame(size_t panel) const;
  // A pixel (0 to x_max) across the frames.
  double X(double pixel) const;
  // A value of panel `panel` up its frame (clamped to the frame).
  double Y(size_t panel, double value) const;
  // The left of legend entry `series` of any panel.
  double LegendX(size_t series) const;
  // The baseline of note line `note`.
  double NoteY(size_t note) const;
  // Camera `camera`'s span across the frames: its first pixel to the next camera's (or x_max).
  double CameraLeft(size_t camera) const;
  double CameraRight(size_t camera) const;

 private:
  const ReportPlot& plot_;
  PlotMargins margins_;
  double canvas_height_;
  double notes_height_;
  double plot_width_;
  double panel_height_;
};

}  // namespace orvik::calibration
