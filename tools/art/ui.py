"""Buttons, panels, board tiles, bars, the lucky wheel and the full-screen art.

Each sprite's size is the size it is drawn at on the 1080x1920 canvas, so a sprite drawn at its
own size (or in its own proportions) keeps its corner radii; the engine stretches, it does not 9-slice.
"""

import kit
import palette as pal
from svg import (Path, Svg, circle, circle_d, ellipse, line, path, polar, polygon, rect, rotate,
                 round_rect_d, star_points, translate, wedge_d)

BUTTON_W, BUTTON_H = 360, 140
ROUND_BUTTON = 128
TILE = 220


def button(colors):
    s = Svg(BUTTON_W, BUTTON_H)
    kit.bevel_plate(s, 0, 0, BUTTON_W, BUTTON_H, 42, colors, edge=18)
    return s


def _round_button(colors):
    s = Svg(ROUND_BUTTON, ROUND_BUTTON)
    c = ROUND_BUTTON / 2
    kit.bevel_disc(s, c, c, c, colors, edge=12)
    return s, c, c - 6


def round_plain(colors):
    """A round button for an icon the engine lays on it (pause, settings, sound)."""
    return _round_button(colors)[0]


def round_close():
    s, cx, cy = _round_button(pal.RED)
    d = 24
    kit.stroke_mark(s, Path().M(cx - d, cy - d).L(cx + d, cy + d).M(cx + d, cy - d).L(cx - d, cy + d).d,
                    width=16, outline=5)
    return s


def round_back():
    s, cx, cy = _round_button(pal.BLUE)
    kit.stroke_mark(s, Path().M(cx + 6, cy - 24).L(cx - 18, cy).L(cx + 6, cy + 24).M(cx - 16, cy).L(cx + 26, cy).d,
                    width=14, outline=5)
    return s


def panel_frame():
    w, h, r = 960, 1200, 56
    s = Svg(w, h)
    s.add(path(round_rect_d(10, 18, w - 16, h - 20, r), fill="#000000", fill_opacity="0.35"))
    kit.shape(s, round_rect_d(4, 4, w - 8, h - 14, r), pal.PANEL_BORDER, outline=8)
    inner = s.linear([(0, pal.PANEL_INNER[0]), (0.3, pal.PANEL_INNER[1]), (1, pal.PANEL_INNER[2])])
    s.add(path(round_rect_d(26, 26, w - 52, h - 58, r - 20), fill=inner, stroke=pal.OUTLINE, stroke_width=5))
    # A faint inner rim catches the light along the top.
    s.add(path(round_rect_d(36, 34, w - 72, 6, 3), fill=pal.WHITE, fill_opacity="0.12"))
    s.add(path(round_rect_d(40, 10, w - 80, 8, 4), fill=pal.WHITE, fill_opacity="0.55"))
    for x, y in ((14, 14), (w - 14, 14), (14, h - 26), (w - 14, h - 26)):
        px = x + (10 if x < w / 2 else -10)
        py = y + (10 if y < h / 2 else -10)
        s.add(circle(px, py, 8, fill=pal.STEEL[1], stroke=pal.OUTLINE, stroke_width=3))
        s.add(circle(px - 2, py - 2, 3, fill=pal.WHITE, fill_opacity="0.8"))
    return s


def panel_header():
    """A ribbon banner laid over the top of a panel; the title text sits on its plate."""
    w, h = 960, 170
    s = Svg(w, h)
    light, face, dark = pal.BLUE
    tail = pal.darken(face, 0.25)
    fold = pal.darken(dark, 0.35)
    for flip in (1, -1):
        def fx(x):
            return x if flip == 1 else w - x
        s.add(polygon([(fx(4), 58), (fx(150), 58), (fx(150), 156), (fx(4), 156), (fx(52), 107)],
                      fill=tail, stroke=pal.OUTLINE, stroke_width=6, stroke_linejoin="round"))
        s.add(polygon([(fx(110), 128), (fx(150), 156), (fx(150), 128)], fill=fold,
                      stroke=pal.OUTLINE, stroke_width=5, stroke_linejoin="round"))
    kit.bevel_plate(s, 100, 6, w - 200, 124, 30, pal.BLUE, edge=14)
    s.add(path(round_rect_d(130, 100, w - 260, 5, 2.5), fill=pal.OUTLINE, fill_opacity="0.18"))
    for x in (124, w - 124):
        s.add(circle(x, 62, 7, fill=pal.YELLOW[1], stroke=pal.OUTLINE, stroke_width=3))
    return s


