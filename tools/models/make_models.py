#!/usr/bin/env python3
"""Writes the test models of the game as glTF 2.0 (one .gltf each, buffers embedded).

    python3 tools/models/make_models.py           # rewrite assets/Resources/Models/
    python3 tools/models/make_models.py --check   # exit 1 if a committed file is out of date

Standard library only; the same code writes the same bytes on every machine. Models are built
in glTF's own space: +Y up, facing +Z, with -X on the model's right.
"""
import base64
import json
import math
import struct
import sys
import zlib
from pathlib import Path

OUT = Path(__file__).resolve().parents[2] / "assets" / "Resources" / "Models"


def rgb(hex_colour):
    return [((hex_colour >> s) & 0xFF) / 255.0 for s in (16, 8, 0)] + [1.0]


def x_turn(degrees):
    h = math.radians(degrees) / 2
    return [round(math.sin(h), 6), 0.0, 0.0, round(math.cos(h), 6)]


def z_turn(degrees):
    h = math.radians(degrees) / 2
    return [0.0, 0.0, round(math.sin(h), 6), round(math.cos(h), 6)]


def y_turn(degrees):
    h = math.radians(degrees) / 2
    return [0.0, round(math.sin(h), 6), 0.0, round(math.cos(h), 6)]


class Gltf:
    """Collects meshes, nodes and clips and packs them into one embedded buffer."""

    def __init__(self):
        self.blob = bytearray()
        self.views, self.accessors, self.meshes, self.nodes, self.materials = [], [], [], [], []
        self.animations, self.images, self.textures = [], [], []
        self.by_name = {}

    def _accessor(self, values, kind, component=5126, fmt="f", target=None, bounds=False):
        while len(self.blob) % 4:
            self.blob.append(0)
        flat = [v for row in values for v in (row if isinstance(row, (list, tuple)) else [row])]
        start = len(self.blob)
        self.blob += struct.pack("<%d%s" % (len(flat), fmt), *flat)
        view = {"buffer": 0, "byteOffset": start, "byteLength": len(self.blob) - start}
        if target:
            view["target"] = target
        self.views.append(view)
        accessor = {"bufferView": len(self.views) - 1, "componentType": component, "count": len(values), "type": kind}
        if bounds:
            width = len(values[0])
            accessor["min"] = [min(v[i] for v in values) for i in range(width)]
            accessor["max"] = [max(v[i] for v in values) for i in range(width)]
        self.accessors.append(accessor)
        return len(self.accessors) - 1

    def material(self, name, colour, texture=None):
        material = {"name": name, "pbrMetallicRoughness": {"baseColorFactor": colour, "metallicFactor": 0.0}}
        if texture:
            self.images.append({"uri": texture})
            self.textures.append({"source": len(self.images) - 1})
            material["pbrMetallicRoughness"]["baseColorTexture"] = {"index": len(self.textures) - 1}
        self.materials.append(material)
        return len(self.materials) - 1

    def box(self, name, size, centre=(0, 0, 0), colour=0xFFFFFF, material=None, uvs=False):
        """A box mesh with flat normals and one vertex colour; returns the mesh index."""
        sx, sy, sz = (s / 2 for s in size)
        cx, cy, cz = centre
        positions, normals, colours, coords, indices = [], [], [], [], []
        faces = [((1, 0, 0), (0, 1, 0)), ((-1, 0, 0), (0, 1, 0)), ((0, 1, 0), (0, 0, 1)),
                 ((0, -1, 0), (0, 0, 1)), ((0, 0, 1), (0, 1, 0)), ((0, 0, -1), (0, 1, 0))]
        tint = rgb(colour)
        for n, up in faces:
            side = (up[1] * n[2] - up[2] * n[1], up[2] * n[0] - up[0] * n[2], up[0] * n[1] - up[1] * n[0])
            base = len(positions)
            for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                p = [n[i] + a * side[i] + b * up[i] for i in range(3)]
                positions.append([round(cx + p[0] * sx, 5), round(cy + p[1] * sy, 5), round(cz + p[2] * sz, 5)])
                normals.append(list(map(float, n)))
                colours.append(tint)
                coords.append([(a + 1) / 2, (1 - b) / 2])
            indices += [base, base + 1, base + 2, base, base + 2, base + 3]
        attributes = {
            "POSITION": self._accessor(positions, "VEC3", target=34962, bounds=True),
            "NORMAL": self._accessor(normals, "VEC3", target=34962),
            "COLOR_0": self._accessor(colours, "VEC4", target=34962),
        }
        if uvs:
            attributes["TEXCOORD_0"] = self._accessor(coords, "VEC2", target=34962)
        primitive = {"attributes": attributes, "indices": self._accessor(indices, "SCALAR", 5123, "H", 34963)}
        if material is not None:
            primitive["material"] = material
        self.meshes.append({"name": name, "primitives": [primitive]})
        return len(self.meshes) - 1

    def node(self, name, parent=None, translation=None, mesh=None):
        node = {"name": name}
        if translation:
            node["translation"] = list(translation)
        if mesh is not None:
            node["mesh"] = mesh
        self.nodes.append(node)
        index = len(self.nodes) - 1
        self.by_name[name] = index
        if parent is not None:
            self.nodes[self.by_name[parent]].setdefault("children", []).append(index)
        return index

    def clip(self, name, tracks, interpolation="LINEAR"):
        """tracks: (node name, "rotation" | "translation" | "scale", [(time, value), ...])."""
        samplers, channels = [], []
        for node, path, keys in tracks:
            times = self._accessor([k[0] for k in keys], "SCALAR", bounds=False)
            self.accessors[times]["min"] = [min(k[0] for k in keys)]
            self.accessors[times]["max"] = [max(k[0] for k in keys)]
            values = self._accessor([k[1] for k in keys], "VEC4" if path == "rotation" else "VEC3")
            samplers.append({"input": times, "output": values, "interpolation": interpolation})
            channels.append({"sampler": len(samplers) - 1, "target": {"node": self.by_name[node], "path": path}})
        self.animations.append({"name": name, "samplers": samplers, "channels": channels})

    def write(self, roots):
        document = {
            "asset": {"version": "2.0", "generator": "Armory tools/models"},
            "scene": 0,
            "scenes": [{"nodes": [self.by_name[r] for r in roots]}],
            "nodes": self.nodes,
            "meshes": self.meshes,
            "accessors": self.accessors,
            "bufferViews": self.views,
            "buffers": [{"byteLength": len(self.blob),
                         "uri": "data:application/octet-stream;base64," + base64.b64encode(bytes(self.blob)).decode()}],
        }
        for key in ("materials", "animations", "images", "textures"):
            if getattr(self, key):
                document[key] = getattr(self, key)
        return json.dumps(document, indent=1, sort_keys=True) + "\n"


