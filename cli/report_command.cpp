#include "cli/report_command.h"

#include <fcntl.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <sstream>

#include "cli/json_output.h"
#include "cli/record_option.h"
#include "cli/scanner_session.h"
#include "cli/tar_gz.h"
#include "core/commands/checksum.h"
#include "core/diagnostics/settings_check.h"
#include "core/link/scanner_blocks.h"
#include "core/session/activity_log.h"
#include "core/session/display_texts.h"
#include "core/settings/connection_settings.h"
#include "platform/files/atomic_replace.h"
#include "platform/files/unique_fd.h"
#include "platform/usb_port/trace_log_path.h"
#include "platform/usb_port/usb_port_settings.h"
#include "protocol/settings_fields.h"

namespace orvik::cli {
namespace {

constexpr std::string_view kOutputOption = "--output";
constexpr char kFolder[] = "orvik-report/";
// A log or record larger than this goes in cut to its first bytes (the README says so).
constexpr size_t kMaxMemberBytes = size_t{64} << 20;

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

struct Member {
  ArchiveMember file;
  std::string what;  // one line for the README and --json
  bool cut = false;
};

// A file of the user's as it is; nullopt when it is missing or cannot be read.
std::optional<std::vector<uint8_t>> ReadUserFile(const std::filesystem::path& path, bool& cut) {
  const files::UniqueFd fd = files::OpenRegularFile(path, O_RDONLY);
  std::vector<uint8_t> bytes;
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
  if (startup.refusal == 0) {
    text << Verdict(startup.calibration) << '\n' << "  State words 0 to 9";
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
  const std::span<const uint8_t, link::kSettingsBlockLength> block(startup.settings);
  const int32_t version =
      link::BlockWord(block, protocol::settings_fields::kSettingsVersion.offset);
  std::ostringstream text;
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

std::vector<Member> Collect(const session::StartupResult& startup) {
  std::vector<Member> members;
  const auto add = [&](std::string name, std::vector<uint8_t> bytes, std::string what,
                       bool cut = false) {
    members.push_back({{kFolder + name, std::move(bytes)}, std::move(what), cut});
  };
  add("versions.txt", Bytes(VersionsText(startup)),
      "the utility's version and the scanner's model and firmware");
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
  for (const auto& record : RecentRecords()) {
    if (auto bytes = ReadUserFile(record, cut)) {
      ++number;
      add("records/" + std::to_string(number) + "-" + record.filename().string().substr(0, 60),
          std::move(*bytes), "an escape record made with --record: " + record.string(), cut);
    }
  }
  return members;
}

std::string ReadmeText(const std::vector<Member>& members) {
  std::string text =
      "A report of orvik-cli, made to be sent to a developer. It holds no scanned image\n"
      "(records keep scan data by length and checksum unless --record-scan-data was given)\n"
      "and no password. Files:\n\n"
      "  README.txt\n      what each file is (this text)\n";
  for (const Member& member : members) {
    text += "  " + member.file.name.substr(std::strlen(kFolder)) + "\n      " + member.what +
            (member.cut ? " (cut to its first 64 MiB)" : "") + "\n";
  }
  text +=
      "\nAn escape record (records/) replays on the virtual scanner:\n"
      "  orvik-cli --simulate=time_scale=0,replay=FILE COMMAND ...\n"
      "with the command line it was made with.\n";
  return text;
}

std::string DefaultName() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char name[64];
  std::strftime(name, sizeof name, "orvik-report-%Y%m%d-%H%M%S.tar.gz", &utc);
  return name;
}

}  // namespace

const CommandDeclaration& ReportCommand::Declaration() const {
  static const CommandDeclaration kDeclaration{
      .name = "report",
      .summary = "make one archive of versions, blocks, logs and records to send to a developer",
      .forms = {{.options = {{.name = kOutputOption,
                              .short_name = "-o",
                              .value = "FILE",
                              .kind = ValueKind::kFile}},
                 .json = true}},
      .description =
          "Finds the scanner as 'info' does, reads its blocks 7 and 23 and writes one archive\n"
          "(tar.gz) with: the utility's and the scanner's versions and identity, both blocks\n"
          "raw and decoded, the settings check (the range check without autocorrection), the\n"
          "activity log, the USB component's trace log, the USB port settings and the\n"
          "connection settings, the last three escape records made with --record, and a\n"
          "README naming each file. It writes nothing to the scanner, and the report is made\n"
          "also when no scanner answers. The archive holds no password; a record made with\n"
          "--record-scan-data holds the scanned images.\n"
          "\n"
          "--output, -o  the archive (default: orvik-report-YYYYMMDD-HHMMSS.tar.gz here, UTC)\n"
          "--json        list what went in, as JSON on standard output\n"
          "Exit status: 0 written, 1 the archive could not be written, 2 usage.\n"};
  return kDeclaration;
}

int ReportCommand::Execute(CliContext& context, const ParsedCommand& command) {
  const std::filesystem::path file = command.Value(kOutputOption).value_or(DefaultName());
  if (const int error = files::CheckReplaceable(file); error != 0) {
    context.err << "orvik-cli: report: cannot write " << file.string() << ": "
                << std::strerror(error) << '\n';
    return kExitFailure;
  }
  const ScannerSession session = OpenScannerSession(context);
  std::vector<Member> members = Collect(session.startup);
  members.insert(
      members.begin(),
      {{std::string(kFolder) + "README.txt", Bytes(ReadmeText(members))}, "what each file is"});
  std::vector<ArchiveMember> files;
  for (const Member& member : members) files.push_back(member.file);
  const auto archive = MakeTarGz(files, static_cast<int64_t>(std::time(nullptr)));
  const int error = archive ? files::ReplaceFileAtomically(file, *archive, 0600) : ENOMEM;
  if (error != 0) {
    context.err << "orvik-cli: report: cannot write " << file.string() << ": "
                << std::strerror(error) << '\n';
    return kExitFailure;
  }
  if (command.Has(kJsonOption)) {
    nlohmann::json list = nlohmann::json::array();
    for (const Member& member : members) {
      list.push_back({{"name", member.file.name},
                      {"bytes", member.file.bytes.size()},
                      {"what", member.what},
                      {"cut", member.cut}});
    }
    PrintJson(context.out, {{"archive", file.string()},
                            {"scanner_found", !session.startup.Refused()},
                            {"files", list}});
  } else {
    context.out << "Report written to " << file.string() << " (" << members.size() << " files)\n";
  }
  return kExitOk;
}

}  // namespace orvik::cli
