"""First-person guns Gun_01 ... Gun_40 and the player's rig that holds them.

Every gun is built in its own space (+Z along the barrel, origin at the trigger) and then posed so
that, placed under "Cameras/NormalCamera/Weapon" with the battle's own per-model offset (TABLE),
it sits at the same place in the view: lower right, barrel towards the aim. The class sets the
silhouette, the tier the finish and kit, in the colours of the board sprites (tools/art/guns.py).
"""
import math
import sys

from shapes import Mesh, Model, ROOT, apply, mat_mul, pitch, quat_from_basis, quat_mul, roll, \
    shade, turn, yaw

sys.path.insert(0, str(ROOT / "tools" / "art"))
from guns import MATERIALS, gun_class, tier  # noqa: E402  (the sprites' finishes)

GUN_COUNT = 40
HANDGUN, SHOTGUN, SMG, RIFLE = range(4)

# The battle's local pose of each gun under the weapon holder: (position, Euler degrees X, Y, Z).
SPECIAL_POSES = {
    "Gun_01": ((-0.1, -1.661, 0.9), (-19.05, -2.25, 0)),
    "Gun_02": ((-0.1, -1.661, 0.9), (-19.05, -2.25, 0)),
    "Gun_08": ((-0.1, -1.661, 0.9), (-19.05, -2.25, 0)),
    "Gun_14": ((-0.21, -1.729, 0.8), (-21.2, -7.4, 0)),
    "Gun_15": ((-0.213, -1.7, 0.769), (-16.13, -2.25, 0)),
    "Gun_16": ((-0.213, -1.7, 0.769), (-16.13, -2.25, 0)),
    "Gun_17": ((-0.087, -1.729, 0.497), (-6.92, 6.43, 0)),
}
HANDGUN_POSE = ((-0.008, -1.729, 0.412), (0, 0, 0))
OTHER_POSE = ((-0.12, -1.729, 0.67), (-16.07, 5.05, 0))

# Where the trigger of each class sits in the camera's view, and how the gun is turned there:
# low on the right, the barrel turned in a little so that it points at the aim far ahead.
VIEW_PLACE = {HANDGUN: (0.075, -0.14, 0.42), SHOTGUN: (0.08, -0.165, 0.37),
              SMG: (0.08, -0.16, 0.39), RIFLE: (0.08, -0.165, 0.37)}
VIEW_TURN = {cls: mat_mul(yaw(-6.0), mat_mul(pitch(-3.0), roll(-4.0))) for cls in (SHOTGUN, SMG, RIFLE)}
# A handgun is held further out and turned in more, so that its side shows and not only its slide.
VIEW_TURN[HANDGUN] = mat_mul(yaw(-13.0), mat_mul(pitch(-4.0), roll(-8.0)))

# The weapon holder sits at about the long guns' muzzle, so that what the battle places at its
# origin (the muzzle flash) shows at the end of the barrel. View places are in the camera's space.
HOLDER = (0.035, -0.1, 0.8)

SKIN, GLOVE, SLEEVE = "#E0A878", "#3A3F4A", "#3E5A78"


def model_name(n):
    return "Gun_%02d" % n


def euler_basis(deg):
    """The engine's Euler order: Z first, then X, then Y."""
    return mat_mul(yaw(deg[1]), mat_mul(pitch(deg[0]), roll(deg[2])))


def transpose(m):
    return tuple(tuple(m[j][i] for j in range(3)) for i in range(3))


def table_pose(n):
    name = model_name(n)
    if name in SPECIAL_POSES:
        return SPECIAL_POSES[name]
    return HANDGUN_POSE if gun_class(n) == HANDGUN else OTHER_POSE


