/*
 * Connects the page's two buttons to a SettingsDiagnostics object that the page owns and that does
 * the work through the link and operator given at construction.
 */
#include "gui/pages/diagnostics_page.h"

#include "ui_diagnostics_page.h"

namespace orvik::gui::pages {
namespace {

diagnostics::DiagnosticsOptions Options(const adjustments::PageServices& services) {
  diagnostics::DiagnosticsOptions options;
  // The sheet's time limit for scanner routines bounds the wait of the stitch routine; the other
  // options keep their defaults.
  options.stitch_wait.time_bound_ms = services.routine_time_limit_ms;
  return options;
}

}  // namespace

CClickMeter::CClickMeter(const adjustments::PageServices& services, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::CClickMeter>()),
      diagnostics_(services.link, *services.ui, Options(services)) {
  ui_->setupUi(this);
  connect(ui_->run_diagnostics_button, &QPushButton::clicked, this, &CClickMeter::RunDiagnostics);
  connect(ui_->auto_stitch_button, &QPushButton::clicked, this, &CClickMeter::AutoStitch);
}

CClickMeter::~CClickMeter() = default;

void CClickMeter::RunDiagnostics() { diagnostics_.RunDiagnostics(); }

void CClickMeter::AutoStitch() { diagnostics_.AutoStitch(); }

}  // namespace orvik::gui::pages
