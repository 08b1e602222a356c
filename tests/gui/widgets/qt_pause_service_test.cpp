// The dialog application's pause service, target prompt and message boxes on the offscreen
// platform.

#include "gui/widgets/qt_pause_service.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionGroupBox>
#include <QTimer>

#include "gui/widgets/group_box_style.h"
#include "gui/widgets/input_hold.h"
#include "gui/widgets/qt_operator.h"
#include "gui/widgets/stop_request.h"
#include "gui/widgets/target_prompt.h"
#include "tests/support/qt_controls.h"

namespace orvik::gui::widgets {
namespace {

using testing::Control;
using testing::TemplateId;

// Posts a whole click on `button` to the event queue, as a person's click waits there.
void PostClick(QPushButton& button) {
  const QPointF centre = QRectF(button.rect()).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QCoreApplication::postEvent(
        &button, new QMouseEvent(type, centre, button.mapToGlobal(centre), Qt::LeftButton,
                                 type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                 Qt::NoModifier));
  }
}

class QtPauseServiceTest : public ::testing::Test {
 protected:
  QtPauseServiceTest() {
    window_.resize(400, 300);
    window_.show();
    window_.activateWindow();
    QApplication::setActiveWindow(&window_);
    QCoreApplication::processEvents();
  }
  QDialog window_;
  QPushButton* button_ = new QPushButton("Calibrate", &window_);
  QtPauseService pauses_;
};

TEST_F(QtPauseServiceTest, ProgressShowsStepAndShareUntilTheEnd) {
  pauses_.Progress("Colour white, 600 dpi", 250, 1000);
  QWidget* indicator = testing::ShownWidget(QtPauseService::kIndicatorName);
  ASSERT_NE(indicator, nullptr);
  EXPECT_EQ(indicator->findChild<QLabel*>()->text(), "Colour white, 600 dpi");
  QProgressBar* bar = indicator->findChild<QProgressBar*>();
  EXPECT_EQ(bar->maximum(), 1000);
  EXPECT_EQ(bar->value(), 250);
  // A pause in the middle keeps the bar and its share.
  pauses_.Pause(5, "");
  ASSERT_NE(testing::ShownWidget(QtPauseService::kIndicatorName), nullptr);
  EXPECT_EQ(bar->value(), 250);
  EXPECT_EQ(indicator->findChild<QLabel*>()->text(), "Colour white, 600 dpi");
  pauses_.EndProgress();
  EXPECT_EQ(testing::ShownWidget(QtPauseService::kIndicatorName), nullptr);
  // A lone pause shows a bar without an end, and goes away with the pause.
  pauses_.Pause(5, "Storing the power-save time");
  EXPECT_EQ(testing::ShownWidget(QtPauseService::kIndicatorName), nullptr);
}

TEST_F(QtPauseServiceTest, InputDuringAPauseOrProgressIsDropped) {
  int clicks = 0;
  QObject::connect(button_, &QPushButton::clicked, [&] { ++clicks; });
  PostClick(*button_);
  pauses_.Pause(20, "Waiting");
  PostClick(*button_);
  pauses_.Progress("Grey black, 600 dpi", 1000, 1000);  // the end: always handles events
  EXPECT_EQ(clicks, 0);
  // Once the procedure is over, clicks count again.
  PostClick(*button_);
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks, 1);
}

// A Stop marked to take input is pressed during a pause while every other control is held; the
// pause service then asks the operation to stop, until the request is cleared.
TEST_F(QtPauseServiceTest, StopTakesItsClickDuringAPause) {
  auto* stop = new QPushButton("Stop", &window_);
  LetInputThrough(*stop);
  int clicks = 0;
  QObject::connect(button_, &QPushButton::clicked, [&] { ++clicks; });
  QObject::connect(stop, &QPushButton::clicked, [] { RequestStop(); });
  ClearStopRequest();
  PostClick(*button_);
  PostClick(*stop);
  pauses_.Pause(20, "Colour white, 600 dpi");
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(pauses_.StopRequested());
  ClearStopRequest();
  EXPECT_FALSE(pauses_.StopRequested());
}

// A window without a status line that fills the screen's height: the indicator stands on the
// screen, not above its top edge.
TEST_F(QtPauseServiceTest, AnIndicatorOfItsOwnStaysOnTheScreen) {
  const QRect room = window_.screen()->availableGeometry();
  window_.setGeometry(room);
  QCoreApplication::processEvents();
  pauses_.Progress("Colour white, 600 dpi", 1, 2);
  QWidget* indicator = testing::ShownWidget(QtPauseService::kIndicatorName);
  ASSERT_NE(indicator, nullptr);
  ASSERT_TRUE(indicator->isWindow());
  EXPECT_TRUE(room.contains(indicator->geometry()))
      << indicator->geometry().y() << " " << indicator->height();
  pauses_.EndProgress();
}

