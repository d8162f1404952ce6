"""Icons: 128x128, a dark outline, a top-lit gradient fill and a white shine, light from the top left.

White icons (play, sound, music, pause) are meant to sit on coloured buttons; the coloured ones
stand on their own on any background of the game.
"""


import kit
import palette as pal
from svg import (Path, Svg, circle, circle_d, ellipse, line, path, polar, polygon, rect, rotate, round_rect_d,
                 scale, star_points, translate, wedge_d)

SIZE = 128
WHITE_ICON = ("#FFFFFF", "#F6F8FC", "#CDD7E4")


def _icon():
    return Svg(SIZE, SIZE)


def drop(s, d, dx=0, dy=5):
    """The icon's darker shadow copy, offset down: depth without a blur."""
    s.add(path(d, fill=pal.OUTLINE, fill_opacity="0.35", transform=translate(dx, dy)))


# Coins and gems ---------------------------------------------------------------------------------

def coin_face(s, cx, cy, r):
    drop(s, circle_d(cx, cy, r), 0, r * 0.08)
    kit.shape(s, circle_d(cx, cy, r), pal.GOLD, outline=max(3, r * 0.11))
    inner = s.linear([(0, pal.YELLOW[2]), (0.5, pal.YELLOW[1]), (1, pal.YELLOW[0])])
    s.add(circle(cx, cy, r * 0.74, fill=inner, stroke=pal.YELLOW[2], stroke_width=r * 0.07))
    s.add(path(Path().poly(star_points(cx, cy + r * 0.03, r * 0.46, r * 0.2)).d, fill=pal.YELLOW[0],
               stroke=pal.YELLOW[2], stroke_width=r * 0.06, stroke_linejoin="round"))
    s.add(ellipse(cx - r * 0.42, cy - r * 0.5, r * 0.26, r * 0.14, fill=pal.WHITE, fill_opacity="0.75",
                  transform=rotate(-35, cx - r * 0.42, cy - r * 0.5)))


def icon_coin():
    s = _icon()
    coin_face(s, 64, 62, 54)
    return s


def coin_disc(s, cx, cy, rx, ry, thickness):
    """A coin lying flat: its edge band, then its top face."""
    side = Path().M(cx - rx, cy).L(cx - rx, cy + thickness).A(rx, ry, 0, 0, 0, cx + rx, cy + thickness) \
        .L(cx + rx, cy).Z()
    kit.shape(s, side.d, (pal.YELLOW[1], pal.YELLOW[2], pal.darken(pal.YELLOW[2], 0.3)), outline=4, vertical=False)
    face = s.linear([(0, pal.YELLOW[0]), (1, pal.YELLOW[1])])
    s.add(ellipse(cx, cy, rx, ry, fill=face, stroke=pal.OUTLINE, stroke_width=4))
    s.add(ellipse(cx, cy, rx * 0.65, ry * 0.6, fill="none", stroke=pal.YELLOW[2], stroke_width=3))


def icon_gold():
    s = _icon()
    s.add(ellipse(64, 112, 56, 10, fill=pal.OUTLINE, fill_opacity="0.3"))
    for i in range(4):
        coin_disc(s, 42, 92 - i * 14, 30, 11, 12)
    for i in range(2):
        coin_disc(s, 92, 100 - i * 14, 26, 10, 12)
    coin_face(s, 80, 70, 30)
    kit.sparkle(s, 22, 20, 12)
    return s


def gem(s, cx, cy, size, colors=pal.DIAMOND, outline=6):
    """A cut gem about 2*size wide, centred on cx, cy."""
    light, face, dark = colors
    k = size / 52

    def p(x, y):
        return cx + (x - 64) * k, cy + (y - 64) * k

    top_l, top_r = p(38, 26), p(90, 26)
    gird_l, gird_r = p(12, 50), p(116, 50)
    bottom = p(64, 114)
    outline_pts = [top_l, top_r, gird_r, bottom, gird_l]
    drop(s, Path().poly(outline_pts).d, 0, 5 * k)
    s.add(polygon(outline_pts, fill=face, stroke=pal.OUTLINE, stroke_width=outline * k, stroke_linejoin="round"))
    mid_l, mid_r, mid_c = p(46, 50), p(82, 50), p(64, 26)
    # Crown facets, light on the left.
    s.add(polygon([top_l, mid_c, mid_l, gird_l], fill=light))
    s.add(polygon([mid_c, top_r, mid_r, mid_l], fill=pal.lighten(face, 0.45)))
    s.add(polygon([top_r, gird_r, mid_r], fill=face))
    # Pavilion facets.
    s.add(polygon([gird_l, mid_l, bottom], fill=pal.lighten(face, 0.25)))
    s.add(polygon([mid_l, mid_r, bottom], fill=face))
    s.add(polygon([mid_r, gird_r, bottom], fill=dark))
    s.add(polygon(outline_pts, fill="none", stroke=pal.OUTLINE, stroke_width=outline * k, stroke_linejoin="round"))
    s.add(path(Path().M(*gird_l).L(*gird_r).d, stroke=pal.OUTLINE, stroke_width=2.5 * k, stroke_opacity="0.5"))
    s.add(polygon([p(42, 32), p(56, 32), p(46, 46)], fill=pal.WHITE, fill_opacity="0.8"))


