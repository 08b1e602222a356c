#include "cli/scan_command.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <sstream>
#include <vector>

#include "cli/cli_texts.h"
#include "cli/image_writer.h"
#include "cli/stop_signals.h"
#include "core/scan/page_scanner.h"
#include "core/scan/scan_settings.h"
#include "core/session/program_link.h"
#include "core/session/scanner_startup.h"

namespace orvik::cli {
namespace {

constexpr std::string_view kProgressStep = ORVIK_TRANSLATE_NOOP("FixedText", "Scanning");

// What the command line asked for, before any scanner is known. An area left empty means the
// model's default area, which is not the same as an area of zeros.
struct ScanRequest {
  scan::ScanMode mode = scan::ScanMode::kColour;
  int32_t resolution = 300;
  std::optional<std::array<double, 4>> area;  // x, y, width, height in mm
  std::filesystem::path output;
};

// The whole text must be a number: "12mm" and " 12" are refused. from_chars accepts "inf" and
// "nan", so those are turned away by isfinite. It also ignores the locale, so the decimal sign is
// a point everywhere.
std::optional<double> Number(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Cuts off one field per round. For "10,20,100,50" the first comma is at 2, so "10" is read and
// three characters are dropped. The last field takes all that is left, so a fifth value makes it
// "50,5", which is no number. The origin may be 0, but width and height must be above it.
std::optional<std::array<double, 4>> Area(std::string_view text) {
  std::array<double, 4> values{};
  for (size_t i = 0; i < 4; ++i) {
    const size_t comma = i < 3 ? text.find(',') : text.size();
    if (comma == std::string_view::npos) return std::nullopt;
    const auto value = Number(text.substr(0, comma));
    if (!value || *value < 0) return std::nullopt;
    values[i] = *value;
    // The last field has no comma behind it, and remove_prefix must not go past the end of the
    // text.
    text.remove_prefix(std::min(text.size(), comma + 1));
  }
  if (values[2] <= 0 || values[3] <= 0) return std::nullopt;
  return values;
}

constexpr std::string_view kModeOption = "--mode";
constexpr std::string_view kResolutionOption = "--resolution";
constexpr std::string_view kAreaOption = "--area";
constexpr std::string_view kOutputOption = "--output";

// The request of a command line the declaration accepted; nullopt with `why` set when a value
// is still wrong.
std::optional<ScanRequest> Request(const ParsedCommand& command, std::string* why) {
  ScanRequest request;
  const std::string mode = command.Value(kModeOption).value_or("color");
  request.mode = mode == "gray"      ? scan::ScanMode::kGrey
                 : mode == "lineart" ? scan::ScanMode::kLineArt
                                     : scan::ScanMode::kColour;
  if (const auto text = command.Value(kResolutionOption)) {
    const auto value = Number(*text);
    if (!value || *value < 1 || *value > 100000) {
      *why = CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 must be from 1 to 100000 dpi, not '%2'"),
                     {kResolutionOption, *text});
      return std::nullopt;
    }
    request.resolution = static_cast<int32_t>(*value);
  }
  if (const auto text = command.Value(kAreaOption)) {
    request.area = Area(*text);
    if (!request.area) {
      *why = CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 wants X,Y,W,H in mm, not '%2'"),
                     {kAreaOption, *text});
      return std::nullopt;
    }
  }
  request.output = command.Value(kOutputOption).value_or("");
  if (request.output.empty()) {
    *why = CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 is missing"), {"-o FILE"});
    return std::nullopt;
  }
  if (!FormatForPath(request.output)) {
    *why = "-o " + request.output.string() + ": " +
           CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "the name must end in %1, %2 or %3"),
                   {".png", ".pnm", ".tiff"});
    return std::nullopt;
  }
  return request;
}

std::string StatusText(scan::ScanStatus status) {
  switch (status) {
    case scan::ScanStatus::kNoPaper:
      return CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "no paper in the scanner"));
    case scan::ScanStatus::kJammed:
      return CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "the paper jammed (the scan was aborted)"));
    case scan::ScanStatus::kCancelled:
      return CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "stopped"));
    case scan::ScanStatus::kInvalid:
      return CliText(ORVIK_TRANSLATE_NOOP(
          "OrvikCli", "the scan area or resolution is not valid for this scanner"));
    default:
      return CliText(ORVIK_TRANSLATE_NOOP(
          "OrvikCli", "the scanner did not deliver the data (transfer failed)"));
  }
}