// An operation of unknown extent (the automatic stitch) shows a bar without an end, which stays
// between its pauses until the operation is over.
TEST_F(QtPauseServiceTest, AnOperationOfUnknownExtentShowsABusyBar) {
  pauses_.Progress("Automatic stitch", 6000, 0);
  pauses_.Pause(5, "Automatic stitch");
  QWidget* indicator = testing::ShownWidget(QtPauseService::kIndicatorName);
  ASSERT_NE(indicator, nullptr);
  QProgressBar* bar = indicator->findChild<QProgressBar*>();
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 0);
  pauses_.EndProgress();
  EXPECT_EQ(testing::ShownWidget(QtPauseService::kIndicatorName), nullptr);
}

// "Failed" comes with the warning icon and says why.
TEST_F(QtPauseServiceTest, AFailureShowsItsReasonWithTheWarningIcon) {
  QtOperator ui(pauses_);
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text, reason;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    icon = box->icon();
    text = box->text();
    reason = box->informativeText();
    box->accept();
  });
  ui.ShowFailure(115, "the scanner stopped answering");
  EXPECT_EQ(icon, QMessageBox::Warning);
  EXPECT_EQ(text, "Failed");
  EXPECT_EQ(reason, "the scanner stopped answering");
}

// A box with a one-word message is still wide enough for its title beside the title bar's icon
// and buttons.
TEST_F(QtPauseServiceTest, AMessageBoxIsWideEnoughForItsTitle) {
  QtOperator ui(pauses_);
  QString title;
  int width = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    width = box->width();
    box->accept();
  });
  ui.ShowText("Complete");
  EXPECT_EQ(title, "Orvik Utilities");
  const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
  EXPECT_GT(width, metrics.horizontalAdvance(title) + 4 * metrics.height());
}

// A group box's title stands in the top line of its frame, in from the left corner; the line
// shows on either side of it.
TEST(GroupBoxTitleStyle, PutsTheTitleInTheFramesTopLine) {
  GroupBoxTitleStyle style;
  QGroupBox box("Power save");
  box.setStyle(&style);
  box.resize(200, 120);
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.text = box.title();
  option.textAlignment = Qt::AlignLeft;
  option.lineWidth = 1;
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  const QRect frame =
      style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &box);
  const QRect label =
      style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
  EXPECT_EQ(frame.top(), label.center().y());
  EXPECT_GE(label.left(), frame.left() + GroupBoxTitleStyle::kTitleIndent);
  const QRect contents =
      style.subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, &box);
  EXPECT_GT(contents.top(), label.bottom());  // nothing inside lies under the title

  // The line is drawn right of the title, and not through it.
  const QImage image = box.grab().toImage();
  const QColor background = image.pixelColor(frame.right() - 10, frame.top() - 3);
  EXPECT_NE(image.pixelColor(frame.right() - 10, frame.top()), background);
  EXPECT_EQ(image.pixelColor(label.left() - 2, frame.top()), background);
}

TEST(CalibrateDialog, IsTemplate151WithItsPictureLabelAndButtons) {
  CCalibrateDialog prompt;
  EXPECT_EQ(TemplateId(prompt), 151);
  EXPECT_EQ(prompt.windowTitle(), "Insert target");
  bool label_found = false;
  bool picture_found = false;
  for (QLabel* label : prompt.findChildren<QLabel*>()) {
    if (label->text() == "Insert Calibration target as shown") label_found = true;
    const QPixmap picture = label->pixmap();
    if (!picture.isNull()) {
      picture_found = true;
      EXPECT_EQ(picture.size(), QSize(256, 128));
      EXPECT_EQ(label->property("resourceId").toInt(), 152);
      // Drawn, not blank: the black band and the white area are both there.
      const QImage image = picture.toImage();
      bool black = false, white = false;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QRgb p = image.pixel(x, y);
          black |= qGray(p) < 10;
          white |= qGray(p) > 250;
        }
      }
      EXPECT_TRUE(black && white);
    }
  }
  EXPECT_TRUE(label_found);
  EXPECT_TRUE(picture_found);
  QPushButton* ok = Control<QPushButton>(prompt, 1);
  QPushButton* cancel = Control<QPushButton>(prompt, 2);
  ASSERT_NE(ok, nullptr);
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(cancel->text(), "Cancel");
  ok->click();
  EXPECT_EQ(prompt.result(), QDialog::Accepted);
  cancel->click();
  EXPECT_EQ(prompt.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace orvik::gui::widgets
