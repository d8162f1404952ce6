"""The board's own windows: the four gun-type badges, the gun shop's card, the in-use ribbon and the
reward glow behind a prize.

Badges are 128x128 discs in the type's colour with a white silhouette of the type; the card is
drawn at the size the shop lays it out (300x520).
"""

import kit
import palette as pal
from svg import Path, Svg, path, polar, round_rect_d

BADGE = 128
CARD_W, CARD_H = 300, 520
RIBBON_W, RIBBON_H = 240, 72
GLOW = 512

# Silhouettes on a 128 box, facing right: barrel length, stock and grip tell the types apart.
_SILHOUETTES = {
    "handgun": Path().M(34, 50).L(96, 50).L(96, 64).L(60, 64).L(56, 90).L(40, 90).L(44, 64).L(34, 64).Z().d,
    "smg": Path().M(22, 52).L(104, 52).L(104, 62).L(74, 62).L(72, 90).L(60, 90).L(62, 62).L(48, 62)
    .L(46, 76).L(30, 76).L(30, 62).L(22, 62).Z().d,
    "rifle": Path().M(12, 54).L(116, 54).L(116, 60).L(70, 60).L(66, 82).L(56, 82).L(58, 64).L(34, 64)
    .L(14, 76).L(12, 64).Z().d,
    "shotgun": Path().M(14, 52).L(114, 52).L(114, 62).L(84, 62).L(84, 68).L(58, 68).L(58, 62).L(40, 62)
    .L(16, 80).L(14, 66).Z().d,
}
_COLORS = {"handgun": pal.BLUE, "smg": pal.ORANGE, "rifle": pal.GREEN, "shotgun": pal.RED}


def type_badge(kind):
    s = Svg(BADGE, BADGE)
    kit.bevel_disc(s, BADGE / 2, BADGE / 2, BADGE / 2, _COLORS[kind], edge=10)
    d = _SILHOUETTES[kind]
    s.add(path(d, fill=pal.OUTLINE, fill_opacity="0.35", transform="translate(0 4)"))
    kit.flat(s, d, pal.WHITE, outline=4)
    return s


def shop_card():
    s = Svg(CARD_W, CARD_H)
    s.add(path(round_rect_d(6, 12, CARD_W - 8, CARD_H - 14, 34), fill=pal.OUTLINE, fill_opacity="0.35"))
    kit.shape(s, round_rect_d(3, 3, CARD_W - 6, CARD_H - 12, 34), pal.PANEL_BORDER, outline=6)
    inner = s.linear([(0, pal.PANEL_INNER[0]), (1, pal.PANEL_INNER[2])])
    s.add(path(round_rect_d(18, 18, CARD_W - 36, CARD_H - 44, 22), fill=inner, stroke=pal.OUTLINE, stroke_width=4))
    kit.well(s, 34, 70, CARD_W - 68, 200, 20)
    return s


def ribbon():
    s = Svg(RIBBON_W, RIBBON_H)
    kit.bevel_plate(s, 0, 0, RIBBON_W, RIBBON_H, 30, pal.GREEN, edge=10)
    return s


def glow_burst():
    """Soft rays and a warm glow behind a prize: radial gradients only, no blur."""
    s = Svg(GLOW, GLOW)
    c = GLOW / 2
    rays = Path()
    for i in range(12):
        a0, a1 = (i * 30 - 6), (i * 30 + 6)
        x0, y0 = polar(c, c, c * 0.98, a0)
        x1, y1 = polar(c, c, c * 0.98, a1)
        rays.M(c, c).L(x0, y0).L(x1, y1).Z()
    s.add(path(rays.d, fill=s.radial([(0, pal.GOLD[0], 0.55), (1, pal.GOLD[0], 0)]), stroke="none"))
    kit.glow_disc(s, c, c, c * 0.7, pal.GOLD[0], strength=0.7)
    return s


def build():
    sprites = {"UI/type_" + kind: type_badge(kind) for kind in _SILHOUETTES}
    sprites["UI/shop_card"] = shop_card()
    sprites["UI/ribbon_green"] = ribbon()
    sprites["UI/glow_burst"] = glow_burst()
    return sprites
