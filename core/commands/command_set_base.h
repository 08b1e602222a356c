#pragma once
// PlenvoFunctionsBase: the operations the two command sets carry out alike. Each set names what
// differs for it (its centring command, its column of the model table and the resolution it
// reports when the device information cannot be read) and implements the rest.
//
// Holds a non-owning reference to the transport, fixed at construction; with none, every
// operation that would send a command returns false without sending. Must not outlive the
// transport.

#include <cstdint>
#include <span>

#include "core/commands/command_set.h"
#include "core/transport/scanner_transport.h"
#include "protocol/model_table.h"

namespace orvik::commands {

// What a command set's shared operations differ in.
struct ProtocolFacts {
  int32_t set_centring;                         // command code of SetCentring
  int32_t protocol::ModelRow::*max_resolution;  // GetMaxResolution by model code
  int32_t max_resolution_unread;                // when the device information fails
};

class PlenvoFunctionsBase : public IPlenvoFunctions {
 public:
  bool SetScanOption(int32_t value) override;  // command 136, word value
  // Command 132, words value0..value3.
  bool SetProcessingValues(int32_t value0, int32_t value1, int32_t value2, int32_t value3) override;
  bool SetCentring(bool flag) override;  // the set's centring command, word 1 or 0
  // The model table's resolution for the model code the device information reads; the set's
  // own value when it cannot be read.
  int32_t GetMaxResolution() override;
  // Reserved: false, nothing sent.
  bool ReservedOperationA(int32_t arg0, int32_t arg1, int32_t arg2, int32_t arg3, int32_t arg4,
                          int32_t arg5, int32_t arg6) override;
  bool ReservedOperationB(int32_t arg0) override;

 protected:
  PlenvoFunctionsBase(transport::IScannerCommand* transport, const ProtocolFacts& facts)
      : transport_(transport), facts_(facts) {}

  // Command 150 with words {length, 1} into `buffer`; `actual` gets the count the transport
  // reported, never more than the buffer (0 when nothing was sent). False without sending for
  // a buffer longer than a 32-bit length can say.
  bool ReadData(std::span<uint8_t> buffer, uint32_t& actual);

  transport::IScannerCommand* transport_;

 private:
  ProtocolFacts facts_;
};

}  // namespace orvik::commands