def icon_diamond():
    s = _icon()
    gem(s, 64, 64, 52)
    kit.sparkle(s, 104, 22, 12)
    return s


def icon_diamond_pack(count):
    """The store's diamond packs, from one gem to a chest full of them."""
    s = _icon()
    s.add(ellipse(64, 114, 54, 10, fill=pal.OUTLINE, fill_opacity="0.3"))
    if count == 5:
        _pouch(s)
    elif count == 6:
        _chest(s)
    else:
        layouts = {
            1: [(64, 66, 46)],
            2: [(42, 78, 28), (86, 78, 28), (64, 50, 32)],
            3: [(30, 88, 22), (98, 88, 22), (64, 90, 24), (46, 58, 26), (82, 58, 26)],
            4: [(24, 94, 18), (52, 96, 20), (80, 96, 20), (106, 94, 18), (38, 70, 21), (66, 70, 22),
                (94, 70, 21), (64, 42, 26)],
        }
        for x, y, size in layouts[count]:
            gem(s, x, y, size)
    kit.sparkle(s, 108, 20, 10 + count)
    return s


def _pouch(s):
    body = Path().M(40, 44).Q(8, 74, 18, 100).Q(28, 118, 64, 118).Q(100, 118, 110, 100).Q(120, 74, 88, 44).Z()
    drop(s, body.d)
    kit.shape(s, body.d, pal.PURPLE)
    s.add(path(Path().M(30, 80).Q(36, 62, 50, 54).d, fill="none", stroke=pal.WHITE, stroke_width=6,
               stroke_opacity="0.35", stroke_linecap="round"))
    kit.shape(s, round_rect_d(36, 36, 56, 14, 7), pal.YELLOW, outline=5)
    for x, y, size in ((50, 30, 16), (78, 30, 16), (64, 22, 20)):
        gem(s, x, y, size)
    gem(s, 64, 86, 22)


def _chest(s):
    kit.shape(s, round_rect_d(12, 58, 104, 58, 10), pal.WOOD)
    for x, y, size in ((28, 50, 16), (52, 44, 18), (78, 44, 18), (100, 50, 16), (40, 30, 18), (66, 24, 20),
                       (90, 32, 16)):
        gem(s, x, y, size)
    kit.shape(s, round_rect_d(8, 56, 112, 20, 6), pal.YELLOW, outline=5)
    for x in (26, 102):
        s.add(rect(x - 6, 76, 12, 40, fill=pal.YELLOW[1], stroke=pal.OUTLINE, stroke_width=4))
    kit.shape(s, round_rect_d(52, 72, 24, 26, 5), pal.YELLOW, outline=4)
    s.add(circle(64, 82, 4, fill=pal.OUTLINE))


def icon_gift_bundle():
    s = _icon()
    _gift(s, -2, 16, 0.78)
    gem(s, 98, 98, 24)
    _bolt(s, translate(72, 0) + " " + scale(0.42))
    return s


# Resources -------------------------------------------------------------------------------------

BOLT = [(80, 4), (22, 72), (60, 72), (42, 124), (106, 50), (68, 50), (92, 4)]


def _bolt(s, transform=None, colors=pal.STAMINA):
    d = Path().poly(BOLT).d
    if transform:
        s.open_group(transform=transform)
    drop(s, d)
    kit.shape(s, d, colors)
    s.add(polygon([(80, 14), (40, 64), (52, 64)], fill=pal.WHITE, fill_opacity="0.45"))
    if transform:
        s.close_group()


def icon_stamina():
    s = _icon()
    _bolt(s)
    return s


