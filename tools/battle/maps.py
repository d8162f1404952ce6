"""The battle maps: five map templates (Maps/Map001 ... Map005) and the two scene maps
(MapBase, MapShip), each a street between buildings whose doors the enemies step out of.

Every map shares one plan, so that the paths the waves use (tools/content/README.md) work the
same everywhere: the player fights at three spots up the street, and each spot's six enemies
come out of six doors and stand in the street in front of it. What a map looks like -- ground,
buildings, props, light and sky -- is its theme.
"""
import math

from shapes import Mesh, Model, mat_mul, pitch, roll, shade, yaw

# The plan, in metres: the street runs along +Z, the player starts at the origin facing +Z.
SPOTS = [(0.0, 0.0), (1.5, 11.0), (-1.0, 23.0)]
PLAYER_WALKS = {2: [(0.0, 0.0), (0.5, 5.5), (1.5, 11.0)], 3: [(1.5, 11.0), (0.5, 17.0), (-1.0, 23.0)]}
HOUSE_ROWS = [9.0, 17.0, 25.0, 33.0, 41.0]  # the z of each pair of buildings' doors
STREET = 7.0        # half width: the buildings' street walls stand at x = +-7
HOUSE_DEPTH = 7.0   # from the street wall outwards
HOUSE_LENGTH = 6.0  # along the street
DOOR_WIDTH, DOOR_HEIGHT = 1.5, 2.3
FAR_WALL = 46.0     # the street wall of the building that closes the street
FAR_DOORS = [-3.0, 3.0]
WALL = 0.3

# Each spot's six enemies: (door, where it stands). A door is (side, row) with side -1 left,
# +1 right, or ("far", x) for the closing building.
# Each spot's six enemies come out of six doors and stand where they fight, at these offsets
# from the spot (across, along the street): near enough to read at a glance, apart from each
# other. A door is (side, row) with side -1 left, +1 right, or ("far", x) for the closing building.
STAND_OFFSETS = [(-2.0, 6.5), (2.2, 7.0), (-1.0, 10.0), (3.0, 10.5), (-3.2, 13.0), (1.2, 13.5)]
SPOT_DOORS = {
    1: [(-1, 9.0), (1, 9.0), (-1, 17.0), (1, 17.0), (-1, 25.0), (1, 25.0)],
    2: [(-1, 17.0), (1, 17.0), (-1, 25.0), (1, 25.0), (-1, 33.0), (1, 33.0)],
    3: [(-1, 33.0), (1, 33.0), (-1, 41.0), (1, 41.0), ("far", -3.0), ("far", 3.0)],
}
ENEMY_STANDS = {
    spot: [(door, (SPOTS[spot - 1][0] + dx, SPOTS[spot - 1][1] + dz))
           for door, (dx, dz) in zip(doors, STAND_OFFSETS)]
    for spot, doors in SPOT_DOORS.items()
}


def door_points(door):
    """Inside the building, in its doorway, then a step out into the street."""
    if door[0] == "far":
        x = door[1]
        return [(x, FAR_WALL + 2.5), (x, FAR_WALL), (x, FAR_WALL - 1.5)]
    side, z = door
    return [(side * (STREET + 2.5), z), (side * STREET, z), (side * (STREET - 1.8), z)]


def paths():
    """Every path of the plan as {path id: [(x, z), ...]}."""
    result = {1: [SPOTS[0]]}
    result.update(PLAYER_WALKS)
    for spot, stands in ENEMY_STANDS.items():
        for j, (door, stand) in enumerate(stands, start=1):
            result[10 * spot + j] = door_points(door) + [stand]
    return result


def path_points():
    points = []
    for path, walk in sorted(paths().items()):
        for n, (x, z) in enumerate(walk, start=1):
            points.append({"name": "%d_%d" % (path, n), "position": [x, 0, z]})
    return points


def stand_cover():
    """Where low cover goes: a step in front of each standing point, towards its spot, low enough
    that the player still sees the enemy's chest over it."""
    spots = []
    for spot, stands in ENEMY_STANDS.items():
        px, pz = SPOTS[spot - 1]
        for door, (x, z) in stands:
            dx, dz = px - x, pz - z
            length = math.hypot(dx, dz)
            spots.append((round(x + 0.9 * dx / length, 3), round(z + 0.9 * dz / length, 3)))
    return spots


