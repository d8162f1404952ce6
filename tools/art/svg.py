"""A small SVG writer for the sprites: only what our rasteriser draws (paths, basic shapes, linear
and radial gradients, strokes, opacity, grouped transforms).

Numbers are written with at most two decimals, attributes in the order given, one element per line,
so the output is the same on every machine and diffs stay readable.
"""

import math


def num(value):
    text = "%.2f" % value
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def _attr_name(key):
    return key.rstrip("_").replace("_", "-")


def _attrs(attrs):
    parts = []
    for key, value in attrs.items():
        if value is None:
            continue
        if isinstance(value, float):
            value = num(value)
        parts.append('%s="%s"' % (_attr_name(key), value))
    return (" " + " ".join(parts)) if parts else ""


def element(tag, **attrs):
    return "<%s%s/>" % (tag, _attrs(attrs))


def rect(x, y, w, h, rx=0, **attrs):
    return element("rect", x=num(x), y=num(y), width=num(w), height=num(h),
                   rx=num(rx) if rx else None, **attrs)


def circle(cx, cy, r, **attrs):
    return element("circle", cx=num(cx), cy=num(cy), r=num(r), **attrs)


def ellipse(cx, cy, rx, ry, **attrs):
    return element("ellipse", cx=num(cx), cy=num(cy), rx=num(rx), ry=num(ry), **attrs)


def points_text(points):
    return " ".join("%s,%s" % (num(x), num(y)) for x, y in points)


def polygon(points, **attrs):
    return element("polygon", points=points_text(points), **attrs)


def polyline(points, **attrs):
    return element("polyline", points=points_text(points), fill="none", **attrs)


def line(x1, y1, x2, y2, **attrs):
    return element("line", x1=num(x1), y1=num(y1), x2=num(x2), y2=num(y2), **attrs)


def path(d, **attrs):
    return element("path", d=d, **attrs)


class Path:
    """Path data builder: Path().M(0, 0).L(10, 0).Z().d

    It also keeps the points it passed through (end and control points), so a drawing can
    find its extent and centre itself."""

    def __init__(self):
        self._parts = []
        self.points = []

    def _add(self, cmd, *values):
        self._parts.append(cmd + " ".join(num(v) for v in values))
        if cmd == "H":
            self.points.append((values[0], self.points[-1][1]))
        elif cmd == "V":
            self.points.append((self.points[-1][0], values[0]))
        elif cmd == "A":
            self.points.append((values[5], values[6]))
        else:
            self.points.extend(zip(values[0::2], values[1::2]))
        return self

    def M(self, x, y):
        return self._add("M", x, y)

    def L(self, x, y):
        return self._add("L", x, y)

    def H(self, x):
        return self._add("H", x)

    def V(self, y):
        return self._add("V", y)

    def Q(self, x1, y1, x, y):
        return self._add("Q", x1, y1, x, y)

    def C(self, x1, y1, x2, y2, x, y):
        return self._add("C", x1, y1, x2, y2, x, y)

    def A(self, rx, ry, rotation, large, sweep, x, y):
        return self._add("A", rx, ry, rotation, large, sweep, x, y)

    def Z(self):
        self._parts.append("Z")
        return self

    def poly(self, points):
        for i, (x, y) in enumerate(points):
            if i == 0:
                self.M(x, y)
            else:
                self.L(x, y)
        return self.Z()

    @property
    def d(self):
        return " ".join(self._parts)


def round_rect_d(x, y, w, h, r, corners=(1, 1, 1, 1)):
    return round_rect_path(x, y, w, h, r, corners).d


def round_rect_path(x, y, w, h, r, corners=(1, 1, 1, 1)):
    """A rounded rectangle; corners says which of top-left, top-right, bottom-right,
    bottom-left are rounded (a factor of r each)."""
    tl, tr, br, bl = (min(r * c, w / 2, h / 2) for c in corners)
    p = Path().M(x + tl, y).L(x + w - tr, y)
    if tr:
        p.A(tr, tr, 0, 0, 1, x + w, y + tr)
    p.L(x + w, y + h - br)
    if br:
        p.A(br, br, 0, 0, 1, x + w - br, y + h)
    p.L(x + bl, y + h)
    if bl:
        p.A(bl, bl, 0, 0, 1, x, y + h - bl)
    p.L(x, y + tl)
    if tl:
        p.A(tl, tl, 0, 0, 1, x + tl, y)
    return p.Z()


