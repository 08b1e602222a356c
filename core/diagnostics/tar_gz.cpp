#include "core/diagnostics/tar_gz.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace orvik::diagnostics {
namespace {

constexpr size_t kBlock = 512;

// An octal field of `width` bytes: width - 1 digits, then a NUL (the value must fit).
void Octal(uint8_t* field, size_t width, uint64_t value) {
  for (size_t i = width - 1; i-- > 0; value >>= 3)
    field[i] = static_cast<uint8_t>('0' + (value & 7));
  field[width - 1] = 0;
}

// The ustar header of one regular file.
std::array<uint8_t, kBlock> Header(const ArchiveMember& member, int64_t mtime) {
  std::array<uint8_t, kBlock> header{};
  std::memcpy(header.data(), member.name.data(), member.name.size());  // name, 0..99
  Octal(header.data() + 100, 8, 0600);                                 // mode
  Octal(header.data() + 108, 8, 0);                                    // uid
  Octal(header.data() + 116, 8, 0);                                    // gid
  Octal(header.data() + 124, 12, member.bytes.size());                 // size
  Octal(header.data() + 136, 12, static_cast<uint64_t>(std::max<int64_t>(mtime, 0)));
  header[156] = '0';  // a regular file
  std::memcpy(header.data() + 257,
              "ustar\0"
              "00",
              8);  // magic and version
  // The checksum counts its own field as eight blanks.
  std::memset(header.data() + 148, ' ', 8);
  unsigned sum = 0;
  for (const uint8_t b : header) sum += b;
  Octal(header.data() + 148, 7, sum);  // six digits and a NUL, then the blank stays

  return header;
}

}  // namespace

std::optional<std::vector<uint8_t>> MakeTarGz(const std::vector<ArchiveMember>& members,
                                              int64_t mtime) {
  std::vector<uint8_t> tar;
  for (const ArchiveMember& member : members) {
    if (member.name.empty() || member.name.size() > 99 || member.name.front() == '/' ||
        member.bytes.size() >= (uint64_t{1} << 33)) {
      return std::nullopt;
    }
    const auto header = Header(member, mtime);
    tar.insert(tar.end(), header.begin(), header.end());
    tar.insert(tar.end(), member.bytes.begin(), member.bytes.end());
    tar.resize((tar.size() + kBlock - 1) / kBlock * kBlock, 0);
  }
  tar.resize(tar.size() + 2 * kBlock, 0);  // the end of the archive

  z_stream stream{};
  // Window bits 15 + 16: a gzip wrapper around the deflate data.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    return std::nullopt;
  }
  // In pieces, as zlib counts a call's bytes in 32 bits.
  constexpr size_t kPiece = size_t{1} << 20;
  std::vector<uint8_t> gz;
  std::array<uint8_t, 1 << 16> buffer{};
  size_t taken = 0;
  int result = Z_OK;
  while (result == Z_OK) {
    if (stream.avail_in == 0 && taken < tar.size()) {
      const size_t piece = std::min(kPiece, tar.size() - taken);
      stream.next_in = tar.data() + taken;
      stream.avail_in = static_cast<uInt>(piece);
      taken += piece;
    }
    stream.next_out = buffer.data();
    stream.avail_out = static_cast<uInt>(buffer.size());
    result = deflate(&stream, taken == tar.size() ? Z_FINISH : Z_NO_FLUSH);
    gz.insert(gz.end(), buffer.data(), buffer.data() + (buffer.size() - stream.avail_out));
    if (result == Z_BUF_ERROR) result = Z_OK;  // no progress possible this round: go on
  }
  deflateEnd(&stream);
  if (result != Z_STREAM_END) return std::nullopt;
  return gz;
}

}  // namespace orvik::diagnostics
