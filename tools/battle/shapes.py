"""Low-poly shapes in the engine's space (+X right, +Y up, +Z forward), flat shaded, one colour
per face, and their glTF output. glTF's -X is the engine's +X, so the writer mirrors X."""
import math
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "models"))
from make_models import Gltf  # noqa: E402  (the shared glTF packer)


def rgb(colour):
    """"#RRGGBB" or 0xRRGGBB as linear-free RGBA floats (vertex colours are used as authored)."""
    if isinstance(colour, list):
        return colour
    if isinstance(colour, str):
        colour = int(colour.lstrip("#"), 16)
    return [round(((colour >> s) & 0xFF) / 255.0, 4) for s in (16, 8, 0)] + [1.0]


def shade(colour, t):
    """Darker (t < 0) or lighter (t > 0) version of a colour."""
    c = rgb(colour)
    return [round(v + (1.0 - v) * t if t > 0 else v * (1.0 + t), 4) for v in c[:3]] + [1.0]


def yaw(degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return ((c, 0.0, s), (0.0, 1.0, 0.0), (-s, 0.0, c))


def pitch(degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return ((1.0, 0.0, 0.0), (0.0, c, -s), (0.0, s, c))


def roll(degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return ((c, -s, 0.0), (s, c, 0.0), (0.0, 0.0, 1.0))


def mat_mul(a, b):
    return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)) for i in range(3))


def apply(m, v):
    return [m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2] for i in range(3)]


