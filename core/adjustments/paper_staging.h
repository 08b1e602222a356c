#pragma once
// The "Paper Staging" page without its window: PaperStage and PaperEnd of
// the settings block (block 7). CPaperControl and orvik-cli use it alike. No limits apply; each
// button sends the whole block.

#include <cstdint>

#include "core/adjustments/block_page.h"

namespace orvik::adjustments {

class PaperStaging : public BlockPage {
 public:
  using BlockPage::BlockPage;

  // When the page is created: reads block 7 when a link exists.
  bool Open() { return ReadBlocks(PageBlocks::kSettings); }

  int32_t PaperStage() const;
  int32_t PaperEnd() const;

  // Store the value and send the block. False when nothing was sent (the page's read failed,
  // message 137).
  bool SetPaperStage(int32_t value);
  bool SetPaperEnd(int32_t value);
};

}  // namespace orvik::adjustments
