"""Sprites of the meta pages: the wheel's slot lights, the settings switches, the rating stars, the
task rows and the no-network picture."""

import kit
import palette as pal
from svg import Path, Svg, circle, path, polar, rect, round_rect_d, star_points, translate


def _drop(s, d, dy=5):
    s.add(path(d, fill=pal.OUTLINE, fill_opacity="0.35", transform=translate(0, dy)))


def wheel_slot(lit):
    """A ring around one prize of the wheel, 200 across: dim when idle, a gold glow when the light
    runs over it."""
    s = Svg(200, 200)
    if lit:
        glow = s.radial([(0, pal.YELLOW[0], 0.9), (0.6, pal.YELLOW[1], 0.5), (1, pal.YELLOW[1], 0)])
        s.add(circle(100, 100, 98, fill=glow))
        s.add(circle(100, 100, 72, fill=pal.YELLOW[0], fill_opacity="0.35"))
        s.add(circle(100, 100, 78, fill="none", stroke=pal.OUTLINE, stroke_width=22))
        s.add(circle(100, 100, 78, fill="none", stroke=pal.YELLOW[1], stroke_width=14))
        s.add(circle(100, 100, 78, fill="none", stroke=pal.YELLOW[0], stroke_width=5))
    else:
        s.add(circle(100, 100, 78, fill=pal.NAVY_DARK, fill_opacity="0.35", stroke=pal.OUTLINE, stroke_width=10))
        s.add(circle(100, 100, 78, fill="none", stroke=pal.PANEL_BORDER[2], stroke_width=4))
    return s


def switch(on):
    """A pill switch 200x100: green with the knob right when on, grey with the knob left when off."""
    s = Svg(200, 100)
    colors = pal.GREEN if on else pal.GREY
    track = round_rect_d(6, 10, 188, 80, 40)
    _drop(s, track)
    kit.shape(s, track, colors)
    s.add(path(round_rect_d(30, 18, 140, 16, 8), fill=pal.WHITE, fill_opacity="0.3"))
    cx = 146 if on else 54
    kit.bevel_disc(s, cx, 50, 40, pal.STEEL, edge=6)
    return s


def icon_star_dark():
    """The unlit rating star: the shape of icon_star in the disabled grey."""
    s = Svg(128, 128)
    d = Path().poly(star_points(64, 68, 60, 27)).d
    _drop(s, d)
    kit.shape(s, d, (pal.GREY[2], pal.darken(pal.GREY[2], 0.25), pal.darken(pal.GREY[2], 0.5)))
    return s


def icon_no_network():
    """Three signal arcs under a red bar: no connection."""
    s = Svg(128, 128)
    for r in (18, 38, 58):
        arc = Path().M(*polar(64, 104, r, -50)).A(r, r, 0, 0, 1, *polar(64, 104, r, 50)).d
        kit.stroke_mark(s, arc, color=pal.CYAN[1], width=12, outline=5)
    s.add(circle(64, 104, 9, fill=pal.CYAN[1], stroke=pal.OUTLINE, stroke_width=5))
    kit.stroke_mark(s, Path().M(22, 22).L(106, 106).d, color=pal.RED[1], width=14, outline=5)
    return s


def icon_vibrate():
    """A phone between two pairs of shake marks."""
    s = Svg(128, 128)
    body = round_rect_d(40, 14, 48, 100, 12)
    _drop(s, body)
    kit.shape(s, body, pal.BLUE)
    s.add(rect(48, 26, 32, 70, 4, fill=pal.NAVY_DARK, stroke=pal.OUTLINE, stroke_width=3))
    for x, sign in ((26, -1), (102, 1)):
        for dx in (0, 12):
            px = x + sign * dx
            kit.stroke_mark(s, Path().M(px, 44).L(px + sign * 6, 54).L(px, 64).L(px + sign * 6, 74).d,
                            color=pal.WHITE, width=5, outline=3)
    return s


def icon_aim():
    """A sight ring with a centre dot: the aiming sensitivity."""
    s = Svg(128, 128)
    s.add(circle(64, 69, 42, fill="none", stroke=pal.OUTLINE, stroke_width=18, stroke_opacity="0.35"))
    kit.stroke_mark(s, Path().M(64, 22).A(42, 42, 0, 1, 1, 63.9, 22).Z().d, color=pal.RED[1], width=10, outline=5)
    for a in (0, 90, 180, 270):
        x1, y1 = polar(64, 64, 30, a)
        x2, y2 = polar(64, 64, 60, a)
        kit.stroke_mark(s, Path().M(x1, y1).L(x2, y2).d, color=pal.WHITE, width=7, outline=4)
    s.add(circle(64, 64, 9, fill=pal.RED[1], stroke=pal.OUTLINE, stroke_width=4))
    return s


def row_plate():
    """The plate of one list row (tasks, store packs), 880x260, sunk into the panel."""
    s = Svg(880, 260)
    kit.well(s, 4, 4, 872, 252, 36)
    return s


def build():
    """Every sprite of this module: resource name -> Svg."""
    return {
        "UI/wheel_slot": wheel_slot(False),
        "UI/wheel_slot_lit": wheel_slot(True),
        "UI/switch_on": switch(True),
        "UI/switch_off": switch(False),
        "UI/icon_star_dark": icon_star_dark(),
        "UI/icon_no_network": icon_no_network(),
        "UI/icon_vibrate": icon_vibrate(),
        "UI/icon_aim": icon_aim(),
        "UI/row_plate": row_plate(),
    }
