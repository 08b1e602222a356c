#include "gui/pages/sheet_tabs.h"

#include <QBoxLayout>
#include <QDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "gui/widgets/qt_pause_service.h"
#include "gui/widgets/screen_fit.h"

namespace orvik::gui::pages {

CTabSheetClass::CTabSheetClass(QWidget* parent) : QWidget(parent), tab_bar_(new QTabBar(this)) {
  tab_bar_->setDrawBase(false);
  // The bar selects the tab under the pointer on the press; the page follows here.
  connect(tab_bar_, &QTabBar::currentChanged, this, &CTabSheetClass::Switch);
  // The keys of every tab widget, anywhere in the sheet (also on its OK and Cancel buttons).
  const auto add_step = [this](QKeyCombination keys, int step) {
    auto* shortcut = new QShortcut(QKeySequence(keys), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, step] { Step(step); });
  };
  add_step(Qt::CTRL | Qt::Key_Tab, 1);
  add_step(Qt::CTRL | Qt::Key_PageDown, 1);
  // Qt reports Tab with Shift held as Key_Backtab, so the backward step names that key.
  add_step(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1);
  add_step(Qt::CTRL | Qt::Key_PageUp, -1);
}

void CTabSheetClass::Step(int step) {
  const int count = tab_bar_->count();
  if (count < 2) return;
  // Adding count keeps the left side of % from going negative: with 3 tabs, a step back from tab 0
  // gives (0 - 1 + 3) % 3 = 2.
  tab_bar_->setCurrentIndex((tab_bar_->currentIndex() + step + count) % count);
}

CTabSheetClass::~CTabSheetClass() = default;

bool CTabSheetClass::AddPage(const QString& title, int template_id, std::unique_ptr<QWidget> page) {
  if (count_ >= kMaxPages || !page) return false;
  titles_[count_] = title;
  template_ids_[count_] = template_id;
  page->hide();
  page->setParent(this);
  page->setProperty("templateId", template_id);
  pages_[count_] = page.release();
  ++count_;
  return true;
}

QWidget* CTabSheetClass::Page(int index) const {
  return index >= 0 && index < count_ ? pages_[index] : nullptr;
}

int CTabSheetClass::TemplateId(int index) const {
  return index >= 0 && index < count_ ? template_ids_[index] : 0;
}

void CTabSheetClass::SetUp() {
  // current_ is set directly and PlacePages shows the page, so the bar's signals are held off
  // meanwhile.
  const QSignalBlocker quiet(tab_bar_);
  // Starting at the bar's own count means a repeated SetUp adds tabs only for pages that have none
  // yet.
  for (int i = tab_bar_->count(); i < count_; ++i) tab_bar_->insertTab(i, titles_[i]);
  current_ = 0;
  tab_bar_->setCurrentIndex(0);
  PlacePages();
}

QRect CTabSheetClass::PageArea() const {
  // Before SetUp there is no tab 0 to measure from, so a resize that early gives the pages an
  // empty area.
  if (tab_bar_->count() == 0) return {};
  const QRect tab0 = tab_bar_->tabRect(0).translated(tab_bar_->pos());
  const QRect client = rect();
  const int left = tab0.left();
  const int top = tab0.bottom() + 1;
  // right() and bottom() are the last pixels inside. In a 400 by 300 control whose tab 0 has left
  // 0 and bottom 24, the area starts at (0, 25) and measures 397 by 272.
  return QRect(left, top, client.right() - left - 2, client.bottom() - top - 2);
}

void CTabSheetClass::PlacePages() {
  // The bar gets its geometry first, because PageArea measures from tab 0.
  tab_bar_->setGeometry(0, 0, width(), tab_bar_->sizeHint().height());
  const QRect area = PageArea();
  for (int i = 0; i < count_; ++i) {
    pages_[i]->setGeometry(area);
    pages_[i]->raise();
    pages_[i]->setVisible(i == current_);
  }
}

void CTabSheetClass::Switch(int index) {
  // The bar sends -1 when it has no current tab.
  if (index < 0 || index >= count_ || index == current_) return;
  pages_[current_]->hide();
  current_ = index;
  pages_[current_]->show();
}

void CTabSheetClass::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlacePages();
}

void CTabSheetClass::paintEvent(QPaintEvent*) {
  QStyleOptionTabWidgetFrame frame;
  frame.initFrom(this);
  // The frame overlaps the bar by one pixel, so the tabs join its top line: a bar 25 high in a
  // control 300 high gives top 24 and height 276.
  frame.rect = QRect(0, tab_bar_->height() - 1, width(), height() - tab_bar_->height() + 1);
  frame.tabBarSize = tab_bar_->size();
  frame.shape = QTabBar::RoundedNorth;
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

namespace {

// Enter that no control of the sheet took (a check box, a radio button, the tabs) goes no further:
// the sheet closes on Enter only from its focused OK.
class SheetEnterFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != parent() || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    event->accept();
    return true;
  }
};

}  // namespace

void LayOutSheet(QDialog& sheet, CTabSheetClass& tabs, QPushButton& ok, QPushButton& cancel) {
  const QSize placed = sheet.size();
  const QRect ok_at = ok.geometry();
  const QRect cancel_at = cancel.geometry();
  const QRect tabs_at = tabs.geometry();
  auto* layout = new QVBoxLayout(&sheet);
  layout->setContentsMargins(tabs_at.left(), tabs_at.top(), placed.width() - cancel_at.right() - 1,
                             placed.height() - cancel_at.bottom() - 1);
  layout->setSpacing(ok_at.top() - tabs_at.bottom() - 1);
  // The pages lie where the tab control puts them: it shrinks to a size a page still shows in.
  tabs.SetPlacedSize(tabs_at.size());
  tabs.setMinimumSize(tabs_at.size() / 2);
  layout->addWidget(&tabs, 1);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(cancel_at.left() - ok_at.right() - 1);
  // The sheet's status line, left of its buttons: a page's long operation shows its progress
  // there, inside the sheet.
  auto* status_line = new QWidget(&sheet);
  status_line->setObjectName(QString::fromLatin1(gui::widgets::QtPauseService::kStatusLineName));
  auto* status_layout = new QHBoxLayout(status_line);
  status_layout->setContentsMargins(0, 0, 0, 0);
  buttons->addWidget(status_line, 1);
  ok.setFixedSize(ok_at.size());
  cancel.setFixedSize(cancel_at.size());
  buttons->addWidget(&ok);
  buttons->addWidget(&cancel);
  layout->addLayout(buttons);
  sheet.installEventFilter(new SheetEnterFilter(&sheet));
  sheet.resize(gui::widgets::FittedSize(sheet, placed));
}

}  // namespace orvik::gui::pages
