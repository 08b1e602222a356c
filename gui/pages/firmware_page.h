#pragma once
// CUpdateFileDlg: the "Firmware Installation" page of the "User Interface" sheet (template 134).
//
// "......" (1017) chooses a cabinet with an open-file dialog for "*.cab" and shows its full path
// in the disabled path box (1004); cancelling keeps the path chosen before. "Download" (1016)
// installs the chosen cabinet with the installer's FileVariant through the page's scanner link:
// message 105 first, then the "Firmware downloading" window (146) while it runs. The path
// lives as long as the page (switching tabs keeps it; closing the sheet does not).

#include <QWidget>
#include <filesystem>
#include <memory>

#include "core/adjustments/page_services.h"

namespace Ui {
class CUpdateFileDlg;
}

namespace orvik::gui::pages {

class CUpdateFileDlg : public QWidget {
  Q_OBJECT

 public:
  // `services.ui` and `services.link` must be set.
  explicit CUpdateFileDlg(const adjustments::PageServices& services, QWidget* parent = nullptr);
  ~CUpdateFileDlg() override;

  // The chosen cabinet; empty until one was chosen.
  const std::filesystem::path& CabinetPath() const { return path_; }

  // The two buttons.
  void OnChooseFile();
  void OnDownload();

 private:
  // Moves the path member into the path box.
  void ShowPath();

  std::unique_ptr<Ui::CUpdateFileDlg> form_;
  operators::IOperatorInterface& ui_;
  link::ScannerLink& link_;
  std::filesystem::path path_;
};

}  // namespace orvik::gui::pages
