/*
 * Holds the option values of one open device and turns them into scan settings, a pixel window and
 * tone tables. The constructor fills a descriptor table whose constraints point at this object's
 * own ranges and lists, so changing a range changes what the scanning program sees without
 * rebuilding a descriptor. Control checks the index, the activity and the settability, then hands
 * over to Get or Set. Set brings a value within its constraint, stores it and refreshes what
 * depends on it through UpdateActive or FitAreaToPage. Settings, Window and Tones work from the
 * stored values and leave them unchanged.
 */
#include "sane/scan_options.h"

#include <sane/saneopts.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/operator/translation.h"
#include "sane/option_texts.h"

namespace orvik::sane_backend {
namespace {

// An entry's position is its ScanMode value: Get indexes this list with the mode and Set casts the
// matched position back to one, so reordering it without the enum would select the wrong mode. The
// null ends the list for LongestName and MatchStringList.
constexpr const char* kModeNames[] = {SANE_VALUE_SCAN_MODE_COLOR, SANE_VALUE_SCAN_MODE_GRAY,
                                      SANE_VALUE_SCAN_MODE_LINEART, nullptr};
constexpr const char* kSourceNames[] = {kSheetFeederSource, nullptr};

// These two ranges have static storage because descriptors keep a pointer to them.
constexpr SANE_Range kThresholdRange = {0, 255, 1};
// Tones narrows each entry to one byte; this range is what keeps that cast from losing anything.
constexpr SANE_Range kGammaRange = {0, 255, 1};
constexpr size_t kGammaEntries = std::tuple_size_v<scan::ToneTables::Table>;
// A page position a scanning program can give, the finest step of SANE's fixed-point numbers.
constexpr double kFixedStepMm = 1.0 / 65536;

// The buffer size a string option needs, the ending NUL included: for "Color", "Gray" and
// "Lineart" it is 8. Get copies with strcpy into a buffer of that size, so a name added to a list
// must be counted here.
SANE_Int LongestName(const char* const* list) {
  size_t longest = 0;
  for (; *list != nullptr; ++list) longest = std::max(longest, std::strlen(*list) + 1);
  return static_cast<SANE_Int>(longest);
}

// The nearest value a range allows: within its bounds and on its quantisation steps.
SANE_Word Constrain(const SANE_Range& range, SANE_Word value) {
  // Clamping first makes the difference from the minimum non-negative, which the rounding below
  // needs.
  value = std::clamp(value, range.min, range.max);
  if (range.quant > 0) {
    // Adding half a step rounds to the nearest one: in a range 0..100 with steps of 10, 47 gives
    // (47 + 5) / 10 = 5 steps, so 50, and 44 gives 40. The sum is 64-bit because the difference of
    // two words may not fit in 32.
    const int64_t steps = (int64_t{value} - range.min + range.quant / 2) / range.quant;
    // Rounding up can pass a maximum that is not on a step: in 0..25 with steps of 10, 25 rounds
    // to 30 and is brought back to 25.
    value = static_cast<SANE_Word>(
        std::min<int64_t>(range.min + steps * int64_t{range.quant}, range.max));
  }
  return value;
}

// The entry of a word list (count first) nearest to `value`; the smaller one on a tie.
SANE_Word Nearest(const std::vector<SANE_Word>& list, SANE_Word value) {
  // The list needs at least one entry after its count, or this reads past the end.
  SANE_Word best = list[1];
  for (auto it = list.begin() + 1; it != list.end(); ++it) {
    // The strict comparison keeps the earlier entry on a tie, which is the smaller one while the
    // list ascends: between 100 and 200, a value of 150 gives 100. The 64-bit differences cannot
    // overflow for any word the caller sends.
    if (std::llabs(int64_t{*it} - value) < std::llabs(int64_t{best} - value)) best = *it;
  }
  return best;
}

// A heading without a value: its size stays 0 and Control refuses to read or set it by its type.
SANE_Option_Descriptor Group(const char* title) {
  SANE_Option_Descriptor d{};
  d.name = "";
  d.title = title;
  d.desc = "";
  d.type = SANE_TYPE_GROUP;
  d.cap = 0;
  d.constraint_type = SANE_CONSTRAINT_NONE;
  return d;
}

// The common start of the options with a value: software can set and read them and nothing
// constrains them until the caller adds a constraint. The descriptor keeps the pointers it is
// given, so the texts must live as long as it does; translated ones come from Text for that
// reason.
SANE_Option_Descriptor Settable(const char* name, const char* title, const char* desc,
                                SANE_Value_Type type, SANE_Unit unit, SANE_Int size) {
  SANE_Option_Descriptor d{};
  d.name = name;
  d.title = title;
  d.desc = desc;
  d.type = type;
  d.unit = unit;
  d.size = size;
  d.cap = SANE_CAP_SOFT_SELECT | SANE_CAP_SOFT_DETECT;
  d.constraint_type = SANE_CONSTRAINT_NONE;
  return d;
}

}  // namespace

// Goes through the list once. An equal entry wins at once, even after a longer entry that merely
// starts with the text; otherwise the prefix matches are counted and the last is used if it was
// the sole one. With "Color", "Gray" and "Lineart", "g" gives 1.
int MatchStringList(const char* const* list, std::string_view text) {
  int prefix_of = -1;
  int prefixes = 0;
  for (int i = 0; list[i] != nullptr; ++i) {
    const std::string_view entry = list[i];
    // The length is passed because a string_view need not end in a NUL.
    if (text.size() > entry.size() || strncasecmp(entry.data(), text.data(), text.size()) != 0) {
      continue;
    }
    if (text.size() == entry.size()) return i;
    prefix_of = i;
    ++prefixes;
  }
  // An empty text starts every entry, so in a list of one, such as the sources, it would count as
  // a unique match without the second test.
  return prefixes == 1 && !text.empty() ? prefix_of : -1;
}

// Values and ranges are set up first, then the descriptors that point at them, and last the
// activity bits, since Settable overwrites the whole descriptor.
ScanOptions::ScanOptions(int32_t model_code) : model_code_(model_code) {
  const std::vector<int32_t> offered = scan::OfferedResolutions(model_code);
  resolution_list_.push_back(static_cast<SANE_Word>(offered.size()));
  resolution_list_.insert(resolution_list_.end(), offered.begin(), offered.end());
  const scan::ScanSettings defaults = scan::DefaultSettings(model_code);
  resolution_ = defaults.resolution;

  // The page: the scanner's whole width and the default sheet length; the area fits it.
  page_width_range_ = {SANE_FIX(kMinPageMm), SANE_FIX(scan::ScanWidthMm(model_code)), 0};
  page_height_range_ = {SANE_FIX(kMinPageMm), SANE_FIX(scan::kMaxLengthMm), 0};
  // The page starts at the full width, but its height starts at the default sheet length, which
  // the range lets the program raise up to the longest sheet.
  page_width_ = page_width_range_.max;
  page_height_ = SANE_FIX(defaults.bottom_mm);
  // Positions start at 0 and have no quantisation, so Constrain just clamps them. The maxima
  // follow the page size later, in FitAreaToPage.
  x_range_ = {0, page_width_, 0};
  y_range_ = {0, page_height_, 0};
  br_x_ = x_range_.max;
  br_y_ = y_range_.max;

  // The custom tables start as the document curve, so switching custom gamma on before setting a
  // table leaves the tones as they were. The order grey, red, green, blue matches the option
  // indices, which GammaTable relies on.
  const scan::ToneTables document = scan::ToneTables::Document();
  const std::array<const scan::ToneTables::Table*, 4> curves = {
      &document.grey, &document.colour[0], &document.colour[1], &document.colour[2]};
  for (size_t t = 0; t < gamma_.size(); ++t) gamma_[t].assign(curves[t]->begin(), curves[t]->end());

  auto& count = descriptors_[kOptCount];
  count.name = SANE_NAME_NUM_OPTIONS;
  count.title = SANE_TITLE_NUM_OPTIONS;
  count.desc = SANE_DESC_NUM_OPTIONS;
  count.type = SANE_TYPE_INT;
  count.unit = SANE_UNIT_NONE;
  count.size = sizeof(SANE_Word);
  // Without the select capability Control refuses to set the count; it can still be read.
  count.cap = SANE_CAP_SOFT_DETECT;
  count.constraint_type = SANE_CONSTRAINT_NONE;

  descriptors_[kOptModeGroup] = Group(Text(texts::kScanMode));
  descriptors_[kOptMode] =
      Settable(SANE_NAME_SCAN_MODE, Text(texts::kScanMode), Text(texts::kScanModeDesc),
               SANE_TYPE_STRING, SANE_UNIT_NONE, LongestName(kModeNames));
  descriptors_[kOptMode].constraint_type = SANE_CONSTRAINT_STRING_LIST;
  descriptors_[kOptMode].constraint.string_list = kModeNames;
  descriptors_[kOptSource] =
      Settable(SANE_NAME_SCAN_SOURCE, SANE_TITLE_SCAN_SOURCE, SANE_DESC_SCAN_SOURCE,
               SANE_TYPE_STRING, SANE_UNIT_NONE, LongestName(kSourceNames));
  descriptors_[kOptSource].constraint_type = SANE_CONSTRAINT_STRING_LIST;
  descriptors_[kOptSource].constraint.string_list = kSourceNames;

  descriptors_[kOptResolution] =
      Settable(SANE_NAME_SCAN_RESOLUTION, Text(texts::kResolution), Text(texts::kResolutionDesc),
               SANE_TYPE_INT, SANE_UNIT_DPI, sizeof(SANE_Word));
  descriptors_[kOptResolution].constraint_type = SANE_CONSTRAINT_WORD_LIST;
  // The descriptor holds the vector's own storage, so the list must not grow or be reassigned
  // after this.
  descriptors_[kOptResolution].constraint.word_list = resolution_list_.data();

  descriptors_[kOptPreview] =
      Settable(SANE_NAME_PREVIEW, Text(texts::kPreview), Text(texts::kPreviewDesc), SANE_TYPE_BOOL,
               SANE_UNIT_NONE, sizeof(SANE_Word));

  descriptors_[kOptThreshold] =
      Settable(SANE_NAME_THRESHOLD, SANE_TITLE_THRESHOLD, SANE_DESC_THRESHOLD, SANE_TYPE_INT,
               SANE_UNIT_NONE, sizeof(SANE_Word));
  descriptors_[kOptThreshold].constraint_type = SANE_CONSTRAINT_RANGE;
  descriptors_[kOptThreshold].constraint.range = &kThresholdRange;
  descriptors_[kOptCustomGamma] =
      Settable(SANE_NAME_CUSTOM_GAMMA, SANE_TITLE_CUSTOM_GAMMA, SANE_DESC_CUSTOM_GAMMA,
               SANE_TYPE_BOOL, SANE_UNIT_NONE, sizeof(SANE_Word));
  descriptors_[kOptCustomGamma].cap |= SANE_CAP_ADVANCED;
  // This array ends with the constructor, but the descriptors keep just the pointers to its string
  // literals, which last.
  const struct {
    OptionIndex index;
    const char* name;
    const char* title;
    const char* desc;
  } gamma[] = {
      {kOptGammaGrey, SANE_NAME_GAMMA_VECTOR, SANE_TITLE_GAMMA_VECTOR, SANE_DESC_GAMMA_VECTOR},
      {kOptGammaRed, SANE_NAME_GAMMA_VECTOR_R, SANE_TITLE_GAMMA_VECTOR_R, SANE_DESC_GAMMA_VECTOR_R},
      {kOptGammaGreen, SANE_NAME_GAMMA_VECTOR_G, SANE_TITLE_GAMMA_VECTOR_G,
       SANE_DESC_GAMMA_VECTOR_G},
      {kOptGammaBlue, SANE_NAME_GAMMA_VECTOR_B, SANE_TITLE_GAMMA_VECTOR_B,
       SANE_DESC_GAMMA_VECTOR_B},
  };
  for (const auto& g : gamma) {
    // A vector option's size is in bytes, not entries, and it is the amount Get copies into the
    // caller's buffer.
    descriptors_[g.index] = Settable(g.name, g.title, g.desc, SANE_TYPE_INT, SANE_UNIT_NONE,
                                     static_cast<SANE_Int>(kGammaEntries * sizeof(SANE_Word)));
    descriptors_[g.index].cap |= SANE_CAP_ADVANCED;
    descriptors_[g.index].constraint_type = SANE_CONSTRAINT_RANGE;
    descriptors_[g.index].constraint.range = &kGammaRange;
  }

  descriptors_[kOptGeometryGroup] = Group(Text(texts::kGeometry));
  descriptors_[kOptPageWidth] =
      Settable(SANE_NAME_PAGE_WIDTH, SANE_TITLE_PAGE_WIDTH, SANE_DESC_PAGE_WIDTH, SANE_TYPE_FIXED,
               SANE_UNIT_MM, sizeof(SANE_Word));
  descriptors_[kOptPageWidth].constraint_type = SANE_CONSTRAINT_RANGE;
  // A pointer to a member: a copied object would go on pointing at the ranges of the first, which
  // is why the class cannot be copied.
  descriptors_[kOptPageWidth].constraint.range = &page_width_range_;
  descriptors_[kOptPageHeight] =
      Settable(SANE_NAME_PAGE_HEIGHT, SANE_TITLE_PAGE_HEIGHT, SANE_DESC_PAGE_HEIGHT,
               SANE_TYPE_FIXED, SANE_UNIT_MM, sizeof(SANE_Word));
  descriptors_[kOptPageHeight].constraint_type = SANE_CONSTRAINT_RANGE;
  descriptors_[kOptPageHeight].constraint.range = &page_height_range_;
  descriptors_[kOptLengthDetection] = Settable(
      kLengthDetectionOptionName, Text(texts::kLengthDetection), Text(texts::kLengthDetectionDesc),
      SANE_TYPE_BOOL, SANE_UNIT_NONE, sizeof(SANE_Word));
  // Left and right share one range, top and bottom the other, so one change of a maximum reaches
  // both edges. The texts here are still English; the loop passes them through Text.
  const struct {
    OptionIndex index;
    const char* name;
    const char* title;
    const char* desc;
    const SANE_Range* range;
  } geometry[] = {
      {kOptTlX, SANE_NAME_SCAN_TL_X, texts::kTlX, texts::kTlXDesc, &x_range_},
      {kOptTlY, SANE_NAME_SCAN_TL_Y, texts::kTlY, texts::kTlYDesc, &y_range_},
      {kOptBrX, SANE_NAME_SCAN_BR_X, texts::kBrX, texts::kBrXDesc, &x_range_},
      {kOptBrY, SANE_NAME_SCAN_BR_Y, texts::kBrY, texts::kBrYDesc, &y_range_},
  };
  for (const auto& g : geometry) {
    descriptors_[g.index] = Settable(g.name, Text(g.title), Text(g.desc), SANE_TYPE_FIXED,
                                     SANE_UNIT_MM, sizeof(SANE_Word));
    descriptors_[g.index].constraint_type = SANE_CONSTRAINT_RANGE;
    descriptors_[g.index].constraint.range = g.range;
  }
  descriptors_[kOptCentre] =
      Settable(kCentreOptionName, Text(texts::kCentre), Text(texts::kCentreDesc), SANE_TYPE_BOOL,
               SANE_UNIT_NONE, sizeof(SANE_Word));

  descriptors_[kOptMaintenanceGroup] = Group(Text(texts::kMaintenance));
  descriptors_[kOptCalibrate] =
      Settable(kCalibrateOptionName, Text(texts::kCalibrate), Text(texts::kCalibrateDesc),
               SANE_TYPE_BUTTON, SANE_UNIT_NONE, 0);
  descriptors_[kOptCalibrate].cap = SANE_CAP_SOFT_SELECT | SANE_CAP_SOFT_DETECT | SANE_CAP_ADVANCED;
  // Sensors: read only.
  descriptors_[kOptCalibrated] =
      Settable(kCalibratedOptionName, Text(texts::kCalibrated), Text(texts::kCalibratedDesc),
               SANE_TYPE_BOOL, SANE_UNIT_NONE, sizeof(SANE_Word));
  descriptors_[kOptPageLoaded] =
      Settable(SANE_NAME_PAGE_LOADED, SANE_TITLE_PAGE_LOADED, SANE_DESC_PAGE_LOADED, SANE_TYPE_BOOL,
               SANE_UNIT_NONE, sizeof(SANE_Word));
  // Dropping the select capability makes them read only. Their values come from the scanner, so
  // Get has no case for them.
  for (OptionIndex sensor : {kOptCalibrated, kOptPageLoaded}) {
    descriptors_[sensor].cap = SANE_CAP_SOFT_DETECT | SANE_CAP_ADVANCED;
  }
  UpdateActive();
}

// Changes the inactive bit alone and keeps the other capabilities. It has to run after each change
// of mode, custom gamma or length detection, because Control refuses an inactive option for
// reading as well as setting.
void ScanOptions::UpdateActive() {
  auto active = [&](OptionIndex index, bool on) {
    SANE_Int& cap = descriptors_[static_cast<size_t>(index)].cap;
    cap = on ? cap & ~SANE_CAP_INACTIVE : cap | SANE_CAP_INACTIVE;
  };
  active(kOptThreshold, mode_ == ScanMode::kLineArt);
  const bool custom = custom_gamma_ == SANE_TRUE;
  // Line art uses the grey table too: Tones applies the threshold to that table's output, so with
  // custom gamma on both options are active in line art.
  active(kOptGammaGrey, custom && mode_ != ScanMode::kColour);
  for (OptionIndex channel : {kOptGammaRed, kOptGammaGreen, kOptGammaBlue}) {
    active(channel, custom && mode_ == ScanMode::kColour);
  }
  // Settings ignores the bottom edge during length detection. The stored value is kept and counts
  // again once detection is off.
  active(kOptBrY, length_detection_ != SANE_TRUE);
}

// Relies on the four gamma options having consecutive indices: green is two after grey, so it
// gives gamma_[2]. Get and Set use the null result to tell that an option is not a table.
std::vector<SANE_Word>* ScanOptions::GammaTable(SANE_Int index) {
  return index >= kOptGammaGrey && index <= kOptGammaBlue
             ? &gamma_[static_cast<size_t>(index - kOptGammaGrey)]
             : nullptr;
}

const std::vector<SANE_Word>* ScanOptions::GammaTable(SANE_Int index) const {
  // The cast adds no write: the other overload just works out an address, and the result is const
  // again on return.
  return const_cast<ScanOptions*>(this)->GammaTable(index);
}

// Expects the new page size to be stored already, while the ranges still hold the old one.
void ScanOptions::FitAreaToPage() {
  // The edges are compared before the maxima change. With a page 210 mm wide, a right edge at 210
  // follows the page to 216, while one at 150 stays; if the page shrinks to 100, both end at 100.
  const bool right_at_edge = br_x_ >= x_range_.max;
  const bool bottom_at_edge = br_y_ >= y_range_.max;
  x_range_.max = page_width_;
  y_range_.max = page_height_;
  for (SANE_Fixed* x : {&tl_x_, &br_x_}) *x = Constrain(x_range_, *x);
  for (SANE_Fixed* y : {&tl_y_, &br_y_}) *y = Constrain(y_range_, *y);
  if (right_at_edge) br_x_ = x_range_.max;
  if (bottom_at_edge) br_y_ = y_range_.max;
}

// Each call stores another string, even for a text it has seen, so it belongs in the constructor
// and not on a path that runs repeatedly.
const char* ScanOptions::Text(const char* english) {
  return texts_.emplace_back(operators::Translate(texts::kContext, english)).c_str();
}

// The pointer is to the live descriptor, whose capabilities and ranges may change with a later
// Set; the reload flag in info tells the program to look again.
const SANE_Option_Descriptor* ScanOptions::Descriptor(SANE_Int index) const {
  if (index < 0 || index >= kOptTotal) return nullptr;
  return &descriptors_[static_cast<size_t>(index)];
}

SANE_Status ScanOptions::Control(SANE_Int index, SANE_Action action, void* value, SANE_Int* info) {
  // Cleared before any check, so the caller finds no stale flags after a refusal.
  if (info != nullptr) *info = 0;
  if (index < 0 || index >= kOptTotal || value == nullptr) return SANE_STATUS_INVAL;
  const SANE_Option_Descriptor& d = descriptors_[static_cast<size_t>(index)];
  if (d.type == SANE_TYPE_GROUP || !SANE_OPTION_IS_ACTIVE(d.cap)) return SANE_STATUS_INVAL;
  switch (action) {
    case SANE_ACTION_GET_VALUE:
      return Get(index, value);
    case SANE_ACTION_SET_VALUE:
      if (!SANE_OPTION_IS_SETTABLE(d.cap)) return SANE_STATUS_INVAL;
      return Set(index, value, info);
    default:
      return SANE_STATUS_INVAL;  // no option chooses its own value
  }
}

// The buffer must hold the descriptor's size in bytes; nothing here can check it. Calibrate, the
// sensors and the groups have no value here and end in the default case.
SANE_Status ScanOptions::Get(SANE_Int index, void* value) const {
  auto* word = static_cast<SANE_Word*>(value);
  if (const auto* table = GammaTable(index)) {
    std::memcpy(value, table->data(), table->size() * sizeof(SANE_Word));
    return SANE_STATUS_GOOD;
  }
  switch (index) {
    case kOptCount:
      *word = kOptTotal;
      return SANE_STATUS_GOOD;
    case kOptMode:
      std::strcpy(static_cast<char*>(value), kModeNames[static_cast<int>(mode_)]);
      return SANE_STATUS_GOOD;
    case kOptSource:
      std::strcpy(static_cast<char*>(value), kSheetFeederSource);
      return SANE_STATUS_GOOD;
    case kOptResolution:
      *word = resolution_;
      return SANE_STATUS_GOOD;
    case kOptPreview:
      *word = preview_;
      return SANE_STATUS_GOOD;
    case kOptThreshold:
      *word = threshold_;
      return SANE_STATUS_GOOD;
    case kOptCustomGamma:
      *word = custom_gamma_;
      return SANE_STATUS_GOOD;
    case kOptPageWidth:
      *word = page_width_;
      return SANE_STATUS_GOOD;
    case kOptPageHeight:
      *word = page_height_;
      return SANE_STATUS_GOOD;
    case kOptLengthDetection:
      *word = length_detection_;
      return SANE_STATUS_GOOD;
    case kOptTlX:
      *word = tl_x_;
      return SANE_STATUS_GOOD;
    case kOptTlY:
      *word = tl_y_;
      return SANE_STATUS_GOOD;
    case kOptBrX:
      *word = br_x_;
      return SANE_STATUS_GOOD;
    case kOptBrY:
      *word = br_y_;
      return SANE_STATUS_GOOD;
    case kOptCentre:
      *word = centre_;
      return SANE_STATUS_GOOD;
    default:
      return SANE_STATUS_INVAL;
  }
}

// A refused value returns before anything is stored or counted. An accepted one is brought within
// its constraint, stored, counted in changes_ and, for words and tables, written back if it had to
// be altered.
SANE_Status ScanOptions::Set(SANE_Int index, void* value, SANE_Int* info) {
  const SANE_Option_Descriptor& d = descriptors_[static_cast<size_t>(index)];
  if (d.type == SANE_TYPE_STRING) {
    // The caller's string ends at its NUL, which may come before the option's size. The value
    // is not written back: the caller's buffer may be shorter than the entry it names.
    const auto* chars = static_cast<const char*>(value);
    const std::string_view text(chars, strnlen(chars, static_cast<size_t>(d.size)));
    if (index != kOptMode && index != kOptSource) return SANE_STATUS_INVAL;
    const int found = MatchStringList(d.constraint.string_list, text);
    if (found < 0) return SANE_STATUS_INVAL;
    // The source has a single entry, so there is nothing to store for it.
    if (index == kOptMode) mode_ = static_cast<ScanMode>(found);
    UpdateActive();
    ++changes_;
    if (info != nullptr) *info = SANE_INFO_RELOAD_PARAMS | SANE_INFO_RELOAD_OPTIONS;
    return SANE_STATUS_GOOD;
  }
  if (auto* table = GammaTable(index)) {
    // Every entry within 0..255; one outside is brought in and the whole table is inexact.
    auto* words = static_cast<SANE_Word*>(value);
    bool inexact = false;
    for (size_t i = 0; i < table->size(); ++i) {
      // The caller's array is corrected along with the stored table, so it shows what will be
      // used: 300 becomes 255 and -5 becomes 0.
      const SANE_Word chosen = Constrain(kGammaRange, words[i]);
      inexact = inexact || chosen != words[i];
      words[i] = chosen;
      (*table)[i] = chosen;
    }
    ++changes_;
    // A table changes neither the image's dimensions nor other options, so no reload is asked for.
    if (info != nullptr) *info = inexact ? SANE_INFO_INEXACT : 0;
    return SANE_STATUS_GOOD;
  }
  SANE_Word word = 0;
  // Copying the bytes makes no demand on the alignment of the caller's buffer.
  std::memcpy(&word, value, sizeof word);
  SANE_Word chosen = word;
  SANE_Int changed = SANE_INFO_RELOAD_PARAMS;
  switch (index) {
    case kOptResolution:
      chosen = Nearest(resolution_list_, word);
      resolution_ = chosen;
      break;
    case kOptPreview:
    case kOptCentre:
    case kOptCustomGamma:
    case kOptLengthDetection:
      // A boolean other than the two SANE values is refused, not rounded, so chosen still equals
      // word and the result is exact.
      if (word != SANE_FALSE && word != SANE_TRUE) return SANE_STATUS_INVAL;
      (index == kOptPreview       ? preview_
       : index == kOptCentre      ? centre_
       : index == kOptCustomGamma ? custom_gamma_
                                  : length_detection_) = word;
      if (index == kOptCustomGamma || index == kOptLengthDetection) {
        UpdateActive();
        changed |= SANE_INFO_RELOAD_OPTIONS;
      }
      break;
    case kOptThreshold:
      chosen = Constrain(kThresholdRange, word);
      threshold_ = chosen;
      break;
    case kOptPageWidth:
    case kOptPageHeight: {
      const bool width = index == kOptPageWidth;
      // The size must be constrained and stored before FitAreaToPage, which takes it as the new
      // maximum of the area's range.
      chosen = Constrain(width ? page_width_range_ : page_height_range_, word);
      (width ? page_width_ : page_height_) = chosen;
      FitAreaToPage();
      // The corner options' ranges, and perhaps their values, have changed though the program set
      // just the page size.
      changed |= SANE_INFO_RELOAD_OPTIONS;
      break;
    }
    case kOptTlX:
    case kOptTlY:
    case kOptBrX:
    case kOptBrY: {
      // Each edge is checked against the page and not against the opposite edge, so an area can be
      // moved one edge at a time.
      const SANE_Range& range = index == kOptTlX || index == kOptBrX ? x_range_ : y_range_;
      chosen = Constrain(range, word);
      SANE_Fixed* target = index == kOptTlX   ? &tl_x_
                           : index == kOptTlY ? &tl_y_
                           : index == kOptBrX ? &br_x_
                                              : &br_y_;
      *target = chosen;
      break;
    }
    default:
      return SANE_STATUS_INVAL;
  }
  // Counts settings, not differences: setting the same value again also raises it.
  ++changes_;
  if (chosen != word) {
    std::memcpy(value, &chosen, sizeof chosen);
    changed |= SANE_INFO_INEXACT;
  }
  if (info != nullptr) *info = changed;
  return SANE_STATUS_GOOD;
}

// Converts the fixed-point edges to millimetres. In the resolution list, entry 0 is the count, so
// a preview takes entry 1.
scan::ScanSettings ScanOptions::Settings() const {
  scan::ScanSettings settings;
  settings.mode = mode_;
  // A preview is a quick look: the lowest resolution offered.
  settings.resolution = preview_ ? resolution_list_[1] : resolution_;
  settings.left_mm = SANE_UNFIX(tl_x_);
  settings.top_mm = SANE_UNFIX(tl_y_);
  settings.right_mm = SANE_UNFIX(br_x_);
  // With length detection the bottom is the longest sheet, which the sheet's end comes before;
  // without it, the area's own bottom, short of that by at least a step on the longest page.
  settings.bottom_mm = length_detection_ == SANE_TRUE
                           ? scan::kMaxLengthMm
                           : std::min(SANE_UNFIX(br_y_), scan::kMaxLengthMm - kFixedStepMm);
  settings.centred = centre_ == SANE_TRUE;
  return settings;
}

PixelWindow ScanOptions::Window() const { return scan::WindowOf(Settings(), model_code_); }

// Built in order: the document curve, the custom tables over it, then the threshold. The threshold
// has to come last because it works on what the grey table puts out, not on the raw grey value.
scan::ToneTables ScanOptions::Tones() const {
  scan::ToneTables tones = scan::ToneTables::Document();
  if (custom_gamma_ == SANE_TRUE) {
    auto copy = [](const std::vector<SANE_Word>& from, scan::ToneTables::Table& to) {
      std::transform(from.begin(), from.end(), to.begin(),
                     [](SANE_Word v) { return static_cast<uint8_t>(v); });
    };
    copy(gamma_[0], tones.grey);
    // Shifted by one because gamma_[0] is the grey table.
    for (size_t c = 0; c < 3; ++c) copy(gamma_[c + 1], tones.colour[c]);
  }
  // With a threshold of 100, an entry of 99 becomes 0 and one of 100 becomes 255; a threshold of 0
  // turns every entry white. The colour tables are left alone.
  if (mode_ == ScanMode::kLineArt) {
    // The scanner takes a grey value below 128 as dark: a step at the threshold makes every
    // value below it dark and the rest white.
    for (uint8_t& v : tones.grey) v = v >= threshold_ ? 255 : 0;
  }
  return tones;
}

}  // namespace orvik::sane_backend