class GunParts:
    """The meshes of one gun: the still body, the moving action, the magazine, the hands."""

    def __init__(self, n):
        self.n, self.cls, self.t = n, gun_class(n), tier(n)
        mat = MATERIALS[self.t]
        self.metal, self.dark = mat.metal[1], mat.metal[2]
        self.light = mat.metal[0]
        self.wood = mat.furniture[1]
        self.trim = mat.trim
        self.glow = mat.glow
        self.body, self.action, self.mag, self.hands = Mesh(), Mesh(), Mesh(), Mesh()
        self.muzzle = 0.2
        self.mag_at = (0.0, -0.05, 0.0)
        self.fore = None  # where the left hand holds a long gun

    def kit(self, top_y, front_z, bore_y):
        """Tier kit shared by every class: rail, muzzle device, under-barrel kit, optic, glow."""
        b, t = self.body, self.t
        if t >= 3:
            b.box((0, top_y + 0.008, front_z * 0.35), (0.02, 0.012, front_z * 0.5), self.trim)
        if t == 4:
            length = 0.12 if self.cls == HANDGUN else 0.16
            b.prism((0, bore_y, front_z + length / 2), 0.022, length, 8, self.dark, pitch(90))
            self.muzzle = front_z + length
        if t == 5:
            b.box((0, bore_y - 0.045, front_z * 0.6), (0.024, 0.024, 0.06), "#2A2C32")
            b.box((0, bore_y - 0.045, front_z * 0.6 + 0.032), (0.016, 0.016, 0.006), "#FF3030")
        if t >= 6:
            b.box((0, top_y + 0.03, front_z * 0.25), (0.03, 0.03, 0.07), self.dark)
            b.box((0, top_y + 0.03, front_z * 0.25 + 0.036), (0.022, 0.022, 0.004), "#3FB8F0")
        if t == 6:
            b.box((0.016, bore_y - 0.005, front_z * 0.1), (0.004, 0.03, 0.08), "#FFF6B8")
        if self.glow and t >= 7:
            for k in range(3):
                b.box((0.017, top_y - 0.012, front_z * (0.25 + 0.18 * k)), (0.004, 0.01, 0.04), self.glow)
                b.box((-0.017, top_y - 0.012, front_z * (0.25 + 0.18 * k)), (0.004, 0.01, 0.04), self.glow)
        if self.glow and t >= 8:
            b.prism((0.028, bore_y - 0.02, -0.02), 0.012, 0.07, 6, self.glow, pitch(90))
        if t == 9:
            b.prism((0, bore_y, self.muzzle + 0.008), 0.03, 0.016, 10, self.glow, pitch(90))
            self.muzzle += 0.016

    def grip(self, z, height, angle):
        self.body.box((0, -height / 2 + 0.0, z - 0.01), (0.032, height, 0.04), self.wood, pitch(angle))

    def right_hand(self, z):
        h = self.hands
        h.box((0, -0.045, z - 0.01), (0.05, 0.08, 0.055), GLOVE, pitch(-12))
        h.box((0.0, -0.085, z - 0.15), (0.062, 0.062, 0.22), SLEEVE, pitch(-25))

    def left_hand(self, z, y):
        h = self.hands
        h.box((-0.01, y - 0.03, z), (0.055, 0.05, 0.07), GLOVE)
        h.box((-0.065, y - 0.065, z - 0.13), (0.06, 0.06, 0.24), SLEEVE, mat_mul(yaw(25), pitch(-18)))

    def handgun(self):
        b, t = self.body, self.t
        length = 0.17 + 0.006 * t
        if t == 2:  # the revolver
            b.prism((0, 0.025, length - 0.07), 0.011, 0.16, 8, self.metal, pitch(90))
            b.prism((0, 0.018, 0.02), 0.03, 0.05, 6, self.light, pitch(90))
            b.box((0, 0.02, -0.02), (0.028, 0.045, 0.05), self.metal)
            self.action.box((0, 0.05, -0.045), (0.01, 0.02, 0.015), self.dark)
            self.muzzle = length + 0.01
            bore = 0.025
            top = 0.04
        else:
            self.action.box((0, 0.028, length / 2 - 0.04), (0.03, 0.032, length), self.metal, top=self.light)
            for k in range(3 if t >= 1 else 0):
                self.action.box((0.0155, 0.03, -0.02 + 0.012 * k), (0.002, 0.022, 0.004), self.dark)
            b.box((0, 0.0, length / 2 - 0.05), (0.028, 0.022, length - 0.03), self.dark)
            b.prism((0, 0.028, length - 0.04), 0.007, 0.02, 6, self.trim, pitch(90))
            self.muzzle = length - 0.03
            bore = 0.028
            top = 0.044
        self.grip(-0.03, 0.11, 14)
        self.body.box((0, -0.02, 0.02), (0.008, 0.02, 0.04), self.trim)  # trigger guard
        self.mag.box((0, -0.105, -0.045), (0.026, 0.02, 0.036), self.dark)
        self.mag_at = (0.0, -0.0, 0.0)
        self.kit(top, self.muzzle, bore)
        self.right_hand(-0.02)

    def long_gun(self, receiver, barrel, stock, mag_len, bore, fore_len):
        b, t = self.body, self.t
        b.box((0, 0.02, receiver / 2 - 0.06), (0.045, 0.07, receiver), self.metal, top=shade(self.metal, 0.12))
        b.box((0, 0.056, receiver / 2 - 0.06), (0.012, 0.004, receiver * 0.9), self.light)  # a bright top rib
        front = receiver - 0.06
        b.prism((0, bore, front + barrel / 2), 0.012 if self.cls != SHOTGUN else 0.02, barrel, 8, self.trim,
                pitch(90))
        self.muzzle = front + barrel
        if fore_len:
            self.action.box((0, bore - 0.03, front + fore_len / 2 + 0.02), (0.05, 0.045, fore_len), self.wood)
            self.fore = (front + fore_len / 2 + 0.02, bore - 0.03)
        b.box((0, 0.0, -0.06 - stock / 2), (0.035, 0.055, stock), self.wood, pitch(-4))
        b.box((0, -0.01, -0.06 - stock), (0.04, 0.08, 0.025), self.dark)
        self.grip(-0.03, 0.1, 16)
        if mag_len:
            self.mag.box((0, -0.01 - mag_len / 2, 0.06), (0.03, mag_len, 0.05), self.dark, pitch(8))
        self.kit(0.055, self.muzzle, bore)
        self.right_hand(-0.02)
        self.left_hand(self.fore[0] if self.fore else front - 0.02, self.fore[1] if self.fore else bore - 0.03)

    def shotgun(self):
        t = self.t
        self.long_gun(0.2, 0.44 + 0.01 * t, 0.22, 0.0, 0.035, 0.16)
        self.body.box((0, 0.058, self.muzzle - 0.02), (0.01, 0.01, 0.01), "#FFE885")  # the bead sight
        if t == 1:  # side by side
            self.body.prism((0.022, 0.035, 0.14 + 0.23), 0.014, 0.46, 8, self.trim, pitch(90))
        tube = self.body
        tube.prism((0, 0.002, 0.14 + 0.2), 0.011, 0.36, 6, self.dark, pitch(90))
        if t >= 6 and t != 7:
            self.mag.prism((0, -0.07, 0.05), 0.06, 0.05, 10, self.dark, pitch(90))

    def smg(self):
        t = self.t
        self.long_gun(0.26, 0.1 + 0.01 * t, 0.16 if t >= 2 else 0.08, 0.16, 0.035, 0.0)
        if t >= 4:
            self.body.prism((0, 0.035, self.muzzle + 0.07), 0.02, 0.14, 8, self.dark, pitch(90))
            self.muzzle += 0.14

    def rifle(self):
        t = self.t
        self.long_gun(0.3, 0.34 + 0.01 * t, 0.24, 0.13, 0.04, 0.0)
        self.body.box((0, 0.035, 0.3), (0.05, 0.055, 0.2), self.wood)  # handguard
        self.fore = (0.3, 0.01)
        self.hands.__init__()
        self.right_hand(-0.02)
        self.left_hand(0.3, 0.01)
        self.body.box((0, 0.075, self.muzzle - 0.06), (0.008, 0.05, 0.012), self.trim)  # front sight post
        if t >= 6:  # scope
            self.body.prism((0, 0.1, 0.05), 0.022, 0.2, 8, self.dark, pitch(90))

    def build(self):
        {HANDGUN: self.handgun, SHOTGUN: self.shotgun, SMG: self.smg, RIFLE: self.rifle}[self.cls]()
        return self


