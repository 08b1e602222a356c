// orvik-cli as built, in the language of the user's locale: the desktop utility's messages, the
// progress line's steps and the number range message come from the build's catalogues (made from
// the window's translation files); --json keys stay English, and so does everything in a
// language without a translation.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "protocol/virtual_scanner.h"
#include "tests/support/cli_runner.h"
#include "tests/support/temp_dir.h"

namespace orvik::cli {
namespace {

using testing::ScopedEnv;
using testing::TempDir;

class CliLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* locale : {"de_DE.UTF-8", "ja_JP.UTF-8"}) {
      const char* before = std::setlocale(LC_MESSAGES, nullptr);
      const std::string saved = before != nullptr ? before : "C";
      ASSERT_NE(std::setlocale(LC_MESSAGES, locale), nullptr)
          << locale << " is not installed: run scripts/install-deps.sh";
      std::setlocale(LC_MESSAGES, saved.c_str());
    }
  }

  // orvik-cli with LANG=`lang` and `args` (shell words); standard error goes along with standard
  // output, or with `err_apart` to a file that Err() reads.
  // `input`, when given, is what the program reads; otherwise it reads nothing.
  testing::ProgramRun Run(const char* lang, const std::string& args, bool err_apart = false,
                          const std::string& input = {}) {
    const ScopedEnv language("LANG", lang);
    const std::string redirect =
        err_apart ? "2>'" + (home_ / "err").string() + "'" : std::string("2>&1");
    std::string from = "/dev/null";
    if (!input.empty()) {
      from = (home_ / "input").string();
      std::ofstream(from) << input;
    }
    return testing::RunProgram(std::string("'") + ORVIK_CLI_BINARY + "' " + args + " <'" + from +
                               "' " + redirect);
  }
  std::string Err() const {
    std::ifstream in(home_ / "err");
    return {std::istreambuf_iterator<char>(in), {}};
  }

  TempDir home_;
  ScopedEnv registration_{"ORVIK_COM_SYSTEM_REGISTRATION", ORVIK_COM_BUILD_REGISTRATION};
  ScopedEnv config_{"XDG_CONFIG_HOME", (home_ / "config").c_str()};
  ScopedEnv state_{"XDG_STATE_HOME", (home_ / "state").c_str()};
  ScopedEnv profile_{orvik::protocol::kVirtualScannerVariable, nullptr};
  // LANG alone chooses, unless a case sets these.
  ScopedEnv all_{"LC_ALL", nullptr};
  ScopedEnv messages_{"LC_MESSAGES", nullptr};
  ScopedEnv list_{"LANGUAGE", nullptr};
};

TEST_F(CliLanguage, TheScannerRefusalInTheLocalesLanguage) {
  struct Case {
    const char* lang;
    const char* language;  // LANGUAGE, or null
    const char* message;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", nullptr,
       "Orvik-Scanner nicht erkannt - Scanner einschalten und Software neu starten\n"},
      {"ja_JP.UTF-8", nullptr,
       "Orvik スキャナーが検出されません - "
       "スキャナーの電源を入れてソフトウェアを再起動してください\n"},
      // A language of its own list comes first, as long as the locale is not C.
      {"de_DE.UTF-8", "ja", "Orvik スキャナーが検出されません"},
      // No translation, an unknown language, a locale that is not installed: English.
      {"xx_YY.UTF-8", nullptr,
       "Orvik scanner not detected - turn on scanner and restart software\n"},
      {"de_CH.ISO-8859-15", nullptr,
       "Orvik scanner not detected - turn on scanner and restart software\n"},
      {"C", "de", "Orvik scanner not detected - turn on scanner and restart software\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " LANGUAGE=" + (c.language ? c.language : "(unset)"));
    const ScopedEnv language("LANGUAGE", c.language);
    const testing::ProgramRun run = Run(c.lang, "--simulate=model=52 info");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
  }
}

TEST_F(CliLanguage, CalibrationStepsInGermanWithTheJsonKeysInEnglish) {
  const std::string args = "--simulate=time_scale=0 --yes calibrate --json";
  const testing::ProgramRun german = Run("de_DE.UTF-8", args, true);
  ASSERT_EQ(german.status, 0) << german.out << Err();
  const std::string steps = Err();
  for (const char* text :
       {"Kalibriervorlage wie abgebildet einlegen [j/N] j\n", "Farbe, Schwarzabgleich, 600 dpi (",
        "Graustufen, Weißabgleich, 1200 dpi (", "Korrekturtabellen werden übertragen (",
        "\nAbgeschlossen\n"}) {
    EXPECT_NE(steps.find(text), std::string::npos) << text << " in\n" << steps;
  }
  const testing::ProgramRun english = Run("C", args, true);
  ASSERT_EQ(english.status, 0) << english.out << Err();
  const auto german_json = nlohmann::json::parse(german.out);
  const auto english_json = nlohmann::json::parse(english.out);
  // The same object: keys and data values are the same in every language.
  EXPECT_EQ(german_json, english_json);
  EXPECT_EQ(german_json.at("result"), "complete");
}