def popup_bg():
    w, h = 1080, 1920
    s = Svg(w, h)
    fill = s.radial([(0, pal.NAVY_DARK, 0.55), (0.7, pal.NAVY_DARK, 0.75), (1, "#03060F", 0.88)],
                    cx=540, cy=900, r=1150, user_space=True)
    s.add(rect(0, 0, w, h, fill=fill))
    return s


def toast_bg():
    w, h = 800, 120
    s = Svg(w, h)
    s.add(path(round_rect_d(6, 12, w - 8, h - 14, 52), fill="#000000", fill_opacity="0.3"))
    s.add(path(round_rect_d(4, 4, w - 8, h - 14, 52), fill=pal.OUTLINE, fill_opacity="0.88",
               stroke=pal.PANEL_BORDER[1], stroke_width=4, stroke_opacity="0.8"))
    s.add(path(round_rect_d(48, 14, w - 96, 4, 2), fill=pal.WHITE, fill_opacity="0.2"))
    return s


def spinner():
    """Eight dots round a circle, brightening towards the top: the wait screen turns it."""
    size = 128
    s = Svg(size, size)
    c = size / 2
    for i in range(8):
        x, y = polar(c, c, 42, 90 + i * 45)
        r = 11 + i * 0.6
        opacity = f"{0.4 + i * 0.6 / 7:.3f}"
        s.add(circle(x + 2, y + 3, r, fill=pal.OUTLINE, fill_opacity="0.3"))
        s.add(circle(x, y, r, fill=pal.BLUE[0], fill_opacity=opacity, stroke=pal.OUTLINE, stroke_width=3,
                     stroke_opacity=opacity))
    return s


def top_bar():
    w, h = 1080, 160
    s = Svg(w, h)
    fill = s.linear([(0, pal.NAVY_DARK), (0.8, pal.NAVY), (1, pal.NAVY_LIGHT)])
    s.add(rect(0, 0, w, h - 14, fill=fill))
    s.add(rect(0, h - 14, w, 10, fill=pal.OUTLINE))
    s.add(rect(0, h - 17, w, 4, fill=pal.PANEL_BORDER[1], fill_opacity="0.7"))
    s.add(rect(0, h - 4, w, 4, fill="#000000", fill_opacity="0.3"))
    # Hazard chevrons in the corners keep the armoury feel without taking space from the counters.
    for i in range(4):
        x = i * 26
        s.add(polygon([(x, h - 17), (x + 13, h - 17), (x - 30, h - 60), (x - 43, h - 60)],
                      fill=pal.YELLOW[1], fill_opacity="0.25"))
        x2 = w - i * 26
        s.add(polygon([(x2, h - 17), (x2 - 13, h - 17), (x2 + 30, h - 60), (x2 + 43, h - 60)],
                      fill=pal.YELLOW[1], fill_opacity="0.25"))
    return s


def counter_bg():
    """The well behind a top-bar counter; its icon overlaps the left end, a plus button the right."""
    w, h = 296, 88
    s = Svg(w, h)
    fill = s.linear([(0, "#050A18"), (1, "#101D3A")])
    s.add(path(round_rect_d(3, 3, w - 6, h - 6, 41), fill=fill, fill_opacity="0.9", stroke=pal.OUTLINE,
               stroke_width=5))
    s.add(path(round_rect_d(40, h - 14, w - 80, 4, 2), fill=pal.WHITE, fill_opacity="0.18"))
    return s


def tile_empty():
    s = Svg(TILE, TILE)
    r = 34
    s.add(path(round_rect_d(4, 4, TILE - 8, TILE - 8, r), fill=pal.SLOT[0], stroke=pal.OUTLINE, stroke_width=5))
    kit.well(s, 14, 12, TILE - 28, TILE - 30, r - 10, outline=3)
    # A faint stencilled sight marks the socket without competing with a gun on it.
    c = TILE / 2
    s.add(circle(c, c - 4, 40, fill="none", stroke=pal.WHITE, stroke_width=5, stroke_opacity="0.05"))
    s.add(path(Path().M(c - 62, c - 4).L(c - 28, c - 4).M(c + 28, c - 4).L(c + 62, c - 4)
               .M(c, c - 66).L(c, c - 32).M(c, c + 24).L(c, c + 58).d,
               fill="none", stroke=pal.WHITE, stroke_width=5, stroke_opacity="0.05", stroke_linecap="round"))
    return s


