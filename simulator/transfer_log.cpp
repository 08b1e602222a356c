/*
 * Gives the log's two enums fixed names for messages; the views point at string literals, so they
 * stay valid for the whole run.
 */
#include "simulator/transfer_log.h"

namespace orvik::sim {

std::string_view TransferKindName(TransferKind kind) {
  switch (kind) {
    case TransferKind::kControlIn:
      return "control-in";
    case TransferKind::kControlOut:
      return "control-out";
    case TransferKind::kBulkIn:
      return "bulk-in";
    case TransferKind::kBulkOut:
      return "bulk-out";
  }
  // Reached only for a number that is none of the enumerators.
  return "?";
}

std::string_view TransferResultName(TransferResult result) {
  switch (result) {
    case TransferResult::kOk:
      return "ok";
    case TransferResult::kFailed:
      return "failed";
    case TransferResult::kTimedOut:
      return "timed out";
    case TransferResult::kShort:
      return "short";
  }
  return "?";
}

}  // namespace orvik::sim