def view_pose(n):
    """Where the gun's own origin must be in the weapon holder's space, and its turn there."""
    place = VIEW_PLACE[gun_class(n)]
    return tuple(round(place[i] - HOLDER[i], 4) for i in range(3)), VIEW_TURN[gun_class(n)]


def muzzle_in_view(n, parts):
    place, basis = view_pose(n)
    bore = 0.025 if parts.cls == HANDGUN else 0.035
    m = apply(basis, [0.0, bore, parts.muzzle])
    return [round(place[i] + m[i], 4) for i in range(3)]


def gun_model(n):
    parts = GunParts(n).build()
    (tp, te), (place, basis) = table_pose(n), view_pose(n)
    table = euler_basis(te)
    inverse = transpose(table)
    # The template sits at the table's pose: undo it, then pose the gun in view.
    offset = apply(inverse, [place[i] - tp[i] for i in range(3)])
    rest = quat_from_basis(mat_mul(inverse, basis))
    g = Model()
    g.part("Pose", at=offset, rotation=rest)
    g.part("Body", "Pose", (0, 0, 0), parts.body)
    g.part("Action", "Pose", (0, 0, 0), parts.action)
    g.part("Magazine", "Pose", (0, 0, 0), parts.mag)
    g.part("Hands", "Pose", (0, 0, 0), parts.hands)
    bore = 0.025 if parts.cls == HANDGUN else 0.035
    g.part("WeaponShootPoint_" + model_name(n), "Pose", (0, bore, round(parts.muzzle, 4)))
    clips(g, n, parts, offset, rest)
    return g.write(["Pose"]), parts