def _ring_glow(s, color, inset, r, width):
    for w, opacity in ((width * 2.6, "0.15"), (width * 1.7, "0.3")):
        s.add(path(round_rect_d(inset, inset, TILE - 2 * inset, TILE - 2 * inset, r), fill="none",
                   stroke=color, stroke_width=w, stroke_opacity=opacity))
    s.add(path(round_rect_d(inset, inset, TILE - 2 * inset, TILE - 2 * inset, r), fill="none",
               stroke=color, stroke_width=width))
    s.add(path(round_rect_d(inset, inset, TILE - 2 * inset, TILE - 2 * inset, r), fill="none",
               stroke=pal.WHITE, stroke_width=width * 0.35, stroke_opacity="0.8"))


def tile_highlight():
    """Laid over a tile: the picked tile or the drop target."""
    s = Svg(TILE, TILE)
    _ring_glow(s, pal.YELLOW[1], 14, 30, 8)
    return s


def tile_same_level_hint():
    """Laid over a tile holding a gun of the dragged gun's level: a green glow with corner marks."""
    s = Svg(TILE, TILE)
    fill = s.radial([(0, pal.GREEN[0], 0.05), (0.7, pal.GREEN[1], 0.22), (1, pal.GREEN[1], 0.45)])
    s.add(path(round_rect_d(14, 14, TILE - 28, TILE - 28, 28), fill=fill))
    _ring_glow(s, pal.GREEN[0], 14, 28, 6)
    a, b = 6, 46
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        x0 = a if sx == 1 else TILE - a
        y0 = a if sy == 1 else TILE - a
        kit.stroke_mark(s, Path().M(x0, y0 + sy * b).L(x0, y0).L(x0 + sx * b, y0).d,
                        color=pal.GREEN[0], width=8, outline=3)
    kit.sparkle(s, TILE - 40, 40, 16)
    kit.sparkle(s, 38, TILE - 44, 11)
    return s


def tile_badge():
    """The round badge behind a gun's level number on its tile."""
    size = 72
    s = Svg(size, size)
    c = size / 2
    s.add(circle(c, c + 2, c - 3, fill="#000000", fill_opacity="0.3"))
    kit.shape(s, circle_d(c, c, c - 4), pal.YELLOW, outline=4)
    s.add(circle(c, c, c - 12, fill=pal.NAVY, stroke=pal.YELLOW[2], stroke_width=3))
    return s


BAR_W, BAR_H = 600, 48


def bar_bg():
    s = Svg(BAR_W, BAR_H)
    r = BAR_H / 2
    fill = s.linear([(0, "#050A18"), (1, "#1A2A4B")])
    s.add(path(round_rect_d(2, 2, BAR_W - 4, BAR_H - 4, r - 2), fill=fill, stroke=pal.OUTLINE, stroke_width=4))
    s.add(path(round_rect_d(r, BAR_H - 9, BAR_W - 2 * r, 3, 1.5), fill=pal.WHITE, fill_opacity="0.15"))
    return s


def bar_fill(colors):
    """Sits exactly on bar_bg; the engine cuts it from the left by the fill amount."""
    s = Svg(BAR_W, BAR_H)
    light, face, dark = colors
    inset = 7
    h = BAR_H - 2 * inset
    fill = s.linear([(0, light), (0.45, face), (1, dark)])
    s.add(path(round_rect_d(inset, inset, BAR_W - 2 * inset, h, h / 2), fill=fill))
    s.add(path(round_rect_d(inset + 10, inset + 4, BAR_W - 2 * inset - 20, h * 0.28, h * 0.14),
               fill=pal.WHITE, fill_opacity="0.45"))
    return s


LOAD_W, LOAD_H = 800, 72


def loading_bar_bg():
    s = Svg(LOAD_W, LOAD_H)
    r = LOAD_H / 2
    kit.shape(s, round_rect_d(3, 3, LOAD_W - 6, LOAD_H - 6, r - 3), pal.YELLOW, outline=5)
    fill = s.linear([(0, "#050A18"), (1, "#1A2A4B")])
    s.add(path(round_rect_d(12, 12, LOAD_W - 24, LOAD_H - 24, r - 12), fill=fill, stroke=pal.YELLOW[2],
               stroke_width=3))
    return s