IDENTITY = ((1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (0.0, 0.0, 1.0))


class Mesh:
    """Triangles with flat normals and per-vertex colours, in engine space."""

    def __init__(self):
        self.positions, self.normals, self.colours, self.indices = [], [], [], []

    def __len__(self):
        return len(self.positions)

    def face(self, points, colour):
        """A flat convex polygon; its normal follows the right-hand winding of the points."""
        a, b, c = points[0], points[1], points[2]
        u = [b[i] - a[i] for i in range(3)]
        v = [c[i] - a[i] for i in range(3)]
        n = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
        length = math.sqrt(sum(x * x for x in n)) or 1.0
        n = [round(x / length, 4) for x in n]
        tint = colour if isinstance(colour, list) else rgb(colour)
        base = len(self.positions)
        for p in points:
            self.positions.append([round(x, 4) for x in p])
            self.normals.append(n)
            self.colours.append(tint)
        for k in range(1, len(points) - 1):
            self.indices += [base, base + k, base + k + 1]

    def box(self, centre, size, colour, basis=IDENTITY, top=None):
        """A box turned by basis about its centre; top: another colour for the upper face."""
        hx, hy, hz = (s / 2 for s in size)
        corners = {}
        for sx in (-1, 1):
            for sy in (-1, 1):
                for sz in (-1, 1):
                    local = apply(basis, [sx * hx, sy * hy, sz * hz])
                    corners[(sx, sy, sz)] = [centre[i] + local[i] for i in range(3)]
        c = lambda *k: corners[k]
        side = shade(colour, -0.12)
        self.face([c(-1, 1, -1), c(-1, 1, 1), c(1, 1, 1), c(1, 1, -1)], top if top is not None else colour)
        self.face([c(-1, -1, -1), c(1, -1, -1), c(1, -1, 1), c(-1, -1, 1)], shade(colour, -0.3))
        self.face([c(-1, -1, 1), c(1, -1, 1), c(1, 1, 1), c(-1, 1, 1)], colour)
        self.face([c(-1, -1, -1), c(-1, 1, -1), c(1, 1, -1), c(1, -1, -1)], side)
        self.face([c(1, -1, -1), c(1, 1, -1), c(1, 1, 1), c(1, -1, 1)], side)
        self.face([c(-1, -1, -1), c(-1, -1, 1), c(-1, 1, 1), c(-1, 1, -1)], side)

    def prism(self, centre, radius, length, sides, colour, basis=IDENTITY, radius_end=None, cap=None):
        """A cylinder (or cone with radius_end) along the local Y axis, centred on centre."""
        end = radius if radius_end is None else radius_end
        ring = lambda r, y: [[r * math.cos(2 * math.pi * (k + 0.5) / sides), y,
                              r * math.sin(2 * math.pi * (k + 0.5) / sides)] for k in range(sides)]
        place = lambda p: [centre[i] + q for i, q in enumerate(apply(basis, p))]
        low = [place(p) for p in ring(radius, -length / 2)]
        high = [place(p) for p in ring(end, length / 2)]
        for k in range(sides):
            j = (k + 1) % sides
            self.face([low[k], high[k], high[j], low[j]], colour if k % 2 else shade(colour, -0.08))
        self.face(list(reversed(low)), shade(colour, -0.25))
        if end > 0.0001:
            self.face(high, cap if cap is not None else shade(colour, 0.1))

    def wedge(self, centre, size, colour, basis=IDENTITY):
        """A roof-like prism: full width at the bottom, a ridge along Z on top."""
        hx, hy, hz = (s / 2 for s in size)
        place = lambda p: [centre[i] + q for i, q in enumerate(apply(basis, p))]
        a, b = place([-hx, -hy, -hz]), place([hx, -hy, -hz])
        c, d = place([hx, -hy, hz]), place([-hx, -hy, hz])
        r0, r1 = place([0, hy, -hz]), place([0, hy, hz])
        self.face([a, r0, r1, d], colour)
        self.face([b, c, r1, r0], shade(colour, -0.12))
        self.face([a, b, r0], shade(colour, -0.2))
        self.face([d, r1, c], shade(colour, -0.2))
        self.face([a, d, c, b], shade(colour, -0.3))


def mirror_q(q):
    return [q[0], -q[1], -q[2], q[3]]


def turn(axis, degrees):
    """A quaternion [x, y, z, w] in engine space."""
    h = math.radians(degrees) / 2
    s = round(math.sin(h), 6)
    v = {"x": [s, 0.0, 0.0], "y": [0.0, s, 0.0], "z": [0.0, 0.0, s]}[axis]
    return v + [round(math.cos(h), 6)]


def quat_mul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return [aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz]


def quat_from_basis(m):
    """The rotation of a proper orthonormal basis (rows as in apply)."""
    t = m[0][0] + m[1][1] + m[2][2]
    if t > 0:
        s = math.sqrt(t + 1.0) * 2
        q = [(m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s, 0.25 * s]
    elif m[0][0] > m[1][1] and m[0][0] > m[2][2]:
        s = math.sqrt(1.0 + m[0][0] - m[1][1] - m[2][2]) * 2
        q = [0.25 * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[2][1] - m[1][2]) / s]
    elif m[1][1] > m[2][2]:
        s = math.sqrt(1.0 + m[1][1] - m[0][0] - m[2][2]) * 2
        q = [(m[0][1] + m[1][0]) / s, 0.25 * s, (m[1][2] + m[2][1]) / s, (m[0][2] - m[2][0]) / s]
    else:
        s = math.sqrt(1.0 + m[2][2] - m[0][0] - m[1][1]) * 2
        q = [(m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25 * s, (m[1][0] - m[0][1]) / s]
    return [round(x, 6) for x in q]


class Model(Gltf):
    """A glTF document written from engine-space meshes, nodes and clips."""

    def add_mesh(self, name, mesh):
        if not mesh.positions:
            return None
        if len(mesh.positions) > 65535:
            raise ValueError("%s: %d vertices do not fit 16-bit indices" % (name, len(mesh.positions)))
        flip = lambda v: [round(-v[0], 4) + 0.0, v[1], v[2]]
        attributes = {
            "POSITION": self._accessor([flip(p) for p in mesh.positions], "VEC3", target=34962, bounds=True),
            "NORMAL": self._accessor([flip(n) for n in mesh.normals], "VEC3", target=34962),
            "COLOR_0": self._accessor(mesh.colours, "VEC4", target=34962),
        }
        indices = self._accessor(mesh.indices, "SCALAR", 5123, "H", 34963)
        self.meshes.append({"name": name, "primitives": [{"attributes": attributes, "indices": indices}]})
        return len(self.meshes) - 1

    def part(self, name, parent=None, at=None, mesh=None, rotation=None):
        index = self.node(name, parent, [round(-at[0], 5) + 0.0, at[1], at[2]] if at else None,
                          self.add_mesh(name, mesh) if mesh is not None else None)
        if rotation is not None:
            self.nodes[index]["rotation"] = mirror_q(rotation)
        return index

    def animation(self, name, tracks, interpolation="LINEAR"):
        """tracks: (node, "rotation" | "translation", [(time, engine-space value), ...])."""
        mirrored = []
        for node, path, keys in tracks:
            if path == "rotation":
                keys = [(t, mirror_q(q)) for t, q in keys]
            else:
                keys = [(t, [round(-v[0], 5) + 0.0, v[1], v[2]]) for t, v in keys]
            mirrored.append((node, path, keys))
        self.clip(name, mirrored, interpolation)