def icon_speed():
    s = _icon()
    colors = [pal.ORANGE, (pal.ORANGE[0], "#FFAE30", pal.ORANGE[2]), pal.YELLOW]
    for i in range(3):
        x = 6 + i * 30
        pts = [(x, 26), (x + 30, 26), (x + 62, 64), (x + 30, 102), (x, 102), (x + 32, 64)]
        d = Path().poly(pts).d
        drop(s, d)
        kit.shape(s, d, colors[i], outline=5)
        s.add(polygon([(x + 8, 31), (x + 28, 31), (x + 50, 58), (x + 36, 58)], fill=pal.WHITE, fill_opacity="0.35"))
    return s


def icon_video(colors=pal.BLUE):
    s = _icon()
    body = round_rect_d(6, 30, 84, 68, 16)
    lens = Path().poly([(84, 52), (122, 30), (122, 98), (84, 76)]).d
    drop(s, body)
    drop(s, lens)
    kit.shape(s, lens, colors)
    kit.shape(s, body, colors)
    s.add(path(round_rect_d(16, 36, 64, 12, 6), fill=pal.WHITE, fill_opacity="0.3"))
    play = Path().M(36, 46).L(66, 64).L(36, 82).Z().d
    kit.shape(s, play, WHITE_ICON, outline=5)
    return s


def _gift(s, x0, y0, k):
    s.open_group(transform="%s %s" % (translate(x0, y0), scale(k)))
    drop(s, round_rect_d(16, 56, 96, 62, 8))
    kit.shape(s, round_rect_d(16, 56, 96, 62, 8), pal.RED)
    kit.shape(s, round_rect_d(52, 56, 24, 62, 2), pal.YELLOW, outline=4)
    for sign in (-1, 1):
        loop = Path().M(64, 42).C(64 + sign * 10, 10, 64 + sign * 46, 14, 64 + sign * 34, 42).Z().d
        kit.shape(s, loop, pal.YELLOW, outline=5)
    kit.shape(s, round_rect_d(8, 38, 112, 24, 8), pal.RED)
    kit.shape(s, round_rect_d(52, 38, 24, 24, 2), pal.YELLOW, outline=4)
    kit.shape(s, round_rect_d(54, 30, 20, 16, 6), pal.YELLOW, outline=4)
    s.add(path(round_rect_d(16, 42, 30, 7, 3.5), fill=pal.WHITE, fill_opacity="0.45"))
    s.close_group()


def icon_gift():
    s = _icon()
    _gift(s, 0, 0, 1)
    kit.sparkle(s, 112, 16, 10)
    return s


def icon_box():
    """The supply crate: an olive military crate in three-quarter view."""
    s = _icon()
    front = [(10, 50), (84, 50), (84, 118), (10, 118)]
    side = [(84, 50), (118, 30), (118, 98), (84, 118)]
    top = [(10, 50), (44, 30), (118, 30), (84, 50)]
    drop(s, Path().poly([(10, 50), (44, 30), (118, 30), (118, 98), (84, 118), (10, 118)]).d)
    kit.shape(s, Path().poly(top).d, (pal.lighten(pal.CRATE[0], 0.3), pal.CRATE[0], pal.CRATE[1]), outline=5)
    kit.shape(s, Path().poly(side).d, (pal.CRATE[1], pal.CRATE[2], pal.darken(pal.CRATE[2], 0.3)), outline=5)
    kit.shape(s, Path().poly(front).d, pal.CRATE, outline=5)
    for y in (73, 96):
        s.add(line(14, y, 80, y, stroke=pal.OUTLINE, stroke_width=3, stroke_opacity="0.45"))
    for y in (62, 84):
        s.add(line(88, y + 4, 114, y - 12, stroke=pal.OUTLINE, stroke_width=3, stroke_opacity="0.45"))
    s.add(path(Path().poly(star_points(47, 84, 20, 8)).d, fill="#E9E3B8", fill_opacity="0.85"))
    # Steel corner plates.
    for pts in ([(10, 50), (24, 50), (10, 64)], [(84, 50), (70, 50), (84, 64)], [(10, 118), (24, 118), (10, 104)],
                [(84, 118), (70, 118), (84, 104)]):
        s.add(polygon(pts, fill=pal.STEEL[1], stroke=pal.OUTLINE, stroke_width=3, stroke_linejoin="round"))
    s.add(polygon([(48, 30), (60, 30), (26, 50), (14, 50)], fill=pal.YELLOW[1], stroke=pal.OUTLINE, stroke_width=3))
    s.add(polygon([(90, 30), (102, 30), (68, 50), (56, 50)], fill=pal.YELLOW[1], stroke=pal.OUTLINE, stroke_width=3))
    return s


# Buttons of the home screen ---------------------------------------------------------------------

