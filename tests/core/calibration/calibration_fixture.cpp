/*
 * Runs calibration code against a simulated scanner inside the test process and records its
 * escapes and pauses in order. Make builds scanner, dispatcher and link on one clock; the link's
 * requests then pass through DispatcherTransport, which notes them in the shared Wire before
 * handing them on. CalibrationOperator adds its pauses to the same lines, so a test can compare a
 * single list.
 */
#include "tests/core/calibration/calibration_fixture.h"

#include <algorithm>

#include "tests/support/test_link.h"
#include "usb_component/usb_backend_factory.h"

namespace orvik::calibration::testing {

// Code 1112 with bytes 0 4 0 0 23 0 0 0 gives "1112 1024 23". At most seven words are spelled out,
// so 48 bytes become "[48 bytes]"; empty input adds nothing.
std::string WireLine(int32_t code, std::span<const uint8_t> in, uint32_t out_len) {
  std::string line = std::to_string(code);
  if (in.size() == 1) {
    line += " b" + std::to_string(in[0]);
  } else if (!in.empty() && in.size() % 4 == 0 && in.size() <= 28) {
    for (size_t i = 0; i < in.size(); i += 4) {
      const auto word = static_cast<int32_t>(uint32_t{in[i]} | uint32_t{in[i + 1]} << 8 |
                                             uint32_t{in[i + 2]} << 16 | uint32_t{in[i + 3]} << 24);
      line += " " + std::to_string(word);
    }
  } else if (!in.empty()) {
    line += " [" + std::to_string(in.size()) + " bytes]";
  }
  if (out_len != 1) line += " ->" + std::to_string(out_len);
  return line;
}

bool DispatcherTransport::Open() {
  uint8_t model = 0;
  uint32_t actual = 0;
  // Goes straight to coms_, so this probe leaves no wire line.
  const bool answered = com::SUCCEEDED(coms_.Escape(1, &model, 1, &model, 1, &actual));
  family_base_ = 1000;
  protocol_version_ = 2;
  return answered;
}

bool DispatcherTransport::Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out,
                                 uint32_t out_len, uint32_t* actual) {
  const int32_t wire_code = WireCode(code);
  if (wire_.before_escape) wire_.before_escape(wire_code);
  EscapeRecord record{wire_code, std::vector<uint8_t>(in, in + in_len), out_len, false, 0, {}};
  wire_.lines.push_back(WireLine(wire_code, record.input, out_len));
  // By now lines.back() is the current escape while escapes.back() is still the previous one;
  // refuse hooks in the tests read both.
  if (wire_.refuse && wire_.refuse(wire_code)) {
    wire_.lines.back() += " refused";
    *actual = 0;
    wire_.escapes.push_back(std::move(record));
    return false;
  }
  uint32_t count = 0;
  const com::HRESULT hr =
      coms_.Escape(static_cast<uint32_t>(wire_code), in, in_len, out, out_len, &count);
  *actual = count;
  // S_FALSE passes SUCCEEDED, so it is excluded separately to count as a failed escape.
  record.result = com::SUCCEEDED(hr) && hr != com::S_FALSE;
  record.actual = count;
  if (out_len <= 4096 && out != nullptr) record.output.assign(out, out + out_len);
  wire_.escapes.push_back(std::move(record));
  return wire_.escapes.back().result;
}

void CalibrationOperator::Pause(int64_t ms, std::string_view) {
  wire_.lines.push_back("wait " + std::to_string(ms));
  ++pauses;
  clock_.SleepMs(ms);
}

void CalibrationOperator::Progress(std::string_view step, int64_t done, int64_t total) {
  // Compared before the push, since afterwards back() would be this very report and no step would
  // look new.
  const bool new_step = wire_.progress.empty() || wire_.progress.back().step != step;
  wire_.progress.push_back({std::string(step), done, total});
  if (new_step && wire_.on_step) wire_.on_step(step);
}

void CalibrationTest::Make(const std::string& profile_text) {
  std::string error;
  auto profile = sim::ParseScannerProfile(profile_text, &error);
  ASSERT_TRUE(profile) << error;
  // The link's transport refers to *coms_, so the link has to go first.
  link_.reset();
  coms_.reset();
  scanner_ = std::make_shared<sim::VirtualScanner>(*profile, clock_);
  coms_ = std::make_unique<usb::CUSBSimpleComs>(usb::VirtualScannerFactory(scanner_), *clock_);

  link_ = orvik::testing::UsbOnlyLink(
      ui_, [this] { return std::make_unique<DispatcherTransport>(*coms_, wire_); },
      [this](std::string_view message) { log_lines_.emplace_back(message); });
  ASSERT_TRUE(link_->Connect());
  // Only the records are emptied; hooks set in wire_ before Make stay in place and also see the
  // connect.
  wire_.lines.clear();
  wire_.escapes.clear();
  wire_.progress.clear();
  scanner_->ClearLog();
}

std::vector<uint8_t> CalibrationTest::StoredBlock(uint32_t id) const {
  const sim::StoredBlock* block = scanner_->Block(id);
  return block ? block->bytes : std::vector<uint8_t>{};
}

}  // namespace orvik::calibration::testing
