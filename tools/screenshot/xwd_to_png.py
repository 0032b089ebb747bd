#!/usr/bin/env python3
"""Turns an X window dump (xwd, 24- or 32-bit TrueColor) into a PNG, optionally cropped.

Usage: xwd_to_png.py IN.xwd OUT.png [LEFT TOP WIDTH HEIGHT | auto]
"auto" crops to the box of pixels that differ from the top-left one (the empty desktop).
Only the standard library: the screenshot script runs on a bare machine.
"""
import struct
import sys
import zlib


def read_xwd(path):
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, _, _, _, width, height = fields[:6]
    byte_order, bits_per_pixel, bytes_per_line = fields[7], fields[11], fields[12]
    masks = fields[14:17]
    ncolors = fields[19]
    if bits_per_pixel not in (24, 32):
        raise SystemExit(f"unsupported xwd: {bits_per_pixel} bits per pixel")
    start = header_size + 12 * ncolors
    step = bits_per_pixel // 8
    endian = "little" if byte_order == 0 else "big"
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line: start + y * bytes_per_line + width * step]
        row = bytearray(width * 3)
        for x in range(width):
            p = int.from_bytes(line[x * step:(x + 1) * step], endian)
            for c in range(3):
                row[3 * x + c] = (p & masks[c]) >> shifts[c]
        rows.append(bytes(row))
    return width, height, rows


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    raw = b"".join(b"\x00" + r for r in rows)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    open(path, "wb").write(png)


def content_box(width, height, rows):
    """The box of pixels unlike the top-left one, as (left, top, width, height)."""
    background = rows[0][0:3]
    used = [y for y in range(height) if rows[y] != background * width]
    if not used:
        return 0, 0, width, height
    left, right = width, -1
    for y in used:
        row = rows[y]
        for x in range(width):
            if row[3 * x:3 * x + 3] != background:
                left = min(left, x)
                break
        for x in range(width - 1, -1, -1):
            if row[3 * x:3 * x + 3] != background:
                right = max(right, x)
                break
    return left, used[0], right - left + 1, used[-1] - used[0] + 1


def main():
    if len(sys.argv) not in (3, 4, 7):
        raise SystemExit(__doc__)
    width, height, rows = read_xwd(sys.argv[1])
    box = None
    if len(sys.argv) == 4 and sys.argv[3] == "auto":
        box = content_box(width, height, rows)
    elif len(sys.argv) == 7:
        box = tuple(int(v) for v in sys.argv[3:7])
    if box:
        left, top, w, h = box
        left, top = max(0, left), max(0, top)
        w, h = min(w, width - left), min(h, height - top)
        rows = [r[3 * left:3 * (left + w)] for r in rows[top:top + h]]
        width, height = w, h
    write_png(sys.argv[2], width, height, rows)


if __name__ == "__main__":
    main()