def icon_task():
    s = _icon()
    board = round_rect_d(18, 14, 92, 108, 12)
    drop(s, board)
    kit.shape(s, board, pal.WOOD)
    s.add(path(round_rect_d(28, 28, 72, 84, 6), fill="#F6F8FC", stroke=pal.OUTLINE, stroke_width=4))
    kit.shape(s, round_rect_d(42, 6, 44, 22, 8), pal.STEEL, outline=5)
    for i, done in enumerate((True, True, False)):
        y = 48 + i * 24
        s.add(path(round_rect_d(36, y - 8, 16, 16, 4), fill=pal.WHITE, stroke=pal.OUTLINE, stroke_width=3))
        s.add(path(round_rect_d(58, y - 3, 34, 6, 3), fill="#9AA6B8"))
        if done:
            s.add(path(Path().M(38, y - 1).L(44, y + 5).L(54, y - 9).d, fill="none", stroke=pal.GREEN[2],
                       stroke_width=5, stroke_linecap="round", stroke_linejoin="round"))
    return s


def mini_wheel(s, cx, cy, r, outline=6):
    from ui import WHEEL_COLORS
    s.add(circle(cx, cy + 5, r, fill=pal.OUTLINE, fill_opacity="0.35"))
    kit.shape(s, circle_d(cx, cy, r), pal.YELLOW, outline=outline)
    for i, color in enumerate(WHEEL_COLORS):
        s.add(path(wedge_d(cx, cy, 0, r * 0.8, i * 45 - 22.5, i * 45 + 22.5), fill=color, stroke=pal.OUTLINE,
                   stroke_width=2))
    s.add(circle(cx, cy, r * 0.2, fill=pal.YELLOW[1], stroke=pal.OUTLINE, stroke_width=3))
    s.add(ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.25, r * 0.12, fill=pal.WHITE, fill_opacity="0.5",
                  transform=rotate(-30, cx - r * 0.35, cy - r * 0.45)))


def icon_wheel():
    s = _icon()
    mini_wheel(s, 64, 68, 54)
    pointer = Path().M(64, 34).L(50, 6).L(78, 6).Z().d
    kit.shape(s, pointer, pal.RED, outline=5)
    return s


def icon_shop():
    """The gun shop: a little storefront with a striped awning and a pistol in the window."""
    s = _icon()
    body = round_rect_d(16, 50, 96, 68, 6)
    drop(s, body)
    kit.shape(s, body, ("#E8EEF6", "#C3CFDE", "#8E9DB2"))
    kit.shape(s, round_rect_d(24, 62, 50, 44, 5), ("#7CC4FF", "#2F6FC8", "#173E80"), outline=4)
    s.add(polygon([(30, 68), (46, 68), (30, 88)], fill=pal.WHITE, fill_opacity="0.35"))
    s.add(path(Path().M(34, 80).L(62, 80).L(62, 88).L(46, 88).L(42, 98).L(34, 98).Z().d, fill=pal.OUTLINE))
    kit.shape(s, round_rect_d(82, 66, 22, 52, 4), pal.WOOD, outline=4)
    s.add(circle(98, 94, 3, fill=pal.YELLOW[1]))
    # Awning: red and white stripes with a scalloped edge.
    x0, x1, y0, y1 = 8, 120, 22, 48
    stripes = 6
    wid = (x1 - x0) / stripes
    awning = Path().M(x0 + 6, y0).L(x1 - 6, y0).L(x1, y1)
    for i in range(stripes, 0, -1):
        awning.A(wid / 2, 10, 0, 0, 1, x0 + (i - 1) * wid, y1)
    awning.Z()
    drop(s, awning.d)
    kit.shape(s, awning.d, pal.RED, outline=5)
    for i in range(1, stripes, 2):
        xa = x0 + i * wid
        s.add(path(Path().M(xa + 1, y0 + 2).L(xa + wid - 1, y0 + 2).L(xa + wid, y1).A(wid / 2, 10, 0, 0, 1, xa, y1)
                   .Z().d, fill=pal.WHITE, fill_opacity="0.9"))
    s.add(path(awning.d, fill="none", stroke=pal.OUTLINE, stroke_width=5, stroke_linejoin="round"))
    return s


