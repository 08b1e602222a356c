/*
 * Holds a scanner's option values together with the SANE descriptors that announce them, and turns
 * the values into scan settings. The constructor builds the descriptors from the model's
 * resolutions, width and defaults; they hold pointers into this object's resolution list, ranges
 * and texts, so those must stay in place while a program may read them. Control checks the index
 * and the action, then Get copies a value out or Set checks and stores one. Settings reads the
 * stored values afresh at each call and Window builds on it, so neither can lag behind a Set.
 */
#include "sane/scan_options.h"

#include <sane/saneopts.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/operator/translation.h"
#include "sane/option_texts.h"

namespace orvik::sane_backend {
namespace {

// The order must follow the values of ScanMode: Get uses the mode as an index here, and Set casts
// the index it finds back to a mode. The null ends the list for SANE and for the loops below.
constexpr const char* kModeNames[] = {SANE_VALUE_SCAN_MODE_COLOR, SANE_VALUE_SCAN_MODE_GRAY,
                                      SANE_VALUE_SCAN_MODE_LINEART, nullptr};

// The nearest value a range allows: within its bounds and on its quantisation steps.
SANE_Word Constrain(const SANE_Range& range, SANE_Word value) {
  value = std::clamp(value, range.min, range.max);
  if (range.quant > 0) {
    // Half a step is added so that the division rounds to the nearest step: with min 0 and quant
    // 10, 14 gives 19 / 10 = 1 step, but 15 gives 20 / 10 = 2. With max 25, the value 25 rounds up
    // to 30, which the min below brings back to 25. The 64-bit sums keep large words from
    // overflowing.
    const int64_t steps = (int64_t{value} - range.min + range.quant / 2) / range.quant;
    value = static_cast<SANE_Word>(
        std::min<int64_t>(range.min + steps * int64_t{range.quant}, range.max));
  }
  return value;
}

// The entry of a word list (count first) nearest to `value`; the smaller one on a tie.
SANE_Word Nearest(const std::vector<SANE_Word>& list, SANE_Word value) {
  // Index 0 is the count, so the list needs at least one real entry. The strict comparison keeps
  // the earlier entry on a tie: in {3, 150, 300, 600}, 225 lies 75 from both 150 and 300 and gives
  // 150. An ascending list makes that the smaller one.
  SANE_Word best = list[1];
  for (auto it = list.begin() + 1; it != list.end(); ++it) {
    if (std::llabs(int64_t{*it} - value) < std::llabs(int64_t{best} - value)) best = *it;
  }
  return best;
}

// A heading without a value: SANE wants its name to be an empty string, not null, and Control
// refuses it by its type.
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

// size is in bytes and tells the program how large a buffer to pass for the value. The constraint
// starts as none; callers add theirs afterwards.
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

ScanOptions::ScanOptions(int32_t model_code) : model_code_(model_code) {
  const std::vector<int32_t> offered = scan::OfferedResolutions(model_code);
  // A SANE word list begins with its length: resolutions 100, 200 and 300 become {3, 100, 200,
  // 300}. The list must be complete before its data() goes into a descriptor, as growing it may
  // move the words.
  resolution_list_.push_back(static_cast<SANE_Word>(offered.size()));
  resolution_list_.insert(resolution_list_.end(), offered.begin(), offered.end());
  const scan::ScanSettings defaults = scan::DefaultSettings(model_code);
  resolution_ = defaults.resolution;

  // The fields are minimum, maximum and step; a step of 0 allows any value between the bounds.
  x_range_ = {0, SANE_FIX(scan::ScanWidthMm(model_code)), 0};
  // The longest sheet offered; a sheet-fed scanner ends the page itself before it.
  y_range_ = {0, SANE_FIX(scan::kMaxLengthMm), 0};
  br_x_ = x_range_.max;
  br_y_ = SANE_FIX(defaults.bottom_mm);

  // SANE reserves option 0 for the number of options. Without the soft-select capability it is
  // read-only, so Control turns down a set.
  auto& count = descriptors_[kOptCount];
  count.name = SANE_NAME_NUM_OPTIONS;
  count.title = SANE_TITLE_NUM_OPTIONS;
  count.desc = SANE_DESC_NUM_OPTIONS;
  count.type = SANE_TYPE_INT;
  count.unit = SANE_UNIT_NONE;
  count.size = sizeof(SANE_Word);
  count.cap = SANE_CAP_SOFT_DETECT;
  count.constraint_type = SANE_CONSTRAINT_NONE;

  descriptors_[kOptModeGroup] = Group(Text(texts::kScanMode));
  size_t longest = 0;
  for (const char* name : kModeNames) {
    // The size counts the terminating NUL, because Get copies the whole name, NUL included, into a
    // buffer of this size.
    if (name != nullptr) longest = std::max(longest, std::strlen(name) + 1);
  }
  descriptors_[kOptMode] =
      Settable(SANE_NAME_SCAN_MODE, Text(texts::kScanMode), Text(texts::kScanModeDesc),
               SANE_TYPE_STRING, SANE_UNIT_NONE, static_cast<SANE_Int>(longest));
  descriptors_[kOptMode].constraint_type = SANE_CONSTRAINT_STRING_LIST;
  descriptors_[kOptMode].constraint.string_list = kModeNames;

  descriptors_[kOptResolution] =
      Settable(SANE_NAME_SCAN_RESOLUTION, Text(texts::kResolution), Text(texts::kResolutionDesc),
               SANE_TYPE_INT, SANE_UNIT_DPI, sizeof(SANE_Word));
  descriptors_[kOptResolution].constraint_type = SANE_CONSTRAINT_WORD_LIST;
  descriptors_[kOptResolution].constraint.word_list = resolution_list_.data();

  descriptors_[kOptPreview] =
      Settable(SANE_NAME_PREVIEW, Text(texts::kPreview), Text(texts::kPreviewDesc), SANE_TYPE_BOOL,
               SANE_UNIT_NONE, sizeof(SANE_Word));

  descriptors_[kOptGeometryGroup] = Group(Text(texts::kGeometry));
  // The two x corners share one range and the two y corners another. The descriptors keep pointers
  // to the member ranges, not copies, so the ranges must live as long as the descriptors do.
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
  // A button carries no value, hence the size of 0. Get and Set have no case for this option.
  descriptors_[kOptCalibrate] =
      Settable(kCalibrateOptionName, Text(texts::kCalibrate), Text(texts::kCalibrateDesc),
               SANE_TYPE_BUTTON, SANE_UNIT_NONE, 0);
  descriptors_[kOptCalibrate].cap = SANE_CAP_SOFT_SELECT | SANE_CAP_SOFT_DETECT | SANE_CAP_ADVANCED;
}

// Stores the translated text in texts_ and returns a pointer into it. The descriptors keep that
// pointer, so texts_ may not drop or relocate its strings while the object lives.
const char* ScanOptions::Text(const char* english) {
  return texts_.emplace_back(operators::Translate(texts::kContext, english)).c_str();
}

const SANE_Option_Descriptor* ScanOptions::Descriptor(SANE_Int index) const {
  if (index < 0 || index >= kOptTotal) return nullptr;
  return &descriptors_[static_cast<size_t>(index)];
}

SANE_Status ScanOptions::Control(SANE_Int index, SANE_Action action, void* value, SANE_Int* info) {
  // Cleared first, so a refused call reports no changes.
  if (info != nullptr) *info = 0;
  if (index < 0 || index >= kOptTotal || value == nullptr) return SANE_STATUS_INVAL;
  const SANE_Option_Descriptor& d = descriptors_[static_cast<size_t>(index)];
  if (d.type == SANE_TYPE_GROUP) return SANE_STATUS_INVAL;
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

SANE_Status ScanOptions::Get(SANE_Int index, void* value) const {
  auto* word = static_cast<SANE_Word*>(value);
  switch (index) {
    case kOptCount:
      *word = kOptTotal;
      return SANE_STATUS_GOOD;
    case kOptMode:
      // Relies on the caller's buffer holding at least the size announced in the mode's
      // descriptor.
      std::strcpy(static_cast<char*>(value), kModeNames[static_cast<int>(mode_)]);
      return SANE_STATUS_GOOD;
    case kOptResolution:
      *word = resolution_;
      return SANE_STATUS_GOOD;
    case kOptPreview:
      *word = preview_;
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

// Expects an index and a capability that Control has already checked. Each accepted value raises
// changes_, even when it equals the old one; a refused value leaves both the option and the
// counter alone.
SANE_Status ScanOptions::Set(SANE_Int index, void* value, SANE_Int* info) {
  const SANE_Option_Descriptor& d = descriptors_[static_cast<size_t>(index)];
  if (d.type == SANE_TYPE_STRING) {
    // The caller's string ends at its NUL, which may come before the option's size.
    const auto* chars = static_cast<const char*>(value);
    const std::string_view text(chars, strnlen(chars, static_cast<size_t>(d.size)));
    if (index != kOptMode) return SANE_STATUS_INVAL;
    // A mode name has to match exactly, case included. An unknown one is refused, since names have
    // no nearest value as numbers do.
    int found = -1;
    for (int i = 0; kModeNames[i] != nullptr; ++i) {
      if (text == kModeNames[i]) found = i;
    }
    if (found < 0) return SANE_STATUS_INVAL;
    mode_ = static_cast<ScanMode>(found);
    ++changes_;
    if (info != nullptr) *info = SANE_INFO_RELOAD_PARAMS;
    return SANE_STATUS_GOOD;
  }

  // Every other settable option is one word. A value outside the option's constraint is
  // replaced by the nearest one it allows, and the caller learns it through INEXACT.
  SANE_Word word = 0;
  // Copied byte by byte, so the caller's pointer needs no particular alignment.
  std::memcpy(&word, value, sizeof word);
  SANE_Word chosen = word;
  switch (index) {
    case kOptResolution:
      chosen = Nearest(resolution_list_, word);
      resolution_ = chosen;
      break;
    case kOptPreview:
    case kOptCentre:
      // A switch has no nearest value either: any word other than SANE_FALSE or SANE_TRUE is
      // refused before anything is stored.
      if (word != SANE_FALSE && word != SANE_TRUE) return SANE_STATUS_INVAL;
      (index == kOptPreview ? preview_ : centre_) = word;
      break;
    case kOptTlX:
    case kOptTlY:
    case kOptBrX:
    case kOptBrY: {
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
  ++changes_;
  SANE_Int changed = SANE_INFO_RELOAD_PARAMS;
  if (chosen != word) {
    // The caller's own variable receives the value in force, so asking for 225 where 150 was
    // chosen leaves 150 in it.
    std::memcpy(value, &chosen, sizeof chosen);
    changed |= SANE_INFO_INEXACT;
  }
  if (info != nullptr) *info = changed;
  return SANE_STATUS_GOOD;
}

// Preview overrides the resolution in the result only; resolution_ keeps the user's choice for
// when preview is switched off.
scan::ScanSettings ScanOptions::Settings() const {
  scan::ScanSettings settings;
  settings.mode = mode_;
  // A preview is a quick look: the lowest resolution offered.
  settings.resolution = preview_ ? resolution_list_[1] : resolution_;
  // Lengths are stored as SANE fixed-point words, 65536 to the millimetre: 210 mm is held as
  // 13762560 and comes out as 210.0.
  settings.left_mm = SANE_UNFIX(tl_x_);
  settings.top_mm = SANE_UNFIX(tl_y_);
  settings.right_mm = SANE_UNFIX(br_x_);
  settings.bottom_mm = SANE_UNFIX(br_y_);
  settings.centred = centre_ == SANE_TRUE;
  return settings;
}

PixelWindow ScanOptions::Window() const { return scan::WindowOf(Settings(), model_code_); }

}  // namespace orvik::sane_backend
