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
};

}  // namespace orvik::gui::pages
