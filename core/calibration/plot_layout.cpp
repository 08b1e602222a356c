/*
 * Turns panel, pixel, value and note numbers into canvas coordinates. The constructor fixes the
 * shared sizes: the notes claim their height first, and the panels divide the rest evenly. The
 * queries are then plain arithmetic on those sizes, the margins and the referenced plot.
 */
#include "core/calibration/plot_layout.h"

#include <algorithm>

namespace orvik::calibration {

PlotLayout::PlotLayout(const ReportPlot& plot, double width, double height,
                       const PlotMargins& margins)
    : plot_(plot),
      margins_(margins),
      canvas_height_(height),
      notes_height_(16.0 * static_cast<double>(plot.notes.size()) + margins.notes_padding),
      plot_width_(width - margins.left - margins.right) {
  // Counted as at least one, so a plot without panels does not divide by zero.
  const size_t panels = std::max<size_t>(plot.panels.size(), 1);
  panel_height_ =
      (height - margins.top - notes_height_ - margins.gap * static_cast<double>(panels)) /
      static_cast<double>(panels);
}

PlotFrame PlotLayout::Frame(size_t panel) const {
  return {
      margins_.left,
      margins_.top + static_cast<double>(panel) * (panel_height_ + margins_.gap) + margins_.legend,
      plot_width_, std::max(margins_.min_height, panel_height_ - margins_.legend)};
}

double PlotLayout::X(double pixel) const {
  return margins_.left + pixel / plot_.x_max * plot_width_;
}

double PlotLayout::Y(size_t panel, double value) const {
  const PlotFrame frame = Frame(panel);
  const PlotPanel& p = plot_.panels[panel];
  // An empty or inverted range counts as 1, which keeps the division below defined.
  const double range = p.y_max > p.y_min ? p.y_max - p.y_min : 1.0;
  // Canvas y grows downward, so y_min lands on the frame's bottom edge.
  return frame.top + frame.height - std::clamp((value - p.y_min) / range, 0.0, 1.0) * frame.height;
}

double PlotLayout::LegendX(size_t series) const {
  return margins_.left + margins_.legend_start + static_cast<double>(series) * margins_.legend_step;
}

double PlotLayout::NoteY(size_t note) const {
  // With two notes and a padding of 8 on a canvas 400 high, the notes take 40 and the baselines
  // are 372 and 388.
  return canvas_height_ - notes_height_ + 12 + 16.0 * static_cast<double>(note);
}

double PlotLayout::CameraLeft(size_t camera) const { return X(plot_.camera_starts[camera]); }

double PlotLayout::CameraRight(size_t camera) const {
  return X(camera + 1 < plot_.camera_starts.size() ? plot_.camera_starts[camera + 1] : plot_.x_max);
}

}  // namespace orvik::calibration
