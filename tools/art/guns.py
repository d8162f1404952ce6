"""The 40 gun sprites, side views facing right in a 512x256 box.

Gun n is tier (n - 1) % 10 of class (n - 1) // 10: handguns, shotguns, submachine guns, rifles.
The class sets the silhouette (length, stock, magazine); the tier sets the finish, from iron to
energy, and the amount of kit on the gun:

    tier  finish    adds
    0     iron      plain
    1     steel     grip texture, serrations
    2     bronze    heat shield (the handgun is a revolver)
    3     olive     accessory rail
    4     silver    muzzle brake or suppressor
    5     cobalt    under-barrel kit (laser, light, fore grip)
    6     gold      optic, engraving, a set gem, sparkles
    7     crimson   glowing vents
    8     neon      energy cells, coils, an aura
    9     plasma    energy emitter, an aura, sparkles
"""

import kit
import palette as pal
from svg import Path, circle, ellipse, line, num, path, rect, round_rect_path, translate

WIDTH, HEIGHT = 512, 256
GUN_COUNT = 40
OUTLINE = 5
MARGIN = 8


class Material:
    def __init__(self, name, metal, furniture, trim, glow=None, accent=None):
        self.name = name
        self.metal = metal          # light, face, dark
        self.furniture = furniture  # grips, stocks, fore ends
        self.trim = trim            # barrels, small dark parts
        self.glow = glow            # energy colour, or None
        self.accent = accent        # engraving and lens glints


MATERIALS = [
    Material("iron", ("#A3AAB3", "#666D77", "#363C45"), ("#B8804D", "#7E4C27", "#4A2A12"), "#2A2F37"),
    Material("steel", ("#B8C4D2", "#6E7C90", "#3A4556"), ("#737A88", "#4A505C", "#262A32"), "#2B3140"),
    Material("bronze", ("#FFD6A3", "#C9823F", "#7A4417"), ("#D0925A", "#8E5628", "#53300F"), "#4E2B0E"),
    Material("olive", ("#C2CC86", "#77843F", "#414A1E"), ("#E6D3A2", "#B59B63", "#7A6334"), "#2E3418"),
    Material("silver", ("#FFFFFF", "#D3DBE4", "#8591A0"), ("#6A7280", "#444A56", "#22252C"), "#5C6676"),
    Material("cobalt", ("#A4D0FF", "#3A7FE0", "#183F80"), ("#5A6272", "#383E4A", "#1C1F26"), "#102A55",
             accent="#A4F0FF"),
    Material("gold", ("#FFF6B8", "#F5BE34", "#9A690A"), ("#9A4436", "#6A2620", "#3A100C"), "#6E4A08",
             accent="#FFFDE8"),
    Material("crimson", ("#FFA899", "#D63C3C", "#7A1520"), ("#5A5A66", "#383842", "#1A1A20"), "#3E0A10",
             glow="#FF8A3C"),
    Material("neon", ("#8290A8", "#434C60", "#1C2029"), ("#4A5264", "#2C323E", "#15181E"), "#15181E",
             glow="#3FF0FF"),
    Material("plasma", ("#FFFFFF", "#E6E2F6", "#958DB8"), ("#7A4CC0", "#4A2682", "#241044"), "#4A3A78",
             glow="#FF4FE6"),
]

LENS = ("#D8FBFF", "#3FB8F0", "#10407A")
RUBBER = ("#4A4D55", "#2A2C32", "#141519")


def gun_class(n):
    return (n - 1) // 10


def tier(n):
    return (n - 1) % 10


