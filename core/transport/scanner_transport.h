#pragma once
// IScannerCommand: the transport that carries one escape command at a time to the scanner.
//
// Four transports implement it (the USB component, the two imaging interfaces, the Ethernet
// component). Opening a transport also settles two numbers the rest of the program relies on:
//   FamilyBase       added to every command code before it leaves the program
//                    (0, 200, 400, 600, 800 or 1000; 0 until Open has identified the scanner)
//   ProtocolVersion  1 or 2 after a successful Open, 0 before; selects the command set
// Both start at 0 and only the implementations change them.
//
// Transports never throw and show no messages; every failure is a false result. The owner
// destroys a transport through this interface, so each implementation releases what it holds in
// its destructor.

#include <cstdint>

namespace orvik::transport {

class IScannerCommand {
 public:
  virtual ~IScannerCommand() = default;
  IScannerCommand(const IScannerCommand&) = delete;
  IScannerCommand& operator=(const IScannerCommand&) = delete;

  // Creates whatever the transport needs, identifies the scanner and sets FamilyBase and
  // ProtocolVersion. Returns true when the scanner answered the probe command.
  virtual bool Open() = 0;

  // Releases the connection to the scanner. Afterwards Escape returns false until the next Open.
  virtual void Close() = 0;

  // Carries one escape command.
  //   code     command code in the command set's numbering (100, 111, 150, ...); the transport
  //            sends code + FamilyBase().
  //   in       `in_len` input bytes. in_len may be 1 for a command that needs no input.
  //   out      output area of `out_len` bytes that receives the reply. `in` and `out` may be the
  //            same or overlapping areas: implementations read all input before writing output.
  //            Either pointer may be null only when its length is 0.
  //   actual   receives the count of bytes the scanner really returned (never more than out_len
  //            from a sound carrier); callers pass a valid cell and may read it after a failure.
  // Returns true when the command reached the scanner and was accepted, false otherwise (no
  // further detail).
  virtual bool Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out,
                      uint32_t out_len, uint32_t* actual) = 0;

  // True when the last Open failed because another program has the scanner open.
  virtual bool InUse() const { return false; }

  // Number added to every command code; see the table in scanner_family.h.
  int32_t FamilyBase() const { return family_base_; }
  // 1 or 2 once Open has identified the scanner, 0 before.
  int32_t ProtocolVersion() const { return protocol_version_; }

 protected:
  IScannerCommand() = default;

  // The code as it leaves the program: code + FamilyBase, wrapping instead of overflowing.
  int32_t WireCode(int32_t code) const {
    return static_cast<int32_t>(static_cast<uint32_t>(code) + static_cast<uint32_t>(family_base_));
  }

  int32_t family_base_ = 0;
  int32_t protocol_version_ = 0;
};

}  // namespace orvik::transport