def icon_store():
    """The diamond store: a shopping bag with a gem on it."""
    s = _icon()
    s.add(path(Path().M(44, 40).Q(44, 8, 64, 8).Q(84, 8, 84, 40).d, fill="none", stroke=pal.OUTLINE, stroke_width=16,
               stroke_linecap="round"))
    s.add(path(Path().M(44, 40).Q(44, 8, 64, 8).Q(84, 8, 84, 40).d, fill="none", stroke=pal.PURPLE[0],
               stroke_width=6, stroke_linecap="round"))
    bag = Path().M(22, 34).L(106, 34).L(116, 118).L(12, 118).Z().d
    drop(s, bag)
    kit.shape(s, bag, pal.PURPLE)
    s.add(polygon([(28, 40), (46, 40), (36, 104), (20, 110)], fill=pal.WHITE, fill_opacity="0.25"))
    gem(s, 66, 80, 28)
    return s


def icon_safebox():
    s = _icon()
    body = round_rect_d(12, 14, 104, 96, 12)
    drop(s, body)
    for x in (22, 90):
        s.add(rect(x, 104, 16, 16, rx=3, fill=pal.OUTLINE))
    kit.shape(s, body, ("#9FB2C8", "#5F7590", "#33445A"))
    kit.shape(s, round_rect_d(22, 24, 84, 76, 8), ("#B7C7DA", "#7890AC", "#445872"), outline=4)
    for y in (36, 88):
        s.add(rect(15, y - 6, 10, 12, rx=3, fill=pal.STEEL[2], stroke=pal.OUTLINE, stroke_width=3))
    kit.shape(s, circle_d(56, 62, 22), pal.STEEL, outline=5)
    s.add(circle(56, 62, 12, fill=pal.STEEL[2], stroke=pal.OUTLINE, stroke_width=3))
    for i in range(8):
        x0, y0 = polar(56, 62, 16, i * 45)
        x1, y1 = polar(56, 62, 21, i * 45)
        s.add(line(x0, y0, x1, y1, stroke=pal.OUTLINE, stroke_width=2.5))
    s.add(line(56, 62, 56, 52, stroke=pal.RED[1], stroke_width=4, stroke_linecap="round"))
    kit.shape(s, round_rect_d(88, 44, 10, 36, 5), pal.YELLOW, outline=4)
    s.add(path(round_rect_d(26, 28, 40, 6, 3), fill=pal.WHITE, fill_opacity="0.35"))
    return s


def gear_d(cx, cy, r_out, r_in, teeth, hole):
    p = Path()
    step = 360 / teeth
    for i in range(teeth):
        a = i * step
        for angle, r in ((a - step * 0.22, r_out), (a + step * 0.22, r_out), (a + step * 0.32, r_in),
                         (a + step * 0.68, r_in)):
            x, y = polar(cx, cy, r, angle)
            if i == 0 and angle == a - step * 0.22:
                p.M(x, y)
            else:
                p.L(x, y)
    p.Z()
    return p.d + " " + circle_d(cx, cy, hole, clockwise=False)


def icon_settings():
    s = _icon()
    d = gear_d(64, 64, 58, 44, 8, 18)
    drop(s, d)
    kit.shape(s, d, pal.STEEL, fill_rule="evenodd")
    s.add(circle(64, 64, 30, fill="none", stroke=pal.OUTLINE, stroke_width=3, stroke_opacity="0.35"))
    s.add(path(Path().M(30, 46).A(38, 38, 0, 0, 1, 52, 26).d, fill="none", stroke=pal.WHITE, stroke_width=6,
               stroke_opacity="0.5", stroke_linecap="round"))
    return s


TRASH = ("#AEC0D4", "#6F86A2", "#3E5069")


def _bin_body(s, opening=False):
    body = Path().poly([(24, 44), (104, 44), (94, 120), (34, 120)]).d
    drop(s, body)
    kit.shape(s, body, TRASH)
    for x in (46, 64, 82):
        s.add(line(x, 56, x - (x - 64) * 0.12, 108, stroke=pal.OUTLINE, stroke_width=5, stroke_opacity="0.45",
                   stroke_linecap="round"))
    s.add(polygon([(30, 50), (40, 50), (44, 112), (38, 112)], fill=pal.WHITE, fill_opacity="0.3"))
    if opening:
        s.add(ellipse(64, 46, 40, 8, fill="#141B2D", stroke=pal.OUTLINE, stroke_width=5))


def _lid(s):
    kit.shape(s, round_rect_d(50, 14, 28, 16, 6), TRASH, outline=5)
    kit.shape(s, round_rect_d(14, 26, 100, 18, 7), TRASH, outline=6)
    s.add(path(round_rect_d(22, 29, 50, 5, 2.5), fill=pal.WHITE, fill_opacity="0.45"))


def icon_trash_closed():
    s = _icon()
    _bin_body(s)
    _lid(s)
    return s


