/*
 * Finds the English text for a numeric id in a table fixed at compile time. The entries must stay
 * in strictly increasing id order, because the lookup is a binary search; a misplaced or duplicate
 * id stops the build. A second array holding just the ids is derived from the same table, so the
 * two cannot drift apart. Both are constant, so the views and the span handed out stay valid for
 * the life of the program.
 */
#include "core/operator/string_table.h"

#include <algorithm>
#include <array>

namespace orvik::operators {
namespace {

struct Entry {
  int id;
  std::string_view text;
};

// Sorted by id. Trailing blanks and doubled blanks are part of the texts.
constexpr std::array kEnglish = {
    Entry{ids::kAboutMenuItem, "&About Orvik utility..."},
    Entry{ids::kTabRewindSpeed, "Rewind speed"},
    Entry{ids::kDataCorrupt, "Error 13. Data corrupt"},
    Entry{ids::kFirmwareUpdateFailed, "Error 02. Scanner Error.  Firmware image update failed"},
    Entry{ids::kFirmwareWarning,
          "Do not power off, open the scanner, or remove the USB cable during the following, it "
          "may take upto 2 minutes to complete, do you wish to continue ?"},
    Entry{ids::kNoScanner,
          "No scanner - turn on scanner and restart or change communication settings and "
          "restart "},
    Entry{ids::kScannerNotDetected,
          "Orvik scanner not detected - turn on scanner and restart software"},
    Entry{ids::kComplete, "Complete"},
    Entry{ids::kFailed, "Failed"},
    Entry{ids::kPowerCycle, "Please power cycle scanner and restart software"},
    Entry{ids::kTabManualStitch, "Manual Stitch"},
    Entry{ids::kTabFirmwareInstallation, "Firmware Installation"},
    Entry{ids::kTabPaperStaging, "Paper Staging"},
    Entry{ids::kTabDiagnostics, "Diagnostics"},
    Entry{ids::kDiagnosticsPassed, "Diagnostics passed"},
    Entry{ids::kRunAutocorrection, "Error code 101 - Do you want to run autocorrection ?"},
    Entry{ids::kDiagnosticsComplete,
          "Diagnostics complete - please now run normalisation and auto stitch"},
    Entry{ids::kUsbReadFailure,
          "Error 100 - USB read failure - please attached the scanner to a different USB port"},
    Entry{ids::kWriteUnchecked,
          "Failed - the write could not be checked: the scanner did not send the block back"},
    Entry{ids::kCalibrationStateUnknown,
          "Failed - the scanner's calibration state is unknown: run the calibration again"},
    Entry{ids::kFirmwareImagesMixed,
          "The scanner holds a mix of old and new firmware images - run the same installation "
          "again before the scanner is switched off"},
    Entry{ids::kScannerInUse, "the scanner is in use by another program"},
};

// Strictly increasing ids: the lookup below is a binary search.
static_assert(std::adjacent_find(kEnglish.begin(), kEnglish.end(),
                                 [](const Entry& a, const Entry& b) { return a.id >= b.id; }) ==
              kEnglish.end());

// Sized and filled from kEnglish, so a new entry appears here without further edits. It needs
// static storage because EnglishStringIds returns a span that refers to it.
constexpr auto kIds = [] {
  std::array<int, kEnglish.size()> result{};
  for (size_t i = 0; i < kEnglish.size(); ++i) result[i] = kEnglish[i].id;
  return result;
}();

}  // namespace

std::optional<std::string_view> EnglishString(int id) {
  // Gives the first entry whose id is not below the one asked for, which need not be a match: 113
  // is absent, so the search stops at 114.
  const auto it = std::lower_bound(kEnglish.begin(), kEnglish.end(), id,
                                   [](const Entry& entry, int key) { return entry.id < key; });
  // The end test must come first: an id above the last entry, such as 145, yields end(), which
  // must not be dereferenced.
  if (it == kEnglish.end() || it->id != id) return std::nullopt;
  return it->text;
}

std::span<const int> EnglishStringIds() { return kIds; }

}  // namespace orvik::operators
