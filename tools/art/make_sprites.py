#!/usr/bin/env python3
"""Writes the game's sprites as SVG files into assets/Sprites/.

The jewels are cut geometrically: each silhouette is a polygon, its facets are the bands
between the outline and a smaller "table", and every facet is shaded by how it faces a light
from the upper left. That keeps the seven jewels one family while their shapes differ enough
for a colour-blind player. Only SVG features that SDL_image's rasteriser draws are used
(paths, gradients, opacity; no filters, masks or text).

Run it after changing the art: python3 tools/art/make_sprites.py
"""

import colorsys
import math
import os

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
    body.append(extra)
    write(name, svg(100, 100, "\n".join(body), "".join(defs)))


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
    # A glassy tile; its layers show as nested frames and as its hue.
    defs = [linear(f"{name}f", [(0, hexcolor(shade(base, 0.18)), 0.82), (1, hexcolor(shade(base, -0.35)), 0.82)], 0, 0, 0.3, 1)]
    body = [f'<path d="{rounded_rect(3, 3, 94, 94, 12)}" fill="url(#{name}f)"/>',
            f'<path d="{rounded_rect(3, 3, 94, 94, 12)}" fill="none" stroke="{hexcolor(shade(base, 0.45))}" stroke-opacity="0.55" stroke-width="2"/>',
            f'<path d="M9,14 Q9,9 14,9 H86" fill="none" stroke="#ffffff" stroke-opacity="0.22" stroke-width="2" stroke-linecap="round"/>']
    for k in range(1, rings):
        inset = 3 + 9 * k
        body.append(
            f'<path d="{rounded_rect(inset, inset, 100 - 2 * inset, 100 - 2 * inset, max(4, 12 - 3 * k))}" fill="none" '
            f'stroke="{hexcolor(shade(base, 0.5))}" stroke-opacity="0.5" stroke-width="2.2"/>'
        )
    write(name, svg(100, 100, "\n".join(body), "".join(defs)))


def mark_lock():
    defs = [linear("lkb", [(0, "#ffe27a", 1), (0.5, "#e0a81e", 1), (1, "#8a5a08", 1)], 0, 0, 0, 1),
            linear("lkc", [(0, "#e4e9f2", 1), (1, "#7c8598", 1)], 0, 0, 0, 1)]
    body = []
    # Two chains crossing the cell.
    for (x0, y0, x1, y1) in ((4, 4, 96, 96), (96, 4, 4, 96)):
        links = 7
        for i in range(links):
            t = (i + 0.5) / links
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
            body.append(
                f'<g transform="translate({x:.1f},{y:.1f}) rotate({ang + (90 if i % 2 else 0):.1f})">'
                f'<rect x="-8" y="-4.6" width="16" height="9.2" rx="4.6" fill="none" stroke="#2a2f3a" stroke-width="5"/>'
                f'<rect x="-8" y="-4.6" width="16" height="9.2" rx="4.6" fill="none" stroke="url(#lkc)" stroke-width="3"/></g>'
            )
    # The padlock.
    body.append('<path d="M38,50 V40 C38,30 62,30 62,40 V50" fill="none" stroke="#2a2f3a" stroke-width="9"/>')
    body.append('<path d="M38,50 V40 C38,30 62,30 62,40 V50" fill="none" stroke="url(#lkc)" stroke-width="5.5"/>')
    body.append(f'<path d="{rounded_rect(30, 47, 40, 31, 6)}" fill="url(#lkb)" stroke="#5a3a04" stroke-width="2.4"/>')
    body.append('<circle cx="50" cy="59" r="4.2" fill="#4a2e02"/><rect x="48.2" y="60" width="3.6" height="10" rx="1.5" fill="#4a2e02"/>')
    body.append('<path d="M34,51 H66" stroke="#fff6c8" stroke-opacity="0.7" stroke-width="2" stroke-linecap="round"/>')
    write("mark_lock", svg(100, 100, "\n".join(body), "".join(defs)))


def mark_ice():
    defs = [linear("icf", [(0, "#e8fbff", 0.5), (0.5, "#9fe3ff", 0.26), (1, "#5fb8ef", 0.4)], 0, 0, 1, 1),
            linear("ics", [(0, "#ffffff", 0.85), (1, "#ffffff", 0)], 0, 0, 0.4, 1)]
    body = [f'<path d="{rounded_rect(2, 2, 96, 96, 10)}" fill="url(#icf)"/>',
            f'<path d="{rounded_rect(2, 2, 96, 96, 10)}" fill="none" stroke="#ffffff" stroke-opacity="0.9" stroke-width="3"/>',
            f'<path d="{rounded_rect(7, 7, 86, 86, 7)}" fill="none" stroke="#bdefff" stroke-opacity="0.6" stroke-width="1.5"/>',
            '<path d="M8,30 C20,12 40,8 62,8 C40,14 22,22 8,30 Z" fill="url(#ics)"/>',
            # Cracks.
            '<path d="M62,42 L74,30 L80,33 M62,42 L70,58 L86,64 M62,42 L48,50 L40,70 M48,50 L30,46" '
            'fill="none" stroke="#ffffff" stroke-opacity="0.85" stroke-width="1.6" stroke-linejoin="round"/>',
            '<path d="M18,82 L30,72 M80,86 L90,76" stroke="#ffffff" stroke-opacity="0.7" stroke-width="1.4"/>',
            sparkle(24, 22, 6, 0.9), sparkle(78, 74, 4, 0.7)]
    write("mark_ice", svg(100, 100, "\n".join(body), "".join(defs)))


