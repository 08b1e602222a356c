// orvik-make-firmware-cab: writes a firmware cabinet (descriptor ".sec", first image ".spi",
// second image ".bin") with gcab, for either checksum routine.
//
//   orvik-make-firmware-cab [--routine=file|web] [--models=61,62,...]
//                           (--version=MAJOR.MINOR | --first=FILE --second=FILE) OUT.cab
//
// --routine  file: ImageCrc, as installed from disk (default); web: BlockCrc, as published.
// --models   the model codes the descriptor lists (default: every supported model).
// --version  makes both images: the second starts with "ORVIK-VIRTUAL-FW MAJOR.MINOR", the text
//            by which the virtual scanner takes its version after the installation.
// --first/--second  use these files as the images instead.

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/firmware/firmware_descriptor.h"
#include "platform/files/standard_fds.h"

// Turns a command line into one cabinet in a single pass. main reads the options, gets the two
// images either from MakeImages or from ReadFile, and has BuildFirmwareDescriptor compute a
// descriptor over exactly those bytes. The three members are then written to a fresh temporary
// folder, which RunGcab packs and main removes again. Exit status 2 means the command line was
// refused, 1 that a later step failed.
extern char** environ;

namespace {

using orvik::firmware::ChecksumRoutine;
namespace fs = std::filesystem;

constexpr char kUsage[] =
    "usage: orvik-make-firmware-cab [--routine=file|web] [--models=N,N,...]\n"
    "                               (--version=MAJOR.MINOR | --first=FILE --second=FILE) OUT.cab\n";

// Returns nullopt only when the file cannot be opened; an empty file gives an empty vector.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Nullopt for an empty item, trailing characters, a negative number, one above 0x7FFFFFFF, or more
// than 100 items.
std::optional<std::vector<int32_t>> ParseModels(const std::string& text) {
  std::vector<int32_t> models;
  size_t start = 0;
  // The bound is <= so that a trailing comma is refused: for "61," start becomes 3, equal to the
  // size, and the empty last item fails the check below. An empty text fails the same way.
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    const std::string item = text.substr(start, comma == std::string::npos ? comma : comma - start);
    char* end = nullptr;
    const long value = std::strtol(item.c_str(), &end, 10);
    if (item.empty() || *end != '\0' || value < 0 || value > 0x7FFFFFFF) return std::nullopt;
    models.push_back(static_cast<int32_t>(value));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (models.size() > 100) return std::nullopt;
  return models;
}

// Images for the virtual scanner: a recognisable first image and a tagged second one.
void MakeImages(const std::string& version, std::vector<uint8_t>& first,
                std::vector<uint8_t>& second) {
  const std::string head = "ORVIK-VIRTUAL-FW " + version + "\n";
  second.assign(head.begin(), head.end());
  first.clear();
  // A fixed nonzero seed makes every run produce the same image; from 0 the shifts and xors would
  // yield nothing but zeros.
  uint32_t x = 0x2545F491;
  for (size_t i = 0; i < 65537; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // Only the low byte of each 32-bit state is kept.
    first.push_back(static_cast<uint8_t>(x));
  }
  // The bytes wrap modulo 256: 0, 31, 62 and so on, with i = 9 giving 279 - 256 = 23. For version
  // "1.20" the image is 22 bytes of tag line plus 4096, so 4118.
  for (size_t i = 0; i < 4096; ++i) second.push_back(static_cast<uint8_t>(i * 31));
}

// Runs gcab without a shell; true when it succeeds.
bool RunGcab(const fs::path& folder, const fs::path& out, const std::vector<std::string>& names) {
  std::vector<std::string> args = {"gcab", "-c", "-z", out.string()};
  args.insert(args.end(), names.begin(), names.end());
  std::vector<char*> argv;
  // These pointers refer into the strings of `args`, so `args` must not change or go away until
  // the spawn has returned.
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // gcab stores the names as given, so it runs in the folder of the members.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The change of folder happens in the child only; this process keeps its own.
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, "gcab", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  // A gcab ended by a signal counts as failed, as does a nonzero exit.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!orvik::files::EnsureStandardFds()) return 1;
  ChecksumRoutine routine = ChecksumRoutine::kImageCrc;
  std::vector<int32_t> models;
  // The defaults come to 12 + 9 + 5 = 26 codes; --models replaces the whole list.
  for (int m = 40; m <= 51; ++m) models.push_back(m);
  for (int m = 61; m <= 69; ++m) models.push_back(m);
  for (int m = 90; m <= 94; ++m) models.push_back(m);
  std::string version, first_path, second_path, out;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const char* key) { return arg.substr(std::string(key).size()); };
    if (arg == "--routine=file") {
      routine = ChecksumRoutine::kImageCrc;
    } else if (arg == "--routine=web") {
      routine = ChecksumRoutine::kBlockCrc;
    } else if (arg.starts_with("--models=")) {
      auto parsed = ParseModels(value("--models="));
      if (!parsed) {
        std::cerr << "orvik-make-firmware-cab: --models: up to 100 numbers separated by commas\n";
        return 2;
      }
      models = *parsed;
    } else if (arg.starts_with("--version=")) {
      version = value("--version=");
    } else if (arg.starts_with("--first=")) {
      first_path = value("--first=");
    } else if (arg.starts_with("--second=")) {
      second_path = value("--second=");
    } else if (arg == "--help" || arg == "-h") {
      std::cout << kUsage;
      // Help ends the run at once, so arguments after it are not looked at.
      return 0;
    } else if (!arg.starts_with("-") && out.empty()) {
      // A second plain argument finds `out` already set and falls through to the usage error.
      out = arg;
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  // With the version alone this compares false with true and passes; with both files alone, true
  // with false. Neither source gives true == true and all three options give false == false, so
  // both are refused.
  if (out.empty() || version.empty() == (first_path.empty() || second_path.empty())) {
    std::cerr << kUsage;
    return 2;
  }

  std::vector<uint8_t> first, second;
  if (!version.empty()) {
    MakeImages(version, first, second);
  } else {
    auto a = ReadFile(first_path), b = ReadFile(second_path);
    if (!a || !b) {
      // When both files are unreadable, the first is the one named.
      std::cerr << "orvik-make-firmware-cab: cannot read " << (a ? second_path : first_path)
                << '\n';
      return 1;
    }
    first = std::move(*a);
    second = std::move(*b);
  }

  std::string pattern = (fs::temp_directory_path() / "orvik-fwcab-XXXXXX").string();
  // mkdtemp replaces the X's in place, so `pattern` holds the folder's real name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("orvik-make-firmware-cab: temporary folder");
    return 1;
  }
  const fs::path folder = pattern;
  const auto descriptor = orvik::firmware::BuildFirmwareDescriptor(routine, models, first, second);
  const bool written = WriteFile(folder / "PlenvoKelto.sec", descriptor) &&
                       WriteFile(folder / "PlenvoKelto.spi", first) &&
                       WriteFile(folder / "PlenvoKelto.bin", second);
  std::error_code ignored;
  // Resolved here, against the caller's working folder, before gcab starts in another one.
  const fs::path target = fs::absolute(out, ignored);
  const bool packed =
      written && RunGcab(folder, target, {"PlenvoKelto.sec", "PlenvoKelto.spi", "PlenvoKelto.bin"});
  // Removal comes before the result is checked, so the folder goes after a failure too; an error
  // in removing it does not change the exit status.
  fs::remove_all(folder, ignored);
  if (!packed) {
    std::cerr << "orvik-make-firmware-cab: gcab could not write " << out << '\n';
    return 1;
  }
  return 0;
}
