// Drives CUSBSimpleComs::Escape with arbitrary calls against the virtual scanner on a virtual
// clock. Every buffer is a heap block of exactly the declared size, so the sanitizers see any
// access past it.
//
// Input: a sequence of records, read front to back; a record cut short by the end of the input
// reads zeros for what is missing. Integers are little-endian.
//   op (1 byte), op % 4:
//   0, 3  call: code selector (1 byte): below kCodes' count picks from kCodes, otherwise a
//         4-byte code follows; flags (1 byte): bit 0 null input, bit 1 null output, bit 2 null
//         count pointer, bit 3 output size in units of 64 bytes; input size (2 bytes) and that
//         many input bytes (zeros past the end of the fuzz input); output size (2 bytes)
//   1     fault: kind (1 byte), argument (2 bytes)
//           kind % 7: 0-3 the next (argument % 4) transfers of that kind fail (control in, control
//           out, bulk in, bulk out); 4 the next bulk read delivers at most argument bytes;
//           5 the scanner stops answering; 6 it answers again (for kTransferBudget more
//           transfers), plugged in
//   2     time passes: argument (2 bytes) × 16 ms on the clock
// At most kMaxRecords records and kMaxOutputBytes of output space per input keep a run short.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/clock/virtual_clock.h"
#include "platform/usb_port/trace_log_path.h"
#include "simulator/scanner_profile.h"
#include "simulator/virtual_scanner.h"
#include "usb_component/escape_dispatcher.h"
#include "usb_component/trace_maker.h"
#include "usb_component/usb_backend_factory.h"

namespace {

using orvik::sim::TransferKind;

// Every code the component accepts (as callers send them, 1000 above 2) and some it refuses.
constexpr uint32_t kCodes[] = {
    1,    2,    1099, 1100, 1101, 1103, 1104, 1106, 1111, 1112, 1113, 1120, 1121,       1126,
    1132, 1135, 1136, 1137, 1142, 1143, 1144, 1150, 1151, 1190, 1191, 1192, 1193,       1194,
    1195, 1197, 1198, 1199, 0,    3,    100,  150,  1000, 1200, 1145, 1125, 0x80000000u};

constexpr size_t kMaxRecords = 64;
constexpr size_t kMaxOutputBytes = size_t{8} << 20;
// Short time-outs keep virtual waits (and the polls they cost) cheap; the logic is the same.
constexpr int64_t kReadStallLimitMs = 2000;
// A read waits for as long as the scanner answers its polls, and the virtual scanner answers
// for ever unless told otherwise: it stops after this many transfers, so every input ends.
constexpr int64_t kTransferBudget = 1000;

std::filesystem::path g_state_dir;
// ESCAPE_FUZZ_VERBOSE=1 prints every call and its result (to see what an input does).
bool g_verbose = false;

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> data) : data_(data) {}
  bool done() const { return pos_ >= data_.size(); }
  uint8_t U8() { return pos_ < data_.size() ? data_[pos_++] : 0; }
  uint32_t U16() { return U8() | uint32_t{U8()} << 8; }
  uint32_t U32() { return U16() | U16() << 16; }
  // Copies up to out.size() bytes; the rest of `out` stays as it is (zero).
  void Bytes(std::span<uint8_t> out) {
    const size_t n = std::min(out.size(), data_.size() - std::min(pos_, data_.size()));
    if (n > 0) std::memcpy(out.data(), data_.data() + pos_, n);
    pos_ += n;
  }

 private:
  std::span<const uint8_t> data_;
  size_t pos_ = 0;
};

// A heap block of exactly `size` bytes (none for 0), so any overrun reaches a redzone.
std::unique_ptr<uint8_t[]> Block(size_t size) {
  return size == 0 ? nullptr : std::make_unique<uint8_t[]>(size);
}

void RemoveStateDir() {
  std::error_code ignored;
  if (!g_state_dir.empty()) std::filesystem::remove_all(g_state_dir, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The component's trace goes to a folder of its own, never to the user's state folder.
  std::string pattern = (std::filesystem::temp_directory_path() / "escape_fuzz.XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  g_state_dir = pattern;
  ::setenv("XDG_STATE_HOME", pattern.c_str(), 1);
  std::atexit(RemoveStateDir);
  const char* verbose = std::getenv("ESCAPE_FUZZ_VERBOSE");
  g_verbose = verbose != nullptr && verbose[0] == '1';
  // Lines traced before any connect go there too.
  const std::wstring path = orvik::usb_port::ConnectTraceLogPath();
  if (path.empty()) std::abort();
  orvik::usb::GetTraceMaker().SetLogFile(path.c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto clock = std::make_shared<orvik::clock::VirtualClock>();
  orvik::sim::ScannerProfile profile;
  profile.lines_per_second = 2000;
  profile.hang_after = kTransferBudget;
  auto scanner = std::make_shared<orvik::sim::VirtualScanner>(profile, clock);
  scanner->set_image_log_limit(0);
  orvik::usb::EscapeSettings settings;
  settings.read_stall_limit_ms = kReadStallLimitMs;
  orvik::usb::CUSBSimpleComs coms(orvik::usb::VirtualScannerFactory(scanner), *clock, settings,
                                  nullptr);

  Reader reader({data, size});
  size_t output_budget = kMaxOutputBytes;
  for (size_t record = 0; record < kMaxRecords && !reader.done(); ++record) {
    switch (reader.U8() % 4) {
      case 1: {
        const uint8_t kind = reader.U8() % 7;
        const uint32_t argument = reader.U16();
        if (kind < 4) {
          scanner->FailNext(static_cast<TransferKind>(kind), static_cast<int32_t>(argument % 4));
        } else if (kind == 4) {
          scanner->ShortenNextRead(argument);
        } else {
          if (kind == 6) {
            scanner->StopAnsweringAfter(kTransferBudget);
            scanner->SetPlugged(true);
          } else {
            scanner->SetAnswering(false);
          }
        }
        break;
      }
      case 2:
        clock->Advance(int64_t{reader.U16()} * 16);
        break;
      default: {
        const uint8_t selector = reader.U8();
        const uint32_t code = selector < std::size(kCodes) ? kCodes[selector] : reader.U32();
        const uint8_t flags = reader.U8();
        const uint32_t in_size = reader.U16();
        auto in = Block(in_size);
        reader.Bytes({in.get(), in_size});
        size_t out_size = reader.U16();
        if (flags & 0x08) out_size *= 64;
        out_size = std::min(out_size, output_budget);
        output_budget -= out_size;
        auto out = Block(out_size);
        uint32_t count = 0;
        const auto result =
            coms.Escape(code, (flags & 0x01) ? nullptr : in.get(), in_size,
                        (flags & 0x02) ? nullptr : out.get(), static_cast<uint32_t>(out_size),
                        (flags & 0x04) ? nullptr : &count);
        if (g_verbose) {
          std::fprintf(stderr, "escape %u in %u out %zu flags %x: %08x count %u\n", code, in_size,
                       out_size, flags, static_cast<uint32_t>(result), count);
        }
        break;
      }
    }
    // Only the dispatcher's own memory matters here; the scanner's records would pile up.
    scanner->ClearLog();
    clock->ClearPauses();
  }
  return 0;
}