def swing(node, axis_turn, amplitude, period, phase=0.0, steps=8):
    keys = []
    for i in range(steps + 1):
        t = period * i / steps
        keys.append((round(t, 4), axis_turn(round(amplitude * math.sin(2 * math.pi * i / steps + phase), 4))))
    return (node, "rotation", keys)


def soldier():
    """A jointed soldier of 21 parts with the clips the battle plays."""
    g = Gltf()
    skin, cloth, dark, metal = 0xE0B090, 0x4F6B3A, 0x2E3B24, 0x3A3A40
    g.node("Hips", translation=(0, 1.0, 0), mesh=g.box("Hips", (0.36, 0.2, 0.22), colour=cloth))
    g.node("Spine", "Hips", (0, 0.1, 0), g.box("Spine", (0.32, 0.25, 0.2), (0, 0.125, 0), cloth))
    g.node("Chest", "Spine", (0, 0.25, 0), g.box("Chest", (0.42, 0.3, 0.24), (0, 0.15, 0), cloth))
    g.node("Neck", "Chest", (0, 0.3, 0), g.box("Neck", (0.1, 0.08, 0.1), (0, 0.04, 0), skin))
    g.node("Head", "Neck", (0, 0.08, 0), g.box("Head", (0.22, 0.24, 0.22), (0, 0.12, 0), skin))
    g.node("Helmet", "Head", (0, 0.2, 0), g.box("Helmet", (0.26, 0.1, 0.26), (0, 0.05, 0), dark))
    for side, x in (("L", 0.27), ("R", -0.27)):
        g.node("ArmUpper" + side, "Chest", (x, 0.26, 0), g.box("ArmUpper" + side, (0.11, 0.3, 0.11), (0, -0.15, 0), cloth))
        g.node("ArmLower" + side, "ArmUpper" + side, (0, -0.3, 0), g.box("ArmLower" + side, (0.1, 0.28, 0.1), (0, -0.14, 0), cloth))
        g.node("Hand" + side, "ArmLower" + side, (0, -0.28, 0), g.box("Hand" + side, (0.09, 0.1, 0.09), (0, -0.05, 0), skin))
        g.node("LegUpper" + side, "Hips", (x * 0.42, -0.08, 0), g.box("LegUpper" + side, (0.14, 0.45, 0.15), (0, -0.225, 0), dark))
        g.node("LegLower" + side, "LegUpper" + side, (0, -0.45, 0), g.box("LegLower" + side, (0.12, 0.42, 0.13), (0, -0.21, 0), dark))
        g.node("Foot" + side, "LegLower" + side, (0, -0.42, 0), g.box("Foot" + side, (0.13, 0.06, 0.26), (0, -0.03, 0.05), 0x222222))
    g.node("Rifle", "HandR", (0.12, -0.08, 0.15), g.box("Rifle", (0.06, 0.1, 0.6), (0, 0, 0.1), metal))
    g.node("PosList")
    g.node("ShootPoint", "PosList", (-0.15, 1.45, 0.55))

    g.clip("Idle", [swing("Chest", x_turn, 2.5, 2.0), swing("ArmUpperL", z_turn, 3, 2.0), swing("ArmUpperR", z_turn, -3, 2.0)])
    g.clip("WalkForward", [swing("LegUpperL", x_turn, 30, 1.0), swing("LegUpperR", x_turn, -30, 1.0),
                           swing("ArmUpperL", x_turn, -25, 1.0), swing("ArmUpperR", x_turn, 25, 1.0),
                           swing("LegLowerL", x_turn, 15, 1.0, 1.0), swing("LegLowerR", x_turn, -15, 1.0, 1.0)])
    g.clip("WalkSide", [swing("LegUpperL", z_turn, 18, 1.0), swing("LegUpperR", z_turn, 18, 1.0),
                        swing("Chest", y_turn, 8, 1.0)])
    bend = [(0.0, x_turn(0)), (0.4, x_turn(-70))]
    g.clip("Squat", [("Hips", "translation", [(0.0, [0, 1.0, 0]), (0.4, [0, 0.7, 0])]),
                     ("LegUpperL", "rotation", bend), ("LegUpperR", "rotation", bend),
                     ("LegLowerL", "rotation", [(0.0, x_turn(0)), (0.4, x_turn(110))]),
                     ("LegLowerR", "rotation", [(0.0, x_turn(0)), (0.4, x_turn(110))])])
    g.clip("Jump", [("Hips", "translation", [(0.0, [0, 1.0, 0]), (0.3, [0, 1.5, 0]), (0.7, [0, 1.0, 0])]),
                    ("LegLowerL", "rotation", [(0.0, x_turn(0)), (0.3, x_turn(40)), (0.7, x_turn(0))]),
                    ("LegLowerR", "rotation", [(0.0, x_turn(0)), (0.3, x_turn(40)), (0.7, x_turn(0))])])
    g.clip("Flip", [("Hips", "rotation", [(0.0, y_turn(0)), (0.25, y_turn(90)), (0.5, y_turn(180))])])
    g.clip("Hit", [("Chest", "rotation", [(0.0, x_turn(0)), (0.1, x_turn(-20)), (0.4, x_turn(0))]),
                   ("Head", "rotation", [(0.0, x_turn(0)), (0.1, x_turn(-15)), (0.4, x_turn(0))])])
    g.clip("Death", [("Hips", "rotation", [(0.0, x_turn(0)), (0.8, x_turn(-85))]),
                     ("Hips", "translation", [(0.0, [0, 1.0, 0]), (0.8, [0, 0.25, 0])]),
                     ("ArmUpperL", "rotation", [(0.0, z_turn(0)), (0.8, z_turn(70))]),
                     ("ArmUpperR", "rotation", [(0.0, z_turn(0)), (0.8, z_turn(-70))])])
    g.clip("HeadDead", [("Head", "rotation", [(0.0, x_turn(0)), (0.2, x_turn(-40))]),
                        ("Hips", "rotation", [(0.0, x_turn(0)), (0.2, x_turn(0)), (0.9, x_turn(-88))]),
                        ("Hips", "translation", [(0.0, [0, 1.0, 0]), (0.2, [0, 1.0, 0]), (0.9, [0, 0.25, 0])])])
    g.clip("Shoot", [("ArmUpperR", "rotation", [(0.0, x_turn(-80)), (0.05, x_turn(-86)), (0.2, x_turn(-80))]),
                     ("ArmUpperL", "rotation", [(0.0, x_turn(-75)), (0.05, x_turn(-80)), (0.2, x_turn(-75))])],
           "STEP")
    return g.write(["Hips", "PosList"])