def icon_trash_open():
    """Shown while a gun is dragged over the trash can: the lid lifts off to the left."""
    s = _icon()
    _bin_body(s, opening=True)
    with s.group(transform="%s %s %s %s" % (translate(58, 22), rotate(-18), scale(0.86), translate(-64, -30))):
        _lid(s)
    return s


# Small marks ----------------------------------------------------------------------------------

def icon_play():
    s = _icon()
    d = Path().M(38, 18).Q(30, 14, 30, 24).L(30, 104).Q(30, 114, 38, 110).L(108, 70).Q(116, 64, 108, 58).Z().d
    drop(s, d)
    kit.shape(s, d, WHITE_ICON)
    return s


def icon_lock():
    s = _icon()
    shackle = Path().M(38, 60).L(38, 44).A(26, 26, 0, 0, 1, 90, 44).L(90, 60).d
    s.add(path(shackle, fill="none", stroke=pal.OUTLINE, stroke_width=22, stroke_linecap="round"))
    s.add(path(shackle, fill="none", stroke=pal.STEEL[1], stroke_width=10, stroke_linecap="round"))
    s.add(path(Path().M(38, 56).L(38, 44).A(26, 26, 0, 0, 1, 52, 21).d, fill="none", stroke=pal.WHITE,
               stroke_width=3, stroke_opacity="0.7", stroke_linecap="round"))
    body = round_rect_d(18, 54, 92, 66, 14)
    drop(s, body)
    kit.shape(s, body, pal.YELLOW)
    s.add(path(Path().M(64, 72).A(10, 10, 0, 1, 1, 63.9, 72).Z().M(58, 86).L(70, 86).L(73, 104).L(55, 104).Z().d,
               fill=pal.OUTLINE))
    s.add(path(round_rect_d(26, 60, 40, 8, 4), fill=pal.WHITE, fill_opacity="0.45"))
    return s


def icon_check():
    s = _icon()
    d = Path().M(24, 66).L(52, 94).L(104, 36).d
    s.add(path(d, fill="none", stroke=pal.OUTLINE, stroke_width=36, stroke_opacity="0.35", stroke_linecap="round",
               stroke_linejoin="round", transform=translate(0, 5)))
    kit.stroke_mark(s, d, color=pal.GREEN[1], width=22, outline=7)
    s.add(path(Path().M(26, 62).L(52, 88).L(100, 34).d, fill="none", stroke=pal.GREEN[0], stroke_width=7,
               stroke_linecap="round", stroke_linejoin="round"))
    return s


def icon_star():
    s = _icon()
    d = Path().poly(star_points(64, 68, 60, 27)).d
    drop(s, d)
    kit.shape(s, d, pal.YELLOW)
    s.add(path(Path().poly([(64, 22), (56, 50), (30, 52), (50, 62), (64, 48)]).d, fill=pal.WHITE, fill_opacity="0.5"))
    return s


def icon_arrow():
    """Points right; the engine turns it for the other directions."""
    s = _icon()
    d = Path().poly([(12, 46), (62, 46), (62, 18), (116, 64), (62, 110), (62, 82), (12, 82)]).d
    drop(s, d)
    kit.shape(s, d, pal.YELLOW)
    s.add(polygon([(18, 52), (66, 52), (66, 30), (96, 56), (66, 58), (18, 60)], fill=pal.WHITE, fill_opacity="0.4"))
    return s


GLOVE = ("#FFFFFF", "#F3F6FA", "#C4CEDC")


def icon_hand():
    """The tutorial pointer: a gloved hand leaning left; its fingertip is at (40, 8)."""
    s = _icon()
    s.open_group(transform=rotate(-12, 64, 90))
    for x, y, h in ((70, 48, 40), (86, 54, 36), (100, 62, 32)):
        kit.shape(s, round_rect_d(x - 2, y, 18, h, 9), GLOVE, outline=5)
    kit.shape(s, round_rect_d(46, 4, 22, 76, 11), GLOVE, outline=5)
    palm = Path().M(46, 62).L(112, 76).L(108, 106).Q(100, 118, 82, 118).L(56, 118).Q(40, 116, 34, 100).L(24, 78) \
        .Q(20, 68, 30, 66).Q(38, 66, 44, 76).Z().d
    drop(s, palm)
    kit.shape(s, palm, GLOVE, outline=5)
    kit.shape(s, round_rect_d(46, 4, 22, 60, 11), GLOVE, outline=5)
    s.add(path(round_rect_d(50, 10, 6, 36, 3), fill=pal.WHITE))
    for x in (72, 88):
        s.add(line(x, 84, x + 2, 98, stroke=pal.OUTLINE, stroke_width=3, stroke_opacity="0.35", stroke_linecap="round"))
    s.close_group()
    return s


