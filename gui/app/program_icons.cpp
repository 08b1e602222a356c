/*
 * Paints the window icon in code at four sizes and takes the help icon from the application's
 * style, so both functions need the QApplication to exist first.
 */
#include "gui/app/program_icons.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace orvik::gui::app {

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shapes are laid out on a 16 by 16 grid: at size 48 a unit is 3 pixels, and the body
    // starts at (3, 15), 42 wide and 21 high.
    const double unit = size / 16.0;
    // Body, paper slot and the scan line.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2f, 0x4f, 0x6f));
    painter.drawRoundedRect(QRectF(1 * unit, 5 * unit, 14 * unit, 7 * unit), unit, unit);
    painter.setBrush(QColor(0xf0, 0xf0, 0xf0));
    painter.drawRect(QRectF(3 * unit, 3 * unit, 10 * unit, 3 * unit));
    painter.setBrush(QColor(0x40, 0xc0, 0x60));
    painter.drawRect(QRectF(2.5 * unit, 8 * unit, 11 * unit, 1.2 * unit));
    icon.addPixmap(pixmap);
  }
  return icon;
}

QIcon HelpIcon() { return QApplication::style()->standardIcon(QStyle::SP_DialogHelpButton); }

}  // namespace orvik::gui::app
