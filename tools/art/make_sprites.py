#!/usr/bin/env python3
"""Writes the game's sprites as SVG files into assets/Sprites/.

The jewels are cut geometrically: each silhouette is a polygon, its facets are the bands
between the outline and a smaller "table", and every facet is shaded by how it faces a light
from the upper left. That keeps the seven jewels one family while their shapes differ enough
for a colour-blind player. Only SVG features that SDL_image's rasteriser draws are used
(paths, gradients, opacity; no filters, masks, clip paths or text): words are the outlines of
the game's own font, read by font_outline.py.

Run it after changing the art: python3 tools/art/make_sprites.py
"""

import colorsys
import math
import os
import sys

sys.dont_write_bytecode = True  # leave no cache beside the script in the source tree
from font_outline import Font  # noqa: E402

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Sprites")
LIGHT = (-0.55, -0.75)  # towards the light, in SVG coordinates (y down)


def hexcolor(rgb):
    r, g, b = (max(0, min(255, int(round(c * 255)))) for c in rgb)
    return f"#{r:02x}{g:02x}{b:02x}"


def shade(rgb, light):
    """Lighter towards +1, darker towards -1, keeping the hue."""
    h, l, s = colorsys.rgb_to_hls(*rgb)
    if light >= 0:
        l = l + (1 - l) * light * 0.85
        s = s * (1 - 0.35 * light)
    else:
        l = l * (1 + light * 0.75)
    return colorsys.hls_to_rgb(h, max(0, min(1, l)), max(0, min(1, s)))


def pts(points):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in points)


def poly_path(points):
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in points) + " Z"


def svg(width, height, body, defs=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n<defs>{defs}</defs>\n{body}\n</svg>\n'
    )


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


def pc(v):
    # The rasteriser reads bounding-box gradient coordinates only as percentages.
    return f"{v * 100:g}%"


def linear(id_, stops, x1=0, y1=0, x2=0, y2=1, units=None):
    u = f' gradientUnits="{units}"' if units else ""
    x1, y1, x2, y2 = pc(x1), pc(y1), pc(x2), pc(y2)
    s = "".join(
        f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops
    )
    return f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{u}>{s}</linearGradient>'


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units=None):
    u = f' gradientUnits="{units}"' if units else ""
    cx, cy, r = pc(cx), pc(cy), pc(r)
    f = f' fx="{pc(fx)}" fy="{pc(fy)}"' if fx is not None else ""
    s = "".join(
        f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops
    )
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}"{f}{u}>{s}</radialGradient>'


# ------------------------------------------------------------------ jewel silhouettes


def regular(n, r, cx=50, cy=50, start=-90, sx=1.0, sy=1.0):
    return [
        (cx + sx * r * math.cos(math.radians(start + 360 * i / n)),
         cy + sy * r * math.sin(math.radians(start + 360 * i / n)))
        for i in range(n)
    ]


def emerald():
    # A tall rectangle with cut corners.
    x0, x1, y0, y1, c = 20, 80, 8, 92, 13
    return [(x0 + c, y0), (x1 - c, y0), (x1, y0 + c), (x1, y1 - c),
            (x1 - c, y1), (x0 + c, y1), (x0, y1 - c), (x0, y0 + c)]


def trillion():
    p = regular(3, 50, cy=58, start=-90)
    # Soften the points a little: cut each corner.
    out = []
    for i in range(3):
        a, b, c = p[i - 1], p[i], p[(i + 1) % 3]
        t = 0.09
        out.append((b[0] + (a[0] - b[0]) * t, b[1] + (a[1] - b[1]) * t))
        out.append((b[0] + (c[0] - b[0]) * t, b[1] + (c[1] - b[1]) * t))
    return out


def pear():
    out = []
    for i in range(20):
        t = 2 * math.pi * i / 20
        # A teardrop: round below, pointed above.
        x = 50 + 44 * math.sin(t) * (0.5 - 0.5 * math.cos(t)) ** 0.75
        y = 56 - 40 * math.cos(t) + (6 if math.cos(t) < 0 else 0) * 0
        out.append((x, y))
    # Stretch so it fills the box.
    ys = [p[1] for p in out]
    lo, hi = min(ys), max(ys)
    return [(x, 7 + (y - lo) / (hi - lo) * 86) for x, y in out]


def heart():
    out = []
    n = 28
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        out.append((x, y))
    xs = [p[0] for p in out]
    ys = [p[1] for p in out]
    sx = 88 / (max(xs) - min(xs))
    sy = 84 / (max(ys) - min(ys))
    return [(50 + x * sx, 8 + (y - min(ys)) * sy) for x, y in out]


JEWELS = [
    # name, base colour, silhouette, table size, facets shown
    ("jewel0", (0.93, 0.12, 0.20), regular(16, 44), 0.56),  # ruby, round brilliant
    ("jewel1", (0.10, 0.78, 0.36), emerald(), 0.58),  # emerald, step cut
    ("jewel2", (0.12, 0.42, 0.98), regular(4, 46, sx=0.86, sy=1.0), 0.5),  # sapphire, rhombus
    ("jewel3", (1.00, 0.78, 0.08), trillion(), 0.5),  # topaz, trillion
    ("jewel4", (0.66, 0.22, 0.95), regular(6, 45, start=0, sx=1.0, sy=0.95), 0.55),  # amethyst
    ("jewel5", (1.00, 0.50, 0.08), pear(), 0.52),  # citrine, pear
    ("jewel6", (0.90, 0.93, 0.98), heart(), 0.52),  # diamond, heart
]


def centroid(points):
    return (sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points))


def facet_light(a, b, c):
    """Brightness of the facet through a, b towards the centre c, from its outward normal."""
    mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    nx, ny = mx - c[0], my - c[1]
    d = math.hypot(nx, ny) or 1
    return (nx * LIGHT[0] + ny * LIGHT[1]) / d


def gem(name, base, outline, table_scale, extra=""):
    body, defs = gem_parts(name, base, outline, table_scale)
    write(name, svg(100, 100, body + "\n" + extra, defs))


