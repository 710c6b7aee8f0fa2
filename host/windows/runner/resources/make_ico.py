#!/usr/bin/env python3
"""Makes the program's Windows icon file from the square branding picture: one PNG image per
size (16 to 256 pixels), each scaled down from the master with an area average over
premultiplied colour, so that edges against transparency stay clean.

    make_ico.py MASTER.png OUT.ico

Reads 8-bit RGBA or RGB PNG files without interlacing, which is what the branding folder holds.
"""
import struct
import sys
import zlib

SIZES = (16, 20, 24, 32, 40, 48, 64, 128, 256)


def read_png(path):
    with open(path, "rb") as file:
        data = file.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG file")
    position, idat = 8, []
    width = height = channels = None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            channels = {6: 4, 2: 3}.get(colour)
            if depth != 8 or channels is None or interlace != 0:
                raise SystemExit(f"{path}: only 8-bit RGB(A) PNG without interlacing is read")
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else (up if pb <= pc else corner)
                line[i] = (line[i] + predictor) & 0xFF
        rows.append(line)
        previous = line
    # Premultiplied RGBA floats, one flat list per row.
    pixels = []
    for line in rows:
        row = []
        for x in range(width):
            r, g, b = line[x * channels:x * channels + 3]
            a = line[x * channels + 3] if channels == 4 else 255
            f = a / 255.0
            row.extend((r * f, g * f, b * f, float(a)))
        pixels.append(row)
    return width, height, pixels


def weights(source, target):
    """For each target pixel, the source pixels it covers and by how much."""
    scale = source / target
    table = []
    for t in range(target):
        begin, end = t * scale, (t + 1) * scale
        entries, s = [], int(begin)
        while s < end and s < source:
            cover = min(end, s + 1) - max(begin, s)
            if cover > 0:
                entries.append((s, cover / scale))
            s += 1
        table.append(entries)
    return table


def scaled(width, height, pixels, size):
    across = weights(width, size)
    narrowed = []
    for row in pixels:
        out = []
        for entries in across:
            acc = [0.0, 0.0, 0.0, 0.0]
            for s, w in entries:
                base = s * 4
                for c in range(4):
                    acc[c] += row[base + c] * w
            out.extend(acc)
        narrowed.append(out)
    down = weights(height, size)
    result = []
    for entries in down:
        out = [0.0] * (size * 4)
        for s, w in entries:
            row = narrowed[s]
            for i in range(size * 4):
                out[i] += row[i] * w
        result.append(out)
    return result


def png_bytes(size, rows):
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for x in range(size):
            r, g, b, a = row[x * 4:x * 4 + 4]
            if a > 0:
                r, g, b = (min(255, round(v * 255.0 / a)) for v in (r, g, b))
            else:
                r = g = b = 0
            raw.extend((r, g, b, min(255, round(a))))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    width, height, pixels = read_png(sys.argv[1])
    if width != height:
        raise SystemExit(f"{sys.argv[1]}: the icon master must be square")
    images = [(size, png_bytes(size, scaled(width, height, pixels, size))) for size in SIZES]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, bodies = b"", b""
    for size, body in images:
        side = size if size < 256 else 0  # 0 stands for 256
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(body), offset)
        bodies += body
        offset += len(body)
    with open(sys.argv[2], "wb") as file:
        file.write(directory + entries + bodies)


if __name__ == "__main__":
    main()