class Builder:
    """Boxes and shapes of one map, split into meshes that fit 16-bit indices."""

    LIMIT = 60000

    def __init__(self):
        self.meshes = {}

    def mesh(self, group):
        chunks = self.meshes.setdefault(group, [Mesh()])
        if len(chunks[-1]) > self.LIMIT:
            chunks.append(Mesh())
        return chunks[-1]

    def box(self, group, centre, size, colour, basis=None, top=None):
        args = (centre, size, colour) + ((basis,) if basis else ())
        self.mesh(group).box(*args, top=top)

    def model(self):
        g = Model()
        g.part("Map")
        for group, chunks in sorted(self.meshes.items()):
            for k, mesh in enumerate(chunks):
                if mesh.positions:
                    g.part(group if k == 0 else "%s_%d" % (group, k + 1), "Map", (0, 0, 0), mesh)
        return g.write(["Map"])

    def triangles(self):
        return sum(len(m.indices) // 3 for chunks in self.meshes.values() for m in chunks)


def wall(b, across, at, a0, a1, height, colour, doors=(), frame=None):
    """A straight wall with doorways. across "x": the wall lies in the plane x = at and runs along
    z from a0 to a1; across "z": in the plane z = at, along x. doors: the centres of doorways."""
    def piece(lo, hi, y0, y1, grow=0.0):
        centre, length = (lo + hi) / 2, hi - lo
        size_y, mid_y = y1 - y0, (y0 + y1) / 2
        if across == "x":
            b.box("Buildings", (at, mid_y, centre), (WALL + grow, size_y, length), colour if not grow else frame)
        else:
            b.box("Buildings", (centre, mid_y, at), (length, size_y, WALL + grow), colour if not grow else frame)
    edge = a0
    for d in sorted(doors):
        lo, hi = d - DOOR_WIDTH / 2, d + DOOR_WIDTH / 2
        piece(edge, lo, 0.0, height)
        piece(lo, hi, DOOR_HEIGHT, height)
        if frame:
            piece(lo - 0.16, lo, 0.0, DOOR_HEIGHT, 0.12)
            piece(hi, hi + 0.16, 0.0, DOOR_HEIGHT, 0.12)
            piece(lo - 0.16, hi + 0.16, DOOR_HEIGHT, DOOR_HEIGHT + 0.16, 0.12)
        edge = hi
    piece(edge, a1, 0.0, height)


class Theme:
    """How one map looks. The subclasses fill in the buildings, the props and the environment."""

    name = ""
    ground, street = "#C8B080", "#B09870"
    wall, trim, roof = "#D9A066", "#2F8CFF", "#B87A48"
    height = 3.6
    sky, fog, fog_range = "#FFFFFF", None, (25.0, 110.0)
    ambient = ("#B8C4D8", "#6A5A48")
    sun = ((50, -35, 0), "#FFF2DC", 1.0)

    def __init__(self):
        self.b = Builder()

    # The plan's pieces ------------------------------------------------------------------
    def build(self):
        self.floor()
        for z in HOUSE_ROWS:
            for side in (-1, 1):
                self.house(side, z)
        self.far_building()
        self.boundary()
        for spot, (x, z) in enumerate(SPOTS, start=1):
            self.player_cover(spot, x, z)
        for x, z in stand_cover():
            self.cover(x, z)
        self.decorate()
        return self.b

    def floor(self):
        self.b.box("Ground", (0, -0.1, 20), (60, 0.2, 90), self.ground)
        self.b.box("Ground", (0, 0.005, 20), (2 * STREET - 0.4, 0.01, 56), self.street)

    def house(self, side, z):
        """A building beside the street with its door on the street side."""
        inner, outer = side * STREET, side * (STREET + HOUSE_DEPTH)
        z0, z1 = z - HOUSE_LENGTH / 2, z + HOUSE_LENGTH / 2
        h = self.house_height(side, z)
        wall(self.b, "x", inner, z0, z1, h, self.wall, [z], self.trim)
        wall(self.b, "x", outer, z0, z1, h, self.wall)
        lo, hi = min(inner, outer), max(inner, outer)
        wall(self.b, "z", z0, lo, hi, h, shade(self.wall, -0.06))
        wall(self.b, "z", z1, lo, hi, h, shade(self.wall, -0.06))
        self.roof_of((lo + hi) / 2, z, hi - lo, HOUSE_LENGTH, h)
        self.facade(side, z, h)

    def house_height(self, side, z):
        return self.height + (0.6 if int(z + side * 3) % 3 == 0 else 0.0)

    def far_building(self):
        h = self.height + 1.5
        wall(self.b, "z", FAR_WALL, -STREET, STREET, h, self.wall, FAR_DOORS, self.trim)
        wall(self.b, "z", FAR_WALL + 5.0, -STREET, STREET, h, self.wall)
        for x in (-STREET, STREET):
            wall(self.b, "x", x, FAR_WALL, FAR_WALL + 5.0, h, self.wall)
        self.roof_of(0, FAR_WALL + 2.5, 2 * STREET, 5.0, h)

    def boundary(self):
        """Walls that close the plan behind the buildings and behind the start."""
        h = self.height + 1.0
        for x in (-(STREET + HOUSE_DEPTH + 1.5), STREET + HOUSE_DEPTH + 1.5):
            self.b.box("Buildings", (x, h / 2, 20), (WALL, h, 70), shade(self.wall, -0.15))
        self.b.box("Buildings", (0, h / 2, -6), (2 * (STREET + HOUSE_DEPTH + 1.5), h, WALL), shade(self.wall, -0.15))

    # Themes override these --------------------------------------------------------------
    def roof_of(self, x, z, width, length, h):
        self.b.box("Buildings", (x, h + 0.1, z), (width + 0.3, 0.2, length + 0.3), self.roof)

    def facade(self, side, z, h):
        pass

    def player_cover(self, spot, x, z):
        self.b.box("Props", (x - 1.3, 0.45, z + 1.1), (1.3, 0.9, 0.5), "#A08060")

    def cover(self, x, z):
        self.b.box("Props", (x, 0.4, z), (0.8, 0.8, 0.8), "#A8672F", top=shade("#A8672F", 0.15))

    def decorate(self):
        pass

    # Output -----------------------------------------------------------------------------
    def environment(self):
        # The themes name the colour of the light; a lit surface gets ambient + sun, so both are
        # toned down to keep the tops of things from washing out to white.
        env = {"type": "SceneEnvironment", "m_SkyColor": self.sky,
               "m_AmbientSky": hex_colour(shade(self.ambient[0], -0.45)),
               "m_AmbientGround": hex_colour(shade(self.ambient[1], -0.3))}
        if self.fog:
            env.update({"m_Fog": True, "m_FogColor": self.fog, "m_FogStart": self.fog_range[0],
                        "m_FogEnd": self.fog_range[1]})
        return env

    def root(self, name):
        angles, colour, intensity = self.sun
        return {
            "name": name, "layer": "Map",
            "components": [{"type": "ModelInstance", "m_Model": "Models/Maps/" + self.name, "m_MeshColliders": True},
                           self.environment()],
            "children": [
                {"name": "Sun", "rotation": list(angles),
                 "components": [{"type": "DirectionalLight", "m_Color": colour,
                                 "m_Intensity": round(intensity * 0.7, 3)}]},
                {"name": "MapPathPoint", "children": path_points()},
            ],
        }


def hex_colour(rgba):
    return "#%02X%02X%02X" % tuple(int(round(c * 255)) for c in rgba[:3])


def grid(x0, x1, z0, z1, step):
    z = z0
    while z <= z1 + 1e-9:
        x = x0
        while x <= x1 + 1e-9:
            yield round(x, 3), round(z, 3)
            x += step
        z += step


def palm(b, x, z, height=5.0):
    for k in range(5):
        b.mesh("Decor").prism((x + 0.06 * k, height * (k + 0.5) / 5, z), 0.2 - 0.02 * k, height / 5, 6, "#8A6238")
    top = (x + 0.3, height, z)
    for k in range(6):
        a = 60 * k + 15
        b.mesh("Decor").box((top[0] + 0.9 * math.sin(math.radians(a)), top[1] - 0.2, top[2] + 0.9 * math.cos(math.radians(a))),
                            (0.5, 0.08, 2.0), "#3FA34A", mat_mul(yaw(a), pitch(18)))


def pine(b, x, z, height=6.0, snow=False):
    b.mesh("Decor").prism((x, 0.6, z), 0.2, 1.2, 6, "#6E4A2A")
    for k in range(3):
        r = 1.6 - 0.45 * k
        y = 1.2 + k * (height - 1.2) / 3.2
        b.mesh("Decor").prism((x, y + 0.9, z), r, 1.8, 7, "#2E6B3A", radius_end=0.05,
                              cap="#F4F8FF" if snow else None)
        if snow:
            b.mesh("Decor").prism((x, y + 1.5, z), r * 0.42, 0.5, 7, "#F4F8FF", radius_end=0.05)


def round_tree(b, x, z, height=5.0, leaves="#3E9B3A"):
    b.mesh("Decor").prism((x, height / 2, z), 0.25, height, 6, "#6E4A2A")
    b.box("Decor", (x, height + 0.3, z), (2.6, 1.8, 2.6), leaves, top=shade(leaves, 0.2))
    b.box("Decor", (x + 0.4, height + 1.2, z - 0.3), (1.6, 1.2, 1.6), shade(leaves, 0.1))


def corrugate(b, side, z, h, colour):
    """The ribs of a shipping container's side, either side of its door."""
    x = side * (STREET - 0.16)
    for k in range(-5, 6):
        if abs(k * 0.5) > DOOR_WIDTH / 2 + 0.2:
            b.box("Buildings", (x, h / 2, z + k * 0.5), (0.05, h - 0.2, 0.12), shade(colour, -0.25))


def barrel(b, x, z, colour):
    b.mesh("Props").prism((x, 0.45, z), 0.3, 0.9, 8, colour)
    b.mesh("Props").prism((x, 0.6, z), 0.31, 0.06, 8, shade(colour, -0.3))


def crate(b, x, z, size=0.8, colour="#B8804D", y=0.0):
    b.box("Props", (x, y + size / 2, z), (size, size, size), colour, top=shade(colour, 0.12))
    b.box("Props", (x, y + size / 2, z - size / 2 - 0.01), (size * 0.9, 0.08, 0.02), shade(colour, -0.35))


def car(b, x, z, colour, along=True):
    w, l = (1.7, 3.8) if along else (3.8, 1.7)
    b.box("Props", (x, 0.55, z), (w, 0.7, l), colour)
    b.box("Props", (x, 1.15, z - (0.2 if along else 0)), (w * 0.9 if along else w * 0.55, 0.55,
                                                           l * 0.5 if along else l * 0.9), "#9FD4F0")
    for dx in (-1, 1):
        for dz in (-1, 1):
            wx, wz = (x + dx * w * 0.45, z + dz * l * 0.32) if along else (x + dx * w * 0.32, z + dz * l * 0.45)
            b.mesh("Props").prism((wx, 0.32, wz), 0.32, 0.22, 8, "#202226", roll(90) if along else pitch(90))


def sandbags(b, x, z, length, along_x=True, colour="#B8A574"):
    count = max(1, int(length / 0.6))
    for row in range(2):
        for k in range(count - row):
            off = -length / 2 + 0.3 + k * 0.6 + row * 0.3
            cx, cz = (x + off, z) if along_x else (x, z + off)
            size = (0.58, 0.3, 0.4) if along_x else (0.4, 0.3, 0.58)
            b.box("Props", (cx, 0.15 + row * 0.3, cz), size, colour if (k + row) % 2 else shade(colour, -0.08))


class Desert(Theme):
    """Chapter 1: a sun-baked town of adobe houses with blue doors, palms and a market."""
    name = "Map001"
    ground, street = "#E6C17F", "#D4A867"
    wall, trim, roof = "#E3A867", "#2F8CFF", "#C98B55"
    sky, fog, fog_range = "#FFE9C8", "#F3D9B0", (30.0, 120.0)
    ambient = ("#F0D8B0", "#8A6A48")
    sun = ((48, -40, 0), "#FFF0D0", 1.1)

    def roof_of(self, x, z, width, length, h):
        super().roof_of(x, z, width, length, h)
        for dx in (-1, 1):
            self.b.box("Buildings", (x + dx * (width / 2), h + 0.45, z), (0.3, 0.5, length + 0.3), shade(self.wall, -0.1))

    def facade(self, side, z, h):
        # Windows and a striped awning over every second door.
        x = side * (STREET - 0.17)
        for dz in (-2.0, 2.0):
            self.b.box("Buildings", (x, 2.1, z + dz), (0.06, 0.8, 0.7), "#2A5FA8")
        if int(z) % 16 == 1:
            for k in range(4):
                colour = "#F0443A" if k % 2 else "#FFF2DC"
                self.b.box("Props", (side * (STREET - 0.6), DOOR_HEIGHT + 0.45, z - 1.1 + k * 0.55),
                           (1.2, 0.06, 0.55), colour, roll(side * 15))

    def decorate(self):
        for x, z in ((-6.2, 4.0), (6.2, 13.0), (-6.2, 21.0), (6.2, 29.0), (-6.2, 37.0), (6.2, 43.5)):
            palm(self.b, x, z)
        for x, z in ((-5.6, 20.5), (5.7, 20.4), (-5.6, 28.7), (5.5, 36.5)):
            barrel(self.b, x, z, "#F0443A" if x < 0 else "#2F8CFF")
        car(self.b, 5.2, 2.5, "#F5BE34")
        car(self.b, -5.2, 13.0, "#D63C3C")
        for x, z in ((-16.0, 3.0), (16.5, 20.0), (-16.5, 38.0)):
            palm(self.b, x, z, 6.0)
        # A minaret-like tower with a dome over the far end: the town's landmark.
        self.b.box("Buildings", (4.5, 5.5, FAR_WALL + 3.0), (1.6, 11.0, 1.6), "#E3A867")
        self.b.box("Buildings", (4.5, 11.2, FAR_WALL + 3.0), (2.0, 0.4, 2.0), "#C98B55")
        self.b.mesh("Buildings").prism((4.5, 12.2, FAR_WALL + 3.0), 0.9, 1.6, 10, "#2F8CFF", radius_end=0.1)


class Snow(Theme):
    """Chapter 2: a snowed-in outpost of log cabins among pines."""
    name = "Map002"
    ground, street = "#F2F6FA", "#D9E2EC"
    wall, trim, roof = "#8A5A3A", "#F0443A", "#F7FAFF"
    sky, fog, fog_range = "#DDE8F4", "#E4ECF4", (14.0, 70.0)
    ambient = ("#DCE6F2", "#8A96A8")
    sun = ((35, -25, 0), "#F4F8FF", 0.9)

    def roof_of(self, x, z, width, length, h):
        self.b.mesh("Buildings").wedge((x, h + 0.9, z), (width + 0.8, 1.8, length + 0.6), self.roof)

    def facade(self, side, z, h):
        x = side * (STREET - 0.17)
        for k in range(int(h / 0.45)):
            self.b.box("Buildings", (x, 0.2 + k * 0.45, z - 2.9), (0.5, 0.36, 0.36), shade(self.wall, -0.2))
            self.b.box("Buildings", (x, 0.2 + k * 0.45, z + 2.9), (0.5, 0.36, 0.36), shade(self.wall, -0.2))
        for dz in (-1.9, 1.9):
            self.b.box("Buildings", (x, 1.9, z + dz), (0.06, 0.7, 0.7), "#FFD27A")

    def cover(self, x, z):
        crate(self.b, x, z, 0.8, "#7A8A5A")
        self.b.box("Props", (x, 0.83, z), (0.82, 0.06, 0.82), "#F7FAFF")

    def decorate(self):
        for x, z in ((-6.3, 4.5), (6.3, 13.2), (-6.3, 21.0), (6.3, 29.2), (-6.3, 37.0), (6.3, 44.0)):
            pine(self.b, x, z, 5.5, snow=True)
        for x, z in grid(-17.5, -17.5, -4, 44, 6):
            pine(self.b, x, z, 7.0, snow=True)
        for x, z in grid(17.5, 17.5, -1, 44, 6):
            pine(self.b, x, z, 7.0, snow=True)
        for x, z in ((5.6, 3.0), (-5.6, 12.8), (5.6, 36.2)):
            self.b.box("Props", (x, 0.3, z), (1.0, 0.6, 2.0), "#F7FAFF")  # snow drifts
        car(self.b, -5.0, 2.0, "#4F6B3A")
        # The outpost's radio mast behind the far cabin, its lamp red against the snow.
        self.b.mesh("Decor").prism((-4.0, 8.0, FAR_WALL + 3.5), 0.12, 16.0, 6, "#C9D0D8")
        self.b.box("Decor", (-4.0, 16.2, FAR_WALL + 3.5), (0.4, 0.4, 0.4), "#F0443A")


class Warehouse(Theme):
    """Chapter 3: a warehouse hall, its rooms made of shipping containers."""
    name = "Map003"
    ground, street = "#8E949C", "#A4AAB2"
    wall, trim, roof = "#C0392B", "#FFC23A", "#5E6774"
    height = 2.9
    sky, fog, fog_range = "#B8C4D4", "#5E6774", (20.0, 80.0)
    ambient = ("#C9D0D8", "#5E6774")
    sun = ((65, -20, 0), "#FFFFFF", 0.9)
    COLOURS = ["#C0392B", "#2F8CFF", "#3CC84A", "#FF9A2E", "#A555F0"]

    def house(self, side, z):
        self.wall = self.COLOURS[int(z + side) % len(self.COLOURS)]
        super().house(side, z)

    def facade(self, side, z, h):
        corrugate(self.b, side, z, h, self.wall)
        self.b.box("Props", (side * (STREET - 0.6), 0.08, z + 2.0), (1.1, 0.16, 1.1), "#B8804D")  # pallet

    def boundary(self):
        h = 9.0
        self.wall = "#9AA3AE"
        for x in (-(STREET + HOUSE_DEPTH + 1.5), STREET + HOUSE_DEPTH + 1.5):
            self.b.box("Buildings", (x, h / 2, 20), (WALL, h, 70), "#9AA3AE")
        self.b.box("Buildings", (0, h / 2, -6), (2 * (STREET + HOUSE_DEPTH + 1.5), h, WALL), "#9AA3AE")
        self.b.box("Buildings", (0, h / 2, 55), (2 * (STREET + HOUSE_DEPTH + 1.5), h, WALL), "#9AA3AE")
        for z in range(-4, 56, 8):  # roof trusses high above the hall
            self.b.box("Decor", (0, 8.2, z), (2 * (STREET + HOUSE_DEPTH + 1.5), 0.4, 0.4), "#5E6774")
        self.wall = "#8E949C"

    def floor(self):
        super().floor()
        for x in (-STREET + 0.6, STREET - 0.6):
            self.b.box("Ground", (x, 0.012, 20), (0.15, 0.01, 56), "#FFC23A")

    def cover(self, x, z):
        crate(self.b, x, z, 0.8, "#B8804D")

    def decorate(self):
        for x, z in ((-5.5, 4.0), (5.5, 12.8), (-5.6, 20.8), (5.6, 28.8), (-5.6, 36.8)):
            crate(self.b, x, z, 1.0, "#B8804D")
            crate(self.b, x, z, 0.7, "#A8672F", y=1.0)
        # A forklift.
        self.b.box("Props", (5.0, 0.7, 3.0), (1.2, 1.0, 2.0), "#FFC23A")
        self.b.box("Props", (5.0, 1.6, 3.4), (1.0, 0.8, 0.9), "#2A2C32")
        self.b.box("Props", (5.0, 1.2, 1.8), (1.0, 2.0, 0.1), "#2A2C32")


class Jungle(Theme):
    """Chapter 4: a jungle camp of bamboo huts with thatched roofs under big trees."""
    name = "Map004"
    ground, street = "#4E8A3A", "#8A6A42"
    wall, trim, roof = "#C9A25E", "#6E3E19", "#B59B63"
    sky, fog, fog_range = "#CFF0D8", "#9CC8A0", (16.0, 75.0)
    ambient = ("#B8E0B0", "#3A5A2A")
    sun = ((60, -30, 0), "#FFF6D8", 1.0)

    def roof_of(self, x, z, width, length, h):
        self.b.mesh("Buildings").wedge((x, h + 1.0, z), (width + 1.4, 2.0, length + 1.0), self.roof)

    def facade(self, side, z, h):
        x = side * (STREET - 0.17)
        for k in range(-6, 7):
            if abs(k * 0.45) > DOOR_WIDTH / 2 + 0.15:
                self.b.mesh("Buildings").prism((x, h / 2, z + k * 0.45), 0.07, h, 5, "#A8893F")

    def player_cover(self, spot, x, z):
        sandbags(self.b, x - 1.3, z + 1.1, 1.4, colour="#8A7A4A")

    def cover(self, x, z):
        b = self.b
        b.mesh("Props").prism((x, 0.35, z), 0.45, 0.7, 7, "#6E4A2A")  # a cut log end-up
        b.box("Props", (x, 0.72, z), (0.7, 0.04, 0.7), "#C9A25E")

    def decorate(self):
        for x, z in ((-6.3, 4.0), (6.3, 13.0), (-6.3, 21.0), (6.3, 29.0), (-6.3, 37.0), (6.3, 44.0)):
            round_tree(self.b, x, z, 5.5, "#2E8B3A")
        for x, z in grid(-17.5, -17.5, -3, 45, 5):
            round_tree(self.b, x, z, 7.0, "#3E9B3A")
        for x, z in grid(17.5, 17.5, -1, 45, 5):
            round_tree(self.b, x, z, 6.5, "#2E7B32")
        for x, z in ((-5.5, 12.5), (5.5, 20.5), (-5.5, 28.7)):  # bushes
            self.b.box("Decor", (x, 0.5, z), (1.2, 1.0, 1.2), "#3CC84A", top=shade("#3CC84A", 0.2))
        # An army tent near the start.
        self.b.mesh("Props").wedge((-4.6, 1.0, 2.5), (2.4, 2.0, 3.0), "#6F7F37")


class Harbour(Theme):
    """Chapter 5: a harbour quay of stacked containers, bollards and cranes by the water."""
    name = "Map005"
    ground, street = "#9AA0A6", "#B4B8BC"
    wall, trim, roof = "#2F8CFF", "#FFFFFF", "#1A58B8"
    height = 2.9
    sky, fog, fog_range = "#D8ECFF", "#C4DCF0", (30.0, 130.0)
    ambient = ("#C8DCF0", "#4A5868")
    sun = ((42, -50, 0), "#FFF8E8", 1.05)
    COLOURS = ["#2F8CFF", "#F0443A", "#3CC84A", "#FF9A2E", "#E6E2F6"]

    def house(self, side, z):
        self.wall = self.COLOURS[int(z * 3 + side) % len(self.COLOURS)]
        super().house(side, z)
        top = self.COLOURS[int(z + 2 * side + 2) % len(self.COLOURS)]
        self.b.box("Buildings", (side * (STREET + HOUSE_DEPTH / 2), self.height + 0.2 + 1.45, z),
                   (HOUSE_DEPTH - 0.5, 2.9, HOUSE_LENGTH - 0.4), top)

    def facade(self, side, z, h):
        corrugate(self.b, side, z, h, self.wall)

    def floor(self):
        super().floor()
        self.b.box("Ground", (0, -0.6, 20), (200, 0.2, 240), "#2F7FD0")  # the sea around the quay
        for x in (-STREET + 0.4, STREET - 0.4):
            self.b.box("Ground", (x, 0.012, 20), (0.2, 0.01, 56), "#FFC23A")

    def cover(self, x, z):
        self.b.mesh("Props").prism((x, 0.35, z), 0.3, 0.7, 8, "#2A2C32")  # bollard
        self.b.mesh("Props").prism((x, 0.72, z), 0.4, 0.08, 8, "#3A3C42")

    def decorate(self):
        b = self.b
        for x in (-19.0, 19.0):  # two cranes over the quay
            for dz in (-1.0, 1.0):
                b.box("Decor", (x, 7.0, 20 + dz), (0.4, 14.0, 0.4), "#FFC23A")
            b.box("Decor", (x * 0.8, 14.2, 20), (x * 0.8 if x > 0 else -x * 0.8, 0.6, 0.8), "#FFC23A")
        for x, z in ((-5.6, 4.0), (5.6, 12.7), (-5.6, 20.8), (5.6, 28.8), (-5.6, 36.8)):
            crate(self.b, x, z, 0.9, "#6F7F37")
        car(b, 5.0, 2.5, "#FFFFFF")


class Base(Theme):
    """A boss map: a military base of concrete bunkers, sandbag walls and a watchtower."""
    name = "MapBase"
    ground, street = "#7E8A5A", "#6A6E72"
    wall, trim, roof = "#A2A88E", "#3A4530", "#6F7F37"
    sky, fog, fog_range = "#F2D8C0", "#D8C0A8", (30.0, 120.0)
    ambient = ("#E0D0C0", "#4A4A3A")
    sun = ((30, -60, 0), "#FFD8A8", 1.05)

    def roof_of(self, x, z, width, length, h):
        self.b.box("Buildings", (x, h + 0.25, z), (width + 0.6, 0.5, length + 0.6), shade(self.wall, -0.1))

    def facade(self, side, z, h):
        x = side * (STREET - 0.17)
        self.b.box("Buildings", (x, h - 0.6, z - 2.0), (0.06, 0.25, 1.2), "#1C1F26")  # firing slit
        self.b.box("Buildings", (x, h - 0.6, z + 2.0), (0.06, 0.25, 1.2), "#1C1F26")
        self.b.box("Buildings", (x, 0.8, z + 2.3), (0.08, 0.5, 0.6), "#F0443A")  # a warning sign

    def player_cover(self, spot, x, z):
        sandbags(self.b, x - 1.3, z + 1.1, 1.6)

    def cover(self, x, z):
        sandbags(self.b, x, z, 1.0, along_x=False)

    def decorate(self):
        b = self.b
        # A watchtower at the start, a jeep and fuel drums.
        for dx in (-1, 1):
            for dz in (-1, 1):
                b.box("Decor", (-5.0 + dx * 0.9, 2.5, -3.5 + dz * 0.9), (0.2, 5.0, 0.2), "#6E4A2A")
        b.box("Decor", (-5.0, 5.1, -3.5), (2.4, 0.2, 2.4), "#8A6238")
        b.mesh("Decor").wedge((-5.0, 6.2, -3.5), (2.8, 1.2, 2.8), "#6F7F37")
        car(b, 5.0, 3.0, "#4F6B3A")
        for x, z in ((-5.6, 12.6), (-5.2, 12.9), (5.6, 20.6), (5.6, 36.6)):
            barrel(b, x, z, "#3A5A2A")
        for x in (-16.0, 16.0):  # fence posts beyond the bunkers
            for z in range(-4, 50, 4):
                b.box("Decor", (x, 1.2, z), (0.12, 2.4, 0.12), "#5E6774")


class Ship(Theme):
    """A boss map: the deck of a cargo ship at sea, its cabins and containers."""
    name = "MapShip"
    ground, street = "#4A5A6A", "#56687A"
    wall, trim, roof = "#F2F2F2", "#F0443A", "#C9D0D8"
    sky, fog, fog_range = "#C8E0FF", "#B0CCE8", (30.0, 140.0)
    ambient = ("#C8DCF0", "#3A4A5A")
    sun = ((40, 30, 0), "#FFF8E8", 1.05)

    def floor(self):
        self.b.box("Ground", (0, -3.0, 20), (300, 0.2, 300), "#1F6FC0")  # the sea
        self.b.box("Ground", (0, -0.1, 20), (2 * (STREET + HOUSE_DEPTH + 1.5) + 0.4, 0.2, 64), self.ground)
        self.b.box("Ground", (0, -1.6, 20), (2 * (STREET + HOUSE_DEPTH + 1.5), 3.0, 64), "#B83A30")  # hull
        for x in (-STREET + 0.5, STREET - 0.5):
            self.b.box("Ground", (x, 0.012, 20), (0.2, 0.01, 56), "#FFFFFF")

    def boundary(self):
        half = STREET + HOUSE_DEPTH + 1.5
        for x in (-half, half):  # railings instead of walls: the sea stays in view
            for z in range(-11, 52, 2):
                self.b.box("Buildings", (x, 0.55, z), (0.08, 1.1, 0.08), "#FFFFFF")
            self.b.box("Buildings", (x, 1.1, 20), (0.1, 0.08, 64), "#FFFFFF")
        self.b.box("Buildings", (0, 0.55, -11.9), (2 * half, 1.1, 0.1), "#FFFFFF")

    def facade(self, side, z, h):
        x = side * (STREET - 0.17)
        for dz in (-2.0, 2.0):
            self.b.mesh("Buildings").prism((x, 2.1, z + dz), 0.3, 0.06, 8, "#2A5FA8", roll(90))

    def far_building(self):
        super().far_building()
        # The bridge rises over the far end.
        self.b.box("Buildings", (0, self.height + 1.5 + 2.0, FAR_WALL + 2.5), (10, 4.0, 4.0), self.wall)
        self.b.box("Buildings", (0, self.height + 1.5 + 2.6, FAR_WALL + 0.45), (9.0, 1.0, 0.1), "#2A5FA8")
        self.b.mesh("Decor").prism((0, 13.5, FAR_WALL + 3.0), 0.8, 3.0, 10, "#F0443A")

    def cover(self, x, z):
        crate(self.b, x, z, 0.8, "#FF9A2E")

    def decorate(self):
        b = self.b
        for x in (-17.0, 17.0):  # lifeboats slung over the side
            b.box("Decor", (x, 2.0, 6.0), (1.2, 1.0, 4.0), "#FF9A2E", top=shade("#FF9A2E", 0.2))
        for x, z in ((-5.6, 12.7), (5.6, 20.6), (-5.6, 36.7)):
            b.mesh("Props").prism((x, 0.4, z), 0.35, 0.8, 8, "#2A2C32")
        for x, z in ((5.4, 3.0), (-5.4, 28.8)):
            crate(b, x, z, 1.2, "#3CC84A")


THEMES = [Desert, Snow, Warehouse, Jungle, Harbour, Base, Ship]
SCENE_MAPS = {"MapBase", "MapShip"}


def outputs():
    files = {}
    for theme_class in THEMES:
        theme = theme_class()
        files["Models/Maps/%s.gltf" % theme.name] = theme.build().model()
        root = theme.root(theme.name)
        if theme.name in SCENE_MAPS:
            files["Scenes/%s.json" % theme.name] = {"name": theme.name, "roots": [root]}
        else:
            files["Maps/%s.json" % theme.name] = root
    return files
