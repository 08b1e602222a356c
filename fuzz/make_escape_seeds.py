#!/usr/bin/env python3
"""Writes the seed inputs of escape_fuzz (the record format is described in escape_fuzz.cpp).

Each seed reaches one main path: connect, a window, start and processed read on every data
path, the tone-table uploads, and the mode-9 processing block. Run from anywhere; the files
go to fuzz/corpus/escape/ beside this script.
"""
import pathlib
import struct

# The order of kCodes in escape_fuzz.cpp.
CODES = [1, 2, 1099, 1100, 1101, 1103, 1104, 1106, 1111, 1112, 1113, 1120, 1121, 1126,
         1132, 1135, 1136, 1137, 1142, 1143, 1144, 1150, 1151, 1190, 1191, 1192, 1193, 1194,
         1195, 1197, 1198, 1199, 0, 3, 100, 150, 1000, 1200, 1145, 1125, 0x80000000]


def words(*values):
    return b"".join(struct.pack("<i", v) for v in values)


def call(code, data=b"", out_size=0, flags=0, in_size=None):
    record = bytes([0])
    record += bytes([CODES.index(code)]) if code in CODES else b"\xff" + struct.pack("<I", code)
    if out_size > 0xFFFF:
        flags |= 0x08
        out_size = (out_size + 63) // 64
    record += bytes([flags])
    record += struct.pack("<H", len(data) if in_size is None else in_size) + data
    return record + struct.pack("<H", out_size)


def advance(ms):
    return bytes([2]) + struct.pack("<H", ms // 16)


CONNECT = call(1, out_size=1)
START = call(1104, b"\x00")


def scan(window, request, out_size, extra=b""):
    """Connect, set the window, start, read, then data state and scan state."""
    return (CONNECT + call(1100, words(*window)) + extra + START +
            call(1150, words(request, 1), out_size) + call(1113, out_size=8) +
            call(1126, out_size=12))


SEEDS = {
    "connect": CONNECT + call(1120, out_size=48) + call(2),
    # width, length, x, y, resolution, resolution 2, mode
    "direct_colour": scan((100, 8, 0, 0, 300, 0, 0), 1200, 1200),
    # More than the page holds: the read ends at the end of the page, cut to whole lines.
    "direct_colour_end_of_page": scan((100, 6, 0, 0, 300, 0, 0), 3000, 3000),
    "direct_grey": scan((100, 8, 0, 0, 300, 0, 1), 400, 400),
    "direct_bitonal": scan((64, 8, 0, 0, 300, 0, 2), 32, 32),
    "scaled_colour": scan((80, 12, 0, 0, 800, 0, 0), 480, 480),
    "scaled_grey": scan((64, 12, 0, 0, 2400, 0, 1), 256, 256),
    "scaled_bitonal": scan((80, 12, 0, 0, 800, 0, 2), 40, 40),
    "mode9": scan((64, 8, 0, 0, 300, 0, 9), 32, 32, call(1132, words(11, 22, 33, 44))),
    # The grey table with its bytes given, then the colour table read as zeros to the end.
    "tone_tables": CONNECT + call(1191, bytes(range(256)) * 16 + b"\x00" * 4) +
                   call(1190, in_size=12292),
    # A window sent while a scan runs, then a read: the running scan keeps its own window. Each
    # once let the scanner model read past the element tables of the first window.
    "window_during_scan_grey": CONNECT + call(1100, words(32, 400, 0, 0, 300, 0, 1)) + START +
                               call(1100, words(4000, 400, 0, 0, 600, 0, 0)) +
                               call(1150, words(4000, 1), 12000),
    "window_during_scan_colour": CONNECT + call(1100, words(16, 400, 0, 0, 300, 0, 0)) + START +
                                 call(1100, words(3000, 400, 0, 0, 1200, 0, 1)) +
                                 call(1150, words(3000, 1), 3000),
    "window_during_scan_lineart": CONNECT + call(1100, words(64, 400, 0, 0, 300, 0, 2)) + START +
                                  call(1100, words(8000, 400, 0, 0, 600, 0, 2)) +
                                  call(1150, words(1000, 1), 1000),
    # A window after the scan ended with data left unread, then a read of the old scan's rest.
    "window_after_scan": CONNECT + call(1100, words(32, 8, 0, 0, 300, 0, 1)) + START +
                         advance(2000) + call(1100, words(4000, 8, 0, 0, 600, 0, 0)) +
                         call(1150, words(4000, 1), 12000) + call(1113, out_size=8),
    "raw_read": CONNECT + call(1112, words(64, 5)) + call(1150, words(64, 5), 64) +
                advance(1000) + call(1101, b"\x00"),
}


def main():
    folder = pathlib.Path(__file__).resolve().parent / "corpus" / "escape"
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in SEEDS.items():
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
