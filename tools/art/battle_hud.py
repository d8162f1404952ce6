"""Sprites of the level frame and the pages around it: the HUD's kill banners, hit arrow,
low-health overlay, off-screen arrow and crosshair parts; the stamina page's markers and its
greyed video icon."""

import icons
import kit
import palette as pal
from svg import Path, Svg, circle, path, polar, polygon, round_rect_d, scale, star_points, translate


def marker_slot():
    """The empty well of one video marker on the stamina page, 96 across; the lit marker
    (icon_stamina) is drawn over it."""
    s = Svg(96, 96)
    kit.well(s, 4, 4, 88, 88, 44)
    return s


def kill_banner(colors, stars=0, headshot=False):
    """A kill banner 480x160: a ribbon in the streak's colour with the skull on a disc in the
    middle; streak steps add stars along the ribbon, a headshot puts a red crosshair over the skull."""
    s = Svg(480, 160)
    ribbon = Path().poly([(12, 46), (468, 46), (446, 80), (468, 114), (12, 114), (34, 80)]).d
    s.add(path(ribbon, fill=pal.OUTLINE, fill_opacity="0.35", transform=translate(0, 6)))
    kit.shape(s, ribbon, colors)
    s.add(path(round_rect_d(60, 54, 360, 10, 5), fill=pal.WHITE, fill_opacity="0.3"))
    kit.bevel_disc(s, 240, 80, 70, pal.PANEL_INNER, edge=8)
    s.open_group(transform="%s %s" % (translate(190, 30), scale(100 / 128)))
    icons.skull(s)
    s.close_group()
    if headshot:
        for stroke, width in ((pal.OUTLINE, 12), (pal.RED[1], 6)):
            s.add(circle(240, 80, 54, fill="none", stroke=stroke, stroke_width=width))
            s.add(path(Path().M(240, 14).L(240, 44).M(240, 116).L(240, 146).M(174, 80).L(204, 80)
                       .M(276, 80).L(306, 80).d, fill="none", stroke=stroke, stroke_width=width, stroke_linecap="round"))
    for i in range(stars):
        for side in (-1, 1):
            cx = 240 + side * (112 + i * 44)
            d = Path().poly(star_points(cx, 80, 22, 10)).d
            kit.shape(s, d, pal.YELLOW, outline=4)
    return s


def hit_arrow():
    """The hit-direction arrow 360x360: a red wedge near the top edge of a ring around the
    crosshair; the HUD turns it towards the attacker."""
    s = Svg(360, 360)
    glow = s.radial([(0, pal.RED[1], 0.55), (1, pal.RED[1], 0)])
    s.add(circle(180, 40, 60, fill=glow))
    wedge = Path().poly([(180, 8), (232, 64), (180, 48), (128, 64)]).d
    kit.shape(s, wedge, pal.RED)
    return s


def low_health_overlay():
    """The low-health overlay over the whole screen, 1080x1920: clear in the middle, red towards
    the edges."""
    s = Svg(1080, 1920)
    fade = s.radial([(0, pal.RED[2], 0), (0.6, pal.RED[2], 0), (0.85, pal.RED[1], 0.35), (1, pal.RED[2], 0.7)])
    s.add(path(round_rect_d(0, 0, 1080, 1920, 0), fill=fade))
    return s


def offscreen_arrow():
    """The off-screen arrow 96x96 pointing up, in the warning red, with a white core."""
    s = Svg(96, 96)
    d = Path().poly([(48, 6), (90, 70), (48, 54), (6, 70)]).d
    s.add(path(d, fill=pal.OUTLINE, fill_opacity="0.35", transform=translate(0, 5)))
    kit.shape(s, d, pal.RED)
    s.add(polygon([(48, 20), (62, 44), (48, 38)], fill=pal.WHITE, fill_opacity="0.5"))
    return s


def enemy_marker():
    """The icon beside the off-screen arrow, 72x72: a red disc with a white skull mark."""
    s = Svg(72, 72)
    kit.bevel_disc(s, 36, 36, 30, pal.RED, edge=6)
    s.add(circle(29, 33, 5, fill=pal.OUTLINE))
    s.add(circle(43, 33, 5, fill=pal.OUTLINE))
    return s


def aim_arm():
    """One arm of the crosshair "AimPoint", 16x56: white with a dark outline; the HUD sets four
    around the centre and spreads them with the gun's spread."""
    s = Svg(16, 56)
    kit.shape(s, round_rect_d(3, 3, 10, 50, 5), (pal.WHITE, pal.WHITE, "#D8DEE8"), outline=3)
    return s


def aim_centre():
    """The crosshair's centre dot, 24x24."""
    s = Svg(24, 24)
    s.add(circle(12, 12, 8, fill=pal.RED[1], stroke=pal.OUTLINE, stroke_width=3))
    return s


def broken_glass(seed):
    """Cracks over the whole screen, 1080x1920: white lines radiating from an impact point with
    rings between them, over a faint white frost; seed 0 is the first hit, 1 the second."""
    s = Svg(1080, 1920)
    cx, cy = (380, 760) if seed == 0 else (720, 1240)
    frost = s.radial([(0, pal.WHITE, 0.35), (0.4, pal.WHITE, 0.08), (1, pal.WHITE, 0)])
    s.add(circle(cx, cy, 520, fill=frost))
    rays = 11 if seed == 0 else 13
    ends = []
    for i in range(rays):
        angle = i * 360.0 / rays + seed * 13 + (i % 3) * 7
        length = 520 + (i * 137 + seed * 61) % 640
        ends.append(polar(cx, cy, length, angle))
        mid = polar(cx, cy, length * 0.5, angle + 4)
        d = Path().M(cx, cy).L(*mid).L(*ends[-1]).d
        s.add(path(d, fill="none", stroke=pal.OUTLINE, stroke_width=9, stroke_opacity="0.5", stroke_linejoin="round"))
        s.add(path(d, fill="none", stroke=pal.WHITE, stroke_width=4, stroke_opacity="0.9", stroke_linejoin="round"))
    for ring in (90, 210):
        pts = [polar(cx, cy, ring + (i * 29) % 40, i * 360.0 / rays + seed * 13 + (i % 3) * 7) for i in range(rays)]
        d = Path().poly(pts).d
        s.add(path(d, fill="none", stroke=pal.WHITE, stroke_width=3, stroke_opacity="0.8"))
    s.add(circle(cx, cy, 26, fill=pal.WHITE, fill_opacity="0.85", stroke=pal.OUTLINE, stroke_width=4))
    return s


def build():
    out = {
        "UI/icon_video_grey": icons.icon_video(pal.GREY),
        "UI/marker_slot": marker_slot(),
        "UI/hit_arrow": hit_arrow(),
        "UI/low_health_overlay": low_health_overlay(),
        "UI/offscreen_arrow": offscreen_arrow(),
        "UI/enemy_marker": enemy_marker(),
        "UI/aim_arm": aim_arm(),
        "UI/aim_centre": aim_centre(),
        "UI/kill_headshot": kill_banner(pal.RED, headshot=True),
        "UI/kill_one": kill_banner(pal.BLUE),
    }
    for seed in (0, 1):
        out["UI/broken_glass_%d" % seed] = broken_glass(seed)
    for step, colors in ((2, pal.GREEN), (3, pal.YELLOW), (4, pal.PURPLE)):
        out["UI/kill_streak_%d" % step] = kill_banner(colors, stars=step - 1)
    return out
