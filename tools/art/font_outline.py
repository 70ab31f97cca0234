"""Reads glyph outlines out of the game's TrueType font, so words drawn into the art are set in
the same Comfortaa Bold as the text the game draws, as plain SVG paths (the rasteriser has no
text). Only what that one font needs is read: the cmap, the metrics and the quadratic outlines,
composite glyphs included, and the pair kerning of its GPOS table.
"""

import struct


class Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        count = struct.unpack(">H", self.data[4:6])[0]
        self.tables = {}
        for i in range(count):
            tag, _, offset, length = struct.unpack(">4sIII", self.data[12 + 16 * i:28 + 16 * i])
            self.tables[tag.decode("latin-1")] = (offset, length)
        head = self.tables["head"][0]
        self.units = struct.unpack(">H", self.data[head + 18:head + 20])[0]
        self.long_loca = struct.unpack(">h", self.data[head + 50:head + 52])[0] == 1
        hhea = self.tables["hhea"][0]
        self.ascent, self.descent = struct.unpack(">hh", self.data[hhea + 4:hhea + 8])
        self.metrics_count = struct.unpack(">H", self.data[hhea + 34:hhea + 36])[0]
        maxp = self.tables["maxp"][0]
        self.glyph_count = struct.unpack(">H", self.data[maxp + 4:maxp + 6])[0]
        self.cmap = self._read_cmap()
        self.kerning = self._read_kerning()
        self._outlines = {}

    def _u16(self, at):
        return struct.unpack(">H", self.data[at:at + 2])[0]

    def _i16(self, at):
        return struct.unpack(">h", self.data[at:at + 2])[0]

    def _read_cmap(self):
        base = self.tables["cmap"][0]
        mapping = {}
        for i in range(self._u16(base + 2)):
            platform, encoding, offset = struct.unpack(">HHI", self.data[base + 4 + 8 * i:base + 12 + 8 * i])
            sub = base + offset
            if platform == 3 and encoding in (1, 10) and self._u16(sub) == 4:
                segs = self._u16(sub + 6) // 2
                ends = sub + 14
                starts = ends + 2 * segs + 2
                deltas = starts + 2 * segs
                ranges = deltas + 2 * segs
                for s in range(segs):
                    end, start = self._u16(ends + 2 * s), self._u16(starts + 2 * s)
                    delta, rng = self._u16(deltas + 2 * s), self._u16(ranges + 2 * s)
                    for c in range(start, end + 1):
                        if c == 0xFFFF:
                            continue
                        if rng == 0:
                            g = (c + delta) & 0xFFFF
                        else:
                            at = ranges + 2 * s + rng + 2 * (c - start)
                            g = self._u16(at)
                            if g:
                                g = (g + delta) & 0xFFFF
                        if g:
                            mapping.setdefault(c, g)
        return mapping

    def advance(self, glyph):
        hmtx = self.tables["hmtx"][0]
        i = min(glyph, self.metrics_count - 1)
        return self._u16(hmtx + 4 * i)

    def _glyph_range(self, glyph):
        loca = self.tables["loca"][0]
        if self.long_loca:
            a, b = struct.unpack(">II", self.data[loca + 4 * glyph:loca + 4 * glyph + 8])
        else:
            a, b = (2 * v for v in struct.unpack(">HH", self.data[loca + 2 * glyph:loca + 2 * glyph + 4]))
        return a, b

    def contours(self, glyph):
        """The glyph's closed contours, each a list of (x, y, on_curve) in font units, y up."""
        if glyph in self._outlines:
            return self._outlines[glyph]
        a, b = self._glyph_range(glyph)
        out = []
        if b > a:
            at = self.tables["glyf"][0] + a
            n = self._i16(at)
            out = self._simple(at, n) if n >= 0 else self._composite(at)
        self._outlines[glyph] = out
        return out

    def _simple(self, at, n):
        ends = [self._u16(at + 10 + 2 * i) for i in range(n)]
        points = ends[-1] + 1 if ends else 0
        p = at + 10 + 2 * n
        p += 2 + self._u16(p)  # skip the hinting instructions
        flags = []
        while len(flags) < points:
            f = self.data[p]
            p += 1
            flags.append(f)
            if f & 8:
                flags.extend([f] * self.data[p])
                p += 1
        coords = []
        for short, same in ((2, 16), (4, 32)):
            v, values = 0, []
            for f in flags:
                if f & short:
                    d = self.data[p]
                    p += 1
                    v += d if f & same else -d
                elif not f & same:
                    v += self._i16(p)
                    p += 2
                values.append(v)
            coords.append(values)
        out, start = [], 0
        for end in ends:
            out.append([(coords[0][i], coords[1][i], bool(flags[i] & 1)) for i in range(start, end + 1)])
            start = end + 1
        return out

    def _composite(self, at):
        p = at + 10
        out = []
        while True:
            flags, glyph = self._u16(p), self._u16(p + 2)
            p += 4
            if flags & 1:
                dx, dy = self._i16(p), self._i16(p + 2)
                p += 4
            else:
                dx, dy = struct.unpack(">bb", self.data[p:p + 2])
                p += 2
            xx, xy, yx, yy = 1.0, 0.0, 0.0, 1.0
            if flags & 8:
                xx = yy = self._i16(p) / 16384
                p += 2
            elif flags & 0x40:
                xx, yy = self._i16(p) / 16384, self._i16(p + 2) / 16384
                p += 4
            elif flags & 0x80:
                xx, xy, yx, yy = (self._i16(p + 2 * k) / 16384 for k in range(4))
                p += 8
            for contour in self.contours(glyph):
                out.append([(x * xx + y * yx + dx, x * xy + y * yy + dy, on) for x, y, on in contour])
            if not flags & 0x20:
                return out

    # ---------------------------------------------------------------- GPOS pair kerning

    def _coverage(self, at):
        fmt, glyphs = self._u16(at), {}
        if fmt == 1:
            for i in range(self._u16(at + 2)):
                glyphs[self._u16(at + 4 + 2 * i)] = i
        else:
            for i in range(self._u16(at + 2)):
                start, end, index = (self._u16(at + 4 + 6 * i + 2 * k) for k in range(3))
                for g in range(start, end + 1):
                    glyphs[g] = index + g - start
        return glyphs

    def _class_def(self, at):
        fmt, classes = self._u16(at), {}
        if fmt == 1:
            first = self._u16(at + 2)
            for i in range(self._u16(at + 4)):
                classes[first + i] = self._u16(at + 6 + 2 * i)
        else:
            for i in range(self._u16(at + 2)):
                start, end, cls = (self._u16(at + 4 + 6 * i + 2 * k) for k in range(3))
                for g in range(start, end + 1):
                    classes[g] = cls
        return classes

    @staticmethod
    def _value_size(fmt):
        return 2 * bin(fmt).count("1")

    def _x_advance(self, at, fmt):
        # Of a value record, only the first glyph's x advance matters for horizontal text.
        if not fmt & 4:
            return 0
        skip = 2 * bin(fmt & 3).count("1")
        return self._i16(at + skip)

    def _read_kerning(self):
        pairs = {}
        if "GPOS" not in self.tables:
            return pairs
        base = self.tables["GPOS"][0]
        lookups = base + self._u16(base + 8)
        for li in range(self._u16(lookups)):
            lookup = lookups + self._u16(lookups + 2 + 2 * li)
            kind = self._u16(lookup)
            for si in range(self._u16(lookup + 4)):
                sub = lookup + self._u16(lookup + 6 + 2 * si)
                t = kind
                if kind == 9:  # an extension holds the real subtable further on
                    t = self._u16(sub + 2)
                    sub = sub + struct.unpack(">I", self.data[sub + 4:sub + 8])[0]
                if t == 2:
                    self._pair_subtable(sub, pairs)
        return pairs

    def _pair_subtable(self, sub, pairs):
        fmt = self._u16(sub)
        coverage = self._coverage(sub + self._u16(sub + 2))
        vf1, vf2 = self._u16(sub + 4), self._u16(sub + 6)
        size1, size2 = self._value_size(vf1), self._value_size(vf2)
        if fmt == 1:
            for first, index in coverage.items():
                ps = sub + self._u16(sub + 10 + 2 * index)
                for k in range(self._u16(ps)):
                    rec = ps + 2 + k * (2 + size1 + size2)
                    second = self._u16(rec)
                    v = self._x_advance(rec + 2, vf1)
                    if v:
                        pairs.setdefault((first, second), v)
        elif fmt == 2:
            class1 = self._class_def(sub + self._u16(sub + 8))
            class2 = self._class_def(sub + self._u16(sub + 10))
            n2 = self._u16(sub + 14)
            records = sub + 16
            by_class2 = {}
            for g, c in class2.items():
                by_class2.setdefault(c, []).append(g)
            for first in coverage:
                c1 = class1.get(first, 0)
                for c2 in range(n2):
                    rec = records + (c1 * n2 + c2) * (size1 + size2)
                    v = self._x_advance(rec, vf1)
                    if v:
                        for second in by_class2.get(c2, []):
                            pairs.setdefault((first, second), v)

    # ---------------------------------------------------------------- setting text

    def glyph(self, ch):
        return self.cmap.get(ord(ch), 0)

    def text_path(self, text, size, x=0.0, baseline=0.0, tracking=0.0):
        """SVG path data of the text `size` px to the em, starting at x on the baseline (SVG
        coordinates, y down), and the width it takes; `tracking` is extra space in ems."""
        scale = size / self.units
        parts = []
        pen = 0.0
        prev = None
        for ch in text:
            g = self.glyph(ch)
            if prev is not None:
                pen += self.kerning.get((prev, g), 0) + tracking * self.units
            for contour in self.contours(g):
                parts.append(_contour_path(contour, lambda px, py: (x + (pen + px) * scale, baseline - py * scale)))
            pen += self.advance(g)
            prev = g
        return " ".join(parts), pen * scale

    def width(self, text, size, tracking=0.0):
        return self.text_path(text, size, tracking=tracking)[1]


def _contour_path(contour, place):
    # TrueType outlines are quadratic with implied on-curve points between two off-curve ones.
    n = len(contour)
    if n == 0:
        return ""
    start = next((i for i in range(n) if contour[i][2]), None)
    if start is None:
        a, b = contour[0], contour[1]
        pts = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, True)] + contour[1:] + contour[:1]
    else:
        pts = contour[start:] + contour[:start]
    sx, sy = place(pts[0][0], pts[0][1])
    d = [f"M{sx:.2f},{sy:.2f}"]
    i = 1
    m = len(pts)
    while i <= m:
        x, y, on = pts[i % m]
        if on:
            px, py = place(x, y)
            d.append(f"L{px:.2f},{py:.2f}")
            i += 1
        else:
            nx, ny, non = pts[(i + 1) % m]
            if not non:
                nx, ny = (x + nx) / 2, (y + ny) / 2
                step = 1
            else:
                step = 2
            cx, cy = place(x, y)
            ex, ey = place(nx, ny)
            d.append(f"Q{cx:.2f},{cy:.2f} {ex:.2f},{ey:.2f}")
            i += step
    d.append("Z")
    return " ".join(d)