def circle_d(cx, cy, r, clockwise=True):
    """A full circle as path data, for shapes with holes (fill-rule evenodd)."""
    sweep = 1 if clockwise else 0
    return Path().M(cx - r, cy).A(r, r, 0, 1, sweep, cx + r, cy).A(r, r, 0, 1, sweep, cx - r, cy).Z().d


def polar(cx, cy, r, degrees):
    """A point at an angle measured clockwise from straight up."""
    a = math.radians(degrees)
    return cx + r * math.sin(a), cy - r * math.cos(a)


def wedge_d(cx, cy, r_inner, r_outer, start, end):
    """A ring segment between two angles (degrees clockwise from up)."""
    large = 1 if end - start > 180 else 0
    x0, y0 = polar(cx, cy, r_outer, start)
    x1, y1 = polar(cx, cy, r_outer, end)
    p = Path().M(x0, y0).A(r_outer, r_outer, 0, large, 1, x1, y1)
    if r_inner > 0:
        x2, y2 = polar(cx, cy, r_inner, end)
        x3, y3 = polar(cx, cy, r_inner, start)
        p.L(x2, y2).A(r_inner, r_inner, 0, large, 0, x3, y3)
    else:
        p.L(cx, cy)
    return p.Z().d


def star_points(cx, cy, r_outer, r_inner, count=5, rotation=0):
    points = []
    for i in range(count * 2):
        r = r_outer if i % 2 == 0 else r_inner
        points.append(polar(cx, cy, r, rotation + i * 180 / count))
    return points


def _coord(user_space):
    """Gradient coordinates in the shape's box are written as percentages: our rasteriser reads a
    bare fraction there as a length in pixels and the gradient collapses to its last colour."""
    if user_space:
        return num
    return lambda v: num(v * 100) + "%"


class Svg:
    """One sprite: gradients go into <defs> ahead of the shapes that use them."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self._defs = []
        self._body = []
        self._depth = 1
        self._ids = set()

    def _new_id(self, prefix):
        n = 1
        while "%s%d" % (prefix, n) in self._ids:
            n += 1
        name = "%s%d" % (prefix, n)
        self._ids.add(name)
        return name

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            offset, color = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else None
            out.append("    " + element("stop", offset=num(offset), stop_color=color,
                                        stop_opacity=num(opacity) if opacity is not None else None))
        return out

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user_space=False):
        """Vertical by default, in the shape's box unless user_space; returns the fill value."""
        name = self._new_id("g")
        units = "userSpaceOnUse" if user_space else None
        c = _coord(user_space)
        self._defs.append("  <linearGradient%s>" % _attrs(dict(
            id=name, gradientUnits=units, x1=c(x1), y1=c(y1), x2=c(x2), y2=c(y2))))
        self._defs.extend(self._stops(stops))
        self._defs.append("  </linearGradient>")
        return "url(#%s)" % name

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user_space=False):
        name = self._new_id("r")
        units = "userSpaceOnUse" if user_space else None
        c = _coord(user_space)
        self._defs.append("  <radialGradient%s>" % _attrs(dict(
            id=name, gradientUnits=units, cx=c(cx), cy=c(cy), r=c(r),
            fx=c(fx) if fx is not None else None, fy=c(fy) if fy is not None else None)))
        self._defs.extend(self._stops(stops))
        self._defs.append("  </radialGradient>")
        return "url(#%s)" % name

    def add(self, *elements):
        for el in elements:
            self._body.append("  " * self._depth + el)
        return self

    def open_group(self, transform=None, opacity=None):
        self._body.append("  " * self._depth + "<g%s>" % _attrs(dict(
            transform=transform, opacity=num(opacity) if opacity is not None else None)))
        self._depth += 1

    def close_group(self):
        self._depth -= 1
        self._body.append("  " * self._depth + "</g>")

    def group(self, transform=None, opacity=None):
        svg = self

        class _Group:
            def __enter__(self):
                svg.open_group(transform, opacity)
                return svg

            def __exit__(self, *exc):
                svg.close_group()
                return False

        return _Group()

    def text(self):
        w, h = num(self.width), num(self.height)
        lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
                 % (w, h, w, h)]
        if self._defs:
            lines.append("<defs>")
            lines.extend(self._defs)
            lines.append("</defs>")
        lines.extend(self._body)
        lines.append("</svg>")
        return "\n".join(lines) + "\n"


def translate(x, y):
    return "translate(%s %s)" % (num(x), num(y))


def rotate(degrees, cx=0, cy=0):
    return "rotate(%s %s %s)" % (num(degrees), num(cx), num(cy))


def scale(sx, sy=None):
    return "scale(%s %s)" % (num(sx), num(sy if sy is not None else sx))
