#pragma once
// The program's widget style: the platform's own, except that a group box's title sits in the
// top line of its frame, a little in from the left corner, rather than above the frame.

#include <QProxyStyle>

namespace orvik::gui::widgets {

class GroupBoxTitleStyle : public QProxyStyle {
 public:
  // The base is the application's default style.
  GroupBoxTitleStyle() = default;

  // How far the title stands in from the frame's left corner, in pixels.
  static constexpr int kTitleIndent = 8;

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl sub_control, const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
};

// Makes GroupBoxTitleStyle the application's style (QApplication must exist).
void InstallProgramStyle();

}  // namespace orvik::gui::widgets
