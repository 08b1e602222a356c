// Escape frames: the exact bytes of a header, round trips, and every malformed field refused.

#include "platform/ethernet/escape_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orvik::ethernet {
namespace {

using Bytes = std::vector<uint8_t>;

// The code sits at offset 8, the input length at 12, the output size at 16 and the count at 20,
// lowest byte first: 0x01020304 becomes 04 03 02 01. The encoder adds magic, version and kind
// itself.
TEST(EscapeFrameTest, RequestHeaderBytesAreLittleEndianAtTheirOffsets) {
  const auto bytes = EncodeRequestHeader({0x0460, 0x01020304, 0x0A0B0C0D, 0xFFFFFFFE});
  const Bytes expected{'O',  'E',  'S',  'C',  1,    0,    1,    0,    0x60, 0x04, 0,    0,
                       0x04, 0x03, 0x02, 0x01, 0x0D, 0x0C, 0x0B, 0x0A, 0xFE, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), expected);
}

// Status, count and output length sit at 8, 12 and 16. E_NOTIMPL is 0x80004001, so it comes out as
// 01 40 00 80 with its failure bit kept.
TEST(EscapeFrameTest, ReplyHeaderCarriesTheStatusBits) {
  const auto bytes = EncodeReplyHeader({com::E_NOTIMPL, 48, 3});
  const Bytes expected{'O',  'E',  'S', 'C', 1, 0, 2, 0, 0x01, 0x40,
                       0x00, 0x80, 48,  0,   0, 0, 3, 0, 0,    0};
  EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), expected);
}

TEST(EscapeFrameTest, RequestRoundTrip) {
  const Bytes in{1, 2, 3, 0, 5};
  const Bytes out{9, 9, 9};
  // The output area's current bytes travel too, after the input, so the frame has 24 + 5 + 3 = 32
  // bytes.
  const Bytes frame = EncodeRequest(1120, in, out, 77);
  ASSERT_EQ(frame.size(), kRequestHeaderSize + in.size() + out.size());
  const auto view = DecodeRequest(frame);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->header.code, 1120u);
  EXPECT_EQ(view->header.count, 77u);
  EXPECT_EQ(Bytes(view->in.begin(), view->in.end()), in);
  EXPECT_EQ(Bytes(view->out.begin(), view->out.end()), out);

  // With no areas the frame is the header alone. That must stay distinct from an empty vector,
  // which is how the encoder reports a refusal.
  const Bytes empty_frame = EncodeRequest(0xFFFFFFFF, {}, {}, 0);
  const auto empty = DecodeRequest(empty_frame);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->header.code, 0xFFFFFFFFu);
  EXPECT_TRUE(empty->in.empty());
  EXPECT_TRUE(empty->out.empty());
}

TEST(EscapeFrameTest, ReplyRoundTrip) {
  const Bytes prefix{40, 0, 7};
  const Bytes frame = EncodeReply(com::S_FALSE, 12, prefix);
  // The second argument is the size of the caller's output area and limits the prefix: 3 bytes fit
  // in 8. The count of 12 still passes, so it is not held to that size.
  const auto view = DecodeReply(frame, 8);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->header.status, com::S_FALSE);
  EXPECT_EQ(view->header.count, 12u);
  EXPECT_EQ(Bytes(view->out_prefix.begin(), view->out_prefix.end()), prefix);
}

TEST(EscapeFrameTest, LargestAreasAreAccepted) {
  // The header decoders need no body, so the limits, which are inclusive, can be tried without
  // large buffers.
  RequestHeader header{5, kMaxInputBytes, kMaxOutputBytes, 0};
  EXPECT_TRUE(DecodeRequestHeader(EncodeRequestHeader(header)));
  EXPECT_TRUE(DecodeReplyHeader(EncodeReplyHeader({0, 0, kMaxOutputBytes}), kMaxOutputBytes));
}

TEST(EscapeFrameTest, OversizedAreasAreNotEncoded) {
  // One vector serves as input and output, so the last two checks hold only while kMaxOutputBytes
  // is no larger than kMaxInputBytes.
  const Bytes big(kMaxInputBytes + 1);
  EXPECT_TRUE(EncodeRequest(1, big, {}, 0).empty());
  EXPECT_TRUE(EncodeRequest(1, {}, big, 0).empty());
  EXPECT_TRUE(EncodeReply(0, 0, big).empty());
}

// One byte changed in an otherwise sound frame.
struct Corruption {
  std::string name;
  std::function<void(Bytes&)> apply;
};