// The help, a usage error and the info labels are in the locale's language too; the command
// line's own words (commands, options) stay as they are typed.
TEST_F(CliLanguage, HelpUsageErrorsAndLabelsInGerman) {
  struct Case {
    std::string args;
    int status;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"--help",
       0,
       {"Befehle:\n", "  power-save        die Energiesparzeit des Scanners", "Optionen:\n"}},
      {"help power-save", 0, {"usage: orvik-cli ", "Schreibt die Energiesparzeit"}},
      {"power-save abc",
       2,
       {"orvik-cli: power-save: MINUTES muss eine ganze Zahl in Minuten von 2 bis 240",
        "'orvik-cli help power-save' zeigt mehr dazu.\n"}},
      {"--simulate=firmware=1.03 info",
       0,
       {"Scannermodell             Kelto42 M\n", "Werkzeuge                 V: 1.1.0 \n",
        "Energiespar-Timer (Min.)  15\n"}},
      // The check's verdict and figures, the scan's step.
      {"--simulate=time_scale=0,sheet=target --yes check-calibration",
       1,
       {"\nNicht bestanden\n", "Kameramittelwerte (Stufen)  Kamera 0  Kamera 1",
        "\nStreuung der Kameramittelwerte ", " Stufen (höchstens 4.0): zu groß\n"}},
      {"--simulate=time_scale=0 scan --resolution 100 --area 0,0,50,20 -o '" +
           (home_ / "page.png").string() + "'",
       0,
       {"Scannen (100%)\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const testing::ProgramRun run = Run("de_DE.UTF-8", c.args);
    EXPECT_EQ(run.status, c.status) << run.out;
    for (const auto& text : c.texts) EXPECT_NE(run.out.find(text), std::string::npos) << text;
  }
}

// The commands' own refusals and results: a file that cannot be written, a scan that failed, a
// global option without its value. Paths and option names stay as they are typed.
TEST_F(CliLanguage, FileRefusalsAndScanResultsInGerman) {
  const std::string pipe = (home_ / "pipe.png").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string page = (home_ / "page.png").string();
  const std::string missing = (home_ / "missing" / "report.tar.gz").string();
  struct Case {
    std::string args;
    int status;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"--simulate=time_scale=0 scan --resolution 100 --area 0,0,50,20 -o '" + pipe + "'",
       1,
       {"orvik-cli: scan: " + pipe + ": keine reguläre Datei\n"}},
      {"--simulate=time_scale=0,paper=0 scan -o '" + page + "'",
       1,
       {"orvik-cli: scan: kein Papier im Scanner; " + page + " nicht geschrieben\n"}},
      {"--simulate=time_scale=0,abort_after_lines=10 scan --area 0,0,20,20 -o '" + page + "'",
       1,
       {"orvik-cli: scan: Papierstau (der Scan wurde abgebrochen); " + page +
        " nicht geschrieben\n"}},
      {"--simulate=time_scale=0 scan -o '" + home_.path().string() + "/page.jpg'",
       2,
       {": der Name muss auf .png, .pnm oder .tiff enden\n"}},
      {"--simulate=time_scale=0 scan --resolution 100 --area 0,0,50,20 -o '" + page + "'",
       0,
       {page + ": ", " Pixel bei 100 dpi\n"}},
      {"--simulate report -o '" + missing + "'",
       1,
       {"orvik-cli: report: " + missing + " kann nicht geschrieben werden: "}},
      {"checksum '" + pipe + "'",
       1,
       {"orvik-cli: " + pipe + " kann nicht geöffnet werden: keine reguläre Datei\n"}},
      {"--record", 2, {"orvik-cli: --record braucht FILE\n"}},
      {"--simulate=time_scale=0 --record /dev/null info",
       1,
       {"orvik-cli: --record: /dev/null kann nicht geschrieben werden: keine reguläre Datei\n"}},
      // The calibration report's lines in the report window's words.
      {"--simulate=time_scale=0 --yes calibrate --report '" + (home_ / "report").string() + "'",
       0,
       {"Kalibrierbericht in " + (home_ / "report").string() + "\n", "  600 dpi\n",
        "    Kamera 0: "}},
      {"--simulate=time_scale=0,paper=0 --yes check-calibration",
       1,
       {"orvik-cli: check-calibration: Keine Prüfung: "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const testing::ProgramRun run = Run("de_DE.UTF-8", c.args);
    EXPECT_EQ(run.status, c.status) << run.out;
    for (const auto& text : c.texts) EXPECT_NE(run.out.find(text), std::string::npos) << text;
  }
  EXPECT_FALSE(std::filesystem::exists(home_ / "page.jpg"));
}

// The web server's problems and a damaged factory password are told in the window's words;
// --json keeps them English.
TEST_F(CliLanguage, WebServerAndFactoryPasswordProblemsInGerman) {
  const testing::ProgramRun unset = Run("de_DE.UTF-8", "--simulate firmware check");
  EXPECT_EQ(unset.status, 1) << unset.out;
  EXPECT_NE(unset.out.find("Veröffentlichte Firmware unbekannt: kein Webserver eingestellt\n"),
            std::string::npos)
      << unset.out;

  // A CA file that is not a regular file is refused before any connection is tried.
  const std::string ca = (home_ / "ca.pem").string();
  ASSERT_EQ(::mkfifo(ca.c_str(), 0600), 0);
  const auto folder = home_ / "config" / "Vantoro" / "Orvik Utilities" / "1.1";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "settings.xml")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xml>\n  <Web>\n"
      << "    <ServerBase>https://127.0.0.1:1</ServerBase>\n    <CaFile>" << ca
      << "</CaFile>\n  </Web>\n  <Factory_Interface>\n    <PasswordHash>damaged</PasswordHash>\n"
      << "  </Factory_Interface>\n</xml>\n";
  const std::string refused = "die CA-Datei " + ca + ": keine reguläre Datei\n";
  for (const char* command : {"firmware check", "--yes firmware update"}) {
    SCOPED_TRACE(command);
    const testing::ProgramRun run = Run("de_DE.UTF-8", std::string("--simulate ") + command);
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("Veröffentlichte Firmware unbekannt: " + refused), std::string::npos)
        << run.out;
  }
  const testing::ProgramRun json = Run("de_DE.UTF-8", "--simulate firmware check --json", true);
  EXPECT_EQ(nlohmann::json::parse(json.out).value("problem", ""),
            "the CA file " + ca + ": not a regular file");

  const testing::ProgramRun gate =
      Run("de_DE.UTF-8", "--simulate motor-speed 3 --password-stdin", false, "secret\n");
  EXPECT_EQ(gate.status, 1) << gate.out;
  EXPECT_NE(gate.out.find("orvik-cli: Das in der Einstellungsdatei \"" +
                          (folder / "settings.xml").string() +
                          "\" gespeicherte Werkspasswort ist beschädigt; legen Sie ein neues "
                          "fest. Nichts geändert.\n"),
            std::string::npos)
      << gate.out;
}

