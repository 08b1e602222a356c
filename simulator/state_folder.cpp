#include "simulator/state_folder.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/files/atomic_replace.h"

namespace orvik::sim {
namespace {

constexpr std::string_view kBlockPrefix = "block-";
constexpr std::string_view kBlockSuffix = ".bin";

template <typename T>
bool ParseNumber(std::string_view text, T& value, int base = 10) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// The block id of a file name "block-<id>.bin", or false.
bool BlockIdOf(const std::string& name, uint32_t& id) {
  if (!name.starts_with(kBlockPrefix) || !name.ends_with(kBlockSuffix)) return false;
  const std::string_view digits = std::string_view(name).substr(
      kBlockPrefix.size(), name.size() - kBlockPrefix.size() - kBlockSuffix.size());
  return ParseNumber(digits, id);
}

std::string Hex(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

bool FromHex(std::string_view text, std::vector<uint8_t>& bytes) {
  if (text.size() % 2 != 0 || text.size() > 512) return false;
  bytes.clear();
  for (size_t i = 0; i < text.size(); i += 2) {
    uint8_t b = 0;
    if (!ParseNumber(text.substr(i, 2), b, 16)) return false;
    bytes.push_back(b);
  }
  return true;
}

std::string Describe(const std::filesystem::path& path, std::string_view what) {
  return path.string() + ": " + std::string(what);
}

}  // namespace

StateFolder::StateFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path StateFolder::BlockFileName(uint32_t id) {
  return std::string(kBlockPrefix) + std::to_string(id) + std::string(kBlockSuffix);
}

void StateFolder::Load(BlockStore& blocks, LastingState& lasting,
                       std::vector<std::string>& warnings) const {
  if (!enabled()) return;
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) {
    warnings.push_back(Describe(folder_, error.message()));
    return;
  }

  std::map<uint32_t, uint32_t> writes;
  std::ifstream text(folder_ / kStateFileName);
  std::string line;
  while (text && std::getline(text, line)) {
    std::istringstream items(line);
    std::string kind, first, second;
    if (!(items >> kind >> first >> second) || kind.starts_with("#")) continue;
    uint32_t number = 0;
    if (kind == "writes") {
      uint32_t count = 0;
      if (ParseNumber(first, number) && ParseNumber(second, count)) writes[number] = count;
    } else if (kind == "value") {
      std::vector<uint8_t> payload;
      if (ParseNumber(first, number) && number < 256 && FromHex(second, payload)) {
        lasting.values[static_cast<uint8_t>(number)] = std::move(payload);
      }
    } else if (kind == "routine") {
      int32_t routine = 0;
      uint32_t count = 0;
      if (ParseNumber(first, routine) && ParseNumber(second, count)) {
        lasting.routines[routine] = count;
      }
    }
  }

  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    uint32_t id = 0;
    if (!BlockIdOf(entry.path().filename().string(), id)) continue;
    std::error_code size_error;
    const auto size = std::filesystem::file_size(entry.path(), size_error);
    if (size_error || !entry.is_regular_file(size_error)) {
      warnings.push_back(Describe(entry.path(), "not a readable file, skipped"));
      continue;
    }
    if (size == 0 || size > BlockStore::kMaxBlockBytes) {
      warnings.push_back(Describe(entry.path(), "not the size of a block, skipped"));
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
      warnings.push_back(Describe(entry.path(), "could not be read, skipped"));
      continue;
    }
    const auto count = writes.find(id);
    blocks.Restore(id, std::move(bytes), count == writes.end() ? 0 : count->second);
  }
  if (error) warnings.push_back(Describe(folder_, error.message()));
}

bool StateFolder::SaveBlock(uint32_t id, const StoredBlock& block, std::string* error) const {
  if (!enabled()) return true;
  const auto path = folder_ / BlockFileName(id);
  const int failed = files::ReplaceFileAtomically(path, block.bytes);
  if (failed != 0) {
    if (error) *error = Describe(path, std::strerror(failed));
    return false;
  }
  return true;
}

bool StateFolder::SaveLasting(const BlockStore& blocks, const LastingState& lasting,
                              std::string* error) const {
  if (!enabled()) return true;
  std::string text =
      "# The virtual scanner's lasting state (its blocks are the block-*.bin files)\n";
  for (const auto& [id, block] : blocks.all()) {
    if (block.writes > 0)
      text += "writes " + std::to_string(id) + " " + std::to_string(block.writes) + "\n";
  }
  for (const auto& [request, payload] : lasting.values) {
    if (!payload.empty()) text += "value " + std::to_string(request) + " " + Hex(payload) + "\n";
  }
  for (const auto& [routine, count] : lasting.routines) {
    text += "routine " + std::to_string(routine) + " " + std::to_string(count) + "\n";
  }
  const auto path = folder_ / kStateFileName;
  const int failed = files::ReplaceFileAtomically(
      path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  if (failed != 0) {
    if (error) *error = Describe(path, std::strerror(failed));
    return false;
  }
  return true;
}

}  // namespace orvik::sim