def gem_parts(name, base, outline, table_scale):
    """The stone's drawing in a 100 x 100 box and its gradients, whose ids start with name,
    so a jewel can also be set into other pictures."""
    c = centroid(outline)
    c = (c[0], c[1] - 2)
    table = [(c[0] + (x - c[0]) * table_scale, c[1] + (y - c[1]) * table_scale) for x, y in outline]
    dark = hexcolor(shade(base, -0.62))
    defs = [
        linear(f"{name}b", [(0, hexcolor(shade(base, 0.35)), 1), (0.55, hexcolor(base), 1),
                             (1, hexcolor(shade(base, -0.45)), 1)], 0.2, 0, 0.8, 1),
        linear(f"{name}t", [(0, hexcolor(shade(base, 0.55)), 1), (1, hexcolor(shade(base, 0.05)), 1)],
               0.1, 0, 0.9, 1),
        radial(f"{name}g", [(0, "#ffffff", 0.55), (1, "#ffffff", 0)], 0.5, 0.5, 0.5),
        radial(f"{name}r", [(0, hexcolor(shade(base, 0.4)), 0.85), (1, hexcolor(shade(base, 0.4)), 0)],
               0.5, 0.5, 0.5),
        linear(f"{name}s", [(0, "#ffffff", 0.9), (1, "#ffffff", 0)], 0, 0, 0.3, 1),
    ]
    body = []
    # Ground shadow: two soft layers under the stone.
    for k, op in ((5.0, 0.16), (3.0, 0.2)):
        sh = [(x + k * 0.25, y + k) for x, y in outline]
        body.append(f'<path d="{poly_path(sh)}" fill="#000000" fill-opacity="{op}"/>')
    body.append(f'<path d="{poly_path(outline)}" fill="url(#{name}b)"/>')
    # Crown facets between the outline and the table, each lit by its own angle.
    n = len(outline)
    for i in range(n):
        a, b = outline[i], outline[(i + 1) % n]
        ta, tb = table[i], table[(i + 1) % n]
        light = facet_light(a, b, c)
        colour = hexcolor(shade(base, 0.55 * light))
        body.append(f'<path d="{poly_path([a, b, tb, ta])}" fill="{colour}" fill-opacity="0.92"/>')
        # A thin bright edge on the lit side of each facet seam.
        if light > 0.1:
            body.append(
                f'<path d="M{a[0]:.2f},{a[1]:.2f} L{ta[0]:.2f},{ta[1]:.2f}" stroke="#ffffff" '
                f'stroke-opacity="{0.18 + 0.25 * light:.2f}" stroke-width="0.9" fill="none"/>'
            )
    # The table, with a star of lines to its centre for sparkle.
    body.append(f'<path d="{poly_path(table)}" fill="url(#{name}t)"/>')
    for i, t in enumerate(table):
        if i % max(1, n // 8) == 0:
            body.append(
                f'<path d="M{t[0]:.2f},{t[1]:.2f} L{c[0]:.2f},{c[1]:.2f}" stroke="{hexcolor(shade(base, 0.65))}" '
                f'stroke-opacity="0.45" stroke-width="0.8" fill="none"/>'
            )
    # Light caught inside the stone, low on the far side.
    body.append(f'<ellipse cx="{c[0] + 9:.1f}" cy="{c[1] + 16:.1f}" rx="18" ry="11" fill="url(#{name}r)"/>')
    body.append(f'<path d="{poly_path(outline)}" fill="none" stroke="{dark}" stroke-width="2.6" stroke-linejoin="round"/>')
    # Gloss on the upper left and a glint.
    body.append(
        f'<path d="M{c[0] - 24:.1f},{c[1] - 8:.1f} C{c[0] - 22:.1f},{c[1] - 24:.1f} {c[0] - 6:.1f},{c[1] - 30:.1f} '
        f'{c[0] + 8:.1f},{c[1] - 28:.1f} C{c[0] - 6:.1f},{c[1] - 22:.1f} {c[0] - 16:.1f},{c[1] - 14:.1f} '
        f'{c[0] - 24:.1f},{c[1] - 8:.1f} Z" fill="url(#{name}s)" fill-opacity="0.8"/>'
    )
    body.append(sparkle(c[0] - 17, c[1] - 17, 7, 0.95))
    return "\n".join(body), "".join(defs)


def sparkle(x, y, r, opacity, colour="#ffffff"):
    thin = r * 0.18
    p = [(x, y - r), (x + thin, y - thin), (x + r, y), (x + thin, y + thin),
         (x, y + r), (x - thin, y + thin), (x - r, y), (x - thin, y - thin)]
    return f'<path d="{poly_path(p)}" fill="{colour}" fill-opacity="{opacity}"/>'


def star_points(n, r_out, r_in, cx=50, cy=50, start=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(start + 180 * i / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def colour_bomb():
    # A dark orb holding every colour, turning like a wheel of facets.
    defs = [radial("cbg", [(0, "#ffffff", 0.95), (0.35, "#ffe9ff", 0.5), (1, "#ffffff", 0)], 0.5, 0.5, 0.5),
            radial("cbo", [(0, "#3b2a58", 1), (0.8, "#1a1030", 1), (1, "#0b0616", 1)], 0.42, 0.38, 0.62),
            linear("cbs", [(0, "#ffffff", 0.85), (1, "#ffffff", 0)], 0, 0, 0.2, 1)]
    body = ['<circle cx="51" cy="54" r="44" fill="#000000" fill-opacity="0.25"/>',
            '<circle cx="50" cy="50" r="44" fill="url(#cbo)"/>']
    colours = [(0.93, 0.12, 0.2), (1.0, 0.5, 0.08), (1.0, 0.78, 0.08), (0.1, 0.78, 0.36),
               (0.12, 0.42, 0.98), (0.66, 0.22, 0.95), (0.9, 0.93, 0.98)]
    n = 14
    for i in range(n):
        a0 = math.radians(-90 + 360 * i / n + 8)
        a1 = math.radians(-90 + 360 * (i + 1) / n + 8)
        col = colours[i % 7]
        p = [(50 + 16 * math.cos(a0 + 0.35), 50 + 16 * math.sin(a0 + 0.35)),
             (50 + 40 * math.cos(a0), 50 + 40 * math.sin(a0)),
             (50 + 40 * math.cos(a1), 50 + 40 * math.sin(a1))]
        body.append(f'<path d="{poly_path(p)}" fill="{hexcolor(col)}" fill-opacity="0.9"/>')
        body.append(f'<path d="{poly_path(p)}" fill="none" stroke="{hexcolor(shade(col, 0.5))}" stroke-width="0.8" stroke-opacity="0.8"/>')
    body.append('<circle cx="50" cy="50" r="17" fill="url(#cbg)"/>')
    body.append('<circle cx="50" cy="50" r="44" fill="none" stroke="#07030f" stroke-width="2.6"/>')
    body.append('<path d="M22,36 C26,20 42,12 58,13 C44,18 32,26 22,36 Z" fill="url(#cbs)"/>')
    body.append(sparkle(30, 28, 8, 0.95))
    body.append(sparkle(67, 70, 5, 0.7))
    write("jewel9", svg(100, 100, "\n".join(body), "".join(defs)))


def star_jewel():
    outline = star_points(5, 47, 22, cy=53)
    gem("jewel99", (1.0, 0.78, 0.12), outline, 0.45)


# ------------------------------------------------------------------ cells and marks


def rounded_rect(x, y, w, h, r):
    return (f"M{x + r},{y} H{x + w - r} Q{x + w},{y} {x + w},{y + r} V{y + h - r} "
            f"Q{x + w},{y + h} {x + w - r},{y + h} H{x + r} Q{x},{y + h} {x},{y + h - r} "
            f"V{y + r} Q{x},{y} {x + r},{y} Z")


def cell(name, base, rings):
    # A glassy tile; its layers show three ways at once, for every eye and on every background:
    # the hue, the brightness, and the number of frames in the border band that a jewel leaves
    # uncovered. A dark edge sets every tile off its background.
    p = Picture(100, 100)
    fill = p.linear(f"{name}f", [(0, hexcolor(shade(base, 0.22)), 0.9), (1, hexcolor(shade(base, -0.3)), 0.9)], 0, 0, 0.3, 1)
    p.add(f'<path d="{rounded_rect(3, 3, 94, 94, 12)}" fill="{fill}" stroke="#0a0618" stroke-opacity="0.75" stroke-width="3"/>',
          f'<path d="M10,15 Q10,10 15,10 H85" fill="none" stroke="#ffffff" stroke-opacity="0.25" stroke-width="2" stroke-linecap="round"/>')
    frame = hexcolor(shade(base, 0.62))
    for k in range(rings):
        inset = 6.5 + 7.5 * k
        p.add(f'<path d="{rounded_rect(inset, inset, 100 - 2 * inset, 100 - 2 * inset, max(3, 10 - 2.5 * k))}" fill="none" '
              f'stroke="{frame}" stroke-opacity="0.9" stroke-width="2.8"/>')
    p.save(name)


def chain_links(links):
    """Path data of chain links as round-capped strokes: the open links, their slots, and the
    links between them seen edge on. Strokes with round caps rasterise far faster than as many
    small rounded outlines."""
    rings, slots, bars = [], [], []
    for i, ((x0, y0), (x1, y1)) in enumerate(links):
        x, y = (x0 + x1) / 2, (y0 + y1) / 2
        ux, uy = x1 - x0, y1 - y0
        length = math.hypot(ux, uy) or 1
        ux, uy = ux / length, uy / length
        half = length / 2 - (1.5 if i % 2 == 0 else -1)
        seg = f"M{x - ux * half:.2f},{y - uy * half:.2f} L{x + ux * half:.2f},{y + uy * half:.2f}"
        (bars if i % 2 else rings).append(seg)
        if i % 2 == 0:
            inner = max(0.5, half - 2.5)
            slots.append(f"M{x - ux * inner:.2f},{y - uy * inner:.2f} L{x + ux * inner:.2f},{y + uy * inner:.2f}")
    return " ".join(rings), " ".join(slots), " ".join(bars)


def mark_lock():
    # A chain round the border of the cell and a padlock in its lower left corner: the locked
    # jewel keeps its whole shape in view.
    p = Picture(100, 100)
    steel = p.linear("lkc", [(0, "#f0f4fa", 1), (1, "#8a93a8", 1)])
    p.add(f'<path d="{rounded_rect(3, 3, 94, 94, 12)}" fill="none" stroke="#2a2f3a" stroke-opacity="0.35" stroke-width="9"/>')
    corners = [(7, 7), (93, 7), (93, 93), (7, 93)]
    links = []
    for a, b in zip(corners, corners[1:] + corners[:1]):
        n = 6
        stops = [(a[0] + (b[0] - a[0]) * t / n, a[1] + (b[1] - a[1]) * t / n) for t in range(n + 1)]
        links.extend(zip(stops, stops[1:]))
    rings, slots, bars = chain_links(links)
    cap = 'fill="none" stroke-linecap="round"'
    p.add(f'<path d="{bars}" {cap} stroke="#1a1e28" stroke-width="5.6"/>',
          f'<path d="{bars}" {cap} stroke="{steel}" stroke-width="3"/>',
          f'<path d="{rings}" {cap} stroke="#1a1e28" stroke-width="10.5"/>',
          f'<path d="{rings}" {cap} stroke="{steel}" stroke-width="7.5"/>',
          f'<path d="{slots}" {cap} stroke="#1a1e28" stroke-width="3"/>')
    p.add('<circle cx="23" cy="77" r="20" fill="#1a1032" fill-opacity="0.88" stroke="#f0b43a" stroke-width="2.5"/>')
    padlock(p, 23, 80, 22, "lk")
    p.save("mark_lock")


def frost(x, y, dx, dy, size):
    # Feathers of frost growing out of a corner.
    out = []
    for k, ang in enumerate((0, 45, 90)):
        a = math.radians(ang)
        ex, ey = x + dx * size * math.cos(a), y + dy * size * math.sin(a)
        out.append(f'M{x:.1f},{y:.1f} L{ex:.1f},{ey:.1f}')
        for t in (0.45, 0.75):
            bx, by = x + (ex - x) * t, y + (ey - y) * t
            for side in (-1, 1):
                b = a + side * math.radians(40)
                l = size * 0.28 * (1.1 - t)
                out.append(f'M{bx:.1f},{by:.1f} L{bx + dx * l * math.cos(b):.1f},{by + dy * l * math.sin(b):.1f}')
    return " ".join(out)


def mark_ice():
    # A block of ice over the cell, cool blue through and through with frost in its corners and a
    # bevel lit from the upper left; unlike the selection marker it has no bright frame.
    p = Picture(100, 100)
    fill = p.linear("icf", [(0, "#dff8ff", 0.62), (0.5, "#8fdcff", 0.42), (1, "#3a9ae8", 0.55)], 0, 0, 1, 1)
    p.add(f'<path d="{rounded_rect(2, 2, 96, 96, 10)}" fill="{fill}"/>')
    # Bevel: light along the top and left, deep blue along the bottom and right.
    p.add('<path d="M4,92 V14 Q4,4 14,4 H92 L84,12 H18 Q12,12 12,18 V84 Z" fill="#ffffff" fill-opacity="0.45"/>',
          '<path d="M96,8 V86 Q96,96 86,96 H8 L16,88 H82 Q88,88 88,82 V16 Z" fill="#1a5aa8" fill-opacity="0.55"/>',
          f'<path d="{rounded_rect(2, 2, 96, 96, 10)}" fill="none" stroke="#0c3a78" stroke-opacity="0.7" stroke-width="2"/>')
    d = " ".join(frost(x, y, dx, dy, 20) for x, y, dx, dy in ((9, 9, 1, 1), (91, 9, -1, 1), (9, 91, 1, -1), (91, 91, -1, -1)))
    p.add(f'<path d="{d}" fill="none" stroke="#ffffff" stroke-opacity="0.9" stroke-width="2" stroke-linecap="round"/>')
    p.add('<path d="M60,40 L70,30 M60,40 L68,54 L80,58 M60,40 L48,47 L42,62" fill="none" stroke="#ffffff" '
          'stroke-opacity="0.6" stroke-width="1.4" stroke-linejoin="round"/>',
          '<path d="M12,40 C16,26 26,16 40,12 C30,20 20,30 12,40 Z" fill="#ffffff" fill-opacity="0.7"/>',
          sparkle(26, 24, 5, 0.9))
    p.save("mark_ice")


def mark_bomb():
    # The picture is put on 0.13 right of and above the jewel's centre at twice its size, so
    # its box spans -0.29 to 0.55 of a jewel's width each way: the badge sits on the jewel's
    # upper right corner, centred at (0.27, 0.27), and leaves the stone's shape in view.
    p = Picture(100, 100)
    body = p.radial("bmb", [(0, "#7a7d96", 1), (0.55, "#262838", 1), (1, "#0c0d16", 1)], 0.36, 0.32, 0.7)
    spark = p.radial("bmf", [(0, "#ffffff", 1), (0.3, "#fff07a", 1), (0.7, "#ff8a1c", 0.9), (1, "#ff4a00", 0)])
    halo = p.radial("bmh", [(0, "#ff8a1c", 0), (0.62, "#ff8a1c", 0), (0.75, "#ffb040", 0.85), (1, "#ff6a00", 0)])
    cx, cy, r = 66.7, 33.3, 17.5
    p.add(f'<circle cx="{cx}" cy="{cy}" r="{r * 1.55:.1f}" fill="{halo}"/>',
          f'<circle cx="{cx + 1}" cy="{cy + 2.5}" r="{r}" fill="#000000" fill-opacity="0.35"/>',
          f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{body}" stroke="#fff0c0" stroke-width="2.2"/>',
          f'<rect x="{cx + 7}" y="{cy - 22}" width="10" height="9" rx="2" transform="rotate(45 {cx + 12} {cy - 17.5})" fill="#9aa0b8" stroke="#05060a" stroke-width="1.5"/>',
          f'<path d="M{cx + 15},{cy - 20} C{cx + 18},{cy - 27} {cx + 22},{cy - 28} {cx + 24},{cy - 25}" fill="none" stroke="#d8b070" stroke-width="2.8" stroke-linecap="round"/>',
          f'<circle cx="{cx + 25}" cy="{cy - 25}" r="9" fill="{spark}"/>',
          sparkle(cx + 25, cy - 25, 7.5, 1.0),
          f'<path d="M{cx - 10},{cy - 4} C{cx - 8},{cy - 10} {cx - 4},{cy - 12} {cx + 1},{cy - 13}" fill="none" stroke="#ffffff" stroke-opacity="0.65" stroke-width="3" stroke-linecap="round"/>')
    p.save("mark_bomb")


def mark_line(name):
    # One picture serves both line jewels: the game turns it 110 degrees (counter-clockwise on
    # screen) for a row lightning and 20 degrees for a column one. Drawn with its axis 20 degrees
    # clockwise of the vertical, it lies along the row after the first turn and along the column
    # after the second. A thin bolt along the axis and an arrow at each end leave the stone seen.
    p = Picture(100, 100)
    glow = p.linear(f"{name}g", [(0, "#7fdcff", 0), (0.2, "#7fdcff", 0.5), (0.8, "#7fdcff", 0.5), (1, "#7fdcff", 0)])
    bolt = "M50,17 L45,33 L55,42 L44,58 L55,67 L50,83"
    p.add('<g transform="rotate(20 50 50)">',
          f'<rect x="44" y="8" width="12" height="84" rx="6" fill="{glow}"/>',
          f'<path d="{bolt}" fill="none" stroke="#1a4aa8" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"/>',
          f'<path d="{bolt}" fill="none" stroke="#ffffff" stroke-width="3" stroke-linejoin="round" stroke-linecap="round"/>',
          '<path d="M50,1 L62,17 H38 Z" fill="#ffffff" stroke="#1a4aa8" stroke-width="2.5" stroke-linejoin="round"/>',
          '<path d="M50,99 L62,83 H38 Z" fill="#ffffff" stroke="#1a4aa8" stroke-width="2.5" stroke-linejoin="round"/>',
          '</g>')
    p.save(name)


def select_marker():
    # Warm gold corner brackets with a glow between them: nothing like the cool, frameless ice.
    p = Picture(100, 100)
    glow = p.radial("slw", [(0, "#fff4c0", 0), (0.7, "#ffd24a", 0.08), (1, "#ffb000", 0.45)], 0.5, 0.5, 0.72)
    gold_ = p.linear("slg", [(0, "#fffbe0", 1), (0.5, "#ffd24a", 1), (1, "#e08a00", 1)])
    p.add(f'<path d="{rounded_rect(4, 4, 92, 92, 14)}" fill="{glow}"/>',
          f'<path d="{rounded_rect(4, 4, 92, 92, 14)}" fill="none" stroke="#ffd24a" stroke-opacity="0.55" stroke-width="2"/>')
    for sx, sy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        x, y = (5 if sx == 0 else 95), (5 if sy == 0 else 95)
        dx, dy = (1 if sx == 0 else -1), (1 if sy == 0 else -1)
        d = f"M{x},{y + dy * 30} V{y + dy * 10} Q{x},{y} {x + dx * 10},{y} H{x + dx * 30}"
        p.add(f'<path d="{d}" fill="none" stroke="#3a1c02" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>',
              f'<path d="{d}" fill="none" stroke="{gold_}" stroke-width="6.5" stroke-linecap="round" stroke-linejoin="round"/>')
    p.save("select")


# The keys' marks: one family of closed rings, a white core on a hot pink band with a dark edge,
# so they read on every background and never look like the selection's gold corners or the ice's
# frameless frost. Each is drawn in a box of the shape it is put on, so none is stretched.
KEY_RING = [("#1a0c30", 1.0, 1.0), ("#ff4fc8", 0.62, 1.0), ("#ffffff", 0.26, 1.0)]


def key_ring(p, path, width, glow_id=None):
    """The ring along `path`: a soft outer glow, then the dark edge, the pink band and the white
    core, each narrower, all centred on the path."""
    p.add(f'<path d="{path}" fill="none" stroke="#ff7ad8" stroke-opacity="0.35" '
          f'stroke-width="{width * 1.7:.1f}" stroke-linejoin="round"/>')
    for colour, share, opacity in KEY_RING:
        p.add(f'<path d="{path}" fill="none" stroke="{colour}" stroke-opacity="{opacity}" '
              f'stroke-width="{width * share:.1f}" stroke-linejoin="round"/>')


def board_cursor():
    # The cursor on a cell: a closed frame just outside the cell, so a selection's gold corners
    # inside it stay in view, with a notch of white at each side's middle, pointing in. Drawn in
    # a box of 1.3 cells.
    p = Picture(130, 130)
    key_ring(p, rounded_rect(10, 10, 110, 110, 20), 11)
    for x, y, dx, dy in ((65, 3, 0, 1), (65, 127, 0, -1), (3, 65, 1, 0), (127, 65, -1, 0)):
        x2, y2 = x + dx * 13, y + dy * 13
        p.add(f'<path d="M{x},{y} L{x2},{y2}" stroke="#1a0c30" stroke-width="10" stroke-linecap="round"/>',
              f'<path d="M{x},{y} L{x2},{y2}" stroke="#ffffff" stroke-width="5" stroke-linecap="round"/>')
    p.save("cursor")


def focus_rings():
    # Rings round a focused button, a little beyond it: a circle for the round buttons and the
    # worlds, a capsule for the two wide menu buttons, an octagon for the level plates.
    p = Picture(200, 200)
    key_ring(p, "M100,10 A90,90 0 0 1 100,190 A90,90 0 0 1 100,10 Z", 11)
    p.save("focus_round")
    w, h = 460, 180
    p = Picture(w, h)
    key_ring(p, rounded_rect(10, 10, w - 20, h - 20, (h - 20) / 2), 11)
    p.save("focus_pill")
    p = Picture(120, 120)
    octagon = regular(8, 52, cx=60, cy=60, start=-90 + 22.5)
    key_ring(p, poly_path(octagon), 7)
    p.save("focus_octagon")


def mark_clock():
    # A badge in the lower right of the jewel: the stone stays visible under it.
    defs = [radial("clf", [(0, "#ffffff", 1), (0.8, "#e9f1ff", 1), (1, "#b9cbe8", 1)], 0.45, 0.4, 0.6),
            linear("clr", [(0, "#7ee0ff", 1), (1, "#1f6ad0", 1)], 0, 0, 0, 1)]
    body = ['<circle cx="51" cy="53" r="34" fill="#000000" fill-opacity="0.3"/>',
            '<circle cx="50" cy="50" r="33" fill="url(#clr)" stroke="#0b2a5a" stroke-width="2.5"/>',
            '<circle cx="50" cy="50" r="25" fill="url(#clf)"/>']
    for i in range(12):
        a = math.radians(30 * i)
        r0 = 19 if i % 3 else 16
        body.append(f'<path d="M{50 + r0 * math.sin(a):.1f},{50 - r0 * math.cos(a):.1f} L{50 + 22 * math.sin(a):.1f},{50 - 22 * math.cos(a):.1f}" stroke="#1b2d4e" stroke-width="{2.6 if i % 3 == 0 else 1.4}" stroke-linecap="round"/>')
    body.append('<path d="M50,50 L50,33" stroke="#1b2d4e" stroke-width="3.6" stroke-linecap="round"/>')
    body.append('<path d="M50,50 L62,56" stroke="#e0282e" stroke-width="2.6" stroke-linecap="round"/>')
    body.append('<circle cx="50" cy="50" r="3.4" fill="#1b2d4e"/>')
    body.append('<path d="M28,36 C32,26 42,20 52,20" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="3" stroke-linecap="round"/>')
    badge = f'<g transform="translate(52,52) scale(0.48)">{"".join(body)}</g>'
    write("mark_clock", svg(100, 100, badge, "".join(defs)))


def mark_star():
    # A halo of rays around the star jewel.
    defs = [radial("sth", [(0, "#fff6c0", 0.9), (0.45, "#ffd24a", 0.45), (1, "#ffb000", 0)], 0.5, 0.5, 0.5)]
    body = ['<circle cx="50" cy="50" r="50" fill="url(#sth)"/>']
    for i in range(12):
        a = math.radians(30 * i)
        w = math.radians(5)
        p = [(50 + 18 * math.cos(a - w), 50 + 18 * math.sin(a - w)), (50 + 49 * math.cos(a), 50 + 49 * math.sin(a)),
             (50 + 18 * math.cos(a + w), 50 + 18 * math.sin(a + w))]
        body.append(f'<path d="{poly_path(p)}" fill="#fff3b0" fill-opacity="{0.55 if i % 2 else 0.85}"/>')
    write("mark_star", svg(100, 100, "\n".join(body), "".join(defs)))


# ------------------------------------------------------------------ backgrounds

# The view is 720 x 1280 (7.2 x 12.8 units). A window of another shape shows more around it:
# the wide pictures carry the same art on to 22.8 x 16.8 units, centred on the view, which
# covers every window from 9:21 portrait to 16:9 landscape at the view's own scale. Both are
# cut from one drawing, so the view's part of a wide picture is its narrow picture exactly.
VIEW = (0, 0, 720, 1280)
WIDE = (-780, -200, 2280, 1680)


def user_linear(id_, stops, x1, y1, x2, y2):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return (f'<linearGradient id="{id_}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" '
            f'gradientUnits="userSpaceOnUse">{s}</linearGradient>')


def user_radial(id_, stops, cx, cy, r):
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}" gradientUnits="userSpaceOnUse">{s}</radialGradient>'


def background(name, top, mid, bottom, accent, seed, motif):
    import random
    rnd = random.Random(seed)
    w, h = 720, 1280
    x0, y0, ww, wh = WIDE
    x1, y1 = x0 + ww, y0 + wh
    defs = [user_linear(f"{name}sky", [(0, top, 1), (0.55, mid, 1), (1, bottom, 1)], 0, 0, 0, h),
            user_radial(f"{name}glow", [(0, accent, 0.55), (1, accent, 0)], 360, 180, 420),
            radial(f"{name}bok", [(0, "#ffffff", 0.5), (0.7, "#ffffff", 0.12), (1, "#ffffff", 0)], 0.5, 0.5, 0.5),
            user_radial(f"{name}vig", [(0, "#000000", 0), (0.55, "#000000", 0), (1, "#000000", 0.55)], 360, 640, 900),
            linear(f"{name}ray", [(0, "#ffffff", 0.09), (1, "#ffffff", 0)], 0, 0, 0, 1)]
    # Each part with the box it covers, so the narrow picture leaves out what it cannot show.
    parts = [(f'<rect x="{x0}" y="{y0}" width="{ww}" height="{wh}" fill="url(#{name}sky)"/>', WIDE),
             (f'<ellipse cx="360" cy="180" rx="620" ry="430" fill="url(#{name}glow)"/>', (-260, -250, 980, 610))]
    # Soft rays from the top.
    x = x0 + 40
    while x < x1:
        x += rnd.uniform(90, 150)
        drift = 160 + rnd.uniform(-40, 40)
        parts.append((f'<path d="M{x - 14:.0f},{y0} L{x + 14:.0f},{y0} L{x + drift:.0f},{h * 0.8:.0f} L{x + 60:.0f},{h * 0.8:.0f} Z" '
                      f'fill="url(#{name}ray)"/>', (x - 14, y0, x + drift + 1, h * 0.8)))
    parts.extend(motif(rnd, w, h))
    area = ww * wh / (w * h)
    for _ in range(round(22 * area)):
        r = rnd.uniform(10, 46)
        cx, cy = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        parts.append((f'<circle cx="{cx:.0f}" cy="{cy:.0f}" r="{r:.0f}" fill="url(#{name}bok)" fill-opacity="{rnd.uniform(0.25, 0.7):.2f}"/>',
                      (cx - r, cy - r, cx + r, cy + r)))
    for _ in range(round(26 * area)):
        cx, cy, r = rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(3, 8)
        parts.append((sparkle(cx, cy, r, rnd.uniform(0.3, 0.8)), (cx - r, cy - r, cx + r, cy + r)))
    parts.append((f'<rect x="{x0}" y="{y0}" width="{ww}" height="{wh}" fill="url(#{name}vig)"/>', WIDE))

    def shows(box, frame):
        fx, fy, fw, fh = frame
        return box[2] >= fx and box[0] <= fx + fw and box[3] >= fy and box[1] <= fy + fh

    for suffix, frame in (("", VIEW), ("_wide", WIDE)):
        fx, fy, fw, fh = frame
        body = "\n".join(text for text, box in parts if shows(box, frame))
        write(name + suffix, f'<svg xmlns="http://www.w3.org/2000/svg" width="{fw}" height="{fh}" '
                             f'viewBox="{fx} {fy} {fw} {fh}">\n<defs>{"".join(defs)}</defs>\n{body}\n</svg>\n')


def crystals(rnd, w, h):
    # Crystal spires rising from the floor of a cavern; below the view their feet go on down.
    out = []
    x0, y0, ww, wh = WIDE
    x = x0 - 20
    floor = y0 + wh + 10
    while x < x0 + ww + 40:
        cw = rnd.uniform(40, 90)
        ch = rnd.uniform(140, 360)
        base = h + 10
        tip = (x + cw / 2 + rnd.uniform(-12, 12), base - ch)
        spread = cw * 0.25 * (floor - base) / 200
        left = [(x - spread, floor), (x, base), (x + cw * 0.15, base - ch * 0.7), tip]
        right = [tip, (x + cw * 0.85, base - ch * 0.7), (x + cw, base), (x + cw + spread, floor)]
        box = (x - spread, tip[1], x + cw + spread, floor)
        out.append((f'<path d="{poly_path(left + right[1:])}" fill="#8fe6ff" fill-opacity="0.16"/>', box))
        out.append((f'<path d="{poly_path([tip, (x + cw * 0.85, base - ch * 0.7), (x + cw, base), (x + cw + spread, floor), (x + cw / 2, floor), (x + cw / 2, base)])}" '
                    f'fill="#000000" fill-opacity="0.12"/>', box))
        x += cw * rnd.uniform(0.6, 1.0)
    return out


def hills(rnd, w, h):
    # Layers of soft dunes under an evening sky, down to the foot of the widest window.
    out = []
    x0, y0, ww, wh = WIDE
    bottom = y0 + wh
    for k, (y, op) in enumerate(((h * 0.72, 0.16), (h * 0.8, 0.22), (h * 0.9, 0.3))):
        d = f"M{x0},{bottom} L{x0},{y:.0f}"
        x = x0
        while x < x0 + ww:
            nx = x + rnd.uniform(120, 220)
            d += f" Q{(x + nx) / 2:.0f},{y - rnd.uniform(30, 90):.0f} {nx:.0f},{y + rnd.uniform(-20, 20):.0f}"
            x = nx
        d += f" L{x:.0f},{bottom} Z"
        out.append((f'<path d="{d}" fill="#1a0622" fill-opacity="{op}"/>', (x0, y - 110, x, bottom)))
    return out


def rings(rnd, w, h):
    # Faint orbits and stars of a night sky.
    out = []
    for i in range(5):
        rx, ry, cy = 220 + i * 70, 60 + i * 24, 420 + i * 40
        out.append((f'<ellipse cx="360" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="#cfe0ff" stroke-opacity="{0.08 + 0.02 * i:.2f}" stroke-width="2"/>',
                    (360 - rx, cy - ry, 360 + rx, cy + ry)))
    x0, y0, ww, wh = WIDE
    for _ in range(round(60 * ww * wh / (w * h))):
        cx, cy = rnd.uniform(x0, x0 + ww), rnd.uniform(y0, y0 + wh)
        out.append((f'<circle cx="{cx:.0f}" cy="{cy:.0f}" r="{rnd.uniform(0.8, 2.2):.1f}" fill="#ffffff" fill-opacity="{rnd.uniform(0.3, 0.9):.2f}"/>',
                    (cx - 3, cy - 3, cx + 3, cy + 3)))
    return out


# ------------------------------------------------------------------ stroke lettering

GLYPHS = {
    "0": "M30,15 C14,15 12,36 12,50 C12,64 14,85 30,85 C46,85 48,64 48,50 C48,36 46,15 30,15 Z",
    "1": "M20,27 L33,15 V85",
    "2": "M14,30 C14,12 46,10 46,31 C46,50 14,62 14,85 H47",
    "3": "M14,23 C20,11 46,12 45,30 C44,43 33,48 25,48 C35,48 47,53 47,67 C47,88 18,90 13,77",
    "4": "M39,85 V15 L12,62 H50",
    "5": "M45,15 H19 L16,46 C22,41 47,38 47,62 C47,84 22,89 13,77",
    "6": "M43,19 C27,11 13,28 13,55 C13,75 22,85 31,85 C42,85 48,76 48,64 C48,52 41,45 31,45 C22,45 15,51 13,59",
    "7": "M13,15 H47 L26,85",
    "8": "M30,48 C19,48 15,40 15,31 C15,20 22,15 30,15 C38,15 45,20 45,31 C45,40 41,48 30,48 C17,48 13,58 13,67 C13,79 21,85 30,85 C39,85 47,79 47,67 C47,58 43,48 30,48 Z",
    "9": "M17,81 C33,89 47,72 47,45 C47,25 38,15 29,15 C18,15 12,24 12,36 C12,48 19,55 29,55 C38,55 45,49 47,41",
    "+": "M8,50 H40 M24,34 V66",
    "L": "M14,15 V85 H46",
    "E": "M46,15 H15 V85 H46 M15,50 H40",
    "V": "M9,15 L30,85 L51,15",
}
ADVANCE = {"1": 44, "+": 48, "V": 60}


def lettering(text, fill_id, height=100, outline="#3a1c02", weight=13):
    x = 0
    parts = []
    for ch in text:
        d = GLYPHS[ch]
        parts.append((x, d))
        x += ADVANCE.get(ch, 60)
    body = []
    for layer in ("shadow", "outline", "fill", "shine"):
        for gx, d in parts:
            if layer == "shadow":
                body.append(f'<path transform="translate({gx + 2},{5})" d="{d}" fill="none" stroke="#000000" stroke-opacity="0.35" stroke-width="{weight + 8}" stroke-linecap="round" stroke-linejoin="round"/>')
            elif layer == "outline":
                body.append(f'<path transform="translate({gx},0)" d="{d}" fill="none" stroke="{outline}" stroke-width="{weight + 7}" stroke-linecap="round" stroke-linejoin="round"/>')
            elif layer == "fill":
                body.append(f'<path transform="translate({gx},0)" d="{d}" fill="none" stroke="url(#{fill_id})" stroke-width="{weight}" stroke-linecap="round" stroke-linejoin="round"/>')
            else:
                body.append(f'<path transform="translate({gx - 1.5},-2.5)" d="{d}" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="{weight * 0.28:.1f}" stroke-linecap="round" stroke-linejoin="round"/>')
    return x, "\n".join(body)


def gold(id_):
    return linear(id_, [(0, "#fffbe0", 1), (0.45, "#ffd84a", 1), (1, "#f09a00", 1)], 0, 0.15, 0, 0.85)


def digits():
    for d in "0123456789":
        width, body = lettering(d, "dg")
        write(f"digit{d}", svg(60, 100, body, gold("dg")))
    width, body = lettering("LEVEL", "dg", weight=12)
    write("level_label", svg(width + 4, 100, body, gold("dg")))


def points():
    # The floating scores: +10 for a lone jewel up to +130 deep in a combo, warmer as they grow.
    # Each sits on its own dark plate, narrower than a cell, so the scores of neighbouring
    # jewels stay apart; every picture has the same box, as the game draws them all 1.1 x 0.5.
    size = fit_size("+130", 64, 136)
    for k in range(13):
        text = f"+{10 * (k + 1)}"
        hue = 0.55 - 0.55 * k / 12
        p = Picture(220, 100)
        top = hexcolor(colorsys.hls_to_rgb(hue, 0.9, 0.9))
        bot = hexcolor(colorsys.hls_to_rgb(hue, 0.55, 1.0))
        rim = hexcolor(colorsys.hls_to_rgb(hue, 0.7, 0.9))
        fill = p.linear("pg", [(0, top, 1), (1, bot, 1)], 0, 0.15, 0, 0.85)
        w = FONT.width(text, size) + 26
        p.add(f'<path d="{rounded_rect(110 - w / 2, 20, w, 60, 30)}" fill="#12082a" fill-opacity="0.82" stroke="{rim}" stroke-opacity="0.8" stroke-width="2.5"/>')
        p.add(words(text, size, 110, 50 + size * 0.36, fill, shadow=0))  # the plate is its outline
        p.save(f"points{k}")


# ------------------------------------------------------------------ pictures with words and jewels


FONT = Font(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Fonts", "Comfortaa-Bold.ttf"))


class Picture:
    """One SVG being put together: its body in drawing order and its gradients by id, so a
    jewel or a gradient used twice is defined once."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.body = []
        self.defs = {}

    def add(self, *parts):
        self.body.extend(p for p in parts if p)

    def define(self, id_, text):
        self.defs.setdefault(id_, text)
        return f"url(#{id_})"

    def linear(self, id_, stops, x1=0, y1=0, x2=0, y2=1):
        return self.define(id_, linear(id_, stops, x1, y1, x2, y2))

    def radial(self, id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        return self.define(id_, radial(id_, stops, cx, cy, r, fx, fy))

    def jewel(self, index, cx, cy, size, turn=0):
        """Sets jewel `index` (0..6, 9 or 99) centred at (cx, cy), `size` across."""
        body, defs = jewel_parts(index)
        self.define(f"jewel{index}", defs)
        s = size / 100
        t = f"translate({cx - size / 2:.2f},{cy - size / 2:.2f}) scale({s:.4f})"
        if turn:
            t = f"rotate({turn} {cx:.2f} {cy:.2f}) " + t
        self.add(f'<g transform="{t}">{body}</g>')

    def save(self, name):
        write(name, svg(self.width, self.height, "\n".join(self.body), "".join(self.defs.values())))


_JEWEL_PARTS = {}


def jewel_parts(index):
    if index not in _JEWEL_PARTS:
        if index == 99:
            _JEWEL_PARTS[index] = gem_parts("jewel99", (1.0, 0.78, 0.12), star_points(5, 47, 22, cy=53), 0.45)
        else:
            name, base, outline, table = JEWELS[index]
            _JEWEL_PARTS[index] = gem_parts(name, base, outline, table)
    return _JEWEL_PARTS[index]


def words(text, size, x, baseline, fill, outline="#1a0c30", weight=0.0, shadow=0.35, anchor="middle",
          tracking=0.0):
    """Text in the house font as paths: a soft drop shadow, a dark outline `weight` px wide
    around the letters, then the letters filled with `fill` (a colour or a gradient url, which
    spans the whole text)."""
    width = FONT.width(text, size, tracking)
    x0 = x - width / 2 if anchor == "middle" else x if anchor == "start" else x - width
    d, _ = FONT.text_path(text, size, x0, baseline, tracking)
    out = []
    # Where the outline is at least half as wide as a stem, a stroke alone covers the whole
    # letter, so the shadow and the outline need no fill of their own: half the rasterising.
    bare = weight >= size * 0.07
    if shadow:
        drop = max(1.5, size * 0.07)
        filled = "none" if bare else "#000000"
        out.append(f'<path d="{d}" transform="translate({drop * 0.3:.1f},{drop:.1f})" fill="{filled}" '
                   f'fill-opacity="{shadow}" stroke="#000000" stroke-opacity="{shadow}" '
                   f'stroke-width="{2 * weight:.1f}" stroke-linejoin="round"/>')
    if weight:
        filled = "none" if bare else outline
        out.append(f'<path d="{d}" fill="{filled}" stroke="{outline}" stroke-width="{2 * weight:.1f}" '
                   f'stroke-linejoin="round"/>')
    out.append(f'<path d="{d}" fill="{fill}"/>')
    return "\n".join(out)


def fit_size(text, size, width, tracking=0.0):
    """The largest text size up to `size` at which the text is at most `width` wide."""
    w = FONT.width(text, size, tracking)
    return size if w <= width else size * width / w


GOLD = [(0, "#fffbe0", 1), (0.45, "#ffd84a", 1), (1, "#f09a00", 1)]
TRIM = [(0, "#ffe9a0", 1), (0.5, "#f0b43a", 1), (1, "#a86a0c", 1)]


def faceted_star(cx, cy, r_out, r_in, base, outline="#5a3204", width=3.0, turn=-90):
    """A five-pointed star cut into ten facets, each lit by how it faces the light."""
    p = star_points(5, r_out, r_in, cx=cx, cy=cy, start=turn)
    out = [f'<path d="{poly_path(p)}" fill="{hexcolor(shade(base, -0.5))}" stroke="{outline}" '
           f'stroke-width="{width * 2:.1f}" stroke-linejoin="round"/>']
    for i in range(10):
        a, b = p[i], p[(i + 1) % 10]
        light = edge_light(a, b, (cx, cy))
        # The two sides of an arm face apart: the sharper contrast makes the cut read when small.
        out.append(f'<path d="{poly_path([(cx, cy), a, b])}" fill="{hexcolor(shade(base, 0.62 * light))}"/>')
    out.append(f'<path d="{poly_path(p)}" fill="none" stroke="{hexcolor(shade(base, 0.7))}" '
               f'stroke-opacity="0.5" stroke-width="{width * 0.5:.1f}" stroke-linejoin="round"/>')
    return "\n".join(out)


def edge_light(a, b, c):
    """Brightness of a face by the outward normal of its outer edge a-b."""
    nx, ny = b[1] - a[1], a[0] - b[0]
    mx, my = (a[0] + b[0]) / 2 - c[0], (a[1] + b[1]) / 2 - c[1]
    if nx * mx + ny * my < 0:
        nx, ny = -nx, -ny
    d = math.hypot(nx, ny) or 1
    return (nx * LIGHT[0] + ny * LIGHT[1]) / d


# ------------------------------------------------------------------ interface


def round_button(name, icon, top, bottom, pressed):
    """A round push button: at rest its face stands on a darker lip; pressed, the face sits
    down on the lip, darker, with the shade of the rim across its top, so the two looks differ
    in shape as well as in colour. The icon is drawn for a 200 box centred at (100, 100)."""
    p = Picture(200, 200)
    if pressed:
        top, bottom = shade_hex(top, -0.22), shade_hex(bottom, -0.22)
    face = p.linear("btf", [(0, top, 1), (1, bottom, 1)])
    lip = shade_hex(bottom, -0.45)
    dy = 10 if pressed else 0
    p.add('<ellipse cx="100" cy="112" rx="88" ry="84" fill="#000000" fill-opacity="0.3"/>' if not pressed else
          '<ellipse cx="100" cy="110" rx="88" ry="84" fill="#000000" fill-opacity="0.18"/>')
    p.add(f'<circle cx="100" cy="104" r="86" fill="{lip}" stroke="#1a0c30" stroke-width="6"/>')
    p.add(f'<circle cx="100" cy="{94 + dy}" r="84" fill="{face}" stroke="#1a0c30" stroke-width="5"/>')
    if pressed:
        inset = p.radial("bti", [(0, "#000000", 0), (0.78, "#000000", 0), (1, "#000000", 0.4)], 0.5, 0.62, 0.62)
        p.add(f'<circle cx="100" cy="{94 + dy}" r="82" fill="{inset}"/>')
    else:
        p.add(f'<path d="M40,{74 + dy} C48,{36 + dy} 80,{20 + dy} 110,{20 + dy}" fill="none" stroke="#ffffff" '
              f'stroke-opacity="0.5" stroke-width="9" stroke-linecap="round"/>')
    p.add(f'<g transform="translate(0,{dy - 6})">{icon}</g>')
    p.save(name)


def pill_button(name, label, icon, top, bottom, pressed):
    """A wide menu button, 4.2 x 1.4 units, with a word and an icon on its left."""
    w, h = 420, 140
    p = Picture(w, h)
    if pressed:
        top, bottom = shade_hex(top, -0.22), shade_hex(bottom, -0.22)
    face = p.linear("pbf", [(0, top, 1), (1, bottom, 1)])
    rim = p.linear("pbr", TRIM)
    lip = shade_hex(bottom, -0.45)
    dy = 10 if pressed else 0
    if not pressed:
        p.add(f'<path d="{rounded_rect(10, 22, 400, 114, 57)}" fill="#000000" fill-opacity="0.3"/>')
    p.add(f'<path d="{rounded_rect(8, 18, 404, 112, 56)}" fill="{lip}" stroke="#1a0c30" stroke-width="5"/>')
    p.add(f'<path d="{rounded_rect(8, 8 + dy, 404, 112, 56)}" fill="{face}" stroke="{rim}" stroke-width="6"/>')
    p.add(f'<path d="{rounded_rect(16, 16 + dy, 388, 96, 48)}" fill="none" stroke="#1a0c30" stroke-opacity="0.35" stroke-width="2.5"/>')
    if pressed:
        p.add(f'<path d="M46,{26 + dy} H374" stroke="#000000" stroke-opacity="0.25" stroke-width="10" stroke-linecap="round"/>')
    else:
        p.add(f'<path d="M50,{24 + dy} H370" stroke="#ffffff" stroke-opacity="0.45" stroke-width="8" stroke-linecap="round"/>')
    p.add(f'<g transform="translate(0,{dy})">{icon}</g>')
    size = min(fit_size(word, 58, 232) for word in ("ARCADE", "CLASSIC"))  # one size for both
    p.add(words(label, size, 252, 64 + dy + size * 0.36, "#ffffff", outline=shade_hex(bottom, -0.6), weight=5,
                shadow=0.3))
    p.save(name)


ICONS = {
    "resume": '<path d="M84,64 L140,100 L84,136 Z" fill="#ffffff" stroke="#ffffff" stroke-width="6" stroke-linejoin="round"/>',
    "next": '<path d="M60,86 H110 V66 L146,100 L110,134 V114 H60 Z" fill="#ffffff" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>',
    "restart": '<path d="M136,100 A36,36 0 1 1 124,73" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round"/><path d="M110,56 L140,62 L130,90 Z" fill="#ffffff" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>',
    "menu": '<rect x="66" y="66" width="28" height="28" rx="6" fill="#ffffff"/><rect x="106" y="66" width="28" height="28" rx="6" fill="#ffffff"/><rect x="66" y="106" width="28" height="28" rx="6" fill="#ffffff"/><rect x="106" y="106" width="28" height="28" rx="6" fill="#ffffff"/>',
    "pause": '<rect x="72" y="62" width="20" height="76" rx="6" fill="#ffffff"/><rect x="108" y="62" width="20" height="76" rx="6" fill="#ffffff"/>',
    "back": '<path d="M52,100 L96,58 V82 H146 V118 H96 V142 Z" fill="#ffffff" stroke="#ffffff" stroke-width="6" stroke-linejoin="round"/>',
    "help": None,  # a question mark in the house font, made in icon_help()
    "close": '<path d="M70,70 L130,130 M130,70 L70,130" fill="none" stroke="#ffffff" stroke-width="20" stroke-linecap="round"/>',
    "prev": '<path d="M140,86 H90 V66 L54,100 L90,134 V114 H140 Z" fill="#ffffff" stroke="#ffffff" stroke-width="4" stroke-linejoin="round"/>',
}


def icon_help():
    d, w = FONT.text_path("?", 120, 0, 0)
    return f'<path d="{d}" transform="translate({100 - w / 2:.1f},143)" fill="#ffffff"/>'


def icon_music():
    # Two beamed quavers.
    return ('<path d="M78,62 L138,48 V118" fill="none" stroke="#ffffff" stroke-width="10" stroke-linejoin="round"/>'
            '<path d="M78,62 V132" fill="none" stroke="#ffffff" stroke-width="10"/>'
            '<path d="M78,62 L138,48 V66 L78,80 Z" fill="#ffffff"/>'
            '<ellipse cx="66" cy="134" rx="18" ry="13" transform="rotate(-20 66 134)" fill="#ffffff"/>'
            '<ellipse cx="126" cy="120" rx="18" ry="13" transform="rotate(-20 126 120)" fill="#ffffff"/>')


def icon_sound():
    # A speaker with two waves.
    return ('<path d="M50,82 H72 L102,56 V144 L72,118 H50 Z" fill="#ffffff" stroke="#ffffff" stroke-width="6" stroke-linejoin="round"/>'
            '<path d="M118,80 A26,26 0 0 1 118,120" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>'
            '<path d="M132,64 A46,46 0 0 1 132,136" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round"/>')


def icon_bolt(calm):
    # The calmer flashes switch: a lightning bolt; off, it crackles with rays; on, it rests in a
    # soft halo with a gentle wave under it, so the two differ by shape as well as colour.
    bolt = "M112,40 L70,108 H98 L84,160 L134,86 H104 Z"
    if calm:
        return (f'<circle cx="100" cy="100" r="56" fill="#ffffff" fill-opacity="0.18"/>'
                f'<path d="{bolt}" fill="#ffffff" fill-opacity="0.7" stroke="#ffffff" stroke-width="5" stroke-linejoin="round"/>'
                '<path d="M58,150 Q79,138 100,150 T142,150" fill="none" stroke="#ffffff" stroke-width="8" stroke-linecap="round"/>')
    rays = "".join(
        f'<path d="M{100 + 62 * math.cos(math.radians(a)):.1f},{100 + 62 * math.sin(math.radians(a)):.1f} '
        f'L{100 + 80 * math.cos(math.radians(a)):.1f},{100 + 80 * math.sin(math.radians(a)):.1f}" '
        f'stroke="#fff27a" stroke-width="9" stroke-linecap="round"/>'
        for a in (0, 40, 140, 180, 220, 320))
    return (rays + f'<path d="{bolt}" fill="#fff27a" stroke="#ffffff" stroke-width="5" stroke-linejoin="round"/>')


def icon_gear():
    teeth = 8
    pts_ = []
    for i in range(teeth * 4):
        a = math.radians(360 * i / (teeth * 4) - 90)
        r = 52 if i % 4 in (1, 2) else 40
        pts_.append((100 + r * math.cos(a), 100 + r * math.sin(a)))
    return (f'<path d="{poly_path(pts_)}" fill="#ffffff" stroke="#ffffff" stroke-width="5" stroke-linejoin="round"/>'
            '<circle cx="100" cy="100" r="17" fill="#5a3aa8"/>')


def icon_star():
    return faceted_star(100, 104, 58, 25, (1.0, 0.8, 0.2), outline="#6a3c00", width=2.5)


def slash():
    # The "off" mark: a red bar edged in white across the icon, readable without its colour.
    return ('<path d="M52,52 L148,148" stroke="#ffffff" stroke-width="26" stroke-linecap="round"/>'
            '<path d="M52,52 L148,148" stroke="#e0203a" stroke-width="14" stroke-linecap="round"/>')


def home_buttons():
    violet = ("#a98bff", "#4a2aa8")
    muted = ("#8a86a0", "#3e3a56")
    for which, icon in (("music", icon_music()), ("sound", icon_sound())):
        round_button(f"button_{which}_on", icon, *violet, False)
        dim = f'<g opacity="0.6">{icon}</g>' + slash()
        round_button(f"button_{which}_off", dim, *muted, False)
    round_button("button_help", icon_help(), "#6fc8ff", "#1f5ad0", False)
    round_button("button_calm_off", icon_bolt(False), *violet, False)
    round_button("button_calm_on", icon_bolt(True), "#7fe0c8", "#1f7a8a", False)
    round_button("button_drawer", icon_gear(), *violet, False)
    round_button("button_more", icon_star(), "#ff8ab8", "#c02a70", False)
    for suffix, pressed in (("", False), ("_pressed", True)):
        round_button("button_back" + suffix, ICONS["back"], "#ff9a5a", "#c04a10", pressed)
    arcade_icon = faceted_star(66, 64, 34, 15, (1.0, 0.82, 0.2), outline="#5a2c00", width=2.2)
    loop = ('<path d="M66,64 C52,44 30,48 30,64 C30,80 52,84 66,64 C80,44 102,48 102,64 C102,80 80,84 66,64 Z" '
            'fill="none" stroke="#1a0c30" stroke-width="16" stroke-linejoin="round" transform="translate(-4,0)"/>'
            '<path d="M66,64 C52,44 30,48 30,64 C30,80 52,84 66,64 C80,44 102,48 102,64 C102,80 80,84 66,64 Z" '
            'fill="none" stroke="#ffffff" stroke-width="9" stroke-linejoin="round" transform="translate(-4,0)"/>')
    for suffix, pressed in (("", False), ("_pressed", True)):
        pill_button("button_arcade" + suffix, "ARCADE", arcade_icon, "#ffc43a", "#d0600a", pressed)
        pill_button("button_classic" + suffix, "CLASSIC", loop, "#6fc8ff", "#2a44c8", pressed)


def help_arrows():
    # The How to play pictures' arrows, white on a dark edge so they read on any jewel: a
    # curved one with a head at each end for a swap, and a straight one for "becomes".
    edge = "#1a0c30"
    p = Picture(200, 80)
    arc = "M40,62 C62,8 138,8 160,62"
    heads = "M22,44 L40,66 L58,46 M142,46 L160,66 L178,44"
    for colour, width in ((edge, 20), ("#ffffff", 10)):
        p.add(f'<path d="{arc}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>',
              f'<path d="{heads}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')
    p.save("help_swap")
    p = Picture(120, 80)
    shaft, head = "M16,40 H88", "M66,16 L96,40 L66,64"
    for colour, width in ((edge, 22), ("#ffffff", 12)):
        p.add(f'<path d="{shaft}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>',
              f'<path d="{head}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')
    p.save("help_arrow")


def pause_button():
    for suffix, pressed in (("", False), ("_pressed", True)):
        round_button("pause" + suffix, ICONS["pause"], "#9b7bff", "#4a2aa8", pressed)


def hud():
    # The header over the top of the play screen: three wells for score, level and best.
    w, h = 720, 250
    defs = [linear("hdf", [(0, "#2a1b57", 0.97), (1, "#140c30", 0.97)], 0, 0, 0, 1),
            linear("hdt", [(0, "#ffe9a0", 1), (0.5, "#f0b43a", 1), (1, "#a86a0c", 1)], 0, 0, 0, 1),
            linear("hdw", [(0, "#07041a", 0.75), (1, "#1c1242", 0.6)], 0, 0, 0, 1),
            linear("hds", [(0, "#000000", 0.45), (1, "#000000", 0)], 0, 0, 0, 1)]
    body = [f'<rect x="0" y="214" width="{w}" height="36" fill="url(#hds)"/>',
            f'<path d="M0,0 H{w} V196 Q{w},214 {w - 18},214 H18 Q0,214 0,196 Z" fill="url(#hdf)"/>',
            f'<path d="M0,204 Q0,214 18,214 H{w - 18} Q{w},214 {w},204" fill="none" stroke="url(#hdt)" stroke-width="7"/>',
            f'<path d="M24,12 H{w - 24}" stroke="#ffffff" stroke-opacity="0.08" stroke-width="4" stroke-linecap="round"/>']
    for cx, ww in ((115, 196), (605, 196)):
        body.append(f'<path d="{rounded_rect(cx - ww / 2, 36, ww, 128, 26)}" fill="url(#hdw)" stroke="#ffd56a" stroke-opacity="0.35" stroke-width="2.5"/>')
    # The level sits in a faceted medallion.
    medal = regular(8, 88, cx=360, cy=112, start=-90 + 22.5)
    body.append(f'<path d="{poly_path(medal)}" fill="url(#hdw)" stroke="url(#hdt)" stroke-width="5" stroke-linejoin="round"/>')
    inner = regular(8, 74, cx=360, cy=112, start=-90 + 22.5)
    body.append(f'<path d="{poly_path(inner)}" fill="none" stroke="#ffffff" stroke-opacity="0.12" stroke-width="2"/>')
    body.append(sparkle(300, 44, 7, 0.8))
    body.append(sparkle(436, 176, 5, 0.6))
    write("hud", svg(w, h, "\n".join(body), "".join(defs)))


def panel():
    # The one frame of the pause, lose and win panels: a title goes near its top, score lines
    # and the stars in the middle, three buttons in a row at the bottom, all drawn by the scene.
    p = Picture(600, 700)
    fill = p.linear("pnf", [(0, "#3c2a6e", 0.97), (1, "#1b1238", 0.97)])
    trim = p.linear("pnb", [(0, "#ffe28a", 1), (1, "#c07a10", 1)])
    p.add(f'<path d="{rounded_rect(14, 18, 580, 680, 46)}" fill="#000000" fill-opacity="0.35"/>',
          f'<path d="{rounded_rect(8, 8, 584, 684, 46)}" fill="{fill}" stroke="{trim}" stroke-width="10"/>',
          f'<path d="{rounded_rect(26, 26, 548, 648, 32)}" fill="none" stroke="#ffffff" stroke-opacity="0.12" stroke-width="3"/>',
          '<path d="M60,40 H540" stroke="#ffffff" stroke-opacity="0.25" stroke-width="6" stroke-linecap="round"/>')
    # Small cut stones at the corners tie the frame to the board.
    for x, y in ((40, 40), (560, 40), (40, 660), (560, 660)):
        p.add(f'<path d="{poly_path(regular(4, 15, cx=x, cy=y))}" fill="#ffd84a" stroke="#6a3c00" stroke-width="2.5" stroke-linejoin="round"/>',
              f'<path d="{poly_path([(x, y - 15), (x + 15, y), (x, y)])}" fill="#fff6c8" fill-opacity="0.8"/>')
    p.save("panel")


def panel_title():
    # A ribbon for the panel's title, which the game writes on it in the house font.
    p = Picture(460, 120)
    band = p.linear("ptb", [(0, "#ff5aa0", 1), (0.5, "#c0207a", 1), (1, "#7a0c50", 1)])
    tail = p.linear("ptt", [(0, "#a01866", 1), (1, "#5a0838", 1)])
    trim = p.linear("ptr", TRIM)
    for sx in (1, -1):
        x0 = 230 - sx * 230
        t = [(x0, 34), (x0 + sx * 70, 34), (x0 + sx * 70, 100), (x0, 100), (x0 + sx * 24, 67)]
        p.add(f'<path d="{poly_path(t)}" fill="{tail}" stroke="#3a0424" stroke-width="4" stroke-linejoin="round"/>')
        fold = [(x0 + sx * 52, 100), (x0 + sx * 70, 100), (x0 + sx * 70, 112)]
        p.add(f'<path d="{poly_path(fold)}" fill="#3a0424"/>')
    p.add(f'<path d="M52,14 H408 Q420,14 420,26 V88 Q420,100 408,100 H52 Q40,100 40,88 V26 Q40,14 52,14 Z" '
          f'fill="{band}" stroke="{trim}" stroke-width="5"/>')
    p.add('<path d="M56,24 H404" stroke="#ffffff" stroke-opacity="0.4" stroke-width="4" stroke-linecap="round"/>',
          '<path d="M56,90 H404" stroke="#000000" stroke-opacity="0.25" stroke-width="4" stroke-linecap="round"/>')
    p.save("panel_title")


def stars_of_the_win_panel():
    p = Picture(110, 110)
    p.radial("sgg", [(0, "#fff6c0", 0.75), (0.6, "#ffd24a", 0.25), (1, "#ffb000", 0)])
    p.add('<circle cx="55" cy="57" r="54" fill="url(#sgg)"/>')
    p.add(faceted_star(55, 59, 48, 21, (1.0, 0.76, 0.1), outline="#6a3800", width=2.6))
    p.add(sparkle(36, 34, 9, 0.95), sparkle(80, 78, 5, 0.8))
    p.save("star_gold")
    # The empty place: the same star pressed into the panel, dark with a faint rim.
    p = Picture(110, 110)
    pts_ = star_points(5, 48, 21, cx=55, cy=59)
    p.linear("ssf", [(0, "#07041a", 0.85), (1, "#2a1b57", 0.75)])
    p.add(f'<path d="{poly_path(pts_)}" fill="url(#ssf)" stroke="#000000" stroke-opacity="0.4" stroke-width="5" stroke-linejoin="round"/>')
    p.add(f'<path d="{poly_path(pts_)}" fill="none" stroke="#ffd56a" stroke-opacity="0.45" stroke-width="2.5" stroke-linejoin="round"/>')
    inner = star_points(5, 30, 13, cx=55, cy=59)
    p.add(f'<path d="{poly_path(inner)}" fill="#ffffff" fill-opacity="0.05"/>')
    p.save("star_slot")


# The time or score bar: its frame is 6.4 x 0.36 units; the fill is a strip of even colour along
# x, so stretching it from zero to full length stays clean, and its ends are a separate round cap.
BAR_FILL = [(0, "#e6fff4", 1), (0.3, "#5ef0b0", 1), (0.7, "#18b070", 1), (1, "#0a6a48", 1)]


def time_bar():
    p = Picture(640, 36)
    trim = p.linear("tbt", TRIM)
    well = p.linear("tbw", [(0, "#05020f", 0.95), (1, "#1c1242", 0.9)])
    p.add(f'<path d="{rounded_rect(2, 2, 636, 32, 16)}" fill="{well}" stroke="{trim}" stroke-width="3.5"/>',
          '<path d="M18,29 H622" stroke="#ffffff" stroke-opacity="0.1" stroke-width="2" stroke-linecap="round"/>')
    p.save("timebar_frame")
    # The campaign's bar leaves room at its right for the plate with the seconds left.
    p = Picture(550, 36)
    trim = p.linear("tbt", TRIM)
    well = p.linear("tbw", [(0, "#05020f", 0.95), (1, "#1c1242", 0.9)])
    p.add(f'<path d="{rounded_rect(2, 2, 546, 32, 16)}" fill="{well}" stroke="{trim}" stroke-width="3.5"/>',
          '<path d="M18,29 H532" stroke="#ffffff" stroke-opacity="0.1" stroke-width="2" stroke-linecap="round"/>')
    p.save("timebar_frame_short")
    # That plate: the bar's gold rim round a dark well, a small stopwatch at its left; the game
    # writes the number in the rest.
    p = Picture(110, 50)
    trim = p.linear("tct", TRIM)
    well = p.linear("tcw", [(0, "#05020f", 0.95), (1, "#1c1242", 0.9)])
    p.add(f'<path d="{rounded_rect(2, 2, 106, 46, 23)}" fill="{well}" stroke="{trim}" stroke-width="3.5"/>',
          '<circle cx="25" cy="27" r="11" fill="none" stroke="#ffd84a" stroke-width="3.5"/>',
          '<path d="M25,27 V20 M25,27 L30,30" stroke="#ffd84a" stroke-width="3" stroke-linecap="round"/>',
          '<path d="M21,12 H29" stroke="#ffd84a" stroke-width="3.5" stroke-linecap="round"/>')
    p.save("timebar_clock")
    p = Picture(100, 22)
    p.linear("tbf", BAR_FILL)
    p.add('<rect x="0" y="0" width="100" height="22" fill="url(#tbf)"/>',
          '<rect x="0" y="4" width="100" height="3" fill="#ffffff" fill-opacity="0.55"/>')
    p.save("timebar_fill")
    p = Picture(22, 22)
    p.linear("tbc", BAR_FILL)
    p.add('<circle cx="11" cy="11" r="11" fill="url(#tbc)"/>',
          '<path d="M4,5.5 A9,9 0 0 1 18,5.5" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="3"/>')
    p.save("timebar_cap")


def no_move_notice():
    p = Picture(540, 160)
    fill = p.linear("nmf", [(0, "#4a2f8a", 0.97), (1, "#1b1238", 0.97)])
    trim = p.linear("nmt", TRIM)
    p.add(f'<path d="{rounded_rect(10, 16, 524, 140, 40)}" fill="#000000" fill-opacity="0.35"/>',
          f'<path d="{rounded_rect(6, 6, 528, 140, 40)}" fill="{fill}" stroke="{trim}" stroke-width="7"/>',
          f'<path d="{rounded_rect(18, 18, 504, 116, 30)}" fill="none" stroke="#ffffff" stroke-opacity="0.12" stroke-width="2.5"/>',
          '<path d="M50,24 H490" stroke="#ffffff" stroke-opacity="0.25" stroke-width="5" stroke-linecap="round"/>')
    p.jewel(2, 52, 76, 50, turn=-12)
    p.jewel(0, 488, 76, 50, turn=12)
    gold_ = p.linear("nmg", GOLD)
    size = fit_size("No more moves", 58, 360)
    p.add(words("No more moves", size, 270, 76 + size * 0.36, gold_, outline="#1a0c30", weight=4.5))
    p.save("nomove")


def fade():
    write("fade", svg(100, 100, '<rect width="100" height="100" fill="#ffffff"/>'))


# ------------------------------------------------------------------ loading and home screens


def logo_words(p, cx, top, width):
    """The title in two lines, "Jewel" in gold over "Cascade" in ice blue; returns its height."""
    gold_ = p.linear("lgg", [(0, "#fffbe0", 1), (0.5, "#ffd84a", 1), (1, "#f08a00", 1)])
    ice = p.linear("lgi", [(0, "#ffffff", 1), (0.45, "#9fe8ff", 1), (1, "#3a8cff", 1)])
    s1 = fit_size("Jewel", 150, width * 0.58)
    s2 = fit_size("Cascade", 120, width)
    b1 = top + s1 * 0.84
    b2 = b1 + s2 * 0.84
    p.add(words("Jewel", s1, cx, b1, gold_, outline="#2a0c40", weight=s1 * 0.07, shadow=0.45))
    p.add(words("Cascade", s2, cx, b2, ice, outline="#0c1440", weight=s2 * 0.07, shadow=0.45))
    return b2 + s2 * 0.2 - top


def logo():
    w, h = 600, 260
    p = Picture(w, h)
    p.radial("lgh", [(0, "#b48cff", 0.55), (1, "#b48cff", 0)])
    p.add('<ellipse cx="300" cy="130" rx="300" ry="130" fill="url(#lgh)"/>')
    # Stones spilling out on both sides of the first word, like a fountain.
    for index, x, y, size, turn in ((0, 118, 92, 64, -12), (1, 56, 144, 50, 8), (4, 26, 210, 38, -6),
                                    (2, 482, 92, 64, 12), (3, 544, 144, 50, -8), (5, 574, 210, 38, 6)):
        p.jewel(index, x, y, size, turn=turn)
    logo_words(p, 300, 30, 440)
    p.add(sparkle(96, 62, 11, 0.95), sparkle(512, 120, 8, 0.9), sparkle(160, 30, 6, 0.7))
    p.save("logo")


def loading_gem():
    # Six stones on a ring, fading round it: turning it reads as "busy", and so does a pulse.
    p = Picture(100, 100)
    p.add('<circle cx="50" cy="50" r="32" fill="none" stroke="#ffffff" stroke-opacity="0.12" stroke-width="6"/>')
    for i, index in enumerate((0, 5, 3, 1, 2, 4)):
        a = math.radians(-90 + 60 * i)
        p.add(f'<g opacity="{1 - i * 0.13:.2f}">')
        p.jewel(index, 50 + 32 * math.cos(a), 50 + 32 * math.sin(a), 36 - 2.4 * i)
        p.add("</g>")
    p.save("loading_gem")


def drawer():
    # The drawer of side buttons: a strip stretched along x up to 20 times, plain along x so it
    # stretches cleanly, and its two rounded ends, whose straight parts are the same strip, so
    # they join wherever an end overlaps it.
    stops = [(0, "#4a3490", 0.95), (0.5, "#2a1b60", 0.95), (1, "#150c34", 0.95)]
    p = Picture(30, 120)
    p.linear("dbf", stops)
    p.add('<rect x="0" y="6" width="30" height="108" fill="url(#dbf)"/>',
          '<rect x="0" y="3" width="30" height="6" fill="#f0b43a"/>',
          '<rect x="0" y="111" width="30" height="6" fill="#a86a0c"/>',
          '<rect x="0" y="12" width="30" height="2.5" fill="#ffffff" fill-opacity="0.14"/>')
    p.save("drawer_bar")
    p = Picture(100, 120)
    p.linear("ddf", stops)
    trim = p.linear("ddt", [(0, "#f0b43a", 1), (1, "#a86a0c", 1)])
    p.add('<path d="M0,6 H46 A54,54 0 0 1 46,114 H0 Z" fill="url(#ddf)"/>',
          f'<path d="M0,6 H46 A54,54 0 0 1 46,114 H0" fill="none" stroke="{trim}" stroke-width="6"/>',
          '<path d="M0,13.25 H46 A47,47 0 0 1 80,28" fill="none" stroke="#ffffff" stroke-opacity="0.14" stroke-width="2.5"/>')
    p.save("drawer_bg")
    # The drawer's other end, the same end turned round: the bar starts from its straight side.
    p = Picture(100, 120)
    p.linear("dcf", stops)
    trim = p.linear("dct", [(0, "#f0b43a", 1), (1, "#a86a0c", 1)])
    p.add('<path d="M100,6 H54 A54,54 0 0 0 54,114 H100 Z" fill="url(#dcf)"/>',
          f'<path d="M100,6 H54 A54,54 0 0 0 54,114 H100" fill="none" stroke="{trim}" stroke-width="6"/>',
          '<path d="M100,13.25 H54 A47,47 0 0 0 20,28" fill="none" stroke="#ffffff" stroke-opacity="0.14" stroke-width="2.5"/>')
    p.save("drawer_cap")


# ------------------------------------------------------------------ world screen

def clip_to_circle(points, cx, cy, r, sides=96):
    """The part of a polygon inside a circle (the rasteriser has no clip paths)."""
    circle = regular(sides, r, cx=cx, cy=cy)
    out = list(points)
    for i in range(sides):
        a, b = circle[i], circle[(i + 1) % sides]
        inside = lambda q: (b[0] - a[0]) * (q[1] - a[1]) - (b[1] - a[1]) * (q[0] - a[0]) >= 0
        src, out = out, []
        for j in range(len(src)):
            cur, prev = src[j], src[j - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(_cross(prev, cur, a, b))
                out.append(cur)
            elif inside(prev):
                out.append(_cross(prev, cur, a, b))
        if not out:
            break
    return out


def _cross(p, q, a, b):
    x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
    x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
    den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4) or 1e-9
    t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
    return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))


WORLD_THEMES = {
    # name: sky top, sky bottom, accent, title
    1: ("#2a1b70", "#6a4ad0", "#cfe0ff", "World 1 · Starlight"),
    2: ("#06384a", "#19a0b0", "#8fe6ff", "World 2 · Crystal Caves"),
    3: ("#5a0c50", "#ff8a5a", "#ffd08a", "World 3 · Sunset Dunes"),
}


def world_scene(p, n, cx, cy, r):
    """The round window of world n: the same sky and motif as its board background."""
    top, bottom, accent, _ = WORLD_THEMES[n]
    import random
    rnd = random.Random(10 + n)
    sky = p.linear(f"w{n}sky", [(0, top, 1), (1, bottom, 1)])
    p.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{sky}"/>')
    if n == 1:
        p.radial("w1moon", [(0, "#ffffff", 1), (0.7, "#e8e0ff", 1), (1, "#b8a8ff", 1)], 0.4, 0.35, 0.7)
        # The rings pass behind the planet and in front of it.
        mx, my = cx + r * 0.22, cy - r * 0.12
        for front in (False, True):
            if front:
                p.add(f'<circle cx="{mx}" cy="{my}" r="{r * 0.34}" fill="url(#w1moon)"/>')
            for i in range(3):
                rx, ry = r * (0.5 + 0.09 * i), r * (0.14 + 0.04 * i)
                arc = f"M{mx - rx:.1f},{my:.1f} A{rx:.1f},{ry:.1f} 0 0 {0 if front else 1} {mx + rx:.1f},{my:.1f}"
                p.add(f'<path d="{arc}" transform="rotate(-18 {mx} {my})" fill="none" stroke="{accent}" '
                      f'stroke-opacity="{0.75 - 0.18 * i:.2f}" stroke-width="{5 - i}"/>')
        for _ in range(26):
            a, d = rnd.uniform(0, 2 * math.pi), r * math.sqrt(rnd.uniform(0, 0.85))
            p.add(f'<circle cx="{cx + d * math.cos(a):.1f}" cy="{cy + d * math.sin(a):.1f}" r="{rnd.uniform(1.2, 3):.1f}" fill="#ffffff" fill-opacity="{rnd.uniform(0.5, 1):.2f}"/>')
    elif n == 2:
        for k, (x, hgt, wdt) in enumerate(((-0.62, 0.9, 0.32), (-0.3, 1.25, 0.36), (0.02, 1.5, 0.4),
                                           (0.36, 1.15, 0.34), (0.66, 0.8, 0.3))):
            bx = cx + x * r
            base = cy + r * 1.2
            tip = (bx, cy + r - hgt * r)
            left, right = (bx - wdt * r / 2, base), (bx + wdt * r / 2, base)
            shoulder_l = (bx - wdt * r / 2, tip[1] + wdt * r * 0.7)
            shoulder_r = (bx + wdt * r / 2, tip[1] + wdt * r * 0.7)
            p.add(f'<path d="{poly_path(clip_to_circle([left, shoulder_l, tip, shoulder_r, right], cx, cy, r))}" fill="#8fe6ff" fill-opacity="{0.55 + 0.08 * (k % 2):.2f}" stroke="#e8fbff" stroke-opacity="0.8" stroke-width="2.5" stroke-linejoin="round"/>')
            p.add(f'<path d="{poly_path(clip_to_circle([tip, shoulder_r, right, (bx, base)], cx, cy, r))}" fill="#0a4a6a" fill-opacity="0.45"/>')
        for _ in range(12):
            a, d = rnd.uniform(0, 2 * math.pi), r * math.sqrt(rnd.uniform(0, 0.6))
            p.add(sparkle(cx + d * math.cos(a), cy - abs(d * math.sin(a)) * 0.8, rnd.uniform(3, 7), rnd.uniform(0.5, 0.95)))
    else:
        p.radial("w3sun", [(0, "#fff8d0", 1), (0.6, "#ffd060", 1), (1, "#ff9a3a", 1)])
        p.add(f'<circle cx="{cx}" cy="{cy - r * 0.08}" r="{r * 0.4}" fill="url(#w3sun)"/>')
        for k, (y, col) in enumerate(((0.3, "#d04a6a"), (0.5, "#9a2058"), (0.72, "#4a0a3a"))):
            phase, amp = rnd.uniform(0, 6.3), rnd.uniform(0.07, 0.12)
            ridge = [(cx - r + 2 * r * i / 40,
                      cy + (y - amp * (1 + math.sin(phase + 7 * i / 40))) * r) for i in range(41)]
            ground = ridge + [(cx + r, cy + r * 1.1), (cx - r, cy + r * 1.1)]
            p.add(f'<path d="{poly_path(clip_to_circle(ground, cx, cy, r))}" fill="{col}"/>')


def world_buttons():
    for n in (1, 2, 3):
        p = Picture(320, 320)
        cx, cy, r = 160, 166, 122
        p.add(f'<circle cx="{cx + 4}" cy="{cy + 10}" r="{r + 14}" fill="#000000" fill-opacity="0.4"/>')
        world_scene(p, n, cx, cy, r)
        trim = p.linear("wft", TRIM)
        p.add(f'<circle cx="{cx}" cy="{cy}" r="{r + 6}" fill="none" stroke="{trim}" stroke-width="14"/>',
              f'<circle cx="{cx}" cy="{cy}" r="{r + 13}" fill="none" stroke="#2a0c40" stroke-width="3"/>',
              f'<circle cx="{cx}" cy="{cy}" r="{r - 1}" fill="none" stroke="#2a0c40" stroke-width="3"/>',
              f'<path d="M{cx - r * 0.8:.1f},{cy - r * 0.45:.1f} A{r * 0.92:.1f},{r * 0.92:.1f} 0 0 1 {cx + r * 0.1:.1f},{cy - r * 0.9:.1f}" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="8" stroke-linecap="round"/>')
        # Each world's own stone crowns its frame, so the three differ by shape too.
        p.jewel({1: 4, 2: 1, 3: 5}[n], cx, cy - r + 2, 78)
        p.save(f"world{n}")


def world_titles():
    size = min(fit_size(t, 64, 470) for *_, t in WORLD_THEMES.values())
    for n, (*_, title) in WORLD_THEMES.items():
        p = Picture(500, 100)
        gold_ = p.linear("wtg", GOLD)
        p.add(words(title, size, 250, 50 + size * 0.34, gold_, outline="#1a0c30", weight=size * 0.08, shadow=0.45))
        p.save(f"title_world{n}")
    # The world screen's own title: it shows every world at once.
    p = Picture(500, 100)
    gold_ = p.linear("wtg", GOLD)
    p.add(words("Choose a World", size, 250, 50 + size * 0.34, gold_, outline="#1a0c30", weight=size * 0.08, shadow=0.45))
    p.save("title_worlds")


def padlock(p, cx, cy, s, id_="pl"):
    """A gold padlock with a steel shackle, `s` its body width."""
    body = p.linear(f"{id_}b", [(0, "#ffe27a", 1), (0.5, "#e0a81e", 1), (1, "#8a5a08", 1)])
    steel = p.linear(f"{id_}s", [(0, "#f0f4fa", 1), (1, "#7c8598", 1)])
    w, h = s, s * 0.78
    x0, y0 = cx - w / 2, cy - h * 0.3
    sh = w * 0.3
    p.add(f'<path d="M{cx - sh:.1f},{y0 + 2:.1f} V{y0 - sh * 0.6:.1f} A{sh:.1f},{sh:.1f} 0 0 1 {cx + sh:.1f},{y0 - sh * 0.6:.1f} V{y0 + 2:.1f}" '
          f'fill="none" stroke="#1a1420" stroke-width="{w * 0.2:.1f}"/>',
          f'<path d="M{cx - sh:.1f},{y0 + 2:.1f} V{y0 - sh * 0.6:.1f} A{sh:.1f},{sh:.1f} 0 0 1 {cx + sh:.1f},{y0 - sh * 0.6:.1f} V{y0 + 2:.1f}" '
          f'fill="none" stroke="{steel}" stroke-width="{w * 0.11:.1f}"/>',
          f'<path d="{rounded_rect(x0, y0, w, h, w * 0.16)}" fill="{body}" stroke="#4a2e02" stroke-width="{max(1.5, w * 0.06):.1f}"/>',
          f'<circle cx="{cx}" cy="{y0 + h * 0.42:.1f}" r="{w * 0.1:.1f}" fill="#3a2202"/>',
          f'<path d="M{cx},{y0 + h * 0.45:.1f} V{y0 + h * 0.74:.1f}" stroke="#3a2202" stroke-width="{w * 0.09:.1f}" stroke-linecap="round"/>',
          f'<path d="M{x0 + w * 0.12:.1f},{y0 + h * 0.12:.1f} H{x0 + w * 0.88:.1f}" stroke="#fff6c8" stroke-opacity="0.75" stroke-width="{max(1, w * 0.05):.1f}" stroke-linecap="round"/>')


def world_marks():
    p = Picture(120, 120)
    p.radial("wlg", [(0, "#000000", 0.6), (0.7, "#000000", 0.45), (1, "#000000", 0)])
    p.add('<circle cx="60" cy="62" r="58" fill="url(#wlg)"/>')
    p.add('<circle cx="60" cy="60" r="44" fill="#1a1032" fill-opacity="0.9" stroke="#8a86a0" stroke-width="4"/>')
    padlock(p, 60, 66, 50, "wl")
    p.save("world_lock")
    p = Picture(180, 60)
    fill = p.linear("cpf", [(0, "#2a1b57", 0.95), (1, "#0e0826", 0.95)])
    trim = p.linear("cpt", TRIM)
    p.add(f'<path d="{rounded_rect(4, 7, 172, 50, 25)}" fill="#000000" fill-opacity="0.35"/>',
          f'<path d="{rounded_rect(3, 3, 174, 50, 25)}" fill="{fill}" stroke="{trim}" stroke-width="4"/>',
          '<path d="M24,12 H156" stroke="#ffffff" stroke-opacity="0.18" stroke-width="3" stroke-linecap="round"/>')
    p.save("counter_plate")
    p = Picture(30, 30)
    p.add('<circle cx="15" cy="15" r="10" fill="#0e0826" fill-opacity="0.7" stroke="#b8a8e0" stroke-opacity="0.8" stroke-width="2.5"/>')
    p.save("dot")
    p = Picture(30, 30)
    p.radial("dcg", [(0, "#fff6c0", 0.8), (1, "#ffd24a", 0)])
    p.add('<circle cx="15" cy="15" r="15" fill="url(#dcg)"/>')
    p.add(f'<path d="{poly_path(regular(4, 12, cx=15, cy=15))}" fill="#ffd84a" stroke="#6a3c00" stroke-width="1.8" stroke-linejoin="round"/>',
          f'<path d="{poly_path([(15, 3), (27, 15), (15, 15)])}" fill="#fffbe0" fill-opacity="0.9"/>',
          f'<path d="{poly_path([(15, 15), (15, 27), (3, 15)])}" fill="#c07a10" fill-opacity="0.7"/>')
    p.save("dot_current")


# ------------------------------------------------------------------ level screen


def level_buttons():
    # The plate of a level: the number goes in its middle well, the star row on its lower rim.
    for locked in (False, True):
        p = Picture(100, 100)
        if locked:
            top, bot, rim_ = "#6a6680", "#2e2b40", p.linear("lbr", [(0, "#9a98a8", 1), (1, "#4a4858", 1)])
        else:
            top, bot, rim_ = "#a98bff", "#3a1e88", p.linear("lbr", TRIM)
        face = p.linear("lbf", [(0, top, 1), (1, bot, 1)])
        well = p.linear("lbw", [(0, "#0a0620", 0.65), (1, "#2a1b57", 0.4)])
        octagon = regular(8, 47, cx=50, cy=50, start=-90 + 22.5)
        p.add(f'<path d="{poly_path([(x + 1.5, y + 4) for x, y in octagon])}" fill="#000000" fill-opacity="0.35"/>')
        p.add(f'<path d="{poly_path(octagon)}" fill="{face}" stroke="{rim_}" stroke-width="4" stroke-linejoin="round"/>')
        inner = regular(8, 33, cx=50, cy=48, start=-90 + 22.5)
        for i in range(8):
            a, b = octagon[i], octagon[(i + 1) % 8]
            ta, tb = inner[i], inner[(i + 1) % 8]
            light = facet_light(a, b, (50, 50))
            p.add(f'<path d="{poly_path([a, b, tb, ta])}" fill="#ffffff" fill-opacity="{max(0.0, 0.25 * light):.2f}"/>')
            p.add(f'<path d="{poly_path([a, b, tb, ta])}" fill="#000000" fill-opacity="{max(0.0, -0.3 * light):.2f}"/>')
        p.add(f'<path d="{poly_path(inner)}" fill="{well}" stroke="#000000" stroke-opacity="0.35" stroke-width="1.5" stroke-linejoin="round"/>')
        if locked:
            # Dimmed and shut: no number is drawn on a locked level.
            padlock(p, 50, 52, 34, "ll")
            p.add(f'<path d="{poly_path(octagon)}" fill="#0a0620" fill-opacity="0.25"/>')
        else:
            p.add(sparkle(27, 24, 6, 0.9))
        p.save("level_button_locked" if locked else "level_button")
    for earned in range(4):
        p = Picture(90, 30)
        for i in range(3):
            cx = 15 + 30 * i
            cy = 16 - (3 if i == 1 else 0)
            if i < earned:
                p.add(faceted_star(cx, cy, 13.5, 6, (1.0, 0.76, 0.1), outline="#5a3000", width=1.6))
            else:
                pts_ = star_points(5, 13, 5.8, cx=cx, cy=cy)
                p.add(f'<path d="{poly_path(pts_)}" fill="#0a0620" fill-opacity="0.75" stroke="#b8a8e0" stroke-opacity="0.7" stroke-width="1.6" stroke-linejoin="round"/>')
        p.save(f"level_stars{earned}")


# ------------------------------------------------------------------ the game's own ads


def ad_art():
    # Advertising the classic mode of this same game; no brand but its own.
    w, h = 720, 100
    p = Picture(w, h)
    fill = p.linear("abf", [(0, "#3c2a8a", 1), (1, "#140c30", 1)])
    trim = p.linear("abt", TRIM)
    p.add(f'<rect width="{w}" height="{h}" fill="{fill}"/>',
          f'<rect y="0" width="{w}" height="5" fill="{trim}"/>',
          '<rect y="5" width="720" height="2" fill="#ffffff" fill-opacity="0.15"/>')
    for i, x in enumerate((40, 86, 132)):
        p.jewel([0, 2, 3][i], x, 54, 44, turn=(-10, 6, -4)[i])
    lead, cta = "Endless fun — ", "try CLASSIC"
    size = fit_size(lead + cta, 36, 400)
    x0 = 378 - FONT.width(lead + cta, size) / 2
    p.add(words(lead.strip(), size, x0, 50 + size * 0.36, "#ffffff", weight=3, anchor="start"))
    gold_ = p.linear("abg", GOLD)
    p.add(words(cta, size, x0 + FONT.width(lead, size), 50 + size * 0.36, gold_, weight=3, anchor="start"))
    p.add(f'<path d="{rounded_rect(590, 24, 112, 56, 28)}" fill="#1f8a3a" stroke="#a8ffb8" stroke-width="3"/>')
    p.add(words("PLAY", 28, 646, 62, "#ffffff", outline="#0a3a18", weight=2.5, shadow=0))
    p.save("ad_banner")

    w, h = 640, 1000
    p = Picture(w, h)
    fill = p.linear("aif", [(0, "#2a1b70", 1), (0.55, "#4a2fa0", 1), (1, "#120a30", 1)])
    trim = p.linear("ait", TRIM)
    p.radial("aih", [(0, "#c8a8ff", 0.55), (1, "#c8a8ff", 0)])
    p.add(f'<path d="{rounded_rect(6, 6, 628, 988, 44)}" fill="{fill}" stroke="{trim}" stroke-width="10"/>',
          '<ellipse cx="320" cy="500" rx="300" ry="260" fill="url(#aih)"/>')
    logo_words(p, 320, 70, 420)
    p.add(words("CLASSIC MODE", 46, 320, 370, "#ffffff", weight=4))
    # A little board mid-cascade.
    board = [[0, 2, 3, 1], [4, 0, 5, 2], [3, 3, 1, 0], [2, 5, 4, 4]]
    p.add(f'<path d="{rounded_rect(150, 410, 340, 340, 28)}" fill="#0a0620" fill-opacity="0.55" stroke="#ffd56a" stroke-opacity="0.5" stroke-width="3"/>')
    for r, row in enumerate(board):
        for c, j in enumerate(row):
            x, y = 192 + 85 * c, 452 + 85 * r
            p.add(f'<path d="{rounded_rect(x - 38, y - 38, 76, 76, 12)}" fill="#5a6688" fill-opacity="0.45"/>')
            p.jewel(j, x, y - (22 if r == 0 and c == 1 else 0), 70)
    p.add(sparkle(180, 440, 16, 0.95), sparkle(470, 720, 12, 0.9), sparkle(500, 430, 8, 0.8))
    gold_ = p.linear("aig", GOLD)
    p.add(words("Endless fun, no clock", 40, 320, 812, gold_, weight=3.5))
    p.add(f'<path d="{rounded_rect(150, 852, 340, 96, 48)}" fill="#0e5a26" />',
          f'<path d="{rounded_rect(150, 842, 340, 96, 48)}" fill="#2fb050" stroke="#d8ffe0" stroke-width="5"/>',
          '<path d="M196,858 H444" stroke="#ffffff" stroke-opacity="0.45" stroke-width="7" stroke-linecap="round"/>')
    p.add(words("PLAY NOW", 44, 320, 906, "#ffffff", outline="#0a3a18", weight=4, shadow=0.25))
    p.save("ad_interstitial")

    p = Picture(70, 70)
    p.add('<circle cx="36" cy="37" r="32" fill="#000000" fill-opacity="0.35"/>',
          '<circle cx="35" cy="35" r="31" fill="#1a1032" stroke="#ffffff" stroke-width="4"/>',
          '<path d="M23,23 L47,47 M47,23 L23,47" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>')
    p.save("ad_close")


# ------------------------------------------------------------------ effects


def effects():
    write("fx_sparkle", svg(100, 100, "\n".join([
        f'<circle cx="50" cy="50" r="48" fill="url(#spg)"/>',
        f'<path d="{poly_path(star_points(8, 48, 9))}" fill="#ffffff" fill-opacity="0.8"/>',
        f'<path d="{poly_path(star_points(4, 30, 5, start=-45))}" fill="#ffffff" fill-opacity="0.6"/>']),
        radial("spg", [(0, "#ffffff", 0.8), (0.5, "#ffffff", 0.25), (1, "#ffffff", 0)])))
    write("fx_boom", svg(200, 200, "\n".join([
        '<circle cx="100" cy="100" r="98" fill="url(#bmr)"/>',
        f'<path d="{poly_path(star_points(12, 96, 40, cx=100, cy=100))}" fill="#ffd04a" fill-opacity="0.75"/>',
        f'<path d="{poly_path(star_points(9, 66, 30, cx=100, cy=100, start=-70))}" fill="#fff6c8" fill-opacity="0.9"/>',
        '<circle cx="100" cy="100" r="28" fill="#ffffff"/>']),
        radial("bmr", [(0, "#ffffff", 1), (0.35, "#ffcc40", 0.9), (0.7, "#ff5a10", 0.55), (1, "#ff2a00", 0)])))
    beam = lambda id_, x2, y2: linear(id_, [(0, "#6fd8ff", 0), (0.5, "#ffffff", 1), (1, "#6fd8ff", 0)], 0, 0, x2, y2)
    write("fx_rowflash", svg(800, 100, "\n".join([
        '<rect x="0" y="4" width="800" height="92" rx="46" fill="url(#rfo)"/>',
        '<rect x="0" y="30" width="800" height="40" rx="20" fill="url(#rfi)"/>',
        '<path d="M0,50 L90,42 L170,56 L260,44 L350,55 L440,43 L530,57 L620,45 L710,54 L800,50" fill="none" stroke="#ffffff" stroke-width="4"/>']),
        linear("rfo", [(0, "#2aa8ff", 0), (0.5, "#4ab8ff", 0.85), (1, "#2aa8ff", 0)], 0, 0, 0, 1) + beam("rfi", 0, 1)))
    write("fx_colflash", svg(100, 1000, "\n".join([
        '<rect x="4" y="0" width="92" height="1000" rx="46" fill="url(#cfo)"/>',
        '<rect x="30" y="0" width="40" height="1000" rx="20" fill="url(#cfi)"/>',
        '<path d="M50,0 L42,110 L56,220 L44,330 L55,440 L43,550 L57,660 L45,770 L54,880 L50,1000" fill="none" stroke="#ffffff" stroke-width="4"/>']),
        linear("cfo", [(0, "#2aa8ff", 0), (0.5, "#4ab8ff", 0.85), (1, "#2aa8ff", 0)], 0, 0, 1, 0) + beam("cfi", 1, 0)))
    bolt = "M60,0 L38,150 L62,160 L30,330 L58,338 L26,520 L80,300 L52,292 L86,150 L60,142 L78,0 Z"
    write("fx_strike", svg(110, 520, "\n".join([
        f'<path d="{bolt}" fill="#8fd8ff" fill-opacity="0.45" stroke="#8fd8ff" stroke-opacity="0.35" stroke-width="14" stroke-linejoin="round"/>',
        f'<path d="{bolt}" fill="#ffffff" stroke="#cdefff" stroke-width="3" stroke-linejoin="round"/>'])))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, base, outline, table in JEWELS:
        gem(name, base, outline, table)
    colour_bomb()
    star_jewel()
    cell("cell1", (0.42, 0.46, 0.6), 1)
    cell("cell2", (0.16, 0.38, 0.85), 2)
    cell("cell3", (0.88, 0.2, 0.16), 3)
    mark_lock()
    mark_ice()
    mark_bomb()
    mark_line("mark_rowlightning")
    mark_line("mark_collightning")
    mark_clock()
    mark_star()
    select_marker()
    board_cursor()
    focus_rings()
    background("bg1", "#1a1450", "#3b2a8a", "#120a30", "#b48cff", 1, rings)
    background("bg2", "#062a3a", "#0d5a6e", "#031820", "#6ff0ff", 2, crystals)
    background("bg3", "#3a0a3e", "#a0306a", "#250628", "#ffb36b", 3, hills)
    digits()
    points()
    panel()
    hud()
    pause_button()
    buttons = {"resume": ("#5ee07a", "#1f8a3a"), "next": ("#ffc43a", "#d06a00"),
               "restart": ("#5ab8ff", "#1f5ad0"), "menu": ("#ff7a9a", "#c02a50"),
               "prev": ("#ffc43a", "#d06a00"), "close": ("#ff7a9a", "#c02a50")}
    for name, (top, bottom) in buttons.items():
        round_button(f"button_{name}", ICONS[name], top, bottom, False)
        round_button(f"button_{name}_pressed", ICONS[name], top, bottom, True)
    effects()
    panel_title()
    stars_of_the_win_panel()
    time_bar()
    no_move_notice()
    fade()
    logo()
    loading_gem()
    home_buttons()
    help_arrows()
    drawer()
    world_buttons()
    world_titles()
    world_marks()
    level_buttons()
    ad_art()


def shade_hex(h, amount):
    rgb = tuple(int(h[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return hexcolor(shade(rgb, amount))


if __name__ == "__main__":
    main()