def icon_plus():
    s = _icon()
    kit.bevel_plate(s, 8, 8, 112, 112, 28, pal.GREEN, edge=10)
    kit.stroke_mark(s, Path().M(64, 34).L(64, 84).M(39, 59).L(89, 59).d, width=16, outline=5)
    return s


def _speaker(s):
    d = Path().poly([(12, 48), (34, 48), (64, 20), (64, 108), (34, 80), (12, 80)]).d
    drop(s, d)
    kit.shape(s, d, WHITE_ICON)


def icon_sound_on():
    s = _icon()
    _speaker(s)
    for r in (22, 40):
        kit.stroke_mark(s, Path().M(*polar(64, 64, r, 45)).A(r, r, 0, 0, 1, *polar(64, 64, r, 135)).d,
                        width=8, outline=4)
    return s


def _off_cross(s, cx, cy, d):
    kit.stroke_mark(s, Path().M(cx - d, cy - d).L(cx + d, cy + d).M(cx + d, cy - d).L(cx - d, cy + d).d,
                    color=pal.RED[1], width=10, outline=4)


def icon_sound_off():
    s = _icon()
    _speaker(s)
    _off_cross(s, 96, 64, 16)
    return s


def _note(s):
    beam = Path().poly([(46, 18), (110, 6), (110, 26), (46, 38)]).d
    for x, y in ((46, 30), (110, 18)):
        s.add(rect(x - 6, y, 12, 74, fill=pal.OUTLINE))
    drop(s, beam)
    kit.shape(s, beam, WHITE_ICON, outline=5)
    for x, y in ((46, 28), (110, 16)):
        s.add(rect(x - 3, y, 6, 76, fill=GLOVE[1]))
    for cx, cy in ((32, 104), (96, 92)):
        d = Path().M(cx - 18, cy).A(18, 13, -20, 1, 1, cx + 18, cy).A(18, 13, -20, 1, 1, cx - 18, cy).Z().d
        drop(s, d)
        kit.shape(s, d, WHITE_ICON, outline=5)


def icon_music_on():
    s = _icon()
    _note(s)
    return s


def icon_music_off():
    s = _icon()
    _note(s)
    kit.stroke_mark(s, Path().M(18, 18).L(110, 110).d, color=pal.RED[1], width=10, outline=4)
    return s


def icon_pause():
    s = _icon()
    for x in (28, 74):
        d = round_rect_d(x, 20, 26, 88, 8)
        drop(s, d)
        kit.shape(s, d, WHITE_ICON)
    return s


# Battle ---------------------------------------------------------------------------------------

def icon_ammo():
    s = _icon()
    for i, x in enumerate((34, 64, 94)):
        shell = round_rect_d(x - 12, 58, 24, 58, 3)
        tip = Path().M(x - 12, 60).L(x - 12, 46).Q(x - 12, 18, x, 12).Q(x + 12, 18, x + 12, 46).L(x + 12, 60).Z().d
        drop(s, shell)
        kit.shape(s, tip, ("#F7C9A0", "#C9824A", "#7A4A22"), outline=5, vertical=False)
        kit.shape(s, shell, pal.YELLOW, outline=5, vertical=False)
        s.add(rect(x - 12, 104, 24, 6, fill=pal.OUTLINE, fill_opacity="0.4"))
    return s


def icon_heart():
    s = _icon()
    d = Path().M(64, 116).C(20, 86, 6, 60, 10, 40).C(14, 16, 46, 8, 64, 34).C(82, 8, 114, 16, 118, 40) \
        .C(122, 60, 108, 86, 64, 116).Z().d
    drop(s, d)
    kit.shape(s, d, pal.RED)
    s.add(ellipse(36, 38, 14, 9, fill=pal.WHITE, fill_opacity="0.6", transform=rotate(-35, 36, 38)))
    return s


def icon_skull():
    s = _icon()
    skull(s)
    return s


