#pragma once
// The program's two icons, drawn rather than shipped as image files: the window icon (128), a
// scanner seen from the front, and the help icon (150) of the Help button.

#include <QIcon>

namespace orvik::gui::app {

QIcon ProgramIcon();
QIcon HelpIcon();

}  // namespace orvik::gui::app
