#pragma once
// Answers escapes from a record (escape_record.h) in place of a scanner. Each escape must match
// the next one the record holds in its code, its input bytes and its output size; the recorded
// result, count and output are then returned. The time stamps may differ, and so may the bytes
// of scan data kept by checksum only: those reads return zero bytes of the recorded length.
//
// The first escape that differs, or one past the record's end, stops the replay: a message on
// standard error says what the program sent, what the record holds and at which line, and it
// and every later escape of that component object fail with E_FAIL.
//
// A record holds one part per component object, each opened by its header line. The replay is
// shared by the component objects of a process: a new object goes on with the next part when
// the one before was used to its end, and otherwise starts again from the first.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "platform/com/hresult.h"
#include "platform/usb_port/escape_record.h"

namespace orvik::usb {

class EscapeReplay {
 public:
  EscapeReplay(usb_port::EscapeRecord record, std::string name);

  // The replay of the record file at `path`, read once per process and then shared. Null, with
  // the reason (naming the line) in `error`, when the file is not a record.
  static std::shared_ptr<EscapeReplay> ForFile(const std::filesystem::path& path,
                                               std::string* error);
  // A replay that answers nothing: every escape fails, `message` says why (a record that could
  // not be read).
  static std::shared_ptr<EscapeReplay> Refused(std::string message);

  // A component object starts (see above).
  void BeginComponent();
  // Answers one call, as Escape's arguments (pointers already accepted by the caller's rules:
  // null only with size 0; `count` may be null).
  com::HRESULT Answer(uint32_t code, std::span<const uint8_t> in, uint8_t* out, uint32_t out_size,
                      uint32_t* count);
  // The component object ends: escapes its part still holds are a difference too (the program
  // stopped before the scanner did).
  void EndComponent();

  // Empty while the replay agrees with the record; else the message it stopped with.
  const std::string& failure() const { return failure_; }
  // Escape lines answered so far in the current part.
  size_t answered() const { return answered_; }

 private:
  void Stop(std::string message);
  bool AtHeader() const;

  usb_port::EscapeRecord record_;
  std::string name_;
  size_t next_ = 0;  // index into record_.lines
  size_t answered_ = 0;
  bool started_ = false;
  bool refused_ = false;
  std::string failure_;
  // A scan-state request may come from another thread while a read runs (escape_dispatcher.h).
  std::mutex mutex_;
};

}  // namespace orvik::usb
