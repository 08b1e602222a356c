#include "gui/app/about_dlg.h"

#include <QSize>

#include "gui/app/program_icons.h"
#include "ui_about_dlg.h"

namespace orvik::gui::app {
namespace {

constexpr QSize kDesignedSize(470, 110);

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::CAboutDlg>()) {
  ui_->setupUi(this);
  ui_->icon_label->setPixmap(ProgramIcon().pixmap(32, 32));
  connect(ui_->ok_button, &QPushButton::clicked, this, &QDialog::accept);
  // The box keeps its designed size and grows only for longer texts or larger fonts; a fixed
  // size leaves the window manager nothing to stretch.
  setFixedSize(sizeHint().expandedTo(kDesignedSize));
}

CAboutDlg::~CAboutDlg() = default;

}  // namespace orvik::gui::app
