#pragma once
// CCalibrateDialog: the calibration target prompt (template 151, "Insert target"), shown before
// a calibration and before the automatic stitch. Picture 152 shows the target going into the
// front slot; OK ends the dialog accepted, Cancel rejected. No logic of its own.

#include <QDialog>
#include <memory>

namespace Ui {
class CCalibrateDialog;
}

namespace orvik::gui::widgets {

class CCalibrateDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CCalibrateDialog(QWidget* parent = nullptr);
  ~CCalibrateDialog() override;

 private:
  std::unique_ptr<Ui::CCalibrateDialog> ui_;
};

}  // namespace orvik::gui::widgets