def crate():
    g = Gltf()
    wood = g.material("Wood", rgb(0xFFFFFF), "Crate_wood.png")
    g.node("Crate", translation=(0, 0.5, 0), mesh=g.box("Crate", (1, 1, 1), colour=0xFFFFFF, material=wood, uvs=True))
    return g.write(["Crate"])


def pistol():
    """A handgun with its muzzle node and the clips the shooting plays."""
    g = Gltf()
    g.node("Body", mesh=g.box("Body", (0.05, 0.06, 0.22), (0, 0, 0.03), 0x30343A))
    g.node("Slide", "Body", (0, 0.04, 0), g.box("Slide", (0.055, 0.035, 0.24), (0, 0, 0.04), 0x5A6068))
    g.node("Grip", "Body", (0, -0.02, -0.05), g.box("Grip", (0.045, 0.12, 0.06), (0, -0.06, 0), 0x26282C))
    g.node("Magazine", "Grip", (0, -0.02, 0), g.box("Magazine", (0.035, 0.1, 0.045), (0, -0.05, 0), 0x884422))
    g.node("ShootPoint", "Body", (0, 0.04, 0.17))
    g.node("WeaponShootPoint_Default", "ShootPoint")
    g.clip("Idle", [("Body", "rotation", [(0.0, x_turn(0)), (1.0, x_turn(2)), (2.0, x_turn(0))])])
    g.clip("Shot", [("Slide", "translation", [(0.0, [0, 0.04, 0]), (0.04, [0, 0.04, -0.05]), (0.15, [0, 0.04, 0])]),
                    ("Body", "rotation", [(0.0, x_turn(0)), (0.04, x_turn(-12)), (0.15, x_turn(0))])])
    g.clip("Reload", [("Magazine", "translation", [(0.0, [0, -0.02, 0]), (0.4, [0, -0.25, 0]), (0.7, [0, -0.25, 0]),
                                                   (1.1, [0, -0.02, 0])]),
                      ("Body", "rotation", [(0.0, z_turn(0)), (0.3, z_turn(30)), (1.2, z_turn(30)), (1.5, z_turn(0))])])
    return g.write(["Body"])


