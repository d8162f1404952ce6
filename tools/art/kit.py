"""Shared looks: the bevelled face of buttons and plates, the outlined icon shape, soft glows.

Every sprite is built from these so the depth, the outline and the highlight read the same
everywhere: outline colour and width, light from the top left, a darker bottom edge for depth.
"""

import palette as pal
from svg import circle, ellipse, path, polygon, round_rect_d

OUTLINE_WIDTH = 6


def bevel_plate(svg, x, y, w, h, r, colors, edge=16, outline=OUTLINE_WIDTH, gloss=True):
    """A raised rounded plate: outlined bottom edge, gradient face, gloss band."""
    light, face, dark = colors
    half = outline / 2
    svg.add(path(round_rect_d(x + half, y + half, w - outline, h - outline, r),
                 fill=dark, stroke=pal.OUTLINE, stroke_width=outline, stroke_linejoin="round"))
    face_fill = svg.linear([(0, light), (0.5, face), (1, face)])
    svg.add(path(round_rect_d(x + outline, y + outline, w - 2 * outline, h - 2 * outline - edge,
                              r - half), fill=face_fill))
    if gloss:
        gh = (h - edge) * 0.3
        svg.add(path(round_rect_d(x + r * 0.6, y + outline + 6, w - r * 1.2, gh, gh / 2),
                     fill=pal.WHITE, fill_opacity="0.3"))
        svg.add(ellipse(x + r * 0.95, y + outline + 6 + gh / 2, min(14, r * 0.35), gh * 0.22,
                        fill=pal.WHITE, fill_opacity="0.75"))


def bevel_disc(svg, cx, cy, r, colors, edge=10, outline=OUTLINE_WIDTH):
    """A raised round button face."""
    light, face, dark = colors
    svg.add(circle(cx, cy, r - outline / 2, fill=dark, stroke=pal.OUTLINE, stroke_width=outline))
    face_fill = svg.linear([(0, light), (0.55, face), (1, face)])
    svg.add(ellipse(cx, cy - edge / 2, r - outline, r - outline - edge / 2, fill=face_fill))
    svg.add(ellipse(cx, cy - r * 0.5, r * 0.55, r * 0.2, fill=pal.WHITE, fill_opacity="0.3"))


def shape(svg, d, colors, outline=OUTLINE_WIDTH, vertical=True, fill_rule=None):
    """An outlined icon shape filled top-light to bottom-dark."""
    light, face, dark = colors
    stops = [(0, light), (0.5, face), (1, pal.mix(face, dark, 0.7))]
    if vertical:
        fill = svg.linear(stops)
    else:
        fill = svg.linear(stops, x2=1, y2=0)
    svg.add(path(d, fill=fill, stroke=pal.OUTLINE, stroke_width=outline, stroke_linejoin="round",
                 fill_rule=fill_rule))


def flat(svg, d, color, outline=OUTLINE_WIDTH, opacity=None, fill_rule=None):
    svg.add(path(d, fill=color, stroke=pal.OUTLINE if outline else None,
                 stroke_width=outline if outline else None, stroke_linejoin="round" if outline else None,
                 fill_opacity=opacity, fill_rule=fill_rule))


def shine(svg, d, opacity="0.35"):
    svg.add(path(d, fill=pal.WHITE, fill_opacity=opacity))


def glow_disc(svg, cx, cy, r, color, strength=0.6):
    """A soft round glow (no blur filter: a radial gradient to transparent)."""
    fill = svg.radial([(0, color, strength), (0.5, color, strength * 0.4), (1, color, 0)])
    svg.add(circle(cx, cy, r, fill=fill))


def stroke_mark(svg, d, color=pal.WHITE, width=14, outline=OUTLINE_WIDTH):
    """A thick outlined stroke mark (crosses, ticks, arrows drawn as lines)."""
    svg.add(path(d, fill="none", stroke=pal.OUTLINE, stroke_width=width + 2 * outline,
                 stroke_linecap="round", stroke_linejoin="round"))
    svg.add(path(d, fill="none", stroke=color, stroke_width=width, stroke_linecap="round",
                 stroke_linejoin="round"))


def ground_shadow(svg, cx, cy, rx, ry, strength=0.35):
    fill = svg.radial([(0, "#000000", strength), (0.6, "#000000", strength * 0.6), (1, "#000000", 0)])
    svg.add(ellipse(cx, cy, rx, ry, fill=fill))


def well(svg, x, y, w, h, r, colors=pal.SLOT, outline=4):
    """A sunken slot: dark at the top where the rim casts its shadow, lighter below."""
    light, face, dark = colors
    fill = svg.linear([(0, pal.darken(dark, 0.35)), (0.25, dark), (1, face)])
    svg.add(path(round_rect_d(x, y, w, h, r), fill=fill, stroke=pal.OUTLINE, stroke_width=outline))
    svg.add(path(round_rect_d(x + r * 0.5, y + h - 8, w - r, 3, 1.5), fill=light, fill_opacity="0.35"))


def sparkle(svg, cx, cy, size, color=pal.WHITE, opacity="0.9"):
    """A four-pointed twinkle."""
    s, t = size, size * 0.22
    pts = [(cx, cy - s), (cx + t, cy - t), (cx + s, cy), (cx + t, cy + t),
           (cx, cy + s), (cx - t, cy + t), (cx - s, cy), (cx - t, cy - t)]
    svg.add(polygon(pts, fill=color, fill_opacity=opacity))

