"""Small procedural pictures for the template pages: a canvas with flat shapes and
gradients, written as PNG (any colours) or GIF (flat pictures of at most 256 colours).

Python standard library only, so that the pictures can be made again on any machine.
"""

import struct
import zlib


def rgb(text):
    """'#rrggbb' -> (r, g, b)."""
    text = text.lstrip('#')
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


class Canvas:
    """An RGB picture drawn at `scale` times its size; saving averages it down, which
    smooths the edges of round shapes."""

    def __init__(self, width, height, background='#ffffff', scale=2):
        self.width, self.height, self.scale = width, height, scale
        self.w, self.h = width * scale, height * scale
        self.px = bytearray(bytes(_col(background)) * (self.w * self.h))

    # -- primitives, in picture coordinates (before scaling) -------------------------

    def _span(self, y, x0, x1, colour):
        if y < 0 or y >= self.h:
            return
        x0, x1 = max(0, int(x0)), min(self.w, int(x1))
        if x1 <= x0:
            return
        start = (y * self.w + x0) * 3
        self.px[start:start + (x1 - x0) * 3] = bytes(colour) * (x1 - x0)

    def rect(self, x0, y0, x1, y1, colour):
        s, c = self.scale, _col(colour)
        for y in range(int(y0 * s), int(y1 * s)):
            self._span(y, x0 * s, x1 * s, c)

    def vgradient(self, x0, y0, x1, y1, top, bottom):
        s, a, b = self.scale, _col(top), _col(bottom)
        ys, ye = int(y0 * s), int(y1 * s)
        for y in range(ys, ye):
            t = (y - ys) / max(1, ye - ys - 1)
            self._span(y, x0 * s, x1 * s, mix(a, b, t))

    def hgradient(self, x0, y0, x1, y1, right, left):
        """Right-to-left pages: `right` is the colour at the right edge."""
        s, a, b = self.scale, _col(right), _col(left)
        xs, xe = int(x0 * s), int(x1 * s)
        row = bytearray()
        for x in range(xs, xe):
            t = (x - xs) / max(1, xe - xs - 1)
            row += bytes(mix(b, a, t))
        for y in range(int(y0 * s), int(y1 * s)):
            if 0 <= y < self.h:
                start = (y * self.w + max(0, xs)) * 3
                self.px[start:start + len(row)] = row[:(self.w - max(0, xs)) * 3]

    def ellipse(self, cx, cy, rx, ry, colour):
        s, c = self.scale, _col(colour)
        cx, cy, rx, ry = cx * s, cy * s, rx * s, ry * s
        for y in range(int(cy - ry), int(cy + ry) + 1):
            dy = (y + 0.5 - cy) / ry
            if abs(dy) > 1:
                continue
            half = rx * (1 - dy * dy) ** 0.5
            self._span(y, cx - half + 0.5, cx + half + 0.5, c)

    def circle(self, cx, cy, r, colour):
        self.ellipse(cx, cy, r, r, colour)

    def polygon(self, points, colour):
        s, c = self.scale, _col(colour)
        pts = [(x * s, y * s) for x, y in points]
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            yc = y + 0.5
            xs = []
            for i in range(len(pts)):
                (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % len(pts)]
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                self._span(y, xs[i] + 0.5, xs[i + 1] + 0.5, c)

    def round_rect(self, x0, y0, x1, y1, r, colour):
        self.rect(x0 + r, y0, x1 - r, y1, colour)
        self.rect(x0, y0 + r, x1, y1 - r, colour)
        for cx, cy in ((x0 + r, y0 + r), (x1 - r, y0 + r), (x0 + r, y1 - r), (x1 - r, y1 - r)):
            self.circle(cx, cy, r, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        dx, dy = x1 - x0, y1 - y0
        length = (dx * dx + dy * dy) ** 0.5 or 1
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)], colour)

    def ring(self, cx, cy, r, width, colour, inside):
        self.circle(cx, cy, r, colour)
        self.circle(cx, cy, r - width, inside)

    # -- output ----------------------------------------------------------------------

    def rows(self):
        """The picture at its real size, one bytes row after another."""
        s = self.scale
        if s == 1:
            for y in range(self.h):
                yield bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3])
            return
        n = s * s
        for y in range(self.height):
            sums = [0] * (self.width * 3)
            for sy in range(s):
                line = memoryview(self.px)[((y * s + sy) * self.w) * 3:((y * s + sy + 1) * self.w) * 3]
                for sx in range(s):
                    part = line[sx * 3::s * 3], line[sx * 3 + 1::s * 3], line[sx * 3 + 2::s * 3]
                    for ch in range(3):
                        seq = part[ch]
                        for x in range(self.width):
                            sums[x * 3 + ch] += seq[x]
            yield bytes((v + n // 2) // n for v in sums)

    def save_png(self, path):
        write_png(path, self.width, self.height, list(self.rows()))

    def save_gif(self, path):
        write_gif(path, self.width, self.height, list(self.rows()))


def _col(colour):
    return rgb(colour) if isinstance(colour, str) else tuple(colour)


def write_png(path, width, height, rows):
    """Truecolour PNG; each row gets the filter that leaves the smallest sum."""
    raw = bytearray()
    prev = bytes(width * 3)
    for row in rows:
        candidates = [(0, row)]
        candidates.append((1, bytes((row[i] - (row[i - 3] if i >= 3 else 0)) & 255 for i in range(len(row)))))
        candidates.append((2, bytes((row[i] - prev[i]) & 255 for i in range(len(row)))))
        kind, data = min(candidates, key=lambda c: sum(v if v < 128 else 256 - v for v in c[1]))
        raw.append(kind)
        raw += data
        prev = row

    def chunk(tag, data):
        body = tag + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)

    png = b'\x89PNG\r\n\x1a\n'
    png += chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
    png += chunk(b'IDAT', zlib.compress(bytes(raw), 9))
    png += chunk(b'IEND', b'')
    with open(path, 'wb') as f:
        f.write(png)


def write_gif(path, width, height, rows):
    """GIF87a with a global palette; fails when the picture has more than 256 colours."""
    palette, index = [], {}
    pixels = bytearray()
    for row in rows:
        for x in range(width):
            c = bytes(row[x * 3:x * 3 + 3])
            if c not in index:
                index[c] = len(palette)
                palette.append(c)
            pixels.append(index[c])
    if len(palette) > 256:
        raise ValueError('%s: %d colours, a GIF holds 256' % (path, len(palette)))
    bits = max(2, (len(palette) - 1).bit_length())
    palette += [b'\0\0\0'] * ((1 << bits) - len(palette))
    out = b'GIF87a' + struct.pack('<HHBBB', width, height, 0x80 | (bits - 1), 0, 0)
    out += b''.join(palette)
    out += b',' + struct.pack('<HHHHB', 0, 0, width, height, 0)
    out += bytes([bits]) + _sub_blocks(_lzw(pixels, bits)) + b'\0;'
    with open(path, 'wb') as f:
        f.write(out)


def _lzw(data, min_bits):
    clear, end = 1 << min_bits, (1 << min_bits) + 1
    table = {bytes([i]): i for i in range(clear)}
    next_code, size = end + 1, min_bits + 1
    out, acc, nacc = bytearray(), 0, 0

    def emit(code, width):
        nonlocal acc, nacc
        acc |= code << nacc
        nacc += width
        while nacc >= 8:
            out.append(acc & 255)
            acc >>= 8
            nacc -= 8

    emit(clear, size)
    word = b''
    for value in data:
        candidate = word + bytes([value])
        if candidate in table:
            word = candidate
            continue
        emit(table[word], size)
        if next_code < 4096:
            table[candidate] = next_code
            next_code += 1
            if next_code - 1 == (1 << size) and size < 12:
                size += 1
        else:
            emit(clear, size)
            table = {bytes([i]): i for i in range(clear)}
            next_code, size = end + 1, min_bits + 1
        word = bytes([value])
    if word:
        emit(table[word], size)
    emit(end, size)
    if nacc:
        out.append(acc & 255)
    return bytes(out)


def _sub_blocks(data):
    return b''.join(bytes([len(data[i:i + 255])]) + data[i:i + 255] for i in range(0, len(data), 255))
