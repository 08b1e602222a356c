/*
 * Plays a record back in strict order, with next_ as the single position in its lines.
 * BeginComponent places it just after a header, each matching Answer moves it one line on, and
 * EndComponent checks that it has reached the next header or the end. A non-empty failure_ is the
 * stopped state: Answer then fails at once, until a later BeginComponent starts again from the
 * first line. These three hold the mutex while they work.
 */
#include "usb_component/escape_replay.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

namespace orvik::usb {
namespace {

// A call as the messages show it: "escape 1120 (in 0 bytes, out_size 48)", with the input's
// first 32 bytes in hex.
std::string Describe(uint32_t code, std::span<const uint8_t> in, uint32_t out_size) {
  constexpr size_t kShown = 32;
  std::string text =
      "escape " + std::to_string(code) + " (in " + std::to_string(in.size()) + " bytes";
  if (!in.empty()) {
    text += " " + usb_port::HexBytes(in.first(std::min(in.size(), kShown)));
    if (in.size() > kShown) text += "...";
  }
  return text + ", out_size " + std::to_string(out_size) + ")";
}

}  // namespace

EscapeReplay::EscapeReplay(usb_port::EscapeRecord record, std::string name)
    : record_(std::move(record)), name_(std::move(name)) {}

std::shared_ptr<EscapeReplay> EscapeReplay::ForFile(const std::filesystem::path& path,
                                                    std::string* error) {
  // The key is the path as spelled, so "a.rec" and "./a.rec" get separate replays, each with its
  // own position. A failed read is not stored, and the next call tries the file again.
  static std::map<std::string, std::shared_ptr<EscapeReplay>> replays;
  const std::string key = path.string();
  if (auto found = replays.find(key); found != replays.end()) return found->second;
  auto record = usb_port::ReadEscapeRecord(path, error);
  if (!record) return nullptr;
  auto replay = std::make_shared<EscapeReplay>(std::move(*record), key);
  replays.emplace(key, replay);
  return replay;
}

// The message goes into failure_ at once, so Answer fails from the first call; refused_ keeps
// BeginComponent from clearing it.
std::shared_ptr<EscapeReplay> EscapeReplay::Refused(std::string message) {
  auto replay = std::make_shared<EscapeReplay>(usb_port::EscapeRecord{}, std::string());
  replay->refused_ = true;
  replay->failure_ = std::move(message);
  return replay;
}

bool EscapeReplay::AtHeader() const {
  return next_ < record_.lines.size() && record_.lines[next_].header;
}

void EscapeReplay::BeginComponent() {
  const std::lock_guard lock(mutex_);
  if (refused_) return;
  // The next part of the same run, or a run of its own from the first line.
  if (!(started_ && failure_.empty() && AtHeader())) {
    next_ = 0;
    failure_.clear();
  }
  started_ = true;
  answered_ = 0;
  if (AtHeader()) ++next_;
}

// Called with the mutex already held, so it must not lock. The prefix keeps failure_ non-empty
// whatever the message.
void EscapeReplay::Stop(std::string message) {
  failure_ = "replay of " + name_ + ": " + std::move(message);
  std::fprintf(stderr, "orvik: %s\n", failure_.c_str());
}

com::HRESULT EscapeReplay::Answer(uint32_t code, std::span<const uint8_t> in, uint8_t* out,
                                  uint32_t out_size, uint32_t* count) {
  const std::lock_guard lock(mutex_);
  if (!failure_.empty()) return com::E_FAIL;
  if (next_ >= record_.lines.size() || record_.lines[next_].header) {
    const std::string sent = Describe(code, in, out_size);
    // With next_ at 0 there is no line before it to name, and the index would wrap around.
    const size_t last = next_ == 0 ? 0 : record_.lines[next_ - 1].number;
    Stop("the program sent " + sent + " after the last escape of its part (line " +
         std::to_string(last) + ")");
    return com::E_FAIL;
  }
  const usb_port::RecordLine& line = record_.lines[next_];
  const usb_port::EscapeEntry& held = line.escape;
  if (held.code != code || held.out_size != out_size || !std::ranges::equal(held.in, in)) {
    std::string where;
    // A byte position is looked for only when code and input length agree; if just out_size
    // differs, the two descriptions already show it.
    if (held.code == code && held.in.size() == in.size()) {
      const auto differ = std::ranges::mismatch(held.in, in);
      if (differ.in1 != held.in.end()) {
        // The bytes from there on, also when they lie beyond the part each description shows.
        const size_t at = static_cast<size_t>(differ.in1 - held.in.begin());
        const size_t shown = std::min<size_t>(16, in.size() - at);
        where = "; the input differs first at byte " + std::to_string(at) + " (sent " +
                usb_port::HexBytes(in.subspan(at, shown)) + ", recorded " +
                usb_port::HexBytes(std::span(held.in).subspan(at, shown)) + ")";
      }
    }
    Stop("the program sent " + Describe(code, in, out_size) + ", line " +
         std::to_string(line.number) + " holds " + Describe(held.code, held.in, held.out_size) +
         where);
    return com::E_FAIL;
  }
  // Moved on only after a match, so a stopped replay still points at the line that differed.
  ++next_;
  ++answered_;
  // out_size matched, and a line never holds more output than its out_size.
  if (out != nullptr) {
    // Only the recorded length is written; the rest of the caller's area keeps what it held.
    if (held.by_checksum) {
      std::memset(out, 0, held.out_length);
    } else if (!held.out.empty()) {
      std::memcpy(out, held.out.data(), held.out.size());
    }
  }
  if (count != nullptr) *count = held.count;
  return held.result;
}

// A replay that already stopped keeps its first message. Otherwise the lines up to the next header
// are counted: with 5 escapes in the part and 3 answered, 2 are reported as left. The failure set
// here also makes the next object start from the first line.
void EscapeReplay::EndComponent() {
  const std::lock_guard lock(mutex_);
  if (!failure_.empty() || next_ >= record_.lines.size() || AtHeader()) return;
  size_t left = 0;
  for (size_t i = next_; i < record_.lines.size() && !record_.lines[i].header; ++i) ++left;
  Stop("the program ended after " + std::to_string(answered_) + " escapes, before line " +
       std::to_string(record_.lines[next_].number) + "; " + std::to_string(left) +
       " more are recorded");
}

}  // namespace orvik::usb
