#include "gui/widgets/group_box_style.h"

#include <QApplication>
#include <QPainter>
#include <QRegion>
#include <QStyleOptionGroupBox>
#include <algorithm>

namespace orvik::gui::widgets {
namespace {

// The frame line against the window's colour, in QColor::darker's percent.
constexpr int kFrameDarker = 125;

bool HasTitle(const QStyleOptionComplex* option) {
  const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  return group != nullptr &&
         (!group->text.isEmpty() || (group->subControls & QStyle::SC_GroupBoxCheckBox));
}

}  // namespace

QRect GroupBoxTitleStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                         SubControl sub_control, const QWidget* widget) const {
  QRect rect = QProxyStyle::subControlRect(control, option, sub_control, widget);
  if (control != CC_GroupBox || !HasTitle(option)) return rect;
  switch (sub_control) {
    case SC_GroupBoxLabel:
    case SC_GroupBoxCheckBox:
      return rect.translated(kTitleIndent, 0);
    case SC_GroupBoxFrame: {
      // The frame's top line runs through the middle of the title.
      const QRect label = QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget);
      rect.setTop(std::max(rect.top(), label.center().y()));
      return rect;
    }
    default:
      return rect;
  }
}

void GroupBoxTitleStyle::drawComplexControl(ComplexControl control,
                                            const QStyleOptionComplex* option, QPainter* painter,
                                            const QWidget* widget) const {
  const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || group == nullptr || !HasTitle(option) ||
      !(group->subControls & SC_GroupBoxFrame)) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // The frame first, drawn here (the base style would start it below the title): a thin rounded
  // line, broken where the title stands.
  QRect title = subControlRect(control, option, SC_GroupBoxLabel, widget);
  if (group->subControls & SC_GroupBoxCheckBox) {
    title = title.united(subControlRect(control, option, SC_GroupBoxCheckBox, widget));
  }
  const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
  painter->save();
  painter->setClipRegion(QRegion(group->rect) - title.adjusted(-3, 0, 3, 0));
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(group->palette.color(QPalette::Window).darker(kFrameDarker));
  painter->setBrush(Qt::NoBrush);
  painter->drawRoundedRect(frame.adjusted(0, 0, -1, -1), 2, 2);
  painter->restore();
  // Then the title and whatever else the group shows.
  QStyleOptionGroupBox rest = *group;
  rest.subControls &= ~SC_GroupBoxFrame;
  QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

void InstallProgramStyle() { QApplication::setStyle(new GroupBoxTitleStyle); }

}  // namespace orvik::gui::widgets
