#pragma once
// The frames that carry one escape command over a TCP connection, and their encoders and
// decoders. Every number is little-endian; every length is checked before a byte of the body is
// trusted or a buffer is sized.
//
// Both frames begin with the same 8 bytes:
//   offset 0, 4 bytes  magic    "OESC"
//   offset 4, 2 bytes  version  1
//   offset 6, 2 bytes  kind     1 request, 2 reply
//
// Request, 24-byte header, then the body:
//   offset  8, 4 bytes  code       the escape function code, as the caller passed it
//   offset 12, 4 bytes  in_len     count of input bytes (at most kMaxInputBytes)
//   offset 16, 4 bytes  out_size   size of the caller's output area (at most kMaxOutputBytes)
//   offset 20, 4 bytes  count      the caller's count cell before the call
//   offset 24           in_len input bytes, then out_size bytes: the output area as the caller
//                       holds it, so that a command which leaves (part of) the area or the count
//                       alone answers exactly as it would in-process
//
// Reply, 20-byte header, then the body:
//   offset  8, 4 bytes  status     the escape's HRESULT
//   offset 12, 4 bytes  count      the count cell after the call
//   offset 16, 4 bytes  out_len    leading bytes of the output area that follow (at most the
//                                  request's out_size); the rest of the area is unchanged
//   offset 20           out_len output bytes
//
// One request is answered by one reply on the same connection, in order.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/com/hresult.h"

namespace orvik::ethernet {

inline constexpr std::array<uint8_t, 4> kFrameMagic{'O', 'E', 'S', 'C'};
inline constexpr uint16_t kFrameVersion = 1;
inline constexpr uint16_t kRequestKind = 1;
inline constexpr uint16_t kReplyKind = 2;

inline constexpr size_t kRequestHeaderSize = 24;
inline constexpr size_t kReplyHeaderSize = 20;

// Largest input and output areas one escape may carry (16 MiB each); the biggest escape the
// utility sends is a 10 MiB firmware image.
inline constexpr uint32_t kMaxInputBytes = 16u << 20;
inline constexpr uint32_t kMaxOutputBytes = 16u << 20;

struct RequestHeader {
  uint32_t code = 0;
  uint32_t in_len = 0;
  uint32_t out_size = 0;
  uint32_t count = 0;

  // Bytes of body that follow the header: in_len + out_size.
  size_t BodySize() const { return size_t{in_len} + out_size; }
};

struct ReplyHeader {
  com::HRESULT status = 0;
  uint32_t count = 0;
  uint32_t out_len = 0;
};

std::array<uint8_t, kRequestHeaderSize> EncodeRequestHeader(const RequestHeader& header);
std::array<uint8_t, kReplyHeaderSize> EncodeReplyHeader(const ReplyHeader& header);

// Decodes the first kRequestHeaderSize bytes of `bytes`. nullopt when there are fewer, or when
// the magic, version or kind is wrong, or in_len or out_size is above its maximum.
std::optional<RequestHeader> DecodeRequestHeader(std::span<const uint8_t> bytes);

// Decodes the first kReplyHeaderSize bytes of `bytes` as the answer to a request whose output
// area has `out_size` bytes. nullopt when there are fewer, the magic, version or kind is wrong,
// or out_len is above out_size.
std::optional<ReplyHeader> DecodeReplyHeader(std::span<const uint8_t> bytes, uint32_t out_size);

// A whole request: header, input, output area as the caller holds it. Empty when `in` or `out`
// is larger than its maximum.
std::vector<uint8_t> EncodeRequest(uint32_t code, std::span<const uint8_t> in,
                                   std::span<const uint8_t> out, uint32_t count);

// A whole reply: header and the bytes of `out_prefix` (its size is out_len). Empty when
// `out_prefix` is larger than kMaxOutputBytes.
std::vector<uint8_t> EncodeReply(com::HRESULT status, uint32_t count,
                                 std::span<const uint8_t> out_prefix);

// A decoded frame; the spans point into the frame's bytes.
struct RequestView {
  RequestHeader header;
  std::span<const uint8_t> in;
  std::span<const uint8_t> out;  // the output area as the caller held it
};
struct ReplyView {
  ReplyHeader header;
  std::span<const uint8_t> out_prefix;
};

// Decodes one whole frame; nullopt when the header is refused or the frame is not exactly as
// long as its header says.
std::optional<RequestView> DecodeRequest(std::span<const uint8_t> frame);
std::optional<ReplyView> DecodeReply(std::span<const uint8_t> frame, uint32_t out_size);

// How many leading bytes of `after` a reply must carry so that a caller who holds `before`
// ends up with `after`: one past the last byte that differs. Both spans have the same size.
uint32_t ChangedPrefix(std::span<const uint8_t> before, std::span<const uint8_t> after);

}  // namespace orvik::ethernet
