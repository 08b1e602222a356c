#include "gui/app/about_dlg.h"

#include "gui/app/program_icons.h"
#include "ui_about_dlg.h"

namespace orvik::gui::app {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::CAboutDlg>()) {
  ui_->setupUi(this);
  ui_->icon_label->setPixmap(ProgramIcon().pixmap(32, 32));
  connect(ui_->ok_button, &QPushButton::clicked, this, &QDialog::accept);
}

CAboutDlg::~CAboutDlg() = default;

}  // namespace orvik::gui::app
