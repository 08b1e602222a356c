// orvik-utilities: the dialog application.
//
// The program has no options of its own. "--help" and "--version", alone, print a text and end
// before any window exists (they are what its manual page is made from).
#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/session/virtual_time_scale.h"
#include "core/settings/program_settings.h"
#include "core/settings/settings_file_path.h"
#include "gui/app/application.h"
#include "gui/widgets/group_box_style.h"
#include "gui/widgets/qt_operator.h"
#include "gui/widgets/qt_pause_service.h"
#include "platform/files/standard_fds.h"

namespace {

// Kept in English: it is printed before the application object and the translators exist.
constexpr char kHelp[] =
    "Usage: orvik-utilities\n"
    "Service and maintenance utility for Orvik wide-format document scanners.\n"
    "\n"
    "Opens the main window: it finds the scanner (over Ethernet when UtilityConnect.dat\n"
    "selects it, otherwise on USB), shows its model and firmware, and offers calibration,\n"
    "the settings pages and firmware installation. The program has no options; these two\n"
    "only print a text and exit:\n"
    "\n"
    "  --help     show this text\n"
    "  --version  show the version\n"
    "\n"
    "Environment:\n"
    "  LANGUAGE, LC_*, LANG  the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is\n"
    "                        set chooses the language; German, French, Czech, Polish,\n"
    "                        Portuguese, Russian, Chinese and Japanese have translations,\n"
    "                        every other language is English\n"
    "  ORVIK_VIRTUAL_SCANNER\n"
    "                        talk to the built-in virtual scanner with this profile (for\n"
    "                        example model=52,firmware=1.07) instead of USB hardware\n"
    "  ORVIK_USB_VID, ORVIK_USB_PID\n"
    "                        USB vendor and product id of the scanner (hexadecimal)\n"
    "\n"
    "Settings are kept in $XDG_CONFIG_HOME/Vantoro/Orvik Utilities/1.1/, the activity log in\n"
    "$XDG_STATE_HOME/Plenvo Utils/. The terminal form of the same operations is orvik-cli.\n";

}  // namespace

// Sets up in a fixed order: standard descriptors, the text-only options, the Qt application, the
// language, then the services the window borrows. The exit status is 1 when the descriptors cannot
// be secured or a requested text cannot be written; otherwise it is what Run returns.
int main(int argc, char* argv[]) {
  // A closed standard descriptor would otherwise be taken by the first file the program opens.
  if (!orvik::files::EnsureStandardFds()) return 1;
  // The argument must stand alone: "--help --version" makes argc 3, matches neither, and the
  // program goes on to open its window.
  const bool help = argc == 2 && std::strcmp(argv[1], "--help") == 0;
  const bool version = argc == 2 && std::strcmp(argv[1], "--version") == 0;
  if (help || version) {
    std::fputs(help ? kHelp : "orvik-utilities " ORVIK_VERSION "\n", stdout);
    // Output is buffered, so a full disk may show only at the flush; without this check the
    // program would report success for a text that was lost.
    if (orvik::files::FlushStandardOutput()) return 0;
    // With errno still 0 the message would describe a success, so EIO stands in.
    std::fprintf(stderr, "orvik-utilities: cannot write standard output: %s\n",
                 std::strerror(errno != 0 ? errno : EIO));
    return 1;
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("orvik-utilities"));
  orvik::gui::widgets::InstallProgramStyle();

  // Declared after the QApplication and so destroyed before it: the destructor takes the
  // translators out while the application still exists.
  orvik::gui::app::CPlenvo4utilityApp app;
  app.ChooseLanguage();
  // The result is not needed: without a translation the English texts stay.
  app.LoadLanguageResources(QApplication::applicationFilePath());

  // These objects build on one another, the scaled pauses on the window's and the operator on the
  // scaled ones. As locals of main they outlast the call to Run and are destroyed in reverse
  // order.
  orvik::gui::widgets::QtPauseService window_pauses;
  orvik::operators::ScaledPauseService pauses(window_pauses, orvik::session::VirtualTimeScale());
  orvik::gui::widgets::QtOperator ui(pauses);
  const auto settings_xml =
      orvik::settings::OpenProgramSettings(orvik::settings::kSettingsFileName);
  const auto scanner_xml = orvik::settings::OpenProgramSettings(orvik::settings::kScannerFileName);

  // The window works on the two settings stores through what is passed here, while main keeps
  // owning them until Run has returned.
  return app.Run(orvik::gui::app::ProgramWindowServices(ui, *settings_xml, *scanner_xml));
}
