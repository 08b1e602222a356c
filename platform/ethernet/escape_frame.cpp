/*
 * Turns escape requests and replies into little-endian frames and back. The header encoders and
 * decoders share the preamble and integer helpers, so both directions agree on the leading bytes;
 * the whole-frame functions add or split off the body around them. The header functions also stand
 * alone, because a receiver must read a header before it knows how long the body is. Nothing here
 * keeps state, and refused input gives an empty vector or nullopt.
 */
#include "platform/ethernet/escape_frame.h"

#include <algorithm>

#include "platform/bytes/little_endian.h"

namespace orvik::ethernet {
namespace {

// Header fields at a position the caller has checked to lie within the frame.
void PutU16(uint8_t* at, uint16_t value) { bytes::StoreLe16({at, 2}, 0, value); }
void PutU32(uint8_t* at, uint32_t value) { bytes::StoreLe32({at, 4}, 0, value); }
uint16_t GetU16(const uint8_t* at) { return bytes::LoadLe16({at, 2}, 0); }
uint32_t GetU32(const uint8_t* at) { return bytes::LoadLe32({at, 4}, 0); }

// Writes eight bytes without a bounds check; both callers pass arrays sized for a full header.
void PutPreamble(uint8_t* at, uint16_t kind) {
  std::copy(kFrameMagic.begin(), kFrameMagic.end(), at);
  PutU16(at + 4, kFrameVersion);
  PutU16(at + 6, kind);
}

// The size test must come first: && stops there, so a short span is never read past its end. A
// longer span is accepted, which lets the whole-frame decoders pass the entire frame.
bool PreambleIs(std::span<const uint8_t> bytes, size_t header_size, uint16_t kind) {
  return bytes.size() >= header_size &&
         std::equal(kFrameMagic.begin(), kFrameMagic.end(), bytes.begin()) &&
         GetU16(bytes.data() + 4) == kFrameVersion && GetU16(bytes.data() + 6) == kind;
}

void Append(std::vector<uint8_t>& frame, std::span<const uint8_t> bytes) {
  frame.insert(frame.end(), bytes.begin(), bytes.end());
}

}  // namespace

std::array<uint8_t, kRequestHeaderSize> EncodeRequestHeader(const RequestHeader& header) {
  std::array<uint8_t, kRequestHeaderSize> bytes{};
  PutPreamble(bytes.data(), kRequestKind);
  PutU32(bytes.data() + 8, header.code);
  PutU32(bytes.data() + 12, header.in_len);
  PutU32(bytes.data() + 16, header.out_size);
  PutU32(bytes.data() + 20, header.count);
  return bytes;
}

std::array<uint8_t, kReplyHeaderSize> EncodeReplyHeader(const ReplyHeader& header) {
  std::array<uint8_t, kReplyHeaderSize> bytes{};
  PutPreamble(bytes.data(), kReplyKind);
  // The cast keeps the bit pattern, which the decoder casts back: status 0x800704C9 travels as C9
  // 04 07 80.
  PutU32(bytes.data() + 8, static_cast<uint32_t>(header.status));
  PutU32(bytes.data() + 12, header.count);
  PutU32(bytes.data() + 16, header.out_len);
  return bytes;
}

std::optional<RequestHeader> DecodeRequestHeader(std::span<const uint8_t> bytes) {
  if (!PreambleIs(bytes, kRequestHeaderSize, kRequestKind)) return std::nullopt;
  RequestHeader header;
  header.code = GetU32(bytes.data() + 8);
  header.in_len = GetU32(bytes.data() + 12);
  header.out_size = GetU32(bytes.data() + 16);
  header.count = GetU32(bytes.data() + 20);
  // Refusing large lengths here caps BodySize() at 32 MiB, so a receiver can size its buffer from
  // the header.
  if (header.in_len > kMaxInputBytes || header.out_size > kMaxOutputBytes) return std::nullopt;
  return header;
}

std::optional<ReplyHeader> DecodeReplyHeader(std::span<const uint8_t> bytes, uint32_t out_size) {
  if (!PreambleIs(bytes, kReplyHeaderSize, kReplyKind)) return std::nullopt;
  ReplyHeader header;
  header.status = static_cast<com::HRESULT>(GetU32(bytes.data() + 8));
  header.count = GetU32(bytes.data() + 12);
  header.out_len = GetU32(bytes.data() + 16);
  // With an out_size of 64, an out_len of 64 passes and 65 is refused. The second test matters
  // only if the caller's out_size is itself above the maximum.
  if (header.out_len > out_size || header.out_len > kMaxOutputBytes) return std::nullopt;
  return header;
}

std::vector<uint8_t> EncodeRequest(uint32_t code, std::span<const uint8_t> in,
                                   std::span<const uint8_t> out, uint32_t count) {
  // Must precede the casts below, which would otherwise cut a size that does not fit 32 bits.
  if (in.size() > kMaxInputBytes || out.size() > kMaxOutputBytes) return {};
  const RequestHeader header{code, static_cast<uint32_t>(in.size()),
                             static_cast<uint32_t>(out.size()), count};
  std::vector<uint8_t> frame;
  frame.reserve(kRequestHeaderSize + header.BodySize());
  Append(frame, EncodeRequestHeader(header));
  Append(frame, in);
  Append(frame, out);
  return frame;
}

std::vector<uint8_t> EncodeReply(com::HRESULT status, uint32_t count,
                                 std::span<const uint8_t> out_prefix) {
  // An empty result cannot be mistaken for a reply, since even one without output has 20 bytes.
  if (out_prefix.size() > kMaxOutputBytes) return {};
  std::vector<uint8_t> frame;
  frame.reserve(kReplyHeaderSize + out_prefix.size());
  Append(frame, EncodeReplyHeader({status, count, static_cast<uint32_t>(out_prefix.size())}));
  Append(frame, out_prefix);
  return frame;
}

std::optional<RequestView> DecodeRequest(std::span<const uint8_t> frame) {
  const std::optional<RequestHeader> header = DecodeRequestHeader(frame);
  // The length must match exactly: in_len 4 and out_size 8 need 36 bytes. This also keeps the
  // split below within the body.
  if (!header || frame.size() != kRequestHeaderSize + header->BodySize()) return std::nullopt;
  const std::span<const uint8_t> body = frame.subspan(kRequestHeaderSize);
  return RequestView{*header, body.first(header->in_len), body.subspan(header->in_len)};
}

std::optional<ReplyView> DecodeReply(std::span<const uint8_t> frame, uint32_t out_size) {
  const std::optional<ReplyHeader> header = DecodeReplyHeader(frame, out_size);
  if (!header || frame.size() != kReplyHeaderSize + size_t{header->out_len}) return std::nullopt;
  return ReplyView{*header, frame.subspan(kReplyHeaderSize)};
}

uint32_t ChangedPrefix(std::span<const uint8_t> before, std::span<const uint8_t> after) {
  // Scans back from the end, so equal bytes before the last difference still count: {1,2,3,4}
  // against {1,9,3,4} gives 2, and equal spans give 0.
  size_t end = std::min(before.size(), after.size());
  while (end > 0 && before[end - 1] == after[end - 1]) --end;
  // Bytes of `after` past the end of `before` are all new.
  if (after.size() > before.size()) end = after.size();
  return static_cast<uint32_t>(end);
}

}  // namespace orvik::ethernet