def mark_bomb():
    # A round bomb with a burning fuse: a badge on the jewel's corner.
    defs = [radial("bmb", [(0, "#6d6f86", 1), (0.6, "#262838", 1), (1, "#0c0d16", 1)], 0.38, 0.35, 0.7),
            radial("bmf", [(0, "#ffffff", 1), (0.3, "#fff07a", 1), (0.7, "#ff8a1c", 0.9), (1, "#ff4a00", 0)], 0.5, 0.5, 0.5)]
    body = ['<circle cx="50" cy="58" r="30" fill="#000000" fill-opacity="0.3"/>',
            '<circle cx="47" cy="55" r="29" fill="url(#bmb)" stroke="#05060a" stroke-width="2.5"/>',
            '<rect x="55" y="19" width="16" height="14" rx="3" transform="rotate(40 63 26)" fill="#8f93a8" stroke="#05060a" stroke-width="2"/>',
            '<path d="M68,20 C72,10 80,10 84,14" fill="none" stroke="#c8a060" stroke-width="3.5" stroke-linecap="round"/>',
            '<circle cx="86" cy="14" r="11" fill="url(#bmf)"/>',
            sparkle(86, 14, 9, 1.0),
            '<path d="M30,44 C33,36 40,32 47,31" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="4" stroke-linecap="round"/>']
    write("mark_bomb", svg(100, 100, "\n".join(body), "".join(defs)))


def mark_line(name):
    # Drawn along its own vertical axis; the game turns it across a row or down a column.
    defs = [linear(f"{name}g", [(0, "#7fdcff", 0), (0.5, "#7fdcff", 0.55), (1, "#7fdcff", 0)], 0, 0, 0, 1),
            linear(f"{name}y", [(0, "#fff7b0", 1), (1, "#ffb300", 1)], 0, 0, 1, 1)]
    body = [f'<rect x="40" y="2" width="20" height="96" rx="10" fill="url(#{name}g)"/>',
            '<path d="M50,2 L62,18 H38 Z" fill="#ffffff" stroke="#2a6ad8" stroke-width="2" stroke-linejoin="round"/>',
            '<path d="M50,98 L62,82 H38 Z" fill="#ffffff" stroke="#2a6ad8" stroke-width="2" stroke-linejoin="round"/>',
            f'<path d="M56,24 L38,54 H50 L44,78 L64,44 H52 Z" fill="url(#{name}y)" stroke="#7a4a00" stroke-width="2" stroke-linejoin="round"/>']
    write(name, svg(100, 100, "\n".join(body), "".join(defs)))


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


def select_marker():
    defs = [linear("slg", [(0, "#fffbe0", 1), (1, "#ffc83a", 1)], 0, 0, 0, 1)]
    body = [f'<path d="{rounded_rect(4, 4, 92, 92, 14)}" fill="#fff4c0" fill-opacity="0.18"/>',
            f'<path d="{rounded_rect(4, 4, 92, 92, 14)}" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="7"/>',
            f'<path d="{rounded_rect(4, 4, 92, 92, 14)}" fill="none" stroke="url(#slg)" stroke-width="3.5"/>']
    for sx, sy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        x = 4 if sx == 0 else 96
        y = 4 if sy == 0 else 96
        dx = 1 if sx == 0 else -1
        dy = 1 if sy == 0 else -1
        body.append(f'<path d="M{x},{y + dy * 22} V{y + dy * 8} Q{x},{y} {x + dx * 8},{y} H{x + dx * 22}" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>')
    write("select", svg(100, 100, "\n".join(body), "".join(defs)))


# ------------------------------------------------------------------ backgrounds


