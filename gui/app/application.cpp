/*
 * Picks a translation by language id, installs it into the Qt application and then runs the main
 * window modally. ChooseLanguage has to come before LoadLanguageResources, because the file name
 * is built from the stored id, which is 0 until then. Both translators are members, so this object
 * must outlive every window that shows translated text.
 */
#include "gui/app/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

#include "core/session/user_language.h"

namespace orvik::gui::app {

CPlenvo4utilityApp::CPlenvo4utilityApp() = default;

CPlenvo4utilityApp::~CPlenvo4utilityApp() {
  QCoreApplication::removeTranslator(&translator_);
  QCoreApplication::removeTranslator(&toolkit_translator_);
}

void CPlenvo4utilityApp::ChooseLanguage() { language_id_ = session::UserInterfaceLanguage(); }

bool CPlenvo4utilityApp::LoadLanguageResources(const QString& program, const QStringList& folders) {
  const QFileInfo program_file(program);
  // No file name for the language means no translation to look for, so the texts stay as written
  // in the source.
  const auto name =
      session::TranslationFileName(program_file.fileName().toStdString(), language_id_);
  if (!name) return false;
  QStringList places = folders;
  if (places.isEmpty()) {
    // The program's folder, the installed folder beside it (an unpacked or moved tree) and the
    // installed folder of the prefix it was built for.
    places << program_file.absolutePath()
           << QDir(program_file.absolutePath())
                  .filePath(QStringLiteral("../share/orvik-utilities/translations"))
           << QStringLiteral(ORVIK_TRANSLATIONS_DIR);
  }
  for (const QString& folder : places) {
    const QString path = QDir(folder).filePath(QString::fromStdString(*name));
    // QTranslator::load also tries shortened names when the exact file is absent; the isFile test
    // accepts only the exact one.
    if (QFileInfo(path).isFile() && translator_.load(path)) {
      QCoreApplication::installTranslator(&translator_);
      translation_path_ = path;
      // The toolkit's own texts (Yes, No, Cancel) in the same language, when installed.
      const QString language = QString::fromStdString(*name).chopped(3).mid(
          static_cast<qsizetype>(program_file.fileName().size()));
      static const std::pair<const char*, const char*> kToolkitLocales[] = {
          {"CHS", "zh_CN"}, {"CSY", "cs"}, {"DE", "de"},     {"FRA", "fr"},
          {"JPN", "ja"},    {"PLK", "pl"}, {"PTB", "pt_BR"}, {"RUS", "ru"}};
      for (const auto& [suffix, locale] : kToolkitLocales) {
        if (language == QLatin1String(suffix) &&
            toolkit_translator_.load(QStringLiteral("qtbase_") + QLatin1String(locale),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
          QCoreApplication::installTranslator(&toolkit_translator_);
        }
      }
      return true;
    }
  }
  return false;
}

int CPlenvo4utilityApp::Run(MainWindowServices services) {
  // Copied out first, since services is moved into the window on the next line.
  auto run_modal = services.run_modal;
  CPlenvo4utilityDlg window(std::move(services));
  if (!window.Initialise()) return 0;
  run_modal(window);
  return 0;
}

}  // namespace orvik::gui::app
