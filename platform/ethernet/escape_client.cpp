/*
 * Carries one command at a time over a TCP connection: request header, input and output area go
 * out, then a reply header and the returned output bytes come in. Connect must succeed before
 * Transfer, which drops the connection when an exchange breaks off.
 */
#include "platform/ethernet/escape_client.h"

#include <algorithm>
#include <vector>

#include "platform/ethernet/escape_frame.h"
#include "platform/ethernet/socket_io.h"

namespace orvik::ethernet {

HRESULT EscapeClient::Connect(in_addr address, uint16_t port) {
  return ConnectTcp(address, port, settings_.connect_timeout_ms, fd_);
}

HRESULT EscapeClient::Transfer(uint32_t code, std::span<const uint8_t> in, std::span<uint8_t> out,
                               uint32_t& count) {
  if (in.size() > kMaxInputBytes || out.size() > kMaxOutputBytes) return com::E_INVALIDARG;
  if (!fd_.valid()) return kNotConnected;

  // One deadline covers all sends and receives, so a slow send leaves less time for the reply.
  const auto deadline = DeadlineAfter(settings_.transfer_timeout_ms);
  const RequestHeader request{code, static_cast<uint32_t>(in.size()),
                              static_cast<uint32_t>(out.size()), count};
  HRESULT hr = SendAll(fd_.get(), EncodeRequestHeader(request), deadline);
  if (hr == com::S_OK) hr = SendAll(fd_.get(), in, deadline);
  if (hr == com::S_OK) hr = SendAll(fd_.get(), out, deadline);

  std::array<uint8_t, kReplyHeaderSize> header_bytes{};
  if (hr == com::S_OK) hr = ReceiveAll(fd_.get(), header_bytes, deadline);
  std::optional<ReplyHeader> reply;
  if (hr == com::S_OK) {
    // With an output area of 16 and a count of 100 sent, replies of 100 and 16 pass but 20 is
    // refused.
    reply = DecodeReplyHeader(header_bytes, request.out_size);
    // A count the command set (count cell unchanged) stands; a new count above the output area
    // would have the caller read past what it owns.
    if (!reply || (reply->count != request.count && reply->count > request.out_size)) {
      hr = kInvalidData;
    }
  }
  std::vector<uint8_t> out_prefix;
  if (hr == com::S_OK) {
    out_prefix.resize(reply->out_len);
    hr = ReceiveAll(fd_.get(), out_prefix, deadline);
  }
  // After a partial exchange, leftover bytes could be taken for the next reply, so the connection
  // is not reused.
  if (hr != com::S_OK) {
    Disconnect();
    return hr;
  }
  // Copied only once the whole reply has arrived: a broken exchange leaves `out` and `count` as
  // they were. A failing `status` from the peer still delivers both and keeps the connection.
  std::copy(out_prefix.begin(), out_prefix.end(), out.begin());
  count = reply->count;
  return reply->status;
}

}  // namespace orvik::ethernet
