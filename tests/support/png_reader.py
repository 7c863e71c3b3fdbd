"""Reads the driver's screenshots (8-bit RGB PNG, not interlaced) into rows of bytes,
top row first, with nothing but the standard library."""
import struct
import zlib

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
BYTES_PER_PIXEL = 3


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfilter(kind, line, prev):
    """Undoes one row's PNG filter in place."""
    for x in range(len(line)):
        a = line[x - BYTES_PER_PIXEL] if x >= BYTES_PER_PIXEL else 0
        b = prev[x]
        c = prev[x - BYTES_PER_PIXEL] if x >= BYTES_PER_PIXEL else 0
        if kind == 1:
            line[x] = (line[x] + a) & 255
        elif kind == 2:
            line[x] = (line[x] + b) & 255
        elif kind == 3:
            line[x] = (line[x] + (a + b) // 2) & 255
        elif kind == 4:
            line[x] = (line[x] + paeth(a, b, c)) & 255


def read_png(path):
    """(width, height, rows): each row the bytes R, G, B of its pixels, left to right."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != PNG_SIGNATURE:
        raise ValueError(f"{path} is not a PNG")
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour != 2 or interlace != 0:
                raise ValueError(f"{path} is not 8-bit RGB without interlace")
        elif kind == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = width * BYTES_PER_PIXEL
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        line = bytearray(raw[i + 1:i + 1 + stride])
        unfilter(raw[i], line, prev)
        i += 1 + stride
        rows.append(bytes(line))
        prev = line
    return width, height, rows