def kick(rest, degrees):
    return [round(v, 6) for v in quat_mul(rest, turn("x", -degrees))]


def clips(g, n, parts, offset, rest):
    cls = parts.cls
    up = {HANDGUN: 9.0, SHOTGUN: 12.0, SMG: 4.0, RIFLE: 5.0}[cls]
    back = {HANDGUN: 0.025, SHOTGUN: 0.05, SMG: 0.015, RIFLE: 0.025}[cls]
    base = list(offset)
    # Recoil along the gun's own barrel, written in the pose's parent space.
    rest_basis = quat_to_basis(rest)
    along = apply(rest_basis, [0.0, 0.0, -back])
    recoil = [round(base[i] + along[i], 5) for i in range(3)]
    action_back = [0.0, 0.0, -0.04 if cls != SHOTGUN else -0.08]
    g.animation("Idle", [("Pose", "rotation", [(0.0, rest), (1.0, kick(rest, 0.6)), (2.0, rest)])])
    shot = 0.12 if cls in (SMG, RIFLE) else 0.22
    g.animation("Shot", [
        ("Pose", "rotation", [(0.0, rest), (0.03, kick(rest, up)), (shot, rest)]),
        ("Pose", "translation", [(0.0, base), (0.03, recoil), (shot, base)]),
        ("Action", "translation", [(0.0, [0, 0, 0]), (0.03, action_back), (shot, [0, 0, 0])]),
    ])
    burst = []
    trans = []
    for k in range(3):
        t0 = round(k * 0.1, 3)
        burst += [(t0, rest), (round(t0 + 0.03, 3), kick(rest, up * 0.8))]
        trans += [(t0, base), (round(t0 + 0.03, 3), recoil)]
    burst.append((0.4, rest))
    trans.append((0.4, base))
    g.animation("Multiple_Shot", [("Pose", "rotation", burst), ("Pose", "translation", trans)])
    # The magazine drops out of sight and comes back while the gun tilts; 2.3 s, the reload's time.
    tilt = [round(v, 6) for v in quat_mul(rest, quat_mul(turn("z", 25), turn("x", -12)))]
    low = [round(base[i] + apply(rest_basis, [0.0, -0.06, 0.0])[i], 5) for i in range(3)]
    g.animation("Reload", [
        ("Pose", "rotation", [(0.0, rest), (0.35, tilt), (1.95, tilt), (2.3, rest)]),
        ("Pose", "translation", [(0.0, base), (0.35, low), (1.95, low), (2.3, base)]),
        ("Magazine", "translation", [(0.0, [0, 0, 0]), (0.5, [0, 0, 0]), (0.8, [0, -0.3, 0]), (1.3, [0, -0.3, 0]),
                                     (1.7, [0, 0, 0]), (2.3, [0, 0, 0])]),
        ("Action", "translation", [(0.0, [0, 0, 0]), (1.8, [0, 0, 0]), (1.95, action_back), (2.1, [0, 0, 0])]),
    ])


