#include "core/firmware/firmware_installer.h"

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <span>

#include "core/commands/checksum.h"
#include "core/firmware/cabinet_reader.h"
#include "core/firmware/firmware_descriptor.h"
#include "core/operator/string_table.h"
#include "platform/bytes/little_endian.h"
#include "protocol/block_ids.h"

namespace orvik::firmware {
namespace {

constexpr size_t kDescriptorSize = descriptor::kSize;
constexpr size_t kModelCount = descriptor::kModelCount;
constexpr size_t kFirstImageChecksum = descriptor::kFirstImageChecksum;
constexpr size_t kSecondImageChecksum = descriptor::kSecondImageChecksum;

// The waits are shown in slices of this length, so the progress display moves.
constexpr int64_t kProgressSliceMs = 1000;
// Transfers of one image before the installation gives up on it.
constexpr int kImageAttempts = 3;

using Checksum = uint32_t (*)(std::span<const uint8_t>);

// An image ready to send: the member, any 0xFF padding, then the 4-byte checksum.
class Image {
 public:
  // Empty (no buffer) when memory ran out.
  static Image Build(std::span<const uint8_t> member, size_t padded_size, Checksum checksum) {
    Image image;
    image.size_ = padded_size + 4;
    image.bytes_.reset(new (std::nothrow) uint8_t[image.size_]);
    if (!image.bytes_) return image;
    std::copy(member.begin(), member.end(), image.bytes_.get());
    std::fill(image.bytes_.get() + member.size(), image.bytes_.get() + padded_size, 0xFF);
    image.checksum_ = checksum({image.bytes_.get(), padded_size});
    bytes::StoreLe32({image.bytes_.get(), image.size_}, padded_size, image.checksum_);
    return image;
  }
  Image() = default;
  Image(Image&&) = default;
  Image& operator=(Image&&) = default;
  bool valid() const { return bytes_ != nullptr; }
  uint32_t checksum() const { return checksum_; }
  std::span<const uint8_t> bytes() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<uint8_t[]> bytes_;
  size_t size_ = 0;
  uint32_t checksum_ = 0;
};

class Installation {
 public:
  Installation(link::ScannerLink& link, operators::IOperatorInterface& ui, InstallVariant variant)
      : link_(link),
        ui_(ui),
        web_(variant == InstallVariant::kWebVariant),
        checksum_(web_ ? static_cast<Checksum>(commands::BlockCrc)
                       : static_cast<Checksum>(commands::ImageCrc)) {}

  InstallOutcome Run(const CabinetSource& cabinet) {
    if (!ui_.AskYesNo(operators::ids::kFirmwareWarning)) return InstallOutcome::kDeclined;
    operators::WaitCursor wait(ui_);
    if (!web_) {
      window_.emplace(ui_, operators::kFirmwareDownloading);
      commands::DeviceInfoRecord ignored;
      link_.GetDeviceInfo(ignored);
    }
    if (cabinet.empty()) return Tell(operators::ids::kPowerCycle, InstallOutcome::kNoCabinet);

    // Everything is extracted and checked before the first block goes out: a cabinet that
    // fails any check leaves the scanner as it was.
    uint32_t first_expected = 0;
    uint32_t second_expected = 0;
    if (!CheckDescriptor(cabinet, first_expected, second_expected)) return Corrupt();
    Image first;
    Image second;
    if (!BuildImage(cabinet, L".spi", first_expected, /*pad=*/true, first) ||
        !BuildImage(cabinet, L".bin", second_expected, /*pad=*/false, second)) {
      return outcome_;
    }

    // No read-back exists for the image blocks (a read request for block 1 asks for image
    // data), so each block counts as arrived when the link reports both of its transfers done.
    // A scanner with one new image and one old one must not be left behind: from the first
    // image write on, a stop request waits until both images are written and waited for.
    if (ui_.Pauses().StopRequested()) return Failed();
    HeldStops hold(ui_.Pauses());
    if (!Send(first, protocol::block::kFirmwareImage1)) return Failed();
    first = Image();
    Wait(kFirstImageWaitMs);
    if (!Send(second, protocol::block::kFirmwareImage2)) {
      return Tell(operators::ids::kFirmwareImagesMixed, InstallOutcome::kImagesMixed);
    }
    second = Image();
    Wait(kSecondImageWaitMs);
    return Tell(operators::ids::kPowerCycle, InstallOutcome::kInstalled);
  }

 private:
  static bool ListsModel(std::span<const uint8_t> descriptor, int32_t model) {
    for (size_t i = 0; i < kModelCount; ++i) {
      if (static_cast<int32_t>(bytes::LoadLe32(descriptor, 4 * i)) == model) return true;
    }
    return false;
  }