// A question shows the locale's yes and no and reads the answer by the locale's rule.
TEST_F(CliLanguage, TheQuestionTakesTheLocalesYesAndNo) {
  struct Case {
    const char* lang;
    const char* answer;
    const char* choices;
    int status;  // 0: the calibration ran (Yes), 1: cancelled at the prompt (No)
  };
  const Case cases[] = {
      {"de_DE.UTF-8", "j\n", "[j/N]", 0},
      {"de_DE.UTF-8", "Ja\n", "[j/N]", 0},
      {"de_DE.UTF-8", "n\n", "[j/N]", 1},
      {"de_DE.UTF-8", "nein\n", "[j/N]", 1},
      {"ja_JP.UTF-8", "はい\n", "[はい/いいえ]", 0},
      {"ja_JP.UTF-8", "いいえ\n", "[はい/いいえ]", 1},
      {"C.UTF-8", "j\n", "[y/N]", 1},
      {"C.UTF-8", "y\n", "[y/N]", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + c.answer);
    const testing::ProgramRun run =
        Run(c.lang, "--simulate=time_scale=0 calibrate", false, c.answer);
    EXPECT_EQ(run.status, c.status) << run.out;
    EXPECT_NE(run.out.find(std::string(" ") + c.choices + " "), std::string::npos) << run.out;
  }
}

TEST_F(CliLanguage, TheRangeMessageCarriesItsNumbersInJapanese) {
  const testing::ProgramRun run = Run("ja_JP.UTF-8", "--simulate=time_scale=0 power-save 999");
  EXPECT_NE(run.out.find("2 から 240 までの整数を入力してください。"), std::string::npos)
      << run.out;
}

}  // namespace
}  // namespace orvik::cli
