#pragma once
// ScannerLink: the one object through which the utility reaches the scanner.
//
// Connect tries the transports in a fixed order (Ethernet when the connection settings select
// it, then the image-acquisition interface, the still-image interface and the USB component),
// keeps the first that opens and has a command set for its protocol version, and reads the
// scanner's model code. The link then offers the block reads and writes, the scan window, the
// scan operations, the data state, centring, the control request, status and device information.
//
// Every operation blocks the caller, returns a boolean and never throws; a failed command leaves
// the link connected. The only messages are the two block reads' failure texts (a block that
// came back short, or whole with a wrong checksum: damaged, yet read). One link is
// published as the program-wide instance (ProgramScannerLink) and lives until the program ends.
//
// Block transfer header, the input of commands 111, 112 and 150 (little-endian words):
//   offset 0, 4 bytes  byte count of the block
//   offset 4, 4 bytes  block id (for command 150 the value 1 selects image data instead)

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/commands/command_set.h"
#include "core/operator/operator_interface.h"
#include "core/operator/translatable.h"
#include "core/settings/connection_settings.h"
#include "core/transport/scanner_transport.h"
#include "protocol/block_ids.h"
#include "protocol/block_layouts.h"
#include "protocol/scanner_status.h"

namespace orvik::link {

class CurrentBlocks;

// The message of a block read whose checksum fails; the activity log records the same text.
inline constexpr std::string_view kSettingsBlockFailureText =
    ORVIK_TRANSLATE_NOOP("FixedText", "Error 101 - Scanner Coms failure");
inline constexpr std::string_view kCalibrationBlockFailureText =
    ORVIK_TRANSLATE_NOOP("FixedText", "Error 102 - Scanner Coms failure");

// Makes the transports Connect tries. A factory that is empty or returns null stands for a
// transport that does not exist on this platform: that attempt finds no scanner.
struct TransportFactories {
  using Simple = std::function<std::unique_ptr<transport::IScannerCommand>()>;
  // Receives the scanner's address and the command and data ports as decimal texts.
  using Ethernet = std::function<std::unique_ptr<transport::IScannerCommand>(
      const std::string& address, const std::string& command_port, const std::string& data_port)>;

  Ethernet ethernet;
  Simple wia;
  Simple sti;
  Simple usb;

  // The platform's transports: CCommandTCIP, CWIACommand, CCommandSTI and CCommandUSB.
  static TransportFactories Default();
};

// What the link needs from the rest of the program: the transports (by default the platform's),
// the connection settings (an empty member: the program-wide ones) and where the failure texts
// go that the activity log keeps. The link knows nothing above it: the program's edge
// (core/session/program_link.h) points log_message at the activity log.
struct LinkEnvironment {
  TransportFactories transports = TransportFactories::Default();
  // Read at each Connect.
  std::function<settings::ConnectionSettings()> connection_settings;
  // Receives the text of each block-read failure (null: no log).
  std::function<void(std::string_view message)> log_message;
};

class ScannerLink {
 public:
  // `ui` shows the checksum-failure messages and makes the command sets' pauses; it must outlive
  // the link.
  explicit ScannerLink(operators::IOperatorInterface& ui, LinkEnvironment environment = {});
  virtual ~ScannerLink();
  ScannerLink(const ScannerLink&) = delete;
  ScannerLink& operator=(const ScannerLink&) = delete;

  // Discards any transport and command set and searches again. Returns true when a scanner was
  // found; then the transport, the command set and ModelCode are set.
  bool Connect();

  // Block 7 (512 bytes) into `buffer`. True for a block that arrived whole (512 bytes); only
  // then is `buffer` written. A whole block whose checksum residue test fails is damaged: it is
  // still a read (true, the bytes as received), after the failure message and one activity-log
  // line; callers tell it apart with BlockCrcValid. False when either command fails (no
  // message), and false after the message and the log line when the block came back short.
  bool ReadSettingsBlock(std::span<uint8_t, protocol::block::kSettingsLength> buffer);
  // Block 23 (1024 bytes) into `buffer`: as ReadSettingsBlock, except that a short block is
  // refused without a message.
  bool ReadCalibrationBlock(std::span<uint8_t, protocol::block::kCalibrationLength> buffer);

  // Announces the block (command 111 with {length, block_id}) and sends its bytes unchanged
  // (command 151). True when both commands succeeded; nothing more is sent after a failed
  // announcement. False with nothing sent when the block is longer than
  // protocol::block::kMaxLength.
  bool WriteBlock(std::span<const uint8_t> data, int32_t block_id);

  // Scan window: false when not connected, above 2400 dpi, or below the model's minimum (the
  // model table: 50 dpi for model codes 0 to 2, else 100). Records BytesPerLine from the low four
  // bits of mode (0, 6, 7: three bytes a pixel; 1, 5: one byte; 2: one bit, rounded up to whole
  // bytes; others: kept), then returns the command set's SetScanWindow.
  bool SetScanWindow(int32_t pixels_per_line, int32_t lines, int32_t resolution, int32_t mode);

