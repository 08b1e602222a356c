#pragma once
// How a block write that is checked by reading the block back ended (CurrentBlocks::Write), and
// the one way the operator is told about a write that did not end verified.

#include <cstdint>
#include <string_view>

#include "core/operator/operator_interface.h"
#include "core/operator/translatable.h"

namespace orvik::link {

enum class WriteCheck {
  kVerified,    // the block read back exactly as sent
  kRefused,     // nothing was sent: the copy was never read whole, or it is damaged and the
                // write would only have changed single values in it
  kNotWritten,  // the write itself failed: the scanner may hold either block
  kUnchecked,   // the write went through, but the read-back brought no block to compare
  kDiffers,     // the block read back is not the block sent
};

// A write of single values into a settings block whose checksum is wrong would seal the damaged
// bytes as valid: refused with this text.
inline constexpr std::string_view kDamagedSettingsRefusal = ORVIK_TRANSLATE_NOOP(
    "FixedText",
    "The settings block read from the scanner is damaged (its checksum is wrong): run "
    "Diagnostics with autocorrection first");

// The scanner answered the write but holds another block than the one sent.
inline constexpr std::string_view kBlockDiffersText = ORVIK_TRANSLATE_NOOP(
    "FixedText", "Failed - the block read back from the scanner is not the block sent");

// Tells the operator how a write of block `block_id` that did not verify ended: the block's
// failure text (kNotWritten), "could not be checked" (kUnchecked), kBlockDiffersText (kDiffers),
// message 137 (kRefused: the block was never read whole). Nothing for kVerified.
void TellWriteFailure(operators::IOperatorInterface& ui, WriteCheck check, int32_t block_id);

}  // namespace orvik::link
