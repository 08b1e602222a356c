// Decodes escape frames from a peer in both directions: requests as the network face reads
// them, replies as the client reads them. Whatever decodes must describe exactly the bytes it
// came from and encode back to them.
//
// Input: byte 0 selects the direction (even: request, odd: reply); bytes 1-4 are the output
// size the client asked for (reply only, little-endian); the rest is the frame.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/ethernet/escape_frame.h"

using namespace orvik::ethernet;

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5) return 0;
  const std::span<const uint8_t> input(data, size);
  const bool reply = (input[0] & 1) != 0;
  const uint32_t out_size =
      input[1] | uint32_t{input[2]} << 8 | uint32_t{input[3]} << 16 | uint32_t{input[4]} << 24;
  const auto frame = input.subspan(5);

  if (!reply) {
    (void)DecodeRequestHeader(frame);
    if (const auto request = DecodeRequest(frame)) {
      Check(request->in.size() == request->header.in_len);
      Check(request->out.size() == request->header.out_size);
      Check(kRequestHeaderSize + request->header.BodySize() == frame.size());
      const auto again =
          EncodeRequest(request->header.code, request->in, request->out, request->header.count);
      Check(std::equal(again.begin(), again.end(), frame.begin(), frame.end()));
    }
  } else {
    (void)DecodeReplyHeader(frame, out_size);
    if (const auto decoded = DecodeReply(frame, out_size)) {
      Check(decoded->header.out_len <= out_size);
      Check(decoded->out_prefix.size() == decoded->header.out_len);
      const auto again =
          EncodeReply(decoded->header.status, decoded->header.count, decoded->out_prefix);
      Check(std::equal(again.begin(), again.end(), frame.begin(), frame.end()));
    }
  }
  return 0;
}
