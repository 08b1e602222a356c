/*
 * Gathers what a start-up found, the user's logs and escape records and the settings in effect
 * into an in-memory list of named files, then packs that list into one archive. Small functions
 * each turn one source into text, and Collect puts their results in the order the archive keeps.
 * The README is made last but placed first, because its text is built from the finished list. A
 * source that cannot be read is left out or described in words, so the rest of the report is still
 * made. Writing is a separate step that works only on the list it is given.
 */
#include "core/diagnostics/service_report.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <optional>
#include <sstream>

#include "core/commands/checksum.h"
#include "core/diagnostics/settings_check.h"
#include "core/link/scanner_blocks.h"
#include "core/session/activity_log.h"
#include "core/session/display_texts.h"
#include "core/session/escape_records.h"
#include "core/settings/connection_settings.h"
#include "platform/files/atomic_replace.h"
#include "platform/files/unique_fd.h"
#include "platform/usb_port/trace_log_path.h"
#include "platform/usb_port/usb_port_settings.h"
#include "protocol/settings_fields.h"

namespace orvik::diagnostics {
namespace {

// A log or record larger than this goes in cut to its first bytes (the README says so).
constexpr size_t kMaxMemberBytes = size_t{64} << 20;

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// "1.07" for version number 10700.
std::string FirmwareVersionText(int32_t version) {
  // The last two digits are dropped, so 10700 and 10753 both give "1.07"; VersionsText prints the
  // whole number on a line of its own to keep them apart.
  char text[32];
  std::snprintf(text, sizeof text, "%d.%02d", version / 10000, version / 100 % 100);
  return text;
}

// A file of the user's as it is; nullopt when it is missing or cannot be read.
std::optional<std::vector<uint8_t>> ReadUserFile(const std::filesystem::path& path, bool& cut) {
  const files::UniqueFd fd = files::OpenRegularFile(path, O_RDONLY);
  std::vector<uint8_t> bytes;
  // Asking for one byte more than the limit tells a file of exactly 64 MiB, kept whole, from a
  // larger one, which is cut. On failure `cut` keeps its old value, so callers look at it only
  // when bytes came back.
  if (!fd.valid() || !files::ReadAll(fd.get(), bytes, kMaxMemberBytes + 1)) return std::nullopt;
  cut = bytes.size() > kMaxMemberBytes;
  if (cut) bytes.resize(kMaxMemberBytes);
  return bytes;
}

std::string VersionsText(const session::StartupResult& startup) {
  std::ostringstream text;
  text << "Utilities                " << session::UtilityVersionText() << '\n';
  if (startup.Refused()) {
    text << "Scanner                  not available (start-up refused with message "
         << startup.refusal << ")\n";
  }
  // Independent of the refusal above: a refused start-up that still got the device information
  // prints both. The line about unreadable information appears only without a refusal, as the
  // refusal already explains the gap.
  if (startup.device_info_read) {
    const auto& info = startup.device_info;
    text << "Scanner Model            " << session::ModelName(info.model_code) << '\n'
         << "Model code               " << info.model_code << '\n'
         << "Scanner Firmware         " << FirmwareVersionText(info.firmware_version) << '\n'
         << "Firmware version number  " << info.firmware_version << '\n';
  } else if (!startup.Refused()) {
    text << "Scanner                  the device information could not be read\n";
  }
  return text.str();
}

std::string Verdict(std::span<const uint8_t> block) {
  return commands::BlockCrcValid(block) ? "checksum valid" : "checksum WRONG";
}

std::string BlocksText(const session::StartupResult& startup) {
  std::ostringstream text;
  text << "Settings block (block 7, 512 bytes): ";
  if (!startup.settings_read) {
    text << "could not be read\n";
  } else {
    // The values are printed even when the checksum is wrong; the verdict on this line tells the
    // reader how far to believe them.
    text << Verdict(startup.settings) << '\n';
    for (const auto& field : protocol::settings_fields::kValues) {
      text << "  " << field.name;
      for (size_t i = 0; i < field.words; ++i) {
        text << ' ' << link::BlockWord(startup.settings, field.WordOffset(i));
      }
      text << '\n';
    }
  }
  text << "Calibration block (block 23, 1024 bytes): ";
  // No flag says whether the calibration block was read; a start-up without a refusal message
  // stands for that here.
  if (startup.refusal == 0) {
    text << Verdict(startup.calibration) << '\n' << "  State words 0 to 9";
    // BlockWord takes a byte offset, so word 9 is read at byte 36, and the 300 used for
    // RewindSpeed below is word 75.
    for (size_t word = 0; word < 10; ++word) {
      text << ' ' << link::BlockWord(startup.calibration, 4 * word);
    }
    text << "\n  RewindSpeed " << link::BlockWord(startup.calibration, 300) << '\n';
  } else {
    text << "could not be read\n";
  }
  return text.str();
}

std::string SettingsCheckText(const session::StartupResult& startup) {
  if (!startup.settings_read) return "The settings block could not be read: nothing checked.\n";
  const std::span<const uint8_t, protocol::block::kSettingsLength> block(startup.settings);
  const int32_t version =
      link::BlockWord(block, protocol::settings_fields::kSettingsVersion.offset);
  std::ostringstream text;
  // An unusable version does not end the check: the ranges are still compared below, and the block
  // itself is never changed. A negative version counts as usable and gets no line here.
  if (!diagnostics::SettingsVersionUsable(version)) {
    text << "SettingsVersion " << version << " cannot be checked (the diagnostics repair it)\n";
  }
  const auto faults = diagnostics::SettingsRangeFaults(block);
  for (const auto& fault : faults) {
    text << fault.name << ' ' << fault.value << " outside " << fault.min << " to " << fault.max
         << '\n';
  }
  if (faults.empty()) text << "Every value lies in its accepted range.\n";
  return text.str();
}

std::string UsbPortText() {
  const usb_port::UsbPortSettings settings = usb_port::LoadUsbPortSettings();
  char ids[32];
  // Both ids are padded to four hex digits, so 0x4c5 prints as 04c5.
  std::snprintf(ids, sizeof ids, "%04x:%04x", settings.vendor_id, settings.product_id);
  std::ostringstream text;
  text << "The settings in effect (defaults, the settings files, the environment):\n"
       << "vendor_id:product_id  " << ids << '\n'
       << "control_timeout_ms    " << settings.control_timeout_ms << '\n'
       << "bulk_timeout_ms       " << settings.bulk_timeout_ms << '\n'
       << "read_stall_limit_ms   " << settings.read_stall_limit_ms << '\n';
  return text.str();
}

std::string ConnectionText() {
  settings::ConnectionSettings values;
  const auto folder = settings::DataFolder();
  const auto file =
      folder ? *folder / settings::kConnectionSettingsFileName : std::filesystem::path();
  // With an error code passed in, exists() does not throw: a file whose presence cannot be
  // determined counts as absent, and the values printed are the defaults `values` started with.
  std::error_code ignored;
  const bool present = !file.empty() && std::filesystem::exists(file, ignored);
  if (present) settings::LoadConnectionSettings(values, file);
  std::ostringstream text;
  text << (present ? "The connection settings file, decoded (its unused bytes left out):\n"
                   : "No connection settings file: the defaults apply.\n")
       << "UseEthernet     " << (values.UseEthernet ? 1 : 0) << '\n'
       << "ScannerAddress  " << values.ScannerAddress << '\n'
       << "CommandPort     " << values.CommandPort << '\n'
       << "DataPort        " << values.DataPort << '\n';
  return text.str();
}

std::vector<ReportFile> Collect(const session::StartupResult& startup) {
  std::vector<ReportFile> members;
  // Callers pass bare names; the folder prefix is added here, and ReadmeText relies on every name
  // having it.
  const auto add = [&](std::string name, std::vector<uint8_t> bytes, std::string what,
                       bool cut = false) {
    members.push_back(
        {{std::string(kReportFolder) + name, std::move(bytes)}, std::move(what), cut});
  };
  add("versions.txt", Bytes(VersionsText(startup)),
      "the utility's version and the scanner's model and firmware");
  // The raw block is left out when it was not read, while blocks.txt and settings_check.txt are
  // added in any case and say that it is missing.
  if (startup.settings_read) {
    add("block7.bin", {startup.settings.begin(), startup.settings.end()},
        "block 7, the settings block, as read (512 bytes)");
  }
  if (!startup.Refused()) {
    add("block23.bin", {startup.calibration.begin(), startup.calibration.end()},
        "block 23, the calibration block, as read (1024 bytes)");
  }
  add("blocks.txt", Bytes(BlocksText(startup)), "blocks 7 and 23 decoded, field by field");
  add("settings_check.txt", Bytes(SettingsCheckText(startup)),
      "the range check of block 7 (no autocorrection is made)");
  // Shared by all the reads below; each successful ReadUserFile sets it afresh, so one file's cut
  // never marks the next.
  bool cut = false;
  if (const auto log = session::ActivityLogPath()) {
    if (auto bytes = ReadUserFile(*log, cut)) {
      add("activity.log", std::move(*bytes), "the activity log (UTF-16LE text)", cut);
    }
  }
  const std::wstring trace = usb_port::ConnectTraceLogPath();
  if (!trace.empty()) {
    if (auto bytes = ReadUserFile(std::filesystem::path(trace), cut)) {
      add("trace.log", std::move(*bytes), "the USB component's trace log (UTF-16LE text)", cut);
    }
  }
  add("usb_port.txt", Bytes(UsbPortText()), "the USB port settings in effect");
  add("connection.txt", Bytes(ConnectionText()), "the connection settings");
  int number = 0;
  for (const auto& record : session::RecentRecords()) {
    if (auto bytes = ReadUserFile(record, cut)) {
      // Counts only records that could be read: if the second of three is gone, the third becomes
      // records/2-... The number also keeps names distinct when two records share a file name.
      ++number;
      // MakeTarGz refuses the whole archive over one name above 99 bytes. With 60 bytes of file
      // name, a one-digit record comes to 13 + 8 + 2 + 60 = 83. The README text keeps the full
      // path.
      add("records/" + std::to_string(number) + "-" + record.filename().string().substr(0, 60),
          std::move(*bytes), "an escape record the user made: " + record.string(), cut);
    }
  }
  return members;
}

std::string ReadmeText(const std::vector<ReportFile>& members, std::string_view program) {
  std::string text =
      "A report of " + std::string(program) +
      ", made to be sent to a developer. It holds no scanned image\n"
      "(records keep scan data by length and checksum unless their scan data was asked for)\n"
      "and no password. Files:\n\n"
      "  README.txt\n      what each file is (this text)\n";
  for (const ReportFile& member : members) {
    // Drops the 13 bytes of kReportFolder, so "orvik-report/blocks.txt" is listed as "blocks.txt".
    // A name shorter than the prefix would make substr throw.
    text += "  " + member.file.name.substr(kReportFolder.size()) + "\n      " + member.what +
            (member.cut ? " (cut to its first 64 MiB)" : "") + "\n";
  }
  text +=
      "\nAn escape record (records/) replays on the virtual scanner:\n"
      "  orvik-cli --simulate=time_scale=0,replay=FILE COMMAND ...\n"
      "with the command line it was made with; one made in the window replays with\n"
      "  ORVIK_VIRTUAL_SCANNER=time_scale=0,replay=FILE orvik-utilities\n"
      "and the same steps.\n";
  return text;
}

}  // namespace

std::vector<ReportFile> ServiceReportFiles(const session::StartupResult& startup,
                                           std::string_view program) {
  std::vector<ReportFile> files = Collect(startup);
  // The README text is built before the insertion takes place, so the list it describes does not
  // hold README.txt yet; ReadmeText names that file by hand.
  files.insert(files.begin(),
               {{std::string(kReportFolder) + "README.txt", Bytes(ReadmeText(files, program))},
                "what each file is"});
  return files;
}

int WriteServiceReport(const std::filesystem::path& path, const std::vector<ReportFile>& files) {
  std::vector<ArchiveMember> members;
  for (const ReportFile& file : files) members.push_back(file.file);
  const auto archive = MakeTarGz(members, static_cast<int64_t>(std::time(nullptr)));
  // ENOMEM covers every reason MakeTarGz gives nothing, a refused member name included.
  return archive ? files::ReplaceFileAtomically(path, *archive, 0600) : ENOMEM;
}

std::string NameWithUtcTime(const char* pattern) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char name[128];
  // strftime returns 0 when the result does not fit in the 128 bytes, and the buffer's content is
  // then unspecified, so the pattern is returned unfilled.
  return std::strftime(name, sizeof name, pattern, &utc) > 0 ? name : pattern;
}

std::string DefaultServiceReportName() {
  // The name is exact to the second: two calls within the same second give the same name.
  return NameWithUtcTime("orvik-report-%Y%m%d-%H%M%S.tar.gz");
}

}  // namespace orvik::diagnostics
