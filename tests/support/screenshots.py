"""Reading the driver's screenshots (8-bit RGB or RGBA PNG files), and a window's
picture as xwd takes it, in the whole-program tests, and finding where the Hall of
Gromble's rows are drawn on them."""
import struct
import zlib

# The table's rows are laid out in a view 800 units across, centred: row i's baseline
# is at y = 80 - 30 i.
VIEW_UNITS = 800.0
FIRST_ROW_Y = 80
ROW_SPACING = 30


def read_png(path):
    """Width, height, channels and the rows of pixels, top row first."""
    data = open(path, "rb").read()
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = {2: 3, 6: 4}[colour]
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


class XwdRows:
    """The rows of an xwd picture, each made into 3 channels (red first) when it is first
    read: a check reads a few rows, and the rest are left as they are."""

    def __init__(self, data, start, width, height, bytes_per_line, order, masks):
        self.data, self.start, self.width, self.height = data, start, width, height
        self.bytes_per_line, self.order = bytes_per_line, order
        self.masks = masks
        self.shifts = [(mask & -mask).bit_length() - 1 for mask in masks]
        self.made = {}

    def __len__(self):
        return self.height

    def __getitem__(self, y):
        if y not in self.made:
            first = self.start + y * self.bytes_per_line
            pixels = struct.unpack(f"{self.order}{self.width}I",
                                   self.data[first:first + self.width * 4])
            pairs = list(zip(self.masks, self.shifts))
            self.made[y] = bytes((pixel & mask) >> shift for pixel in pixels
                                 for mask, shift in pairs)
        return self.made[y]


def read_xwd(path):
    """A window's picture as `xwd -id WINDOW` writes it (32 bits a pixel, the server's
    byte order), as read_png gives one: 3 channels, red first."""
    data = open(path, "rb").read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height, byte_order = fields[0], fields[4], fields[5], fields[7]
    bits_per_pixel, bytes_per_line, colours = fields[11], fields[12], fields[19]
    if bits_per_pixel != 32:
        raise ValueError(f"{path}: {bits_per_pixel} bits a pixel, not 32")
    order = "<" if byte_order == 0 else ">"
    start = header_size + colours * 12
    rows = XwdRows(data, start, width, height, bytes_per_line, order, fields[14:17])
    return width, height, 3, rows


def read_picture(path):
    """A PNG screenshot or an xwd picture, by its name."""
    return read_xwd(path) if path.endswith(".xwd") else read_png(path)


def pixels_on_line(path, baseline_y, matches, left_x=-VIEW_UNITS / 2, right_x=VIEW_UNITS / 2):
    """How many pixels of a line of text, its baseline at baseline_y in the 800-unit
    view (and between left_x and right_x), the predicate matches(r, g, b) takes."""
    width, height, channels, rows = read_picture(path)
    scale = width / VIEW_UNITS
    baseline = height / 2 - baseline_y * scale
    first = max(0, int(width / 2 + left_x * scale))
    last = min(width, int(width / 2 + right_x * scale))
    count = 0
    for y in range(int(baseline - 12 * scale), int(baseline + 2 * scale)):
        line = rows[y]
        for x in range(first, last):
            if matches(*line[x * channels:x * channels + 3]):
                count += 1
    return count


def pixels_on_table_row(path, row, matches):
    """How many pixels on the line of the Hall of Gromble's row `row` the predicate
    matches(r, g, b) takes."""
    return pixels_on_line(path, FIRST_ROW_Y - ROW_SPACING * row, matches)


def mean_brightness(path, left_x, bottom_y, right_x, top_y):
    """The mean of r + g + b over a box of the 800-unit view."""
    width, height, channels, rows = read_png(path)
    scale = width / VIEW_UNITS
    total, count = 0, 0
    for y in range(int(height / 2 - top_y * scale), int(height / 2 - bottom_y * scale)):
        line = rows[y]
        for x in range(int(width / 2 + left_x * scale), int(width / 2 + right_x * scale)):
            total += sum(line[x * channels:x * channels + 3])
            count += 1
    return total / max(count, 1)


def row_text(r, g, b):
    """The lower, coloured half of a row's letters, magenta or pink; never the grey or
    white of the stars behind."""
    return r > 150 and b > 150 and g < r - 40


def pink(r, g, b):
    """The row just engraved, or the line chosen: brighter than the magenta of the
    others (at most 204)."""
    return row_text(r, g, b) and r > 230 and b > 230


def yellow(r, g, b):
    """A title's colour: yellow below, grey above."""
    return r > 150 and g > 150 and b < r - 60
