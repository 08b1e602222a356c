/*
 * Reads and changes two words of the shared copy of block 7; each setter needs the block to be
 * ready, stores its value as given and sends the whole block, so the other word goes along as it
 * stands.
 */
#include "core/adjustments/paper_staging.h"

#include "core/link/scanner_blocks.h"

namespace orvik::adjustments {

namespace sb = protocol::settings_block;

int32_t PaperStaging::PaperStage() const { return link::BlockWord(Settings(), sb::kPaperStage); }

int32_t PaperStaging::PaperEnd() const { return link::BlockWord(Settings(), sb::kPaperEnd); }

bool PaperStaging::SetPaperStage(int32_t value) {
  if (!SettingsReady()) return false;
  link::SetBlockWord(Current().Settings(), sb::kPaperStage, value);
  return SendSettings();
}

bool PaperStaging::SetPaperEnd(int32_t value) {
  if (!SettingsReady()) return false;
  link::SetBlockWord(Current().Settings(), sb::kPaperEnd, value);
  return SendSettings();
}

}  // namespace orvik::adjustments