Bytes SetU32(Bytes frame, size_t offset, uint32_t value) {
  // Lowest byte first, so 29 becomes 1D 00 00 00. The offset is not checked: four bytes must exist
  // from there.
  for (int i = 0; i < 4; ++i) frame[offset + i] = static_cast<uint8_t>(value >> (8 * i));
  return frame;
}

TEST(EscapeFrameTest, MalformedRequestsAreRefused) {
  const Bytes sound = EncodeRequest(1100, Bytes(28, 1), Bytes(4, 2), 0);
  // The starting frame of 56 bytes has to decode, or the refusals below would prove nothing.
  ASSERT_TRUE(DecodeRequest(sound));
  // The body must match the lengths exactly: in_len 29 with out_size 4 asks for a frame of 57
  // bytes and 27 for one of 55, and this one has 56.
  const std::vector<Corruption> cases = {
      {"magic", [](Bytes& f) { f[0] = 'X'; }},
      {"magic last byte", [](Bytes& f) { f[3] = 'c'; }},
      {"version 2", [](Bytes& f) { f[4] = 2; }},
      {"version high byte", [](Bytes& f) { f[5] = 1; }},
      {"reply kind", [](Bytes& f) { f[6] = 2; }},
      {"unknown kind", [](Bytes& f) { f[6] = 0; }},
      {"in_len above maximum", [](Bytes& f) { f = SetU32(f, 12, kMaxInputBytes + 1); }},
      {"in_len all ones", [](Bytes& f) { f = SetU32(f, 12, 0xFFFFFFFF); }},
      {"out_size above maximum", [](Bytes& f) { f = SetU32(f, 16, kMaxOutputBytes + 1); }},
      {"in_len longer than the body", [](Bytes& f) { f = SetU32(f, 12, 29); }},
      {"in_len shorter than the body", [](Bytes& f) { f = SetU32(f, 12, 27); }},
      {"body one byte short", [](Bytes& f) { f.pop_back(); }},
      {"body one byte long", [](Bytes& f) { f.push_back(0); }},
      {"header cut short", [](Bytes& f) { f.resize(kRequestHeaderSize - 1); }},
      {"empty", [](Bytes& f) { f.clear(); }},
  };
  for (const Corruption& c : cases) {
    Bytes frame = sound;
    c.apply(frame);
    EXPECT_FALSE(DecodeRequest(frame)) << c.name;
  }
}

TEST(EscapeFrameTest, MalformedRepliesAreRefused) {
  const Bytes sound = EncodeReply(com::S_OK, 8, Bytes(8, 3));
  ASSERT_TRUE(DecodeReply(sound, 8));
  // An out_len of 9 breaks the limit of 8, while 7 is within it but leaves one body byte
  // unaccounted for.
  const std::vector<Corruption> cases = {
      {"magic", [](Bytes& f) { f[1] = 'e'; }},
      {"version 0", [](Bytes& f) { f[4] = 0; }},
      {"request kind", [](Bytes& f) { f[6] = 1; }},
      {"out_len above the request's area", [](Bytes& f) { f = SetU32(f, 16, 9); }},
      {"out_len all ones", [](Bytes& f) { f = SetU32(f, 16, 0xFFFFFFFF); }},
      {"out_len shorter than the body", [](Bytes& f) { f = SetU32(f, 16, 7); }},
      {"body one byte short", [](Bytes& f) { f.pop_back(); }},
      {"header cut short", [](Bytes& f) { f.resize(kReplyHeaderSize - 1); }},
  };
  for (const Corruption& c : cases) {
    Bytes frame = sound;
    c.apply(frame);
    EXPECT_FALSE(DecodeReply(frame, 8)) << c.name;
  }
  // The same reply is too long for a smaller output area.
  EXPECT_FALSE(DecodeReply(sound, 7));
}

TEST(EscapeFrameTest, ChangedPrefixEndsAfterTheLastChangedByte) {
  struct Case {
    Bytes before, after;
    uint32_t expected;
  };
  // The result is one past the last difference, so unchanged bytes before it count and those after
  // it do not: {1, 2, 3} against {1, 9, 3} gives 2.
  const Case cases[] = {
      {{}, {}, 0},
      {{1, 2, 3}, {1, 2, 3}, 0},
      {{1, 2, 3}, {9, 2, 3}, 1},
      {{1, 2, 3}, {1, 9, 3}, 2},
      {{1, 2, 3}, {1, 2, 9}, 3},
      {{0, 0, 0, 0}, {7, 0, 0, 0}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ChangedPrefix(c.before, c.after), c.expected);
}

}  // namespace
}  // namespace orvik::ethernet