def skull(s):
    """The skull of icon_skull, drawn into s in the icon's 128 box."""
    d = Path().M(64, 8).C(100, 8, 118, 32, 116, 62).C(114, 80, 102, 84, 98, 92).L(98, 112).Q(98, 120, 90, 120) \
        .L(38, 120).Q(30, 120, 30, 112).L(30, 92).C(26, 84, 14, 80, 12, 62).C(10, 32, 28, 8, 64, 8).Z().d
    drop(s, d)
    kit.shape(s, d, WHITE_ICON)
    for cx in (42, 86):
        s.add(ellipse(cx, 62, 15, 17, fill=pal.OUTLINE))
    s.add(polygon([(64, 78), (56, 92), (72, 92)], fill=pal.OUTLINE))
    for x in (50, 64, 78):
        s.add(line(x, 104, x, 120, stroke=pal.OUTLINE, stroke_width=4))
    s.add(ellipse(40, 28, 14, 7, fill=pal.WHITE, fill_opacity="0.8", transform=rotate(-25, 40, 28)))


def crosshair():
    s = _icon()
    c = 64
    for stroke, width in ((pal.OUTLINE, 10), (pal.WHITE, 4)):
        s.add(circle(c, c, 34, fill="none", stroke=stroke, stroke_width=width, stroke_opacity="0.9"))
        s.add(path(Path().M(c, 6).L(c, 40).M(c, 88).L(c, 122).M(6, c).L(40, c).M(88, c).L(122, c).d,
                   fill="none", stroke=stroke, stroke_width=width, stroke_linecap="round"))
    s.add(circle(c, c, 5, fill=pal.RED[1], stroke=pal.OUTLINE, stroke_width=3))
    return s


def hit_marker():
    s = _icon()
    d = Path()
    for angle in (45, 135, 225, 315):
        x0, y0 = polar(64, 64, 22, angle)
        x1, y1 = polar(64, 64, 54, angle)
        d.M(x0, y0).L(x1, y1)
    kit.stroke_mark(s, d.d, width=9, outline=4)
    return s


def btn_fire():
    """The big fire button of the battle screen."""
    size = 220
    s = Svg(size, size)
    c = size / 2
    s.add(circle(c, c + 6, c - 6, fill="#000000", fill_opacity="0.3"))
    kit.bevel_disc(s, c, c, c - 4, pal.RED, edge=14)
    k = 1.1
    with s.group(transform="%s %s %s" % (translate(c, c - 8), scale(k), translate(-64, -64))):
        for stroke, width in ((pal.OUTLINE, 14), (pal.WHITE, 7)):
            s.add(circle(64, 64, 36, fill="none", stroke=stroke, stroke_width=width))
            s.add(path(Path().M(64, 10).L(64, 40).M(64, 88).L(64, 118).M(10, 64).L(40, 64).M(88, 64).L(118, 64).d,
                       fill="none", stroke=stroke, stroke_width=width, stroke_linecap="round"))
        s.add(circle(64, 64, 8, fill=pal.WHITE, stroke=pal.OUTLINE, stroke_width=4))
    return s


def build():
    sprites = {
        "UI/icon_coin": icon_coin(),
        "UI/icon_gold": icon_gold(),
        "UI/icon_diamond": icon_diamond(),
        "UI/icon_stamina": icon_stamina(),
        "UI/icon_speed": icon_speed(),
        "UI/icon_video": icon_video(),
        "UI/icon_gift": icon_gift(),
        "UI/icon_box": icon_box(),
        "UI/icon_task": icon_task(),
        "UI/icon_wheel": icon_wheel(),
        "UI/icon_shop": icon_shop(),
        "UI/icon_store": icon_store(),
        "UI/icon_safebox": icon_safebox(),
        "UI/icon_settings": icon_settings(),
        "UI/icon_trash_closed": icon_trash_closed(),
        "UI/icon_trash_open": icon_trash_open(),
        "UI/icon_play": icon_play(),
        "UI/icon_lock": icon_lock(),
        "UI/icon_check": icon_check(),
        "UI/icon_star": icon_star(),
        "UI/icon_arrow": icon_arrow(),
        "UI/icon_hand": icon_hand(),
        "UI/icon_plus": icon_plus(),
        "UI/icon_sound_on": icon_sound_on(),
        "UI/icon_sound_off": icon_sound_off(),
        "UI/icon_music_on": icon_music_on(),
        "UI/icon_music_off": icon_music_off(),
        "UI/icon_pause": icon_pause(),
        "UI/icon_ammo": icon_ammo(),
        "UI/icon_heart": icon_heart(),
        "UI/icon_skull": icon_skull(),
        "UI/icon_gift_bundle": icon_gift_bundle(),
        "UI/crosshair": crosshair(),
        "UI/hit_marker": hit_marker(),
        "UI/btn_fire": btn_fire(),
    }
    for count in range(1, 7):
        sprites["UI/icon_diamond_%d" % count] = icon_diamond_pack(count)
    return sprites