class GunDrawing:
    """Collects a gun's parts in its own coordinates, then writes them centred in the box."""

    def __init__(self, svg, t):
        self.svg = svg
        self.t = t
        self.mat = MATERIALS[t]
        self.items = []
        self.points = []
        self._fills = {}

    # Fills are shared by every part of the same colours (they are in the part's own box).
    def fill(self, colors, metallic=True):
        key = (colors, metallic)
        if key not in self._fills:
            light, face, dark = colors
            if metallic:
                stops = [(0, light), (0.28, pal.mix(light, face, 0.55)), (0.5, face), (0.62, pal.mix(face, dark, 0.45)),
                         (0.72, face), (1, dark)]
            else:
                stops = [(0, light), (0.45, face), (1, dark)]
            self._fills[key] = self.svg.linear(stops)
        return self._fills[key]

    def part(self, p, colors=None, metallic=True, outline=OUTLINE, fill_rule=None):
        colors = colors or self.mat.metal
        self.points.extend(p.points)
        self.items.append(path(p.d, fill=self.fill(colors, metallic), stroke=pal.OUTLINE, stroke_width=outline,
                               stroke_linejoin="round", fill_rule=fill_rule))

    def wood(self, p, **kw):
        self.part(p, self.mat.furniture, metallic=False, **kw)

    def trim(self, p, outline=OUTLINE):
        c = self.mat.trim
        self.part(p, (pal.lighten(c, 0.3), c, pal.darken(c, 0.4)), metallic=False, outline=outline)

    def dark(self, d, opacity="0.45"):
        self.items.append(path(d, fill="#000000", fill_opacity=opacity))

    def light(self, d, opacity="0.4"):
        self.items.append(path(d, fill=pal.WHITE, fill_opacity=opacity))

    def groove(self, x0, y0, x1, y1, width=3, opacity="0.45"):
        self.items.append(line(x0, y0, x1, y1, stroke="#000000", stroke_width=width, stroke_opacity=opacity,
                               stroke_linecap="round"))

    def shine_line(self, x0, y0, x1, y1, width=3, opacity="0.6"):
        self.items.append(line(x0, y0, x1, y1, stroke=pal.WHITE, stroke_width=width, stroke_opacity=opacity,
                               stroke_linecap="round"))

    def raw(self, element):
        self.items.append(element)

    def glow_line(self, p, width=6):
        color = self.mat.glow
        for w, opacity in ((width * 3.4, "0.14"), (width * 2.0, "0.3"), (width * 1.2, "0.75")):
            self.items.append(path(p.d, fill="none", stroke=color, stroke_width=w, stroke_opacity=opacity,
                                   stroke_linecap="round", stroke_linejoin="round"))
        self.items.append(path(p.d, fill="none", stroke=pal.WHITE, stroke_width=width * 0.45,
                               stroke_linecap="round", stroke_linejoin="round"))

    def glow_dot(self, x, y, r):
        color = self.mat.glow or "#FF3030"
        g = self.svg.radial([(0, color, 0.8), (0.45, color, 0.35), (1, color, 0)])
        self.items.append(circle(x, y, r * 3, fill=g))
        self.items.append(circle(x, y, r, fill=color, stroke=pal.OUTLINE, stroke_width=2))
        self.items.append(circle(x - r * 0.3, y - r * 0.3, r * 0.45, fill=pal.WHITE, fill_opacity="0.9"))

    def write(self, shadow=True):
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
        # Every gun fills the box as far as its shape allows; outlines reach past the points.
        k = min((WIDTH - 2 * MARGIN) / (x1 - x0 + 2 * OUTLINE), (HEIGHT - 2 * MARGIN - 30) / (y1 - y0 + 2 * OUTLINE))
        cx, cy = WIDTH / 2, HEIGHT / 2 - 6
        if shadow:
            kit.ground_shadow(self.svg, cx, min(cy + (y1 - y0) * k / 2 + 10, HEIGHT - 14), (x1 - x0) * k * 0.46, 13, 0.4)
        transform = "%s scale(%s) %s" % (translate(cx, cy), num(k), translate(-(x0 + x1) / 2, -(y0 + y1) / 2))
        with self.svg.group(transform=transform):
            if self.mat.glow and self.t >= 8:
                # Energy guns sit in a faint aura of their colour.
                aura = self.svg.radial([(0, self.mat.glow, 0.35), (0.6, self.mat.glow, 0.12), (1, self.mat.glow, 0)])
                self.svg.add(ellipse((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) * 0.56, (y1 - y0) * 0.62, fill=aura))
            self.svg.add(*self.items)
            if self.t in (6, 9):
                for fx, fy, size in ((0.12, 0.1, 14), (0.8, 0.05, 10), (0.62, 0.9, 8)):
                    kit.sparkle(self.svg, x0 + (x1 - x0) * fx, y0 + (y1 - y0) * fy, size / k ** 0.5)


def box(x, y, w, h, r=4, corners=(1, 1, 1, 1)):
    return round_rect_path(x, y, w, h, r, corners)


def poly(points):
    return Path().poly(points)


# Shared kit ------------------------------------------------------------------------------------

def rail(g, x0, x1, y):
    """A picatinny strip whose bottom sits on y."""
    g.trim(box(x0, y - 9, x1 - x0, 9, 2), outline=3)
    x = x0 + 5
    while x + 6 < x1:
        g.dark(box(x, y - 9, 5, 4, 1).d, "0.55")
        x += 11


def iron_sights(g, x_rear, x_front, y):
    g.trim(box(x_rear, y - 10, 16, 10, 2), outline=3)
    g.dark(box(x_rear + 6, y - 10, 4, 5, 1).d)
    g.trim(box(x_front, y - 12, 7, 12, 2), outline=3)


def red_dot(g, x, y, size=1.0):
    """A small reflex sight whose base sits on y."""
    w, h = 58 * size, 34 * size
    g.trim(box(x + 4, y - 8, w - 8, 8, 2), outline=3)
    g.part(Path().M(x, y - 8).L(x + 8, y - h).L(x + w - 10, y - h).L(x + w, y - 8).Z())
    g.part(box(x + w * 0.55, y - h + 5, 8, h - 16, 3), LENS, outline=3)
    g.glow_dot(x + w * 0.3, y - h * 0.55, 3.2 * size)


def scope(g, x0, x1, yc, r):
    """A telescopic sight centred on yc, from x0 to x1, with its mounts down to yc + 2r."""
    mounts = (x0 + (x1 - x0) * 0.28, x0 + (x1 - x0) * 0.66)
    for mx in mounts:
        g.trim(box(mx - 9, yc, 18, r * 2 + 6, 3), outline=3)
    g.part(box(x0 + 20, yc - r, x1 - x0 - 40, 2 * r, r))
    g.part(Path().M(x0, yc - r * 1.5).L(x0 + 24, yc - r).L(x0 + 24, yc + r).L(x0, yc + r * 1.5).Z())
    g.part(Path().M(x1, yc - r * 1.8).L(x1 - 30, yc - r).L(x1 - 30, yc + r).L(x1, yc + r * 1.8).Z())
    g.part(box(x1 - 4, yc - r * 1.8, 8, r * 3.6, 3), LENS, outline=3)
    g.trim(box((x0 + x1) / 2 - 10, yc - r - 12, 20, 12, 3), outline=3)
    g.shine_line(x0 + 28, yc - r * 0.45, x1 - 36, yc - r * 0.45, 3, "0.55")


def muzzle_brake(g, x, yc, h, length):
    g.trim(box(x, yc - h / 2, length, h, 3))
    for i in range(3):
        g.dark(box(x + 6 + i * (length - 8) / 3, yc - h / 2 + 3, (length - 8) / 3 - 6, h - 6, 2).d, "0.7")


