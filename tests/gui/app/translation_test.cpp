// A translation file for one language, built with the tests, turns the windows and messages into
// that language when the locale asks for it; other languages stay English.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <utility>

#include "core/operator/pause_service.h"
#include "core/operator/string_table.h"
#include "gui/app/application.h"
#include "gui/app/main_window.h"
#include "gui/pages/sheet_tabs.h"
#include "gui/pages/user_sheet.h"
#include "gui/widgets/qt_operator.h"
#include "tests/support/no_pauses.h"
#include "tests/support/qt_controls.h"
#include "tests/support/qt_message_box.h"
#include "tests/support/scripted_operator.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_link.h"

namespace orvik::gui::app {
namespace {

using testing::CaptureMessage;
using testing::Control;
using testing::NoPauses;
using testing::ScopedEnv;

// The locale of a test: only LANG set.
struct Locale {
  // The other three variables take precedence over LANG when message languages are chosen, so a
  // value from the developer's shell would otherwise decide the result.
  explicit Locale(const char* lang)
      : language_("LANGUAGE", nullptr),
        all_("LC_ALL", nullptr),
        messages_("LC_MESSAGES", nullptr),
        lang_("LANG", lang) {}
  ScopedEnv language_, all_, messages_, lang_;
};

// The window must have a QLabel of this name: findChild gives null for an unknown one, and the
// result is used directly.
QString LabelText(const QWidget& window, const char* name) {
  return window.findChild<QLabel*>(name)->text();
}

TEST(Translation, GermanLocaleTranslatesTheMainWindowSheetsAndMessages) {
  Locale locale("de_AT.UTF-8");
  CPlenvo4utilityApp app;
  app.ChooseLanguage();
  // Austrian German has a language id of its own but still ends up with the DE file below.
  EXPECT_EQ(app.LanguageId(), 0x0C07);
  // The path of the test program serves as the base name, and the language suffix and .qm are
  // added to it. This has to come before the windows are built, because their captions are read
  // right after construction.
  ASSERT_TRUE(app.LoadLanguageResources(QCoreApplication::applicationFilePath()));
  EXPECT_TRUE(app.TranslationPath().endsWith("translation_testDE.qm"));

  // Initialise is not called, so default services are enough and the captions checked here come
  // from the constructor.
  MainWindowServices services;
  CPlenvo4utilityDlg window(services);
  EXPECT_EQ(window.windowTitle(), "Orvik Dienstprogramme");
  EXPECT_EQ(LabelText(window, "model_label"), "Scannermodell");
  EXPECT_EQ(Control<QPushButton>(window, 2)->text(), "Beenden");
  EXPECT_EQ(LabelText(window, "firmware_label"), "Scanner Firmware");  // not translated: English

  testing::ScriptedOperator scripted;
  // The sheet gets only the raw pointer, so this link is declared first and is destroyed after the
  // sheet.
  const auto no_scanner = testing::UsbOnlyLink(scripted, nullptr);
  gui::pages::CUtilitiesDlg sheet(
      adjustments::PageServices{.ui = &scripted, .link = no_scanner.get()});
  EXPECT_EQ(sheet.Tabs().TabBar()->tabText(0), "Firmware-Installation");

  NoPauses pauses;
  gui::widgets::QtOperator ui(pauses);
  // The captured string is the box's title, a bar and the message, so one comparison covers both
  // translations.
  EXPECT_EQ(CaptureMessage([&] { ui.ShowMessage(operators::ids::kNoScanner); }),
            "Orvik Dienstprogramme|Kein Scanner - Scanner einschalten und neu starten oder die "
            "Verbindungseinstellungen ändern und neu starten ");

  // A fixed text followed by a detail: each part is looked up; a text with a translation of its
  // own keeps it whole.
  const std::pair<const char*, const char*> fixed_texts[] = {
      {"The firmware could not be downloaded: the received data could not be stored",
       "Die Firmware konnte nicht heruntergeladen werden: die empfangenen Daten konnten nicht "
       "gespeichert werden"},
      {"The firmware could not be downloaded: Connection refused",
       "Die Firmware konnte nicht heruntergeladen werden: Connection refused"},
      {"Error: disk full", "Datenträger voll"},
      {"Unknown: the received data could not be stored",
       "Unknown: die empfangenen Daten konnten nicht gespeichert werden"},
  };
  // "Connection refused" has no translation, so only the part before it turns German; with
  // "Unknown" it is the other way round. "Error: disk full" is found whole, and its translation
  // carries no prefix.
  for (const auto& [text, shown] : fixed_texts) {
    EXPECT_EQ(CaptureMessage([&] { ui.ShowText(text); }).toStdString(),
              std::string("Orvik Dienstprogramme|") + shown);
  }
}

TEST(Translation, LanguagesWithoutAFileStayEnglish) {
  // French is one of the program's languages but has no file beside this test program. In all
  // three cases loading reports false, and the window and messages must still work with their
  // English texts.
  for (const char* lang : {"fr_FR.UTF-8", "it_IT", "C"}) {
    SCOPED_TRACE(lang);
    Locale locale(lang);
    CPlenvo4utilityApp app;
    app.ChooseLanguage();
    EXPECT_FALSE(app.LoadLanguageResources(QCoreApplication::applicationFilePath()));
    MainWindowServices services;
    CPlenvo4utilityDlg window(services);
    EXPECT_EQ(LabelText(window, "model_label"), "Scanner Model");
    NoPauses pauses;
    gui::widgets::QtOperator ui(pauses);
    EXPECT_EQ(CaptureMessage([&] { ui.ShowMessage(operators::ids::kScannerNotDetected); }),
              "Orvik Utilities|Orvik scanner not detected - turn on scanner and restart software");
  }
}

TEST(QtOperator, YesNoQuestionsReturnTheButtonPressed) {
  NoPauses pauses;
  gui::widgets::QtOperator ui(pauses);
  for (const bool yes : {true, false}) {
    // Queued before the question is asked, because AskYesNoText does not return until the box is
    // closed. The timer fires inside the box's own event loop, where the box is the active modal
    // widget, and the click ends that loop.
    QTimer::singleShot(0, [yes] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    // Asking once for each button shows that the result follows the click and is not a fixed
    // value.
    EXPECT_EQ(ui.AskYesNoText("new firmware is available, autoinstall ?"), yes);
  }
}

}  // namespace
}  // namespace orvik::gui::app