def background(name, top, mid, bottom, accent, seed, motif):
    import random
    rnd = random.Random(seed)
    w, h = 720, 1280
    defs = [linear(f"{name}sky", [(0, top, 1), (0.55, mid, 1), (1, bottom, 1)], 0, 0, 0, 1),
            radial(f"{name}glow", [(0, accent, 0.55), (1, accent, 0)], 0.5, 0.5, 0.4),
            radial(f"{name}bok", [(0, "#ffffff", 0.5), (0.7, "#ffffff", 0.12), (1, "#ffffff", 0)], 0.5, 0.5, 0.5),
            radial(f"{name}vig", [(0.55, "#000000", 0), (1, "#000000", 0.55)], 0.5, 0.5, 0.75),
            linear(f"{name}ray", [(0, "#ffffff", 0.09), (1, "#ffffff", 0)], 0, 0, 0, 1)]
    body = [f'<rect width="{w}" height="{h}" fill="url(#{name}sky)"/>',
            f'<ellipse cx="360" cy="180" rx="520" ry="360" fill="url(#{name}glow)"/>']
    # Soft rays from the top.
    for i in range(6):
        x = 60 + i * 120 + rnd.uniform(-30, 30)
        body.append(f'<path d="M{x - 14:.0f},0 L{x + 14:.0f},0 L{x + 160 + rnd.uniform(-40, 40):.0f},{h * 0.8:.0f} L{x + 60:.0f},{h * 0.8:.0f} Z" fill="url(#{name}ray)"/>')
    body.append(motif(rnd, w, h))
    for _ in range(22):
        r = rnd.uniform(10, 46)
        body.append(f'<circle cx="{rnd.uniform(0, w):.0f}" cy="{rnd.uniform(0, h):.0f}" r="{r:.0f}" fill="url(#{name}bok)" fill-opacity="{rnd.uniform(0.25, 0.7):.2f}"/>')
    for _ in range(26):
        body.append(sparkle(rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(3, 8), rnd.uniform(0.3, 0.8)))
    body.append(f'<rect width="{w}" height="{h}" fill="url(#{name}vig)"/>')
    write(name, svg(w, h, "\n".join(body), "".join(defs)))


def crystals(rnd, w, h):
    # Crystal spires rising from the floor of a cavern.
    out = []
    x = -20
    while x < w + 40:
        cw = rnd.uniform(40, 90)
        ch = rnd.uniform(140, 360)
        base = h + 10
        tip = (x + cw / 2 + rnd.uniform(-12, 12), base - ch)
        left = [(x, base), (x + cw * 0.15, base - ch * 0.7), tip]
        right = [tip, (x + cw * 0.85, base - ch * 0.7), (x + cw, base)]
        out.append(f'<path d="{poly_path(left + right[1:])}" fill="#8fe6ff" fill-opacity="0.16"/>')
        out.append(f'<path d="{poly_path([tip, (x + cw * 0.85, base - ch * 0.7), (x + cw, base), (x + cw / 2, base)])}" fill="#000000" fill-opacity="0.12"/>')
        x += cw * rnd.uniform(0.6, 1.0)
    return "\n".join(out)


def hills(rnd, w, h):
    # Layers of soft dunes under an evening sky.
    out = []
    for k, (y, op) in enumerate(((h * 0.72, 0.16), (h * 0.8, 0.22), (h * 0.9, 0.3))):
        d = f"M0,{h} L0,{y:.0f}"
        x = 0
        while x < w:
            nx = x + rnd.uniform(120, 220)
            d += f" Q{(x + nx) / 2:.0f},{y - rnd.uniform(30, 90):.0f} {nx:.0f},{y + rnd.uniform(-20, 20):.0f}"
            x = nx
        d += f" L{w},{h} Z"
        out.append(f'<path d="{d}" fill="#1a0622" fill-opacity="{op}"/>')
    return "\n".join(out)


def rings(rnd, w, h):
    # Faint orbits and stars of a night sky.
    out = []
    for i in range(5):
        out.append(f'<ellipse cx="360" cy="{420 + i * 40}" rx="{220 + i * 70}" ry="{60 + i * 24}" fill="none" stroke="#cfe0ff" stroke-opacity="{0.08 + 0.02 * i:.2f}" stroke-width="2"/>')
    for _ in range(60):
        out.append(f'<circle cx="{rnd.uniform(0, w):.0f}" cy="{rnd.uniform(0, h):.0f}" r="{rnd.uniform(0.8, 2.2):.1f}" fill="#ffffff" fill-opacity="{rnd.uniform(0.3, 0.9):.2f}"/>')
    return "\n".join(out)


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
    for k in range(13):
        text = f"+{10 * (k + 1)}"
        hue = 0.55 - 0.55 * k / 12
        top = hexcolor(colorsys.hls_to_rgb(hue, 0.9, 0.9))
        bot = hexcolor(colorsys.hls_to_rgb(hue, 0.5, 1.0))
        g = linear("pg", [(0, top, 1), (1, bot, 1)], 0, 0.15, 0, 0.85)
        width, body = lettering(text, "pg", outline="#1a1030", weight=12)
        write(f"points{k}", svg(width + 4, 100, body, g))