def quat_to_basis(q):
    x, y, z, w = q
    return ((1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)),
            (2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)),
            (2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)))


def gun_template(n):
    return {"name": "Gun", "layer": "Weapon", "components": [
        {"type": "ModelInstance", "m_Model": "Models/Guns/" + model_name(n)},
        {"type": "ClipPlayer", "m_DefaultClip": "Idle", "m_LoopClips": ["Idle"]},
    ]}


EYE_HEIGHT = 1.6


def player_rig(muzzles):
    """The player: its body collider, the view camera and the weapon camera that draws the gun over
    the world, the weapon holder and one shoot point per gun model at that gun's muzzle."""
    points = [{"name": "WeaponShootPoint_Default", "position": muzzles[model_name(1)]}]
    points += [{"name": "WeaponShootPoint_" + name, "position": at} for name, at in sorted(muzzles.items())]
    return {
        "name": "Player", "tag": "TAG_PLAYER", "layer": "Player",
        "components": [{"type": "CapsuleCollider", "m_Center": [0, 0.9, 0], "m_Radius": 0.35, "m_Height": 1.8}],
        "children": [{
            "name": "Cameras", "position": [0, EYE_HEIGHT, 0],
            "children": [{
                "name": "NormalCamera",
                "components": [{"type": "Camera", "m_FieldOfView": 60, "m_NearClipPlane": 0.1,
                                "m_FarClipPlane": 300, "m_Depth": 0,
                                "m_CullingMask": ["Default", "TransparentFX", "Water", "Player", "Enemy", "Map"]}],
                "children": [
                    {"name": "WeaponCamera",
                     "components": [{"type": "Camera", "m_FieldOfView": 60, "m_NearClipPlane": 0.03,
                                     "m_FarClipPlane": 5, "m_Depth": 1, "m_ClearFlags": 1,
                                     "m_CullingMask": ["Weapon"]}]},
                    {"name": "Weapon", "layer": "Weapon", "position": list(HOLDER),
                     "children": [{"name": "ShootPoint", "children": points}]},
                ],
            }],
        }],
    }


def outputs():
    files, muzzles = {}, {}
    for n in range(1, GUN_COUNT + 1):
        text, parts = gun_model(n)
        files["Models/Guns/%s.gltf" % model_name(n)] = text
        files["Guns/PlayerGun/%s/Gun.json" % model_name(n)] = gun_template(n)
        muzzles[model_name(n)] = muzzle_in_view(n, parts)
    files["Prefabs/Battle/Player.json"] = player_rig(muzzles)
    return files
