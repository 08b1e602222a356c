#pragma once
// CTabSheetClass: the tab control of a sheet. It holds up to 16 pages with their titles and
// template ids, creates their tabs, places every page in the area below the tabs and shows the
// page of the selected tab, hiding the one shown before.
//
// Placement, in the control's own coordinates: left = tab 0's left edge, top = tab 0's bottom
// edge + 1, width = client right - left - 2, height = client bottom - top - 2.
//
// Besides the mouse, Ctrl+Tab and Ctrl+PageDown show the next tab, Ctrl+Shift+Tab and
// Ctrl+PageUp the one before (going round), wherever the focus is in the sheet.

#include <QWidget>
#include <array>
#include <memory>

class QDialog;
class QPushButton;
class QTabBar;

namespace orvik::gui::pages {

class CTabSheetClass : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kMaxPages = 16;

  explicit CTabSheetClass(QWidget* parent = nullptr);
  ~CTabSheetClass() override;

  // Appends a page (owned by the control from now on). Once 16 pages are held a further page is
  // ignored: false, and `page` is destroyed without a tab or window.
  bool AddPage(const QString& title, int template_id, std::unique_ptr<QWidget> page);

  // After the last AddPage: puts every page into the control with its tab, shows page 0, hides
  // the others and places them all.
  void SetUp();

  int Count() const { return count_; }
  int Current() const { return current_; }
  QWidget* Page(int index) const;
  int TemplateId(int index) const;
  QTabBar* TabBar() const { return tab_bar_; }
  // Where the pages lie, by the rule above.
  QRect PageArea() const;
  // The size the control was placed at in its sheet, which its size hint gives.
  void SetPlacedSize(QSize size) { placed_size_ = size; }
  QSize sizeHint() const override { return placed_size_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Switch(int index);
  // Selects the tab `step` places on, going round.
  void Step(int step);
  void PlacePages();

  QTabBar* tab_bar_;
  std::array<QString, kMaxPages> titles_;
  std::array<int, kMaxPages> template_ids_{};
  std::array<QWidget*, kMaxPages> pages_{};  // owned: children of this control
  int count_ = 0;
  int current_ = 0;
  QSize placed_size_;
};

// Lays out a sheet as it was placed (the tab control above, "OK" and "Cancel" at the right below
// it, 14 pixels from the edges, the sheet's status line left of them) so that it can shrink on a
// small screen, and gives it the size it was placed for, or the screen's when that is smaller.
// The controls stay the sheet's children. Enter closes the sheet only from a focused OK (or
// Cancel); elsewhere a focused button takes it, a value box presses its own button, and any other
// control lets it go.
void LayOutSheet(QDialog& sheet, CTabSheetClass& tabs, QPushButton& ok, QPushButton& cancel);

}  // namespace orvik::gui::pages
