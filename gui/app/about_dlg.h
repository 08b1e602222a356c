#pragma once
// CAboutDlg: the about box (template 100): the program icon, its name and one line on what it
// is, and "OK". It shows no version number (the main window does).

#include <QDialog>
#include <memory>

namespace Ui {
class CAboutDlg;
}

namespace orvik::gui::app {

class CAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
  ~CAboutDlg() override;

 private:
  std::unique_ptr<Ui::CAboutDlg> ui_;
};

}  // namespace orvik::gui::app