// "FILE not written", after what kept it from being written.
std::string NotWritten(const std::filesystem::path& file) {
  return CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1 not written"), {file.string()});
}

// The scan the request asks for on a scanner of the model: the defaults where it says nothing
// (the whole width, a letter-length sheet). Only values the scanner offers are taken, as given;
// nullopt for any other.
std::optional<scan::ScanSettings> Settings(const ScanRequest& request, int32_t model_code) {
  scan::ScanSettings settings = scan::DefaultSettings(model_code);
  settings.mode = request.mode;
  settings.resolution = request.resolution;
  if (request.area) {
    // Width and height become edges: 10,20,100,50 gives left 10, top 20, right 110 and bottom 70.
    const auto& [x, y, w, h] = *request.area;
    settings.left_mm = x;
    settings.top_mm = y;
    settings.right_mm = x + w;
    settings.bottom_mm = y + h;
  }
  // Checked with the area already applied, so an area beyond what the model takes is refused
  // rather than cut down.
  if (!scan::SettingsFit(settings, model_code)) return std::nullopt;
  return settings;
}

}  // namespace

const CommandDeclaration& ScanCommand::Declaration() const {
  static const CommandDeclaration kDeclaration{
      .name = "scan",
      .summary = ORVIK_TRANSLATE_NOOP("OrvikCli", "scan a page to a PNG, PNM or TIFF file"),
      .forms =
          {{.options = {{.name = kModeOption,
                         .value = "color|gray|lineart",
                         .choices = {"color", "gray", "lineart"}},
                        {.name = kResolutionOption, .value = "DPI", .kind = ValueKind::kInteger},
                        {.name = kAreaOption, .value = "X,Y,W,H"},
                        {.name = kOutputOption,
                         .short_name = "-o",
                         .value = "FILE",
                         .kind = ValueKind::kFile,
                         .required = true}}}},
      .description = ORVIK_TRANSLATE_NOOP(
          "OrvikCli",
          "Scans the page in the scanner to FILE, through the same scan path as the SANE\n"
          "backend. FILE ends in .png, .pnm (.ppm, .pgm, .pbm) or .tif/.tiff, which chooses the\n"
          "format; it is written only once the page is whole. On a terminal a progress bar\n"
          "counts the lines received against the most the area can hold (the page may end\n"
          "before).\n"
          "FILE is checked before the scan starts (its folder, what stands there, a TIFF's\n"
          "4 GiB). A file replaced keeps its mode and owner. A stop (Ctrl+C) while the image is\n"
          "written ends before FILE is put in place: the old FILE stays, no temporary file is\n"
          "left.\n"
          "\n"
          "--mode        color (default), gray or lineart (1 bit, black below half grey)\n"
          "--resolution  dots per inch (default 300), one the scanner offers: 100 to 600 and\n"
          "              1200 natively, 800, 1600 and 2400 enlarged from 600\n"
          "--area        X,Y,W,H in mm from the scanner's origin (default: the whole width and\n"
          "              279.4 mm down)\n"
          "--output, -o  the image file (required)\n"
          "\n"
          "Exit status 0 for a whole page; 1 for no scanner, no paper, a jam, a failed transfer\n"
          "or a file that could not be written; 2 for a wrong command line; 130 when stopped by\n"
          "Ctrl-C (SIGINT), 143 by SIGTERM.\n")};
  return kDeclaration;
}

// An empty text means the arguments are good. The request built here is dropped, and Execute
// builds it again from the same command.
std::string ScanCommand::CheckArguments(const ParsedCommand& command) const {
  std::string why;
  return Request(command, &why) ? std::string() : why;
}