def suppressor(g, x, yc, r, length):
    g.part(box(x, yc - r, length, 2 * r, r * 0.6), (pal.lighten(g.mat.trim, 0.45), pal.lighten(g.mat.trim, 0.15),
                                                      pal.darken(g.mat.trim, 0.3)))
    for i in range(1, 4):
        g.groove(x + length * i / 4, yc - r + 4, x + length * i / 4, yc + r - 4, 2, "0.3")
    g.shine_line(x + 8, yc - r * 0.45, x + length - 8, yc - r * 0.45, 3, "0.35")


def laser(g, x, y):
    """A laser module hanging under y."""
    g.trim(box(x, y, 44, 18, 4), outline=3)
    g.raw(circle(x + 44, y + 9, 4, fill="#FF3030", stroke=pal.OUTLINE, stroke_width=2))
    g.raw(circle(x + 44, y + 9, 9, fill="#FF3030", fill_opacity="0.35"))


def flashlight(g, x, y, length=54):
    g.part(box(x, y, length, 22, 6))
    g.part(box(x + length - 6, y - 3, 10, 28, 3), LENS, outline=3)


def engraving(g, x0, x1, y):
    """Gold filigree: a row of small scrolls, and a set gem."""
    x = x0
    while x + 16 < x1:
        g.raw(path(Path().M(x, y).Q(x + 4, y - 7, x + 8, y).Q(x + 12, y + 7, x + 16, y).d, fill="none",
                   stroke=g.mat.accent or pal.WHITE, stroke_width=2, stroke_opacity="0.8"))
        x += 16


def gem(g, x, y, r=7):
    g.part(Path().M(x, y - r).L(x + r, y).L(x, y + r).L(x - r, y).Z(), pal.CYAN, outline=3)
    g.light(Path().M(x, y - r + 2).L(x + r * 0.5, y).L(x, y).Z().d, "0.7")


def energy_cell(g, x, y, w, h):
    """A glass cell of energy mounted on the gun."""
    g.trim(box(x - 3, y - 3, w + 6, h + 6, 4), outline=3)
    color = g.mat.glow
    g.raw(path(box(x, y, w, h, 3).d, fill=color, fill_opacity="0.85"))
    g.raw(path(box(x + 3, y + 2, w - 6, h * 0.3, 2).d, fill=pal.WHITE, fill_opacity="0.7"))
    for i in range(1, 3):
        g.groove(x + w * i / 3, y, x + w * i / 3, y + h, 2, "0.35")


def coils(g, x, yc, r, count, spacing):
    for i in range(count):
        cx = x + i * spacing
        g.trim(box(cx - 4, yc - r, 8, 2 * r, 3), outline=3)
        g.raw(rect(cx - 1.5, yc - r + 3, 3, 2 * r - 6, fill=g.mat.glow, fill_opacity="0.9"))


def emitter(g, x, yc, r):
    """The glowing muzzle of an energy gun."""
    color = g.mat.glow
    halo = g.svg.radial([(0, pal.WHITE, 1), (0.22, color, 0.85), (0.55, color, 0.3), (1, color, 0)])
    g.raw(circle(x + r * 0.8, yc, r * 3.2, fill=halo))
    g.part(box(x - 6, yc - r, 14, 2 * r, 4))
    g.raw(ellipse(x + 10, yc, r * 0.35, r * 0.9, fill=pal.WHITE))


def trigger_guard(g, x0, x1, y, depth):
    """A guard hanging from y between x0 and x1, with the trigger inside."""
    d = Path().M(x0, y).Q(x0 + 2, y + depth, x0 + 18, y + depth).L(x1 - 6, y + depth).Q(x1, y + depth, x1, y)
    g.raw(path(d.d, fill="none", stroke=pal.OUTLINE, stroke_width=14, stroke_linecap="round", stroke_linejoin="round"))
    g.raw(path(d.d, fill="none", stroke=g.mat.metal[2], stroke_width=6, stroke_linecap="round", stroke_linejoin="round"))
    g.points.extend(d.points)
    tx = x0 + (x1 - x0) * 0.55
    trig = Path().M(tx - 4, y).Q(tx + 2, y + depth * 0.5, tx - 6, y + depth * 0.8).L(tx - 2, y + depth * 0.8).Q(
        tx + 8, y + depth * 0.45, tx + 4, y).Z()
    g.raw(path(trig.d, fill=pal.OUTLINE))


def grip_texture(g, x_top, y_top, x_bottom, y_bottom, width, rows):
    """Grooves across a grip running from its top centre to its bottom centre."""
    for i in range(rows):
        t = (i + 1) / (rows + 1)
        cx = x_top + (x_bottom - x_top) * t
        cy = y_top + (y_bottom - y_top) * t
        g.groove(cx - width / 2, cy + 2, cx + width / 2, cy - 2, 3, "0.35")


# Handguns --------------------------------------------------------------------------------------

def handgun(g):
    t = g.t
    if t in (2, 4):
        revolver(g)
    else:
        pistol(g)


PISTOL = {
    # tier: slide length, slide height, grip length
    0: (200, 44, 112), 1: (214, 46, 116), 3: (226, 50, 120), 5: (240, 56, 126),
    6: (250, 60, 128), 7: (254, 56, 128), 8: (262, 54, 128), 9: (270, 58, 130),
}