  // The descriptor's own checksum is its last word, over every byte before it, whatever its
  // length; the image checksums stay at 400 and 404. The member is released on return.
  bool CheckDescriptor(const CabinetSource& cabinet, uint32_t& first_expected,
                       uint32_t& second_expected) {
    CabinetMember descriptor;
    if (!ExtractCabinetMember(cabinet, L".sec", descriptor) ||
        descriptor.size() < kDescriptorSize) {
      return false;
    }
    const std::span<const uint8_t> d = descriptor.bytes();
    const size_t own = d.size() - 4;
    if (checksum_(d.first(own)) != bytes::LoadLe32(d, own)) return false;
    if (web_ && !ListsModel(d, link_.ModelCode())) return false;
    first_expected = bytes::LoadLe32(d, kFirstImageChecksum);
    second_expected = bytes::LoadLe32(d, kSecondImageChecksum);
    return true;
  }

  // Closes the progress window before the message, so it never stays behind a message box.
  InstallOutcome Tell(int string_id, InstallOutcome outcome) {
    if (window_) window_->Close();
    ui_.ShowMessage(string_id);
    outcome_ = outcome;
    return outcome;
  }
  InstallOutcome Corrupt() {
    return Tell(operators::ids::kDataCorrupt, InstallOutcome::kDataCorrupt);
  }
  InstallOutcome Failed() {
    return Tell(operators::ids::kFirmwareUpdateFailed, InstallOutcome::kImageFailed);
  }

  // Extracts the member and builds its image, checked against the descriptor's word. False once
  // the failure's message has been shown (outcome_ says which).
  bool BuildImage(const CabinetSource& cabinet, std::wstring_view text, uint32_t expected, bool pad,
                  Image& image) {
    {
      CabinetMember member;
      if (!ExtractCabinetMember(cabinet, text, member) || member.size() == 0) {
        Corrupt();
        return false;
      }
      const size_t padded = pad ? (member.size() + 3) / 4 * 4 : member.size();
      image = Image::Build(member.bytes(), padded, checksum_);
    }  // the member is released here
    if (!image.valid() || image.checksum() != expected) {
      Failed();
      return false;
    }
    return true;
  }

  // Holds the stop requests for its lifetime.
  class HeldStops {
   public:
    explicit HeldStops(operators::IPauseService& pauses) : pauses_(pauses) {
      pauses_.HoldStops(true);
    }
    ~HeldStops() { pauses_.HoldStops(false); }
    HeldStops(const HeldStops&) = delete;
    HeldStops& operator=(const HeldStops&) = delete;

   private:
    operators::IPauseService& pauses_;
  };

  // Writes one image, announcement and data, trying again up to kImageAttempts times in all (the
  // component has cleared the halt a stalled data transfer leaves, so a retry reaches the
  // scanner). True when the link reports it arrived.
  bool Send(const Image& image, int32_t block_id) {
    for (int attempt = 0; attempt < kImageAttempts; ++attempt) {
      if (link_.WriteBlock(image.bytes(), block_id)) return true;
    }
    return false;
  }

  // A fixed wait through the pause service, reported as progress over both waits.
  void Wait(int64_t ms) {
    constexpr int64_t kTotal = kFirstImageWaitMs + kSecondImageWaitMs;
    for (int64_t left = ms; left > 0;) {
      ui_.Pauses().Progress(kInstallProgressStep, waited_, kTotal);
      const int64_t slice = std::min(left, kProgressSliceMs);
      ui_.Pauses().Pause(slice, kInstallProgressStep);
      waited_ += slice;
      left -= slice;
    }
    ui_.Pauses().Progress(kInstallProgressStep, waited_, kTotal);
  }

  link::ScannerLink& link_;
  operators::IOperatorInterface& ui_;
  const bool web_;
  const Checksum checksum_;
  std::optional<operators::ProgressWindow> window_;
  int64_t waited_ = 0;
  InstallOutcome outcome_ = InstallOutcome::kDeclined;
};

}  // namespace

InstallOutcome InstallFirmwareCabinet(link::ScannerLink& link, operators::IOperatorInterface& ui,
                                      const CabinetSource& cabinet, InstallVariant variant) {
  return Installation(link, ui, variant).Run(cabinet);
}

InstallOutcome WebVariant(link::ScannerLink& link, operators::IOperatorInterface& ui,
                          const CabinetSource& cabinet) {
  return InstallFirmwareCabinet(link, ui, cabinet, InstallVariant::kWebVariant);
}

InstallOutcome FileVariant(link::ScannerLink& link, operators::IOperatorInterface& ui,
                           const CabinetSource& cabinet) {
  return InstallFirmwareCabinet(link, ui, cabinet, InstallVariant::kFileVariant);
}

}  // namespace orvik::firmware
