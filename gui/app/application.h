#pragma once
// CPlenvo4utilityApp: the application object. It chooses the user-interface language from the
// user's locale, loads the translation of that language when there is one (English otherwise),
// runs the main window modally and ends the program when it closes.
//
// The translation is a Qt translation file named after the program file with the language's
// suffix ("orvik-utilitiesDE.qm", see user_language.h), looked up first in the program's own
// folder, then in the installed translations folder. A missing or unreadable file leaves the
// English texts; nothing is reported.

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <cstdint>
#include <functional>

#include "gui/app/main_window.h"

namespace orvik::gui::app {

class CPlenvo4utilityApp {
 public:
  CPlenvo4utilityApp();
  ~CPlenvo4utilityApp();
  CPlenvo4utilityApp(const CPlenvo4utilityApp&) = delete;
  CPlenvo4utilityApp& operator=(const CPlenvo4utilityApp&) = delete;

  // Determines and stores the language from the environment (UserInterfaceLanguage).
  void ChooseLanguage();
  uint16_t LanguageId() const { return language_id_; }

  // Installs the translation for the stored language into the running application. `program`
  // is the program file's path; `folders`, when given, replaces the places searched. True when
  // a translation was installed.
  bool LoadLanguageResources(const QString& program, const QStringList& folders = {});
  // Where the translation was found; empty while English is in use.
  const QString& TranslationPath() const { return translation_path_; }

  // Runs the main window and returns the exit status: 0 however the window closes, and 0 when
  // the start-up refused the scanner (its message has been shown).
  int Run(MainWindowServices services);

 private:
  uint16_t language_id_ = 0;
  QTranslator translator_;
  QTranslator toolkit_translator_;
  QString translation_path_;
};

}  // namespace orvik::gui::app
