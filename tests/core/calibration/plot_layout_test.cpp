#include "core/calibration/plot_layout.h"

#include <gtest/gtest.h>

namespace orvik::calibration {
namespace {

// Two panels over five cameras of 100 pixels, with a note per camera.
ReportPlot TwoPanelsOverFiveCameras() {
  ReportPlot plot;
  plot.x_max = 500;
  plot.camera_starts = {0, 100, 200, 300, 400};
  plot.panels = {{"black", 200, {}}, {"gain", 4095, {}}};
  plot.notes.assign(5, "note");
  return plot;
}

constexpr PlotMargins kMargins{.left = 70,
                               .right = 20,
                               .top = 40,
                               .gap = 40,
                               .legend = 24,
                               .notes_padding = 10,
                               .legend_start = 200,
                               .legend_step = 100};

TEST(PlotLayout, PanelsStackBetweenTitleAndNotesAndTheDataFillsEachFrame) {
  const ReportPlot plot = TwoPanelsOverFiveCameras();
  const PlotLayout layout(plot, 1200, 720, kMargins);
  const PlotFrame first = layout.Frame(0);
  const PlotFrame second = layout.Frame(1);
  EXPECT_EQ(first.left, 70);
  EXPECT_EQ(first.width, 1200 - 70 - 20);
  EXPECT_EQ(first.top, 40 + 24);
  EXPECT_EQ(second.height, first.height);
  // Each frame leaves room below it for the camera names, and above it for the next legend.
  EXPECT_EQ(second.top, first.top + first.height + 40 + 24);
  // The notes take 16 a line under the last panel's gap and end at the canvas's foot.
  EXPECT_EQ(layout.NoteY(0), second.top + second.height + 40 + 12);
  EXPECT_EQ(layout.NoteY(4), 720 - 10 + 12 - 16);

  EXPECT_EQ(layout.X(0), first.left);
  EXPECT_EQ(layout.X(500), first.left + first.width);
  EXPECT_EQ(layout.Y(1, 0), second.top + second.height);
  EXPECT_EQ(layout.Y(1, 4095), second.top);
  EXPECT_EQ(layout.Y(0, 100), first.top + first.height / 2);
  EXPECT_EQ(layout.Y(0, 5000), first.top);  // past the axis: held at the frame's edge
  EXPECT_EQ(layout.Y(0, -5), first.top + first.height);

  // The cameras' spans tile the frame's width.
  EXPECT_EQ(layout.CameraLeft(0), first.left);
  for (size_t m = 0; m + 1 < plot.camera_starts.size(); ++m) {
    EXPECT_EQ(layout.CameraRight(m), layout.CameraLeft(m + 1)) << m;
  }
  EXPECT_EQ(layout.CameraRight(4), first.left + first.width);
  EXPECT_EQ(layout.LegendX(2), 70 + 200 + 2 * 100);
}

TEST(PlotLayout, AFrameKeepsItsLeastHeightOnATinyCanvas) {
  const ReportPlot plot = TwoPanelsOverFiveCameras();
  PlotMargins margins = kMargins;
  EXPECT_LT(PlotLayout(plot, 300, 120, margins).Frame(0).height, 0);  // no least height set
  margins.min_height = 10;
  EXPECT_EQ(PlotLayout(plot, 300, 120, margins).Frame(1).height, 10);
  EXPECT_GT(PlotLayout(plot, 1200, 720, margins).Frame(1).height, 10);
}

}  // namespace
}  // namespace orvik::calibration