  // Not connected: false with no command. Otherwise the command set's operation of that name,
  // its four words into the named fields of `status` (scan_progress is kept when the scanner
  // reports no progress).
  bool GetStatus(protocol::ScannerStatus& status);
  // Not connected: false with no command. Otherwise the command set's operation of that name.
  bool GetDeviceInfo(commands::DeviceInfoRecord& record);
  bool StartScan();
  bool StopScan();
  bool ReadScanData(std::span<uint8_t> buffer, int32_t bytes_per_line, uint32_t& actual);
  bool SetScanLevel(int32_t level);
  bool SetScanOption(int32_t value);

  // What a read of page data found, in the order ReadPageData looks.
  enum class PageData {
    kData,     // `actual` bytes came
    kEnded,    // the page has ended and all its data has been taken
    kAborted,  // the scanner aborted the scan (a jam among its causes)
    kFailed,   // the scanner did not answer, or a transfer failed (data waiting was lost)
  };
  // One read of a scan's data with what the component found. The data state (command 113) is
  // asked once, before the read: no answer is kFailed at once (a silent scanner is not waited
  // for); nothing available with the abort or end flag is kAborted or kEnded without a read.
  // Otherwise the data is read (command 150 for image data, as ReadScanData sends it, without
  // asking the data state again: the component takes the answer just given): bytes are kData; a
  // failed read while data was waiting is kFailed (the data is lost, the page did not end); a read
  // that brought nothing is settled by the status (aborted, ended, or still scanning yet silent for
  // the port's stall limit: kFailed). `actual` is 0 unless kData.
  PageData ReadPageData(std::span<uint8_t> buffer, int32_t bytes_per_line, uint32_t& actual);
  // The data state (command 113, one byte in, two words out): bytes available and the flags of
  // the component's reader (usb_component/scan_data_reader.h). False when the request failed or
  // the reply is short. Does not check connected.
  bool DataState(int32_t& available, uint32_t& flags);
  // The component's centring switch (the command set's SetCentring).
  bool SetCentring(bool on);
  // The scanner's control request (command 135): {first, second, 0}, one reply byte that is
  // not examined. True when the request went through. Does not check connected.
  bool ControlRequest(int32_t first, int32_t second);

  // The block read on the wire, the one place it is written: announces {bytes.size(), block_id}
  // (command 112), then reads the block (command 150, the same header) into `bytes`. True when
  // both commands went through; `actual` receives the count the transport reported, also for a
  // read that failed part way (0 when the announcement failed): a caller that wants the block
  // whole compares it with bytes.size(). Block id 1 is not a block for command 150 (it selects a
  // scan's image data).
  bool TransferBlockIn(int32_t block_id, std::span<uint8_t> bytes, uint32_t& actual);
  // Reads up to bytes.size() bytes of any block as the scanner keeps it (TransferBlockIn). A
  // block shorter than asked for comes back whole: what came counts. False when no byte came
  // (also without a transport).
  bool ReadRawBlock(int32_t block_id, std::span<uint8_t> bytes, uint32_t& actual);

  bool IsConnected() const { return connected_; }
  // The last Connect found the scanner open in another program (the USB interface claimed by
  // it, or the virtual scanner's state folder locked): "the scanner is in use by another
  // program" rather than "no scanner".
  bool InUseElsewhere() const { return in_use_elsewhere_; }
  // First word of the device information read at Connect; 0 until then.
  int32_t ModelCode() const { return model_code_; }
  // The whole device information read at the last Connect; empty when that read failed. What
  // start-up shows, so that the scanner is not asked twice for the same record.
  const std::optional<commands::DeviceInfoRecord>& ConnectDeviceInfo() const {
    return connect_info_;
  }
  // Recorded by SetScanWindow; 0 until then.
  int32_t BytesPerLine() const { return bytes_per_line_; }

  // The program's current copies of blocks 7 and 23, read and written through this link
  // (current_blocks.h).
  CurrentBlocks& Current();

 private:
  // The transport's Escape as it is; false without a transport. Does not check connected.
  bool Escape(int32_t code, const uint8_t* in, uint32_t in_len, uint8_t* out, uint32_t out_len,
              uint32_t* actual);
  bool Attempt(const std::function<std::unique_ptr<transport::IScannerCommand>()>& make);
  template <size_t N>
  bool ReadBlock(std::span<uint8_t, N> buffer, int32_t block_id, bool silent_when_short,
                 std::string_view failure_text);
  // Command 150 with {buffer.size(), 1}: image data into `buffer`, `actual` the count.
  bool ReadImageData(std::span<uint8_t> buffer, uint32_t& actual);

  operators::IOperatorInterface* ui_;  // never null
  LinkEnvironment environment_;
  bool connected_ = false;
  bool in_use_elsewhere_ = false;
  int32_t model_code_ = 0;
  std::optional<commands::DeviceInfoRecord> connect_info_;
  int32_t bytes_per_line_ = 0;
  std::unique_ptr<transport::IScannerCommand> transport_;
  std::unique_ptr<commands::IPlenvoFunctions> commands_;  // refers to transport_
  std::unique_ptr<CurrentBlocks> current_;
};

// The program-wide link: the one the main window (or orvik-cli) published, or null.
ScannerLink* ProgramScannerLink();
// Makes `link` the program-wide instance (null withdraws it); it lives until the program ends
// or is replaced. Returns the published link.
ScannerLink* PublishScannerLink(std::unique_ptr<ScannerLink> link);

}  // namespace orvik::link
