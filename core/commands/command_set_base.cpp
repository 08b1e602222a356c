/*
 * Carries out the operations that both command sets share by packing the arguments into a payload
 * and sending it over the transport. Where the sets differ, the facts given at construction
 * decide, and GetMaxResolution calls back into the derived set through the virtual GetDeviceInfo.
 */
#include "core/commands/command_set_base.h"

#include <algorithm>
#include <limits>

#include "core/commands/payload.h"
#include "protocol/escape_codes.h"

namespace orvik::commands {

namespace escape = protocol::escape;

bool PlenvoFunctionsBase::SetScanOption(int32_t value) {
  return SendAcknowledged(transport_, escape::kSetScanOption, WordPayload(value));
}

bool PlenvoFunctionsBase::SetProcessingValues(int32_t value0, int32_t value1, int32_t value2,
                                              int32_t value3) {
  return SendAcknowledged(transport_, escape::kSetProcessingValues,
                          WordPayload(value0, value1, value2, value3));
}

bool PlenvoFunctionsBase::SetCentring(bool flag) {
  return SendAcknowledged(transport_, facts_.set_centring, WordPayload(flag ? 1 : 0));
}

int32_t PlenvoFunctionsBase::GetMaxResolution() {
  DeviceInfoRecord record;
  if (!GetDeviceInfo(record)) return facts_.max_resolution_unread;
  // The fact is a pointer to member, so one lookup serves both sets, each reading its own column
  // of the row found.
  return protocol::FindModel(record.model_code).*facts_.max_resolution;
}

bool PlenvoFunctionsBase::ReservedOperationA(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                             int32_t) {
  return false;
}

bool PlenvoFunctionsBase::ReservedOperationB(int32_t) { return false; }

bool PlenvoFunctionsBase::ReadData(std::span<uint8_t> buffer, uint32_t& actual) {
  // Cleared before the length check, so a refused call leaves no old count behind.
  actual = 0;
  if (buffer.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return false;
  // 0 length, 4 selector word 1
  const auto request = WordPayload(static_cast<uint32_t>(buffer.size()), 1);
  uint32_t count = 0;
  const bool ok = SendEscape(transport_, escape::kReadData, request, buffer, &count);
  // Set whether or not the command succeeded; a reported 600 for a buffer of 512 becomes 512.
  actual = std::min<uint32_t>(count, static_cast<uint32_t>(buffer.size()));
  return ok;
}

}  // namespace orvik::commands