int ScanCommand::Execute(CliContext& context, const ParsedCommand& command) {
  std::string why;
  const auto request = Request(command, &why);
  if (!request) return UsageError(context.err, why);

  // The scan keeps its link to itself rather than publishing it program-wide.
  const auto link =
      session::OpenOwnLink(context.ui, context.make_link ? context.make_link(context.ui) : nullptr);
  if (session::IdentifyScanner(*link, context.ui).Refused()) return kExitFailure;

  const auto settings = Settings(*request, link->ModelCode());
  if (!settings) {
    context.err << "orvik-cli: scan: " << StatusText(scan::ScanStatus::kInvalid) << '\n';
    return kExitFailure;
  }
  const scan::PixelWindow window = scan::WindowOf(*settings, link->ModelCode());
  const PixelLayout layout = window.mode == scan::ScanMode::kColour    ? PixelLayout::kRgb
                             : window.mode == scan::ScanMode::kLineArt ? PixelLayout::kBilevel
                                                                       : PixelLayout::kGrey;
  if (window.pixels <= 0 || window.lines <= 0) {
    const std::string area = command.Value(kAreaOption).value_or("");
    std::ostringstream pixel;
    pixel << 25.4 / request->resolution;
    const std::string dpi = std::to_string(request->resolution);
    context.err << "orvik-cli: scan: "
                << (window.pixels <= 0
                        ? CliText(ORVIK_TRANSLATE_NOOP("OrvikCli",
                                                       "%1 %2 holds no whole pixel across at %3 "
                                                       "dpi (a pixel is %4 mm)"),
                                  {kAreaOption, area, dpi, pixel.str()})
                        : CliText(ORVIK_TRANSLATE_NOOP("OrvikCli",
                                                       "%1 %2 holds no whole pixel down at %3 dpi "
                                                       "(a pixel is %4 mm)"),
                                  {kAreaOption, area, dpi, pixel.str()}))
                << "; " << NotWritten(request->output) << '\n';
    return kExitUsage;
  }
  std::string error;
  // The destination is looked at now, before a line is scanned.
  auto writer = ImageWriter::Create(request->output, *FormatForPath(request->output), layout,
                                    window.pixels, request->resolution, &error, window.lines);
  if (!writer) {
    context.err << "orvik-cli: scan: " << error << '\n';
    return kExitFailure;
  }

  operators::IPauseService& progress = context.ui.Pauses();
  scan::PageScanner scanner(*link);
  scan::ScanStatus status = scan::ScanStatus::kGood;
  // The lines are encoded into the image file as they come; it is put in place when the page
  // is whole, and a stop while it is ended leaves no file.
  const bool written = writer->Write(
      [&] {
        status = scanner.Start(window);
        std::vector<uint8_t> buffer(std::max<size_t>(writer->line_bytes(), 1 << 18));
        size_t filled = 0;
        while (status == scan::ScanStatus::kGood) {
          if (StopSignal() != 0) scanner.Cancel();
          size_t length = 0;
          status = scanner.Read(std::span(buffer).subspan(filled), length);
          filled += length;
          const size_t whole = filled / writer->line_bytes() * writer->line_bytes();
          if (whole > 0) {
            if (!writer->Append(std::span(buffer).first(whole))) {
              scanner.Cancel();
              status = scan::ScanStatus::kIoError;
              error = CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "cannot write the image: %1"),
                              {writer->append_error()});
              break;
            }
            std::memmove(buffer.data(), buffer.data() + whole, filled - whole);
            filled -= whole;
            progress.Progress(kProgressStep, writer->lines(), window.lines);
          }
        }
        progress.EndProgress();
        return status == scan::ScanStatus::kEndOfPage;
      },
      &error, [] { return StopSignal() != 0; });
  if (status != scan::ScanStatus::kEndOfPage) {
    context.err << "orvik-cli: scan: " << (error.empty() ? StatusText(status) : error) << "; "
                << NotWritten(request->output) << '\n';
    return kExitFailure;
  }
  if (!written) {
    context.err << "orvik-cli: scan: " << error;
    if (writer->stopped()) context.err << "; " << NotWritten(request->output);
    context.err << '\n';
    return kExitFailure;
  }
  context.out << CliText(ORVIK_TRANSLATE_NOOP("OrvikCli", "%1: %2 x %3 pixels at %4 dpi"),
                         {request->output.string(), std::to_string(window.pixels),
                          std::to_string(writer->lines()), std::to_string(request->resolution)})
              << '\n';
  return kExitOk;
}

// Runs the scan command from plain arguments, with the same declaration-based parsing. A line that
// does not parse is answered with the command's usage error and nothing is started.
int RunScanCommand(CliContext& context, std::span<const std::string> args) {
  ScanCommand command;
  std::string why;
  const auto parsed = ParseCommandLine(command.Declaration(), args, &why);
  if (!parsed) return command.UsageError(context.err, why);
  return command.Start(context, *parsed);
}

}  // namespace orvik::cli