def pistol(g):
    t = g.t
    length, h, grip = PISTOL[t]
    xb, y0 = 120, 70
    xf = xb + length
    yb = y0 + h
    # Grip first so the frame overlaps its top.
    grip_p = Path().M(xb + 4, yb - 4).L(xb + 82, yb + 4).L(xb + 66, yb + grip).Q(xb + 62, yb + grip + 10, xb + 50,
                                                                                   yb + grip + 10) \
        .L(xb - 8, yb + grip + 4).Q(xb - 20, yb + grip, xb - 18, yb + grip - 12).L(xb - 6, yb + 14) \
        .Q(xb - 14, yb + 2, xb - 14, yb - 6).Z()
    g.wood(grip_p)
    g.dark(Path().M(xb + 8, yb + 16).L(xb + 66, yb + 20).L(xb + 54, yb + grip - 10).L(xb - 2, yb + grip - 14).Z().d,
           "0.18")
    if t >= 1:
        grip_texture(g, xb + 36, yb + 14, xb + 24, yb + grip - 6, 44, 6 if t < 5 else 8)
    if t >= 7:
        g.trim(box(xb - 16, yb + grip - 2, 70, 14 + (t - 6) * 4, 5))
    trigger_guard(g, xb + 82, xb + 138, yb + 14, 36)
    # Frame under the slide, with a rail on the dust cover from tier 3.
    g.part(box(xb + 6, yb - 4, length - 30, 22, 5, (0, 0, 1, 1)), g.mat.metal)
    if t >= 3:
        rail(g, xb + length * 0.6, xf - 28, yb + 18 + 9)
    if t >= 5:
        laser(g, xf - 92, yb + 20) if t != 6 else flashlight(g, xf - 96, yb + 20)
    # Barrel tip and the slide.
    g.trim(box(xf - 8, y0 + 12, 22, 16, 3))
    if t >= 4:
        muzzle_brake(g, xf - 4, y0 + h * 0.4, h * 0.7, 42)
    slide = Path().M(xb - 4, y0 + 8).Q(xb - 4, y0, xb + 6, y0).L(xf - 14, y0).Q(xf, y0, xf, y0 + 12).L(xf, yb) \
        .L(xb - 4, yb).Z()
    g.part(slide)
    g.shine_line(xb + 6, y0 + 6, xf - 14, y0 + 6, 4, "0.55")
    g.dark(box(xb + length * 0.42, y0 + 9, 40, h * 0.32, 3).d, "0.55")
    if t >= 1:
        for i in range(5 + t // 2):
            x = xb + 10 + i * 7
            g.groove(x, y0 + 10, x, yb - 8)
    if t >= 5:
        for i in range(4):
            x = xf - 36 - i * 7
            g.groove(x, y0 + 10, x, yb - 8)
    g.groove(xb, yb - 1, xf - 2, yb - 1, 2, "0.3")
    if t >= 6:
        red_dot(g, xb + 26, y0, 0.85)
    else:
        iron_sights(g, xb + 4, xf - 22, y0)
    if t == 0:
        g.trim(box(xb - 22, y0 + 4, 22, 16, 5))
    if t == 6:
        engraving(g, xb + 60, xf - 30, yb - 14)
        gem(g, xb + 30, yb + 50)
    if t >= 7:
        g.glow_line(Path().M(xb + 72, yb - 12).L(xf - 20, yb - 12), 4)
    if t >= 8:
        energy_cell(g, xb + 10, yb + 36, 34, 46 + (t - 8) * 14)
        coils(g, xf + 2, y0 + 20, 13, 2 + t - 8, 14)
    if t == 9:
        emitter(g, xf + 34, y0 + 20, 14)


REVOLVER = {2: 150, 4: 196}


def revolver(g):
    t = g.t
    barrel = REVOLVER[t]
    xc, y0 = 170, 86
    # Grip: a rounded bird's head in wood.
    grip_p = Path().M(xc - 8, y0 + 50).L(xc - 50, y0 + 60).Q(xc - 82, y0 + 118, xc - 62, y0 + 160) \
        .Q(xc - 50, y0 + 172, xc - 28, y0 + 166).L(xc + 8, y0 + 74).Z()
    g.wood(grip_p)
    grip_texture(g, xc - 24, y0 + 72, xc - 48, y0 + 150, 40, 6)
    trigger_guard(g, xc + 4, xc + 52, y0 + 58, 34)
    # Hammer spur behind the frame.
    g.trim(Path().M(xc - 38, y0 + 14).L(xc - 66, y0 - 6).L(xc - 58, y0 - 14).L(xc - 26, y0 + 4).Z())
    frame = Path().M(xc - 44, y0 + 6).L(xc + 84, y0 + 6).L(xc + 84, y0 + 56).L(xc + 24, y0 + 66) \
        .L(xc - 6, y0 + 62).L(xc - 54, y0 + 62).Q(xc - 56, y0 + 30, xc - 44, y0 + 6).Z()
    g.part(frame)
    # Barrel with its top rib and, on the magnum, a full under-lug.
    xb = xc + 80
    g.part(box(xb, y0 + 8, barrel, 26, 4, (0, 1, 1, 0)))
    if t == 4:
        g.part(box(xb, y0 + 30, barrel - 6, 22, 6, (0, 0, 1, 0)))
        for i in range(5):
            g.dark(box(xb + 14 + i * 24, y0 + 1, 14, 5, 1).d, "0.55")
        g.trim(box(xb, y0 - 2, barrel - 4, 8, 2), outline=3)
        muzzle_brake(g, xb + barrel - 6, y0 + 21, 30, 30)
    g.trim(box(xb + barrel - 16, y0 - 6, 8, 14, 2), outline=3)
    g.shine_line(xb + 6, y0 + 14, xb + barrel - 8, y0 + 14, 4, "0.6")
    # The cylinder with its flutes.
    g.part(box(xc - 6, y0 + 12, 76, 46, 8))
    for yy in (y0 + 20, y0 + 32, y0 + 44):
        g.dark(box(xc + 6, yy, 52, 7, 3.5).d, "0.45")
    g.shine_line(xc + 2, y0 + 16, xc + 62, y0 + 16, 3, "0.6")
    g.raw(circle(xc - 30, y0 + 34, 5, fill=g.mat.metal[2], stroke=pal.OUTLINE, stroke_width=2))
    g.trim(box(xc - 40, y0 - 2, 26, 10, 2), outline=3)


# Shotguns --------------------------------------------------------------------------------------

SHOTGUN_BARREL = [212, 200, 222, 212, 226, 222, 210, 222, 214, 218]


def shotgun_stock(g, tactical, y_top, y_bottom):
    if tactical:
        # Pistol grip and a skeleton stock.
        g.wood(Path().M(152, y_bottom - 6).L(188, y_bottom - 2).L(176, y_bottom + 66).Q(172, y_bottom + 74, 160,
                                                                                          y_bottom + 72)
               .L(138, y_bottom + 68).Z())
        grip_texture(g, 168, y_bottom + 6, 158, y_bottom + 62, 30, 5)
        stock = Path().M(152, y_top + 6).L(40, y_top + 10).L(34, y_top + 4).L(22, y_top + 4).L(22, y_bottom + 34) \
            .L(36, y_bottom + 34).L(60, y_bottom + 6).L(152, y_bottom - 2).Z()
        g.wood(stock)
        g.dark(Path().M(60, y_top + 22).L(136, y_top + 18).L(136, y_bottom - 10).L(70, y_bottom - 2).Z().d, "0.55")
        g.part(box(14, y_top, 14, y_bottom - y_top + 40, 4), RUBBER, metallic=False)
    else:
        stock = Path().M(156, y_top + 4).L(40, y_top + 14).L(22, y_top + 10).L(18, y_bottom + 40) \
            .L(40, y_bottom + 42).Q(110, y_bottom + 20, 150, y_bottom + 12).L(156, y_bottom - 2).Z()
        g.wood(stock)
        g.light(Path().M(40, y_top + 20).L(150, y_top + 10).L(150, y_top + 16).L(44, y_top + 28).Z().d, "0.25")
        if g.t >= 1:
            g.part(Path().M(22, y_top + 10).L(12, y_top + 10).L(8, y_bottom + 40).L(18, y_bottom + 40).Z(),
                   RUBBER, metallic=False)


def shotgun(g):
    t = g.t
    barrel = SHOTGUN_BARREL[t]
    yt, yb = 92, 152         # receiver top and bottom
    x_recv, x_front = 150, 274
    tactical = t >= 3
    double = t == 1
    drum = t >= 6 and t != 7
    shotgun_stock(g, tactical, yt, yb)
    if not tactical:
        g.wood(Path().M(150, yb - 8).L(190, yb - 4).Q(186, yb + 20, 168, yb + 30).L(140, yb + 24).Z())
    trigger_guard(g, 182, 232, yb, 30)
    if drum:
        r = 40 + (t - 6) * 2
        g.part(Path().M(x_front - 70, yb).L(x_front - 6, yb).L(x_front - 6, yb + 14).L(x_front - 70, yb + 14).Z())
        g.part(Path().M(x_front - 38 + r, yb + 40).A(r, r, 0, 1, 1, x_front - 38 - r, yb + 40)
               .A(r, r, 0, 1, 1, x_front - 38 + r, yb + 40).Z(), g.mat.metal)
        g.raw(circle(x_front - 38, yb + 40, r * 0.55, fill="#000000", fill_opacity="0.25"))
        g.trim(box(x_front - 46, yb + 32, 16, 16, 8), outline=3)
        g.shine_line(x_front - 38 - r * 0.6, yb + 10, x_front - 38 + r * 0.2, yb + 4, 4, "0.5")
        if t >= 8:
            g.raw(circle(x_front - 38, yb + 40, r * 0.72, fill="none", stroke=g.mat.glow, stroke_width=5,
                         stroke_opacity="0.85"))
    # Receiver.
    g.part(box(x_recv, yt, x_front - x_recv, yb - yt, 8, (1, 1, 0, 1)))
    g.dark(box(x_recv + 40, yt + 12, 54, 16, 4).d, "0.5")
    g.shine_line(x_recv + 8, yt + 6, x_front - 8, yt + 6, 4, "0.55")
    if double:
        g.raw(circle(x_front - 14, yb - 14, 7, fill=g.mat.metal[2], stroke=pal.OUTLINE, stroke_width=3))
    xe = x_front + barrel
    if double:
        g.trim(box(x_front - 4, yt + 2, barrel + 4, 22, 4, (0, 1, 1, 0)))
        g.trim(box(x_front - 4, yt + 24, barrel + 4, 22, 4, (0, 1, 1, 0)))
        g.shine_line(x_front + 4, yt + 8, xe - 8, yt + 8, 3, "0.4")
        g.shine_line(x_front + 4, yt + 30, xe - 8, yt + 30, 3, "0.4")
        g.wood(Path().M(x_front - 2, yt + 40).L(x_front + 110, yt + 40).Q(x_front + 120, yt + 52, x_front + 106,
                                                                            yt + 62)
               .L(x_front - 2, yt + 62).Z())
        g.raw(circle(xe - 6, yt - 1, 4, fill=g.mat.metal[0], stroke=pal.OUTLINE, stroke_width=2))
        return
    # Magazine tube under the barrel, the barrel, and the pump.
    tube_end = xe - (40 if t < 4 else 60)
    g.trim(box(x_front - 10, yt + 30, tube_end - x_front + 10, 22, 6, (0, 1, 1, 0)))
    g.raw(circle(tube_end - 6, yt + 41, 5, fill=g.mat.metal[1], stroke=pal.OUTLINE, stroke_width=2))
    g.trim(box(x_front - 6, yt + 2, barrel + 6, 28, 4, (0, 1, 1, 0)))
    g.shine_line(x_front + 2, yt + 8, xe - 6, yt + 8, 3, "0.4")
    if t >= 2:
        # Heat shield over the barrel.
        g.part(box(x_front + 6, yt - 2, barrel * 0.55, 20, 8))
        for i in range(5):
            g.raw(ellipse(x_front + 24 + i * barrel * 0.1, yt + 8, 5, 4, fill="#000000", fill_opacity="0.55"))
    pump_x = x_front + 40
    pump_len = 96 if t < 6 else 84
    g.wood(box(pump_x, yt + 22, pump_len, 44, 9))
    for i in range(6):
        x = pump_x + 12 + i * (pump_len - 24) / 5
        g.groove(x, yt + 28, x, yt + 60, 4, "0.35")
    g.light(box(pump_x + 6, yt + 25, pump_len - 12, 6, 3).d, "0.25")
    if t >= 4:
        muzzle_brake(g, xe - 6, yt + 14, 30, 36)
    else:
        g.raw(circle(xe - 6, yt - 2, 4.5, fill=g.mat.metal[0], stroke=pal.OUTLINE, stroke_width=2))
    if t >= 3:
        rail(g, x_recv + 10, x_front - 10, yt)
    if t == 4 or t == 5:
        iron_sights(g, x_recv + 14, x_front - 28, yt - 9)
    if t == 5:
        flashlight(g, tube_end - 40, yt + 46, 50)
    if t >= 6:
        red_dot(g, x_recv + 20, yt - 9, 1.05)
    if t == 6:
        engraving(g, x_recv + 10, x_front - 10, yb - 14)
        gem(g, x_recv + 110, yt + 32)
    if t >= 7:
        g.glow_line(Path().M(x_recv + 14, yb - 14).L(x_front - 14, yb - 14), 4)
    if t >= 8:
        energy_cell(g, x_recv + 14, yt + 30, 56, 12)
        coils(g, pump_x + pump_len + 16, yt + 14, 16, 3 + (t - 8), 16)
    if t == 9:
        emitter(g, xe + 26, yt + 14, 16)


# Submachine guns -------------------------------------------------------------------------------

SMG_MAG = [88, 92, 96, 98, 100, 100, 104, 104, 108, 110]


def smg(g):
    t = g.t
    yt, yb = 86, 142
    x0, x1 = 140, 330
    mag = SMG_MAG[t]
    # Stock: wire rods, then a folding skeleton, then solid polymer.
    if t <= 2:
        for y in (yt + 10, yb - 10):
            g.raw(line(x0 + 4, y, 52, y + (4 if y < 120 else 14), stroke=pal.OUTLINE, stroke_width=13, stroke_linecap="round"))
            g.raw(line(x0 + 4, y, 52, y + (4 if y < 120 else 14), stroke=g.mat.metal[1], stroke_width=6,
                       stroke_linecap="round"))
        g.points.extend([(40, yt), (40, yb + 30)])
        g.part(box(34, yt + 4, 20, 70, 6), RUBBER, metallic=False)
    elif t <= 5:
        stock = Path().M(x0 + 4, yt + 6).L(60, yt + 12).L(40, yt + 6).L(30, yt + 10).L(30, yb + 34).L(44, yb + 36) \
            .L(x0 + 4, yb - 4).Z()
        g.wood(stock)
        g.dark(Path().M(58, yt + 26).L(x0 - 10, yt + 20).L(x0 - 10, yb - 14).L(62, yb + 12).Z().d, "0.6")
        g.part(box(24, yt + 4, 14, yb - yt + 34, 4), RUBBER, metallic=False)
    else:
        stock = Path().M(x0 + 4, yt + 4).L(46, yt + 12).Q(30, yt + 12, 30, yt + 26).L(30, yb + 36).L(52, yb + 36) \
            .Q(90, yb + 6, x0 + 4, yb - 2).Z()
        g.wood(stock)
        g.light(Path().M(50, yt + 18).L(x0, yt + 12).L(x0, yt + 18).L(52, yt + 26).Z().d, "0.2")
        g.part(box(22, yt + 8, 14, yb - yt + 30, 4), RUBBER, metallic=False)
    # Pistol grip and magazine hang under the receiver.
    grip_p = Path().M(x0 + 20, yb - 6).L(x0 + 60, yb - 6).L(x0 + 52, yb + 72).Q(x0 + 48, yb + 80, x0 + 38, yb + 80) \
        .L(x0 + 18, yb + 78).Q(x0 + 10, yb + 76, x0 + 12, yb + 66).Z()
    g.wood(grip_p)
    grip_texture(g, x0 + 38, yb + 8, x0 + 32, yb + 70, 34, 5)
    trigger_guard(g, x0 + 60, x0 + 100, yb, 30)
    mx = x0 + 106
    mag_p = Path().M(mx, yb - 4).L(mx + 36, yb - 4).L(mx + 44, yb + mag).L(mx + 8, yb + mag).Z()
    g.part(mag_p, (pal.lighten(g.mat.trim, 0.35), g.mat.trim, pal.darken(g.mat.trim, 0.4)), metallic=False)
    g.part(box(mx + 4, yb + mag - 6, 44, 12, 4), (pal.lighten(g.mat.trim, 0.3), g.mat.trim, pal.darken(g.mat.trim, 0.4)),
           metallic=False, outline=4)
    g.shine_line(mx + 8, yb + 6, mx + 14, yb + mag - 12, 3, "0.3")
    if t >= 8:
        g.raw(path(Path().M(mx + 16, yb + 10).L(mx + 22, yb + mag - 16).d, fill="none", stroke=g.mat.glow,
                   stroke_width=6, stroke_linecap="round"))
    # Barrel, shroud and receiver.
    barrel_len = 40 + t * 3
    xe = x1 + 40 + barrel_len
    if t >= 4:
        suppressor(g, x1 + 36, yt + 22, 15 + (t >= 7) * 2, 70 + t * 5)
        xe = x1 + 36 + 70 + t * 5
    else:
        g.trim(box(x1 + 30, yt + 14, barrel_len + 10, 14, 3))
        g.trim(box(x1 + 30 + barrel_len, yt + 10, 12, 22, 3))
    g.part(box(x1 - 10, yt + 4, 50, yb - yt - 12, 6, (0, 1, 1, 0)))
    for i in range(3):
        g.raw(circle(x1 + 6 + i * 12, yt + 20, 3.5, fill="#000000", fill_opacity="0.55"))
    g.part(box(x0, yt, x1 - x0, yb - yt, 8, (1, 1, 0, 1)))
    g.dark(box(x0 + 70, yt + 10, 48, 14, 3).d, "0.5")
    g.trim(box(x0 + 20, yt + 14, 22, 8, 3), outline=3)
    g.groove(x0 + 8, yb - 12, x1 - 8, yb - 12, 2, "0.3")
    g.shine_line(x0 + 8, yt + 6, x1 - 8, yt + 6, 4, "0.55")
    if t >= 1:
        for i in range(4):
            g.groove(x1 - 60 + i * 10, yt + 16, x1 - 60 + i * 10, yb - 18, 3, "0.35")
    if t >= 3:
        rail(g, x0 + 16, x1 - 6, yt)
    if t >= 5:
        # Fore grip under the shroud.
        g.wood(Path().M(x1 + 2, yb - 10).L(x1 + 30, yb - 10).L(x1 + 26, yb + 48).Q(x1 + 16, yb + 56, x1 + 6, yb + 48).Z())
        for i in range(3):
            g.groove(x1 + 6, yb + 6 + i * 12, x1 + 26, yb + 6 + i * 12, 3, "0.35")
    if t >= 6:
        red_dot(g, x0 + 48, yt - 9, 1.0)
    else:
        iron_sights(g, x0 + 10, x1 + 20, yt - (9 if t >= 3 else 0))
    if t == 6:
        engraving(g, x0 + 12, x0 + 66, yb - 20)
        gem(g, x0 + 150, yt + 24)
    if t >= 7:
        g.glow_line(Path().M(x0 + 80, yb - 20).L(x1 - 16, yb - 20), 4)
    if t >= 8:
        energy_cell(g, x0 + 6, yt + 30, 44, 10)
        coils(g, x1 + 60, yt + 22, 19, 2 + (t - 8), 18)
    if t == 9:
        emitter(g, xe + 14, yt + 22, 14)
    if t == 0:
        g.raw(circle(x0 + 140, yt + 23, 4, fill=g.mat.metal[2], stroke=pal.OUTLINE, stroke_width=2))


# Rifles ----------------------------------------------------------------------------------------

RIFLE_BARREL = [86, 92, 96, 92, 98, 100, 118, 124, 98, 102]


def rifle(g):
    t = g.t
    yt, yb = 96, 148
    x0, x1 = 150, 300
    sniper = t in (6, 7)
    barrel = RIFLE_BARREL[t]
    # Full stock; the sniper rifles get a thumb-hole stock with a cheek rest.
    if sniper:
        stock = Path().M(x0 + 4, yt + 2).L(70, yt - 6).L(24, yt - 4).L(18, yb + 40).L(42, yb + 42) \
            .Q(110, yb + 6, x0 + 4, yb + 4).Z()
        g.wood(stock)
        g.dark(Path().M(82, yt + 14).L(x0 - 14, yt + 14).Q(x0 - 8, yb + 2, x0 - 22, yb).L(92, yb + 8).Q(74, yt + 32, 82,
                                                                                                         yt + 14).Z().d,
               "0.6")
    else:
        stock = Path().M(x0 + 4, yt + 4).L(30, yt + 10).L(20, yt + 8).L(16, yb + 34).L(36, yb + 36) \
            .Q(100, yb + 10, x0 + 4, yb).Z()
        g.wood(stock)
        g.light(Path().M(34, yt + 16).L(x0, yt + 10).L(x0, yt + 16).L(36, yt + 24).Z().d, "0.22")
    g.part(Path().M(20, yt + 6).L(10, yt + 6).L(8, yb + 36).L(16, yb + 36).Z() if not sniper else
           Path().M(24, yt - 4).L(12, yt - 4).L(10, yb + 42).L(18, yb + 42).Z(), RUBBER, metallic=False)
    # Pistol grip and the magazine: curved on assault rifles, a short box on the snipers.
    g.wood(Path().M(x0 + 32, yb - 6).L(x0 + 70, yb - 6).L(x0 + 56, yb + 64).Q(x0 + 52, yb + 72, x0 + 42, yb + 70)
           .L(x0 + 22, yb + 66).Q(x0 + 16, yb + 62, x0 + 20, yb + 52).Z())
    grip_texture(g, x0 + 48, yb + 8, x0 + 38, yb + 60, 32, 4)
    trigger_guard(g, x0 + 70, x0 + 108, yb, 28)
    mx = x0 + 112
    trim3 = (pal.lighten(g.mat.trim, 0.35), g.mat.trim, pal.darken(g.mat.trim, 0.4))
    if sniper:
        g.part(box(mx, yb - 4, 38, 40, 4), trim3, metallic=False)
    else:
        depth = 80 + min(t, 5) * 2
        mag_p = Path().M(mx, yb - 4).L(mx + 38, yb - 4).Q(mx + 44, yb + depth * 0.55, mx + 70, yb + depth) \
            .L(mx + 36, yb + depth + 12).Q(mx + 10, yb + depth * 0.6, mx, yb - 4).Z()
        g.part(mag_p, trim3, metallic=False)
        for i in range(1, 4):
            f = i / 4
            g.groove(mx + 6 + 34 * f * f, yb + depth * f, mx + 36 + 30 * f * f, yb + depth * f - 8, 2, "0.35")
    # Handguard, barrel, muzzle.
    hx = x1
    g.trim(box(hx + 80, yt + 12, barrel + 10, 16, 3))
    xe = hx + 90 + barrel
    if t <= 2:
        # Gas block with the tall front sight post.
        g.part(Path().M(hx + 92, yt + 10).L(hx + 100, yt - 14).L(hx + 108, yt - 14).L(hx + 116, yt + 10).Z())
        g.trim(box(xe - 8, yt + 6, 22, 20, 3))
        xe += 14
    elif t >= 8:
        pass
    else:
        muzzle_brake(g, xe - 6, yt + 16, 24, 34 + (t >= 6) * 8)
        xe += 28 + (t >= 6) * 8
    wood_guard = t in (0, 2)
    guard = box(hx - 8, yt + 2, 98, yb - yt - 6, 8, (0, 1, 1, 0))
    if wood_guard:
        g.wood(guard)
        for i in range(4):
            g.groove(hx + 10 + i * 20, yt + 10, hx + 10 + i * 20, yb - 12, 3, "0.3")
    else:
        g.part(guard)
        for i in range(4):
            g.dark(box(hx + 8 + i * 20, yt + 12, 12, 10, 3).d, "0.5")
    # Receiver.
    g.part(box(x0, yt - 4, x1 - x0, yb - yt + 4, 6, (1, 1, 0, 1)))
    g.dark(box(x0 + 60, yt + 6, 52, 14, 3).d, "0.5")
    g.shine_line(x0 + 8, yt + 2, x1 - 8, yt + 2, 4, "0.55")
    g.groove(x0 + 8, yb - 10, x1 - 8, yb - 10, 2, "0.3")
    if t <= 2:
        g.trim(box(x0 + 122, yt + 8, 20, 7, 3), outline=3)
        iron_sights(g, x0 + 90, hx + 98, yt - 4)
    if sniper:
        # Bolt handle and a folded bipod.
        g.trim(box(x0 + 100, yt + 10, 10, 30, 3), outline=3)
        g.raw(circle(x0 + 105, yt + 44, 8, fill=g.mat.metal[1], stroke=pal.OUTLINE, stroke_width=3))
        for dx in (0, 12):
            g.raw(line(hx + 70 + dx, yb - 4, hx + 36 + dx, yb + 54, stroke=pal.OUTLINE, stroke_width=11,
                       stroke_linecap="round"))
            g.raw(line(hx + 70 + dx, yb - 4, hx + 36 + dx, yb + 54, stroke=g.mat.metal[2], stroke_width=5,
                       stroke_linecap="round"))
        g.points.append((hx + 30, yb + 58))
    if t >= 3:
        rail(g, x0 + 10, hx + 80, yt - 4)
    if t >= 5 and not sniper:
        g.wood(Path().M(hx + 40, yb - 6).L(hx + 66, yb - 6).L(hx + 62, yb + 44).Q(hx + 52, yb + 52, hx + 44, yb + 44).Z())
        if t == 5:
            laser(g, hx + 8, yb - 4)
    if t >= 3:
        size = {3: 0.82, 4: 0.9, 5: 1.0, 6: 1.15, 7: 1.2, 8: 1.0, 9: 1.05}[t]
        length = 150 * size
        scope(g, x0 + 30, x0 + 30 + length, yt - 34 - 6 * size, 11 * size)
    if t == 6:
        engraving(g, x0 + 8, x0 + 58, yb - 18)
        gem(g, x0 + 132, yb - 22)
    if t >= 7:
        g.glow_line(Path().M(hx, yb - 18).L(hx + 80, yb - 18), 4)
        g.glow_line(Path().M(x0 + 10, yb - 18).L(x0 + 50, yb - 18), 4)
    if t >= 8:
        energy_cell(g, mx + 4, yb + 2, 30, 30 + (t - 8) * 10)
        coils(g, hx + 104, yt + 16, 14, 3 + (t - 8), 16)
        xe = hx + 104 + (3 + t - 8) * 16 + 4
        emitter(g, xe, yt + 16, 12 + (t - 8) * 3)


DRAW = [handgun, shotgun, smg, rifle]


def draw_gun(svg, n, shadow=True):
    """Draws gun n into svg (in a 512x256 frame); used for the sprites and the title emblem."""
    g = GunDrawing(svg, tier(n))
    DRAW[gun_class(n)](g)
    g.write(shadow)


def gun_svg(n):
    from svg import Svg
    s = Svg(WIDTH, HEIGHT)
    draw_gun(s, n)
    return s


def build():
    return {"Guns/Gun_%02d" % n: gun_svg(n) for n in range(1, GUN_COUNT + 1)}
