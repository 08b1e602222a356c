#include "platform/usb_port/trace_log_path.h"

#include <filesystem>

#include "platform/paths/user_dirs.h"
#include "platform/text/wide_text.h"

namespace orvik::usb_port {

std::wstring ConnectTraceLogPath() {
  const auto state = paths::StateHome();
  if (!state) return {};
  const std::filesystem::path folder = *state / "Plenvo Kelto42 Com";
  if (!paths::EnsurePrivateDir(folder)) return {};
  return text::Utf8ToWide((folder / "MyTraceLog.txt").string());
}

}  // namespace orvik::usb_port