# ------------------------------------------------------------------ interface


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
    defs = [linear("pnf", [(0, "#3c2a6e", 0.97), (1, "#1b1238", 0.97)], 0, 0, 0, 1),
            linear("pnb", [(0, "#ffe28a", 1), (1, "#c07a10", 1)], 0, 0, 0, 1)]
    body = [f'<path d="{rounded_rect(14, 18, 580, 680, 46)}" fill="#000000" fill-opacity="0.35"/>',
            f'<path d="{rounded_rect(8, 8, 584, 684, 46)}" fill="url(#pnf)" stroke="url(#pnb)" stroke-width="10"/>',
            f'<path d="{rounded_rect(26, 26, 548, 648, 32)}" fill="none" stroke="#ffffff" stroke-opacity="0.12" stroke-width="3"/>',
            '<path d="M60,40 H540" stroke="#ffffff" stroke-opacity="0.25" stroke-width="6" stroke-linecap="round"/>']
    write("panel", svg(600, 700, "\n".join(body), "".join(defs)))


ICONS = {
    "resume": '<path d="M84,64 L140,100 L84,136 Z" fill="#ffffff"/>',
    "next": '<path d="M60,86 H110 V66 L146,100 L110,134 V114 H60 Z" fill="#ffffff" stroke-linejoin="round"/>',
    "restart": '<path d="M136,100 A36,36 0 1 1 124,73" fill="none" stroke="#ffffff" stroke-width="14" stroke-linecap="round"/><path d="M110,56 L140,62 L130,90 Z" fill="#ffffff"/>',
    "menu": '<rect x="66" y="66" width="28" height="28" rx="6" fill="#ffffff"/><rect x="106" y="66" width="28" height="28" rx="6" fill="#ffffff"/><rect x="66" y="106" width="28" height="28" rx="6" fill="#ffffff"/><rect x="106" y="106" width="28" height="28" rx="6" fill="#ffffff"/>',
}


def button(name, icon, top, bottom, pressed):
    defs = [linear("btf", [(0, top, 1), (1, bottom, 1)], 0, 0, 0, 1)]
    dy = 8 if pressed else 0
    body = [f'<circle cx="100" cy="110" r="86" fill="#000000" fill-opacity="0.35"/>' if not pressed else "",
            f'<circle cx="100" cy="{100 + dy}" r="86" fill="url(#btf)" stroke="#1a0c30" stroke-width="6"/>',
            f'<path d="M40,{80 + dy} C48,{40 + dy} 80,{22 + dy} 110,{22 + dy}" fill="none" stroke="#ffffff" stroke-opacity="0.45" stroke-width="9" stroke-linecap="round"/>',
            f'<g transform="translate(0,{dy})">{icon}</g>']
    write(name, svg(200, 200, "\n".join(b for b in body if b), "".join(defs)))


def pause_button():
    for suffix, pressed in (("", False), ("_pressed", True)):
        icon = '<rect x="72" y="62" width="20" height="76" rx="6" fill="#ffffff"/><rect x="108" y="62" width="20" height="76" rx="6" fill="#ffffff"/>'
        button("pause" + suffix, icon, "#9b7bff" if not pressed else "#7a5ce0", "#4a2aa8" if not pressed else "#3a1e88", pressed)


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
    cell("cell1", (0.36, 0.40, 0.55), 1)
    cell("cell2", (0.16, 0.38, 0.85), 2)
    cell("cell3", (0.78, 0.16, 0.30), 3)
    mark_lock()
    mark_ice()
    mark_bomb()
    mark_line("mark_rowlightning")
    mark_line("mark_collightning")
    mark_clock()
    mark_star()
    select_marker()
    background("bg1", "#1a1450", "#3b2a8a", "#120a30", "#b48cff", 1, rings)
    background("bg2", "#062a3a", "#0d5a6e", "#031820", "#6ff0ff", 2, crystals)
    background("bg3", "#3a0a3e", "#a0306a", "#250628", "#ffb36b", 3, hills)
    digits()
    points()
    panel()
    hud()
    pause_button()
    buttons = {"resume": ("#5ee07a", "#1f8a3a"), "next": ("#ffc43a", "#d06a00"),
               "restart": ("#5ab8ff", "#1f5ad0"), "menu": ("#ff7a9a", "#c02a50")}
    for name, (top, bottom) in buttons.items():
        button(f"button_{name}", ICONS[name], top, bottom, False)
        button(f"button_{name}_pressed", ICONS[name], shade_hex(top, -0.2), shade_hex(bottom, -0.2), True)
    effects()


def shade_hex(h, amount):
    rgb = tuple(int(h[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return hexcolor(shade(rgb, amount))


if __name__ == "__main__":
    main()
