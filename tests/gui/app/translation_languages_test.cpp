// The program's eight translations, as the program loads them: for each language the main window's
// captions and message 111 come out in that language, and the accelerators of one menu differ.

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>

#include "core/operator/string_table.h"
#include "core/settings/xml_app_settings.h"
#include "gui/app/about_dlg.h"
#include "gui/app/application.h"
#include "gui/app/main_window.h"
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
using testing::NoPauses;
using testing::ScopedEnv;

struct Language {
  const char* locale;
  const char* suffix;
  const char* title;          // the main window's caption and the message boxes' title
  const char* message_start;  // how message 111 begins
};

constexpr Language kLanguages[] = {
    {"de_DE.UTF-8", "DE", "Orvik Dienstprogramme", "Kein Scanner - "},
    {"fr_FR.UTF-8", "FRA", "Utilitaires Orvik", "Aucun scanner - "},
    {"cs_CZ.UTF-8", "CSY", "Nástroje Orvik", "Žádný skener - "},
    {"pl_PL.UTF-8", "PLK", "Narzędzia Orvik", "Brak skanera - "},
    {"pt_BR.UTF-8", "PTB", "Utilitários Orvik", "Nenhum scanner - "},
    {"ru_RU.UTF-8", "RUS", "Утилиты Orvik", "Сканер не найден - "},
    {"zh_CN.UTF-8", "CHS", "Orvik 实用程序", "未找到扫描仪 - "},
    {"ja_JP.UTF-8", "JPN", "Orvik ユーティリティ", "スキャナーがありません - "},
};

// The English captions of the main window, by object name.
constexpr std::pair<const char*, const char*> kCaptions[] = {
    {"model_label", "Scanner Model"},
    {"firmware_label", "Scanner Firmware"},
    {"utilities_label", "Utilities"},
    {"calibrate_button", "Calibrate"},
    {"power_save_group", "Power save"},
    {"power_save_label", "Power save timer (mins)"},
    {"apply_button", "Apply"},
    {"utilities_button", "Utilities"},
    {"help_button", "Help"},
    {"exit_button", "Exit"},
};

QString Caption(const QWidget& window, const char* name) {
  const QObject* child = window.findChild<QObject*>(name);
  if (const auto* label = qobject_cast<const QLabel*>(child)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(child)) return button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(child)) return group->title();
  return QStringLiteral("(no control %1)").arg(name);
}

class TranslatedMainWindow : public ::testing::TestWithParam<Language> {};

TEST_P(TranslatedMainWindow, CaptionsMenuAndMessagesAreInTheLanguage) {
  const Language& language = GetParam();
  ScopedEnv unset_language("LANGUAGE", nullptr), unset_all("LC_ALL", nullptr),
      unset_messages("LC_MESSAGES", nullptr), lang("LANG", language.locale);
  CPlenvo4utilityApp app;
  app.ChooseLanguage();
  // As the installed program: its translations are in its own folder.
  ASSERT_TRUE(
      app.LoadLanguageResources(QStringLiteral(ORVIK_TRANSLATIONS_BUILD_DIR) + "/orvik-utilities"));
  EXPECT_TRUE(app.TranslationPath().endsWith(
      QStringLiteral("orvik-utilities%1.qm").arg(QLatin1String(language.suffix))));

  testing::ScriptedOperator scripted;
  testing::TempDir dir;
  settings::CXMLAppSettings settings_xml(dir / "settings.xml");
  settings::CXMLAppSettings scanner_xml(dir / "scanner.xml");
  MainWindowServices services = ProgramWindowServices(scripted, settings_xml, scanner_xml);
  services.load_connection_settings = [] {};
  // No scanner: the start-up refuses, after building the menu.
  services.make_link = [](operators::IOperatorInterface& ui) {
    return testing::UsbOnlyLink(ui, nullptr);
  };
  CPlenvo4utilityDlg window(services);
  EXPECT_FALSE(window.Initialise());

  EXPECT_EQ(window.windowTitle(), QString::fromUtf8(language.title));
  for (const auto& [name, english] : kCaptions) {
    SCOPED_TRACE(name);
    const QString text = Caption(window, name);
    EXPECT_FALSE(text.isEmpty() && std::string_view(name) != "help_button");
    EXPECT_NE(text, QString::fromUtf8(english));
  }
  // The help button shows an icon; its caption is its tool tip.
  EXPECT_NE(window.findChild<QPushButton*>("help_button")->toolTip(), "Help");

  // Every menu: translated entries, and no accelerator key twice.
  const auto* menu_bar = window.findChild<QMenuBar*>();
  ASSERT_NE(menu_bar, nullptr);
  std::vector<const QWidget*> menus = {menu_bar};
  for (const QMenu* menu : window.findChildren<QMenu*>()) menus.push_back(menu);
  for (const QWidget* menu : menus) {
    QSet<QKeyCombination> keys;
    for (const QAction* action : menu->actions()) {
      if (action->isSeparator()) continue;
      SCOPED_TRACE(action->text().toStdString());
      EXPECT_FALSE(action->text().contains("Help") || action->text().contains("About"));
      const QKeySequence key = QKeySequence::mnemonic(action->text());
      ASSERT_FALSE(key.isEmpty());
      EXPECT_FALSE(keys.contains(key[0])) << "accelerator used twice";
      keys.insert(key[0]);
    }
  }

  // The about box shows its lines whole: each label at least as wide and tall as its text.
  CAboutDlg about;
  about.show();
  for (const char* name : {"name_label", "description_label"}) {
    const auto* label = about.findChild<QLabel*>(name);
    ASSERT_NE(label, nullptr) << name;
    EXPECT_NE(label->text(), "Orvik utilities");
    const QSize text = label->fontMetrics().size(0, label->text());
    EXPECT_GE(label->width(), text.width()) << name;
    EXPECT_GE(label->height(), text.height()) << name;
    EXPECT_TRUE(about.rect().contains(label->geometry())) << name;
  }

  // The toolkit's own buttons, as every message box and the file dialog show them, too.
  QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel |
                           QDialogButtonBox::Close);
  for (const auto& [which, english] :
       {std::pair{QDialogButtonBox::Yes, "Yes"}, std::pair{QDialogButtonBox::No, "No"},
        std::pair{QDialogButtonBox::Cancel, "Cancel"},
        std::pair{QDialogButtonBox::Close, "Close"}}) {
    EXPECT_NE(buttons.button(which)->text().remove('&'), QLatin1String(english)) << english;
  }

  NoPauses pauses;
  gui::widgets::QtOperator ui(pauses);
  const QString shown = CaptureMessage([&] { ui.ShowMessage(operators::ids::kNoScanner); });
  EXPECT_TRUE(shown.startsWith(QString::fromUtf8(language.title) + "|" +
                               QString::fromUtf8(language.message_start)))
      << shown.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EightLanguages, TranslatedMainWindow, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.suffix); });

}  // namespace
}  // namespace orvik::gui::app