def png(width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def wood(x, y):
    """Planks with dark edges and a cross brace."""
    edge = x < 3 or y < 3 or x > 60 or y > 60 or abs(x - y) < 3
    grain = 12 * math.sin(y * 0.7 + 3 * math.sin(x * 0.2))
    base = (70, 45, 25) if edge else (170 + grain, 120 + grain, 60 + grain / 2)
    return [max(0, min(255, int(c))) for c in base]


ANIMATOR = {
    "parameters": {"Move": "trigger", "Jump": "trigger", "Flip": "trigger", "Idle": "trigger", "Hit": "trigger",
                   "Death": "trigger", "HeadDead": "trigger", "Squat": "bool", "SpeedX": "float", "SpeedY": "float"},
    "entry": "Idle",
    "states": [
        {"name": "Idle", "clip": "Idle"},
        {"name": "Move", "blend": {"x": "SpeedX", "y": "SpeedY", "clips": [
            {"clip": "Idle", "at": [0, 0]}, {"clip": "WalkSide", "at": [1, 0]}, {"clip": "WalkForward", "at": [0, 1]}]}},
        {"name": "Squat", "clip": "Squat", "loop": False},
        {"name": "Jump", "clip": "Jump", "loop": False},
        {"name": "Flip", "clip": "Flip", "loop": False},
        {"name": "Hit", "clip": "Hit", "loop": False},
        {"name": "Death", "clip": "Death", "loop": False},
        {"name": "HeadDead", "clip": "HeadDead", "loop": False},
    ],
    "transitions": [
        {"from": "any", "to": "Death", "conditions": [{"trigger": "Death"}], "duration": 0.1},
        {"from": "any", "to": "HeadDead", "conditions": [{"trigger": "HeadDead"}], "duration": 0.05},
        {"from": "any", "to": "Hit", "conditions": [{"trigger": "Hit"}], "duration": 0.05, "canTransitionToSelf": True},
        {"from": "any", "to": "Jump", "conditions": [{"trigger": "Jump"}], "duration": 0.1},
        {"from": "any", "to": "Flip", "conditions": [{"trigger": "Flip"}], "duration": 0.1},
        {"from": "Idle", "to": "Move", "conditions": [{"trigger": "Move"}], "duration": 0.2},
        {"from": "Move", "to": "Idle", "conditions": [{"trigger": "Idle"}], "duration": 0.2},
        {"from": "Idle", "to": "Squat", "conditions": [{"bool": "Squat", "is": True}], "duration": 0.15},
        {"from": "Move", "to": "Squat", "conditions": [{"bool": "Squat", "is": True}], "duration": 0.15},
        {"from": "Squat", "to": "Idle", "conditions": [{"bool": "Squat", "is": False}], "duration": 0.15},
        {"from": "Jump", "to": "Idle", "exitTime": 1.0, "duration": 0.1},
        {"from": "Flip", "to": "Idle", "exitTime": 1.0, "duration": 0.1},
        {"from": "Hit", "to": "Idle", "exitTime": 1.0, "duration": 0.1},
    ],
}


def outputs():
    return {
        "Soldier.gltf": soldier().encode(),
        "Soldier.animator.json": (json.dumps(ANIMATOR, indent=2) + "\n").encode(),
        "Crate.gltf": crate().encode(),
        "Crate_wood.png": png(64, 64, wood),
        "Pistol.gltf": pistol().encode(),
    }


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    OUT.mkdir(parents=True, exist_ok=True)
    for name, data in outputs().items():
        path = OUT / name
        if check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(name)
        else:
            path.write_bytes(data)
    if stale:
        print("out of date: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