def _clip_polygon_x(points, x_min, x_max):
    """Cuts a polygon to a vertical band (stripes must stay inside the bar: no clip paths)."""
    def clip(poly, inside, cross):
        out = []
        for i, cur in enumerate(poly):
            prev = poly[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cross(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cross(prev, cur))
        return out

    def cross_at(x):
        def cross(a, b):
            t = (x - a[0]) / (b[0] - a[0])
            return (x, a[1] + t * (b[1] - a[1]))
        return cross

    poly = clip(points, lambda p: p[0] >= x_min, cross_at(x_min))
    if poly:
        poly = clip(poly, lambda p: p[0] <= x_max, cross_at(x_max))
    return poly


def loading_bar_fill():
    s = Svg(LOAD_W, LOAD_H)
    inset = 16
    h = LOAD_H - 2 * inset
    light, face, dark = pal.GREEN
    fill = s.linear([(0, light), (0.5, face), (1, dark)])
    s.add(path(round_rect_d(inset, inset, LOAD_W - 2 * inset, h, h / 2), fill=fill))
    top, bottom = inset, inset + h
    x = inset + h / 2 - 40
    while x < LOAD_W:
        stripe = [(x, bottom), (x + 22, bottom), (x + 22 + h, top), (x + h, top)]
        clipped = _clip_polygon_x(stripe, inset + h / 2, LOAD_W - inset - h / 2)
        if len(clipped) >= 3:
            s.add(polygon(clipped, fill=pal.WHITE, fill_opacity="0.18"))
        x += 48
    s.add(path(round_rect_d(inset + 12, inset + 4, LOAD_W - 2 * inset - 24, h * 0.25, h * 0.12),
               fill=pal.WHITE, fill_opacity="0.45"))
    return s


WHEEL = 800
# Slot i is centred at i * 45 degrees clockwise from the top, where the pointer stands.
WHEEL_COLORS = ["#F0443A", "#FF9A2E", "#FFC23A", "#3CC84A", "#1FC8B0", "#2F8CFF", "#A555F0", "#FF5FA8"]


def wheel_base():
    s = Svg(WHEEL, WHEEL)
    c = WHEEL / 2
    s.add(circle(c + 4, c + 12, c - 8, fill="#000000", fill_opacity="0.35"))
    kit.shape(s, circle_d(c, c, c - 8), pal.YELLOW, outline=8)
    s.add(circle(c, c, 352, fill=pal.OUTLINE))
    seg_r = 344
    for i, color in enumerate(WHEEL_COLORS):
        fill = s.radial([(0, pal.lighten(color, 0.45)), (0.55, color), (1, pal.darken(color, 0.18))],
                        cx=c, cy=c, r=seg_r, user_space=True)
        s.add(path(wedge_d(c, c, 0, seg_r, i * 45 - 22.5, i * 45 + 22.5), fill=fill))
        # A pale band along the rim makes each slot read as a raised tile.
        s.add(path(wedge_d(c, c, seg_r - 26, seg_r - 6, i * 45 - 20, i * 45 + 20), fill=pal.WHITE,
                   fill_opacity="0.18"))
    for i in range(8):
        x, y = polar(c, c, seg_r, i * 45 + 22.5)
        s.add(line(c, c, x, y, stroke=pal.OUTLINE, stroke_width=14, stroke_linecap="round"))
        s.add(line(c, c, x, y, stroke=pal.YELLOW[0], stroke_width=6, stroke_linecap="round"))
    for i in range(16):
        x, y = polar(c, c, 374, i * 22.5 + 11.25)
        bulb = pal.WHITE if i % 2 == 0 else "#FFD35A"
        kit.glow_disc(s, x, y, 22, "#FFF3B0", 0.5)
        s.add(circle(x, y, 10, fill=bulb, stroke=pal.OUTLINE, stroke_width=3))
    s.add(circle(c, c, 86, fill="#000000", fill_opacity="0.3"))
    kit.shape(s, circle_d(c, c - 4, 78), pal.YELLOW, outline=7)
    kit.shape(s, circle_d(c, c - 4, 54), pal.RED, outline=5)
    s.add(ellipse(c - 14, c - 26, 22, 12, fill=pal.WHITE, fill_opacity="0.5"))
    return s


def wheel_pointer():
    w, h = 120, 170
    s = Svg(w, h)
    cx, cy, r = 60, 60, 48
    d = Path().M(cx, 162).L(cx - r * 0.86, cy + r * 0.5).A(r, r, 0, 1, 1, cx + r * 0.86, cy + r * 0.5).Z().d
    s.add(path(d, fill="#000000", fill_opacity="0.3", transform=translate(4, 6)))
    kit.shape(s, d, pal.RED, outline=7)
    kit.shape(s, circle_d(cx, cy, 22), pal.YELLOW, outline=5)
    s.add(ellipse(cx - 20, cy - 22, 14, 8, fill=pal.WHITE, fill_opacity="0.5", transform=rotate(-30, cx - 20, cy - 22)))
    return s


def _shield_d(cx, top, w, h):
    return (Path().M(cx, top).C(cx + w * 0.2, top + h * 0.08, cx + w * 0.38, top + h * 0.06, cx + w / 2, top)
            .C(cx + w / 2, top + h * 0.45, cx + w * 0.42, top + h * 0.78, cx, top + h)
            .C(cx - w * 0.42, top + h * 0.78, cx - w / 2, top + h * 0.45, cx - w / 2, top)
            .C(cx - w * 0.38, top + h * 0.06, cx - w * 0.2, top + h * 0.08, cx, top).Z().d)


def _ribbon(s, cx, cy, w, h, colors):
    """A banner with folded tails, for text the engine draws on its centre."""
    light, face, dark = colors
    tail_color = pal.darken(face, 0.22)
    fold = pal.darken(dark, 0.4)
    half = w / 2
    for sign in (1, -1):
        def fx(x):
            return cx + sign * x
        s.add(polygon([(fx(half - 70), cy - h * 0.2), (fx(half + 70), cy - h * 0.2), (fx(half + 30), cy + h * 0.3),
                       (fx(half + 70), cy + h * 0.8), (fx(half - 70), cy + h * 0.8)],
                      fill=tail_color, stroke=pal.OUTLINE, stroke_width=7, stroke_linejoin="round"))
        s.add(polygon([(fx(half - 70), cy + h * 0.5), (fx(half - 20), cy + h * 0.8), (fx(half - 70), cy + h * 0.8)],
                      fill=fold, stroke=pal.OUTLINE, stroke_width=5, stroke_linejoin="round"))
    d = (Path().M(cx - half, cy - h / 2).Q(cx, cy - h * 0.75, cx + half, cy - h / 2)
         .L(cx + half, cy + h / 2).Q(cx, cy + h * 0.25, cx - half, cy + h / 2).Z().d)
    kit.shape(s, d, colors, outline=8)
    s.add(path(Path().M(cx - half + 30, cy - h * 0.36).Q(cx, cy - h * 0.6, cx + half - 30, cy - h * 0.36).d,
               fill="none", stroke=pal.WHITE, stroke_width=6, stroke_opacity="0.35", stroke_linecap="round"))


def title_logo(draw_gun):
    """The emblem of the boot screen: crossed rifles behind a shield, rays, and a blank banner
    across the bottom on which the engine writes the game's name."""
    w, h = 1000, 820
    s = Svg(w, h)
    cx, cy = 500, 390
    # The rays fade out before the edge of the box, so no straight cut shows.
    rays = s.radial([(0, "#FFE27A", 0.8), (0.5, "#FFB020", 0.35), (1, "#FF8A00", 0)], cx=cx, cy=cy, r=390,
                    user_space=True)
    for i in range(18):
        s.add(path(wedge_d(cx, cy, 0, 390, i * 20 - 5, i * 20 + 5), fill=rays))
    kit.glow_disc(s, cx, cy, 330, "#FFD35A", 0.55)
    for angle in (-30, 30):
        # Gun art is 512x256 with the muzzle to the right: mirror one so both muzzles point up.
        sx = "-1.85" if angle > 0 else "1.85"
        transform = "%s %s scale(%s 1.85) translate(-256 -128)" % (translate(cx, cy + 20), rotate(angle), sx)
        with s.group(transform=transform):
            draw_gun(s, 32, shadow=False)
    shield_top, shield_w, shield_h = 150, 380, 450
    s.add(path(_shield_d(cx + 6, shield_top + 14, shield_w, shield_h), fill="#000000", fill_opacity="0.35"))
    kit.shape(s, _shield_d(cx, shield_top, shield_w, shield_h), pal.YELLOW, outline=9)
    kit.shape(s, _shield_d(cx, shield_top + 26, shield_w - 56, shield_h - 52), pal.BLUE, outline=5)
    # Chevrons of rank under a star.
    for i in range(2):
        y = 400 + i * 52
        d = Path().M(cx - 100, y).L(cx, y + 52).L(cx + 100, y).L(cx + 100, y + 30).L(cx, y + 82).L(cx - 100, y + 30).Z().d
        kit.shape(s, d, pal.YELLOW, outline=6)
    kit.shape(s, Path().poly(star_points(cx, 300, 90, 38)).d, pal.YELLOW, outline=7)
    s.add(path(Path().poly(star_points(cx, 300, 60, 25)).d, fill=pal.WHITE, fill_opacity="0.25"))
    s.add(path(_shield_d(cx - 60, shield_top + 40, 120, 200), fill=pal.WHITE, fill_opacity="0.12"))
    _ribbon(s, cx, 670, 760, 130, pal.RED)
    for x, y, size in ((200, 160, 26), (820, 230, 20), (760, 90, 14), (250, 520, 16)):
        kit.sparkle(s, x, y, size)
    return s


class _Lcg:
    """A tiny fixed random sequence so the scattered stars and sparks are the same every run."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) % 2147483648
        return self.state / 2147483648

    def between(self, a, b):
        return a + (b - a) * self.next()


def boot_background():
    """Dusk over a fortified base: a deep sky, a burning horizon, searchlights and sparks."""
    w, h = 1080, 1920
    s = Svg(w, h)
    sky = s.linear([(0, "#050918"), (0.35, "#142552"), (0.58, "#4B2A6B"), (0.72, "#C4503E"),
                    (0.8, "#FF9A3C"), (1, "#FFB85A")])
    s.add(rect(0, 0, w, h, fill=sky))
    rng = _Lcg(7)
    for _ in range(70):
        x, y, r = rng.between(0, w), rng.between(0, 900), rng.between(1.5, 4)
        s.add(circle(x, y, r, fill=pal.WHITE, fill_opacity=("%.2f" % rng.between(0.3, 0.9))))
    kit.glow_disc(s, 540, 1480, 760, "#FFB347", 0.75)
    for x0, lean, width in ((210, -260, 200), (620, 120, 240), (900, 330, 180)):
        beam = s.linear([(0, pal.WHITE, 0), (1, pal.WHITE, 0.22)])
        s.add(polygon([(x0 - 6, 1560), (x0 + 6, 1560), (x0 + lean + width / 2, 200), (x0 + lean - width / 2, 200)],
                      fill=beam))
    s.add(polygon([(0, 1400), (120, 1330), (260, 1380), (400, 1290), (560, 1370), (700, 1300), (860, 1360),
                   (1000, 1310), (1080, 1350), (1080, 1600), (0, 1600)], fill="#3A2452"))
    s.add(polygon([(0, 1500), (180, 1440), (360, 1480), (520, 1430), (720, 1490), (900, 1450), (1080, 1480),
                   (1080, 1700), (0, 1700)], fill="#24163A"))
    base = "#0B0916"
    s.add(rect(0, 1560, w, h - 1560, fill=base))
    # Watchtowers, hangars and a flag make the skyline of the base.
    for tx in (200, 900):
        s.add(polygon([(tx - 50, 1580), (tx - 24, 1380), (tx + 24, 1380), (tx + 50, 1580)], fill="none",
                      stroke=base, stroke_width=12))
        s.add(line(tx - 44, 1530, tx + 44, 1430, stroke=base, stroke_width=8))
        s.add(line(tx + 44, 1530, tx - 44, 1430, stroke=base, stroke_width=8))
        s.add(rect(tx - 62, 1330, 124, 60, fill=base))
        s.add(polygon([(tx - 74, 1334), (tx, 1290), (tx + 74, 1334)], fill=base))
        s.add(rect(tx - 40, 1346, 80, 18, fill="#FFD37A", fill_opacity="0.55"))
        s.add(circle(tx + 40, 1310, 14, fill="#FFF3C0"))
    s.add(path(Path().M(300, 1600).L(300, 1500).A(140, 90, 0, 0, 1, 580, 1500).L(580, 1600).Z().d, fill=base))
    s.add(path(Path().M(600, 1600).L(600, 1530).A(110, 70, 0, 0, 1, 820, 1530).L(820, 1600).Z().d, fill=base))
    s.add(rect(560, 1230, 8, 300, fill=base))
    s.add(polygon([(568, 1236), (660, 1256), (640, 1276), (668, 1300), (568, 1296)], fill="#7A1E22"))
    for i in range(28):
        x = i * 40
        s.add(rect(x, 1540, 6, 60, fill=base))
    s.add(line(0, 1552, w, 1552, stroke=base, stroke_width=4))
    s.add(line(0, 1572, w, 1572, stroke=base, stroke_width=4))
    for _ in range(46):
        x, y, r = rng.between(0, w), rng.between(1000, 1900), rng.between(2, 6)
        color = "#FFD35A" if rng.next() < 0.5 else "#FF8A3C"
        kit.glow_disc(s, x, y, r * 4, color, 0.35)
        s.add(circle(x, y, r, fill=color))
    vignette = s.radial([(0, "#000000", 0), (0.7, "#000000", 0.15), (1, "#000000", 0.6)],
                        cx=540, cy=960, r=1150, user_space=True)
    s.add(rect(0, 0, w, h, fill=vignette))
    return s


def bg_home():
    """The armoury wall behind the board: calm, dark enough for the tiles and guns to stand out."""
    w, h = 1080, 1920
    s = Svg(w, h)
    wall = s.linear([(0, "#10244C"), (0.45, "#123C5E"), (1, "#0A1732")])
    s.add(rect(0, 0, w, h, fill=wall))
    kit.glow_disc(s, 540, 820, 760, pal.TEAL, 0.45)
    for x in (270, 540, 810):
        s.add(rect(x - 2, 0, 4, h, fill="#000000", fill_opacity="0.18"))
        s.add(rect(x + 2, 0, 2, h, fill=pal.WHITE, fill_opacity="0.05"))
    for y in (360, 1500):
        s.add(rect(0, y - 3, w, 6, fill="#000000", fill_opacity="0.2"))
        s.add(rect(0, y + 3, w, 2, fill=pal.WHITE, fill_opacity="0.05"))
    for x in (270, 540, 810):
        for y in range(200, 1800, 160):
            s.add(circle(x - 16, y, 5, fill=pal.WHITE, fill_opacity="0.06"))
            s.add(circle(x + 16, y, 5, fill=pal.WHITE, fill_opacity="0.06"))
    for x0 in (-200, 200, 700):
        light = s.linear([(0, pal.WHITE, 0.07), (1, pal.WHITE, 0)])
        s.add(polygon([(x0, 0), (x0 + 160, 0), (x0 + 560, 1400), (x0 + 330, 1400)], fill=light))
    floor = s.linear([(0, "#000000", 0), (1, "#000000", 0.45)])
    s.add(rect(0, 1500, w, 420, fill=floor))
    return s


def build(draw_gun):
    """Every sprite of this module: resource name -> Svg."""
    return {
        "UI/btn_green": button(pal.GREEN),
        "UI/btn_blue": button(pal.BLUE),
        "UI/btn_red": button(pal.RED),
        "UI/btn_yellow": button(pal.YELLOW),
        "UI/btn_grey": button(pal.GREY),
        "UI/btn_round_close": round_close(),
        "UI/btn_round_back": round_back(),
        "UI/btn_round_blue": round_plain(pal.BLUE),
        "UI/btn_round_green": round_plain(pal.GREEN),
        "UI/panel_frame": panel_frame(),
        "UI/panel_header": panel_header(),
        "UI/popup_bg": popup_bg(),
        "UI/toast_bg": toast_bg(),
        "UI/spinner": spinner(),
        "UI/top_bar": top_bar(),
        "UI/counter_bg": counter_bg(),
        "UI/tile_empty": tile_empty(),
        "UI/tile_highlight": tile_highlight(),
        "UI/tile_same_level_hint": tile_same_level_hint(),
        "UI/tile_badge": tile_badge(),
        "UI/bar_bg": bar_bg(),
        "UI/bar_fill": bar_fill(pal.STAMINA),
        "UI/bar_fill_orange": bar_fill(pal.STAMINA_LOW),
        "UI/bar_fill_blue": bar_fill(pal.BLUE),
        "UI/bar_fill_red": bar_fill(pal.RED),
        "UI/loading_bar_bg": loading_bar_bg(),
        "UI/loading_bar_fill": loading_bar_fill(),
        "UI/wheel_base": wheel_base(),
        "UI/wheel_pointer": wheel_pointer(),
        "UI/title_logo": title_logo(draw_gun),
        "UI/boot_background": boot_background(),
        "UI/bg_home": bg_home(),
    }

