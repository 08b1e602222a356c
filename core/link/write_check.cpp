/*
 * Turns the outcome of a checked block write into at most one operator message, chosen by string
 * id or shown as fixed text.
 */
#include "core/link/write_check.h"

#include "core/link/current_blocks.h"
#include "core/operator/string_table.h"

namespace orvik::link {

// `block_id` is used only for kNotWritten. The switch has no default, so a newly added WriteCheck
// value shows nothing until it gets its own case.
void TellWriteFailure(operators::IOperatorInterface& ui, WriteCheck check, int32_t block_id) {
  switch (check) {
    case WriteCheck::kVerified:
      return;
    case WriteCheck::kRefused:
      ui.ShowMessage(operators::ids::kUsbReadFailure);
      return;
    case WriteCheck::kNotWritten:
      ui.ShowText(SendFailureText(block_id));
      return;
    case WriteCheck::kUnchecked:
      ui.ShowMessage(operators::ids::kWriteUnchecked);
      return;
    case WriteCheck::kDiffers:
      ui.ShowText(kBlockDiffersText);
      return;
  }
}

}  // namespace orvik::link
