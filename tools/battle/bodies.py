"""Enemy bodies: jointed low-poly soldiers, one look per actor of the actor table, and their
animator.

A body is built in its own units with the feet at 0 and the neck at 1.22, so that everything
above 1.2 (the battle's headshot height, in the body's own space) is the head; its template
scales it to its size in the world. The body collider stops at 1.2, the head collider starts
there. All looks share the node tree and the clips, so one animator drives every one of them.
"""
import math

from shapes import Mesh, Model, mat_mul, pitch, quat_mul, roll, shade, turn, yaw

HEAD_LINE = 1.2

# Actor looks: (id, build, size, uniform, trousers, vest, headgear, headgear colour, gun).
# build 0 is the light body (ActorModel 0), 1 the heavy body with armour (ActorModel 1).
LOOKS = [
    ("1001", 0, 1.15, "#C9B27A", "#8A7A52", None, "cap", "#8A7A52", "pistol"),
    ("1002", 0, 1.2, "#5E8A3A", "#3E5A28", None, "helmet", "#4F6B3A", "rifle"),
    ("1003", 1, 1.22, "#2F4A7A", "#1F2F4F", "#1C1F26", "visor", "#1C1F26", "shotgun"),
    ("1004", 1, 1.25, "#8A6A42", "#5A4A32", "#4A5264", "helmet", "#6E5A3A", "smg"),
    ("1005", 0, 1.2, "#7A8A9A", "#4A5868", None, "boonie", "#5A6A5A", "sniper"),
    ("1006", 1, 1.25, "#4A4D55", "#2A2C32", "#1C1F26", "beret", "#D63C3C", "carbine"),
    ("1007", 1, 1.5, "#1C1F26", "#14161A", "#D63C3C", "officer", "#1C1F26", "heavy"),
]
BODY_TEMPLATES = {"Enemy1": "1001", "Enemy2": "1003"}
GUN_LENGTHS = {"pistol": 0.18, "rifle": 0.7, "shotgun": 0.65, "smg": 0.45, "sniper": 0.85, "carbine": 0.6,
               "heavy": 0.8}
SKIN = "#E0A878"
BOOT = "#2A2420"
METAL = "#30343A"


def track(node, path, keys):
    return (node, path, [(round(t, 4), v) for t, v in keys])


def swing(node, axis, amplitude, period, phase=0.0, base=None, steps=8):
    keys = []
    for i in range(steps + 1):
        angle = amplitude * math.sin(2 * math.pi * i / steps + phase)
        q = turn(axis, round(angle, 4))
        keys.append((period * i / steps, [round(v, 6) for v in quat_mul(base, q)] if base else q))
    return track(node, "rotation", keys)


def hold(node, q, length=1.0):
    return track(node, "rotation", [(0.0, q), (length, q)])


class Body:
    def __init__(self, look):
        (self.actor, self.build, self.size, self.uniform, self.trousers, self.vest, self.headgear,
         self.hat, self.gun) = look
        self.g = Model()

    def part(self, name, parent, at, mesh=None, rotation=None):
        self.g.part(name, parent, at, mesh, rotation)

    def mesh_box(self, size, centre, colour, top=None):
        m = Mesh()
        m.box(centre, size, colour, top=top)
        return m

    def build_tree(self):
        heavy = self.build == 1
        g, u = self, self.uniform
        g.part("Hips", None, (0, 0.72, 0), self.mesh_box((0.34, 0.16, 0.2), (0, 0, 0), self.trousers))
        g.part("Spine", "Hips", (0, 0.08, 0), self.mesh_box((0.3, 0.18, 0.19), (0, 0.09, 0), u))
        chest = Mesh()
        chest.box((0, 0.11, 0), (0.42 if heavy else 0.38, 0.22, 0.23), u)
        if self.vest:
            chest.box((0, 0.1, 0.0), (0.44, 0.19, 0.26), self.vest)
            chest.box((0, 0.06, 0.135), (0.3, 0.08, 0.02), shade(self.vest, 0.25))  # pouches
        else:
            chest.box((0.1, 0.13, 0.118), (0.08, 0.07, 0.01), shade(u, -0.25))  # a pocket
        if heavy:
            for x in (-0.25, 0.25):  # shoulder pads
                chest.box((x, 0.2, 0), (0.12, 0.06, 0.16), self.vest or shade(u, -0.2))
        if self.actor == "1007":
            chest.box((0.0, 0.16, 0.14), (0.2, 0.03, 0.01), "#FFC23A")  # a gold bar
        g.part("Chest", "Spine", (0, 0.18, 0), chest)
        g.part("Neck", "Chest", (0, 0.22, 0), self.mesh_box((0.09, 0.05, 0.09), (0, 0.0, 0), SKIN))
        head = Mesh()
        head.box((0, 0.1, 0), (0.19, 0.2, 0.19), SKIN)
        head.box((0, 0.11, 0.097), (0.14, 0.03, 0.005), "#1C1F26")  # eyes and brow
        head.box((0, 0.05, 0.097), (0.06, 0.015, 0.005), shade(SKIN, -0.3))
        self.headwear(head)
        g.part("Head", "Neck", (0, 0.02, 0), head)
        arm = 0.26 if heavy else 0.24
        for side, x in (("L", -1), ("R", 1)):
            sx = x * (0.25 if heavy else 0.23)
            g.part("ArmUpper" + side, "Chest", (sx, 0.19, 0), self.mesh_box((0.1, arm, 0.1), (0, -arm / 2, 0), u))
            g.part("ArmLower" + side, "ArmUpper" + side, (0, -arm, 0),
                   self.mesh_box((0.09, 0.23, 0.09), (0, -0.115, 0), u))
            g.part("Hand" + side, "ArmLower" + side, (0, -0.23, 0), self.mesh_box((0.08, 0.08, 0.08), (0, -0.04, 0), SKIN))
            g.part("LegUpper" + side, "Hips", (x * 0.09, -0.04, 0),
                   self.mesh_box((0.14, 0.34, 0.15), (0, -0.17, 0), self.trousers))
            g.part("LegLower" + side, "LegUpper" + side, (0, -0.34, 0),
                   self.mesh_box((0.12, 0.3, 0.13), (0, -0.15, 0), self.trousers))
            g.part("Foot" + side, "LegLower" + side, (0, -0.3, 0), self.mesh_box((0.13, 0.06, 0.24), (0, -0.03, 0.04), BOOT))
        # The gun's barrel runs along the hand's -Y: forward when the arm is raised to aim.
        g.part("Gun", "HandR", (0, -0.05, 0.04), self.gun_mesh(), turn("x", 90))
        # The muzzle of the gun as the aiming pose holds it: the right arm raised forward.
        g.part("PosList", None, None)
        g.part("ShootPoint", "PosList", (0.25 if heavy else 0.23, 1.1, round(0.42 + GUN_LENGTHS[self.gun] * 0.9, 3)))

    def headwear(self, head):
        h, kind = self.hat, self.headgear
        if kind == "cap":
            head.box((0, 0.22, 0), (0.21, 0.06, 0.21), h)
            head.box((0, 0.2, 0.13), (0.17, 0.02, 0.08), shade(h, -0.15))
        elif kind == "helmet":
            head.box((0, 0.22, 0), (0.24, 0.1, 0.24), h, top=shade(h, 0.15))
            head.box((0, 0.18, 0), (0.26, 0.03, 0.26), shade(h, -0.2))
        elif kind == "visor":
            head.box((0, 0.22, 0), (0.24, 0.1, 0.24), h)
            head.box((0, 0.12, 0.1), (0.2, 0.06, 0.02), "#3FB8F0")
        elif kind == "boonie":
            head.box((0, 0.22, 0), (0.2, 0.07, 0.2), h)
            head.box((0, 0.19, 0), (0.32, 0.02, 0.32), shade(h, -0.1))
        elif kind == "beret":
            head.box((0.02, 0.215, -0.01), (0.21, 0.05, 0.22), h)
        elif kind == "officer":
            head.box((0, 0.225, 0), (0.23, 0.08, 0.23), h)
            head.box((0, 0.27, 0.02), (0.26, 0.04, 0.27), h)
            head.box((0, 0.2, 0.135), (0.2, 0.02, 0.08), "#1C1F26")
            head.box((0, 0.235, 0.118), (0.06, 0.04, 0.01), "#FFC23A")  # badge
            head.box((0, 0.05, 0.0), (0.2, 0.06, 0.2), "#1C1F26")  # a beard strap look

    def gun_mesh(self):
        """The enemy's gun, held in the right hand with the barrel along +Z."""
        m = Mesh()
        kind = self.gun
        length = GUN_LENGTHS[kind]
        m.box((0, 0.02, length / 2 - 0.08), (0.05, 0.07, length), METAL)
        if kind != "pistol":
            m.box((0, 0.0, -0.2), (0.045, 0.08, 0.22), "#6E4A2A" if kind in ("rifle", "sniper", "shotgun") else METAL)
            m.box((0, -0.08, 0.1), (0.04, 0.14, 0.05), "#1C1F26")
        if kind == "sniper":
            m.prism((0, 0.09, 0.1), 0.03, 0.25, 6, "#1C1F26", pitch(90))
        if kind == "heavy":
            m.prism((0, -0.06, 0.15), 0.08, 0.08, 8, "#D63C3C", roll(90))
        m.box((0, -0.05, -0.02), (0.04, 0.1, 0.04), "#1C1F26")
        return m

    # Clips ------------------------------------------------------------------------------
    def clips(self):
        g = self.g
        aim_r = quat_mul(turn("x", -80), turn("y", 0))
        aim_l = quat_mul(turn("x", -75), turn("z", 28))
        elbow_l = turn("x", -20)
        hip_r, hip_l = turn("x", -35), quat_mul(turn("x", -45), turn("z", 22))
        fore_r, fore_l = turn("x", -55), turn("x", -60)
        # Standing and aiming: the shooting pose, breathing.
        idle = [swing("Chest", "x", 2.0, 2.0), hold("ArmUpperR", aim_r, 2.0), hold("ArmUpperL", aim_l, 2.0),
                hold("ArmLowerL", elbow_l, 2.0), hold("Head", turn("x", 4), 2.0)]
        g.animation("Idle", idle)
        # Walking with the gun at the hip.
        arms = [hold("ArmUpperR", hip_r), hold("ArmUpperL", hip_l), hold("ArmLowerR", fore_r), hold("ArmLowerL", fore_l)]
        g.animation("WalkForward", [swing("LegUpperL", "x", 30, 1.0), swing("LegUpperR", "x", -30, 1.0),
                                    swing("LegLowerL", "x", 20, 1.0, 1.2), swing("LegLowerR", "x", -20, 1.0, 1.2),
                                    track("Hips", "translation", [(0.0, [0, 0.72, 0]), (0.25, [0, 0.745, 0]),
                                                                 (0.5, [0, 0.72, 0]), (0.75, [0, 0.745, 0]),
                                                                 (1.0, [0, 0.72, 0])])] + arms)
        g.animation("WalkSide", [swing("LegUpperL", "z", 18, 1.0), swing("LegUpperR", "z", 18, 1.0),
                                 swing("Chest", "y", 6, 1.0)] + arms)
        # Crouched: the legs fold so that the feet come up towards the hips by what the mover
        # lowers the whole body (0.25 in the world, less in the body's own units when it is
        # scaled up), so the feet stay on the ground.
        thigh, shin = self.crouch_angles(0.25 / self.size)
        crouch = [hold("LegUpperL", turn("x", -thigh)), hold("LegUpperR", turn("x", -thigh)),
                  hold("LegLowerL", turn("x", shin)), hold("LegLowerR", turn("x", shin)),
                  hold("FootL", turn("x", thigh - shin)), hold("FootR", turn("x", thigh - shin))]
        g.animation("Squat", crouch + [hold("ArmUpperR", aim_r), hold("ArmUpperL", aim_l), hold("ArmLowerL", elbow_l)])
        g.animation("SquatWalk", [swing("LegUpperL", "x", 14, 1.2, 0.0, turn("x", -thigh)),
                                  swing("LegUpperR", "x", -14, 1.2, 0.0, turn("x", -thigh)),
                                  hold("LegLowerL", turn("x", shin), 1.2), hold("LegLowerR", turn("x", shin), 1.2),
                                  hold("FootL", turn("x", thigh - shin), 1.2),
                                  hold("FootR", turn("x", thigh - shin), 1.2)] + arms)
        g.animation("Jump", [track("Hips", "translation", [(0.0, [0, 0.72, 0]), (0.15, [0, 0.62, 0]),
                                                           (0.4, [0, 1.1, 0]), (0.7, [0, 0.72, 0])]),
                             track("LegUpperL", "rotation", [(0.0, turn("x", 0)), (0.4, turn("x", -40)), (0.7, turn("x", 0))]),
                             track("LegLowerL", "rotation", [(0.0, turn("x", 0)), (0.4, turn("x", 60)), (0.7, turn("x", 0))]),
                             track("LegUpperR", "rotation", [(0.0, turn("x", 0)), (0.4, turn("x", -20)), (0.7, turn("x", 0))]),
                             track("LegLowerR", "rotation", [(0.0, turn("x", 0)), (0.4, turn("x", 40)), (0.7, turn("x", 0))])]
                      + arms)
        # A dive roll forwards.
        roll_keys = [(0.0, turn("x", 0)), (0.15, turn("x", 90)), (0.3, turn("x", 180)), (0.45, turn("x", 270)),
                     (0.6, turn("x", 360))]
        g.animation("Flip", [track("Hips", "rotation", roll_keys),
                             track("Hips", "translation", [(0.0, [0, 0.72, 0]), (0.3, [0, 0.45, 0]), (0.6, [0, 0.72, 0])]),
                             hold("LegUpperL", turn("x", -70), 0.6), hold("LegUpperR", turn("x", -70), 0.6),
                             hold("LegLowerL", turn("x", 100), 0.6), hold("LegLowerR", turn("x", 100), 0.6)] + arms)
        g.animation("Hit", [track("Chest", "rotation", [(0.0, turn("x", 0)), (0.08, turn("x", -18)), (0.35, turn("x", 0))]),
                            track("Head", "rotation", [(0.0, turn("x", 0)), (0.08, turn("x", -20)), (0.35, turn("x", 0))]),
                            hold("ArmUpperR", aim_r, 0.35), hold("ArmUpperL", turn("z", -30), 0.35)])
        g.animation("Death", [track("Hips", "rotation", [(0.0, turn("x", 0)), (0.3, turn("x", -30)), (0.8, turn("x", -88))]),
                              track("Hips", "translation", [(0.0, [0, 0.72, 0]), (0.3, [0, 0.6, -0.1]), (0.8, [0, 0.14, -0.4])]),
                              track("LegUpperL", "rotation", [(0.0, turn("x", 0)), (0.8, turn("x", 30))]),
                              track("ArmUpperL", "rotation", [(0.0, turn("z", 0)), (0.8, turn("z", -80))]),
                              track("ArmUpperR", "rotation", [(0.0, turn("z", 0)), (0.8, turn("z", 80))])])
        g.animation("HeadDead", [track("Head", "rotation", [(0.0, turn("x", 0)), (0.12, turn("x", -45))]),
                                 track("Chest", "rotation", [(0.0, turn("x", 0)), (0.12, turn("x", -15))]),
                                 track("Hips", "rotation", [(0.0, turn("x", 0)), (0.25, turn("x", -10)), (0.7, turn("x", -88))]),
                                 track("Hips", "translation", [(0.0, [0, 0.72, 0]), (0.25, [0, 0.7, -0.1]),
                                                               (0.7, [0, 0.14, -0.5])]),
                                 track("ArmUpperL", "rotation", [(0.0, turn("z", 0)), (0.7, turn("z", -100))]),
                                 track("ArmUpperR", "rotation", [(0.0, turn("z", 0)), (0.7, turn("z", 100))])])
        g.animation("Reload", [hold("ArmUpperR", hip_r, 1.0), hold("ArmLowerR", fore_r, 1.0),
                               track("ArmUpperL", "rotation", [(0.0, hip_l), (0.3, turn("x", -20)), (0.7, hip_l), (1.0, hip_l)]),
                               hold("ArmLowerL", fore_l, 1.0), hold("Head", turn("x", 15), 1.0)])
        g.animation("Shoot", [track("ArmUpperR", "rotation", [(0.0, aim_r), (0.04, quat_mul(aim_r, turn("x", -8))), (0.2, aim_r)]),
                              hold("ArmUpperL", aim_l, 0.2), hold("ArmLowerL", elbow_l, 0.2),
                              track("Chest", "rotation", [(0.0, turn("x", 0)), (0.04, turn("x", -4)), (0.2, turn("x", 0))])])

    @staticmethod
    def crouch_angles(rise):
        """Thigh and shin turns that bring the foot `rise` closer to the hip, the shin vertical
        under the knee no more: a two-bone fold with the foot kept under the hip."""
        a, b = 0.34, 0.3
        reach = a + b - rise
        knee = math.degrees(math.acos((a * a + b * b - reach * reach) / (2 * a * b)))
        thigh = math.degrees(math.acos((a * a + reach * reach - b * b) / (2 * a * reach)))
        return round(thigh, 3), round(180 - knee, 3)

    def write(self):
        self.build_tree()
        self.clips()
        return self.g.write(["Hips", "PosList"])


ANIMATOR = {
    "parameters": {"Move": "trigger", "Jump": "trigger", "Flip": "trigger", "Idle": "trigger", "Hit": "trigger",
                   "Death": "trigger", "HeadDead": "trigger", "Reload": "trigger", "Shoot": "trigger",
                   "Squat": "bool", "SpeedX": "float", "SpeedY": "float"},
    "entry": "Idle",
    "states": [
        {"name": "Idle", "clip": "Idle"},
        {"name": "Move", "blend": {"x": "SpeedX", "y": "SpeedY", "clips": [
            {"clip": "Idle", "at": [0, 0]}, {"clip": "WalkSide", "at": [1, 0]}, {"clip": "WalkForward", "at": [0, 1]}]}},
        {"name": "Squat", "clip": "Squat"},
        {"name": "SquatMove", "clip": "SquatWalk"},
        {"name": "Jump", "clip": "Jump", "loop": False},
        {"name": "Flip", "clip": "Flip", "loop": False},
        {"name": "Hit", "clip": "Hit", "loop": False},
        {"name": "Reload", "clip": "Reload", "loop": False},
        {"name": "Shoot", "clip": "Shoot", "loop": False},
        {"name": "Death", "clip": "Death", "loop": False},
        {"name": "HeadDead", "clip": "HeadDead", "loop": False},
    ],
}


def transition(source, target, conditions=(), duration=0.15, exit_time=None, to_self=False):
    t = {"from": source, "to": target, "conditions": list(conditions), "duration": duration}
    if exit_time is not None:
        t["exitTime"] = exit_time
    if to_self:
        t["canTransitionToSelf"] = True
    return t


TRIGGER = lambda name: {"trigger": name}
SQUAT = lambda on: {"bool": "Squat", "is": on}

# Triggers the behaviour fires while the body already shows them ("Move" while walking, "Idle"
# while standing) are used up by a transition to the same state, so none is left pending to
# fire later at the wrong time.
ANIMATOR["transitions"] = [
    transition("any", "Death", [TRIGGER("Death")], 0.1),
    transition("any", "HeadDead", [TRIGGER("HeadDead")], 0.05),
    transition("any", "Hit", [TRIGGER("Hit")], 0.05, to_self=True),
    transition("any", "Reload", [TRIGGER("Reload")], 0.1),
    transition("any", "Idle", [TRIGGER("Idle"), SQUAT(False)], 0.2, to_self=True),
    transition("any", "Squat", [TRIGGER("Idle"), SQUAT(True)], 0.2, to_self=True),
    transition("any", "Move", [TRIGGER("Move"), SQUAT(False)], 0.2, to_self=True),
    transition("any", "SquatMove", [TRIGGER("Move"), SQUAT(True)], 0.2, to_self=True),
    transition("any", "Jump", [TRIGGER("Jump")], 0.1),
    transition("any", "Flip", [TRIGGER("Flip")], 0.1),
    transition("any", "Shoot", [TRIGGER("Shoot")], 0.05, to_self=True),
    transition("Idle", "Squat", [SQUAT(True)], 0.25),
    transition("Squat", "Idle", [SQUAT(False)], 0.2),
    transition("Move", "SquatMove", [SQUAT(True)], 0.25),
    transition("SquatMove", "Move", [SQUAT(False)], 0.2),
    transition("Jump", "Move", [], 0.1, 1.0),
    transition("Flip", "Move", [], 0.1, 1.0),
    transition("Hit", "Idle", [], 0.1, 1.0),
    transition("Reload", "Idle", [], 0.1, 1.0),
    transition("Shoot", "Idle", [], 0.05, 1.0),
]


def enemy_template(name, look):
    actor, size = look[0], look[2]
    s = round(size, 3)
    return {
        "name": name, "tag": "TAG_ENEMY", "layer": "Enemy", "scale": [s, s, s],
        "components": [
            {"type": "ModelInstance", "m_Model": "Models/Enemies/Actor_" + actor},
            {"type": "Animator", "m_Controller": "Models/Enemies/Enemy"},
            {"type": "CapsuleCollider", "m_Center": [0, HEAD_LINE / 2, 0], "m_Radius": 0.24, "m_Height": HEAD_LINE},
        ],
        "children": [
            {"name": "HeadCollider", "tag": "TAG_ENEMY", "layer": "Enemy",
             "components": [{"type": "SphereCollider", "m_Center": [0, 1.36, 0], "m_Radius": 0.15}]},
        ],
    }


def outputs():
    files = {"Models/Enemies/Enemy.animator.json": ANIMATOR}
    looks = {look[0]: look for look in LOOKS}
    for look in LOOKS:
        files["Models/Enemies/Actor_%s.gltf" % look[0]] = Body(look).write()
        files["Prefabs/Battle/Enemy_%s.json" % look[0]] = enemy_template("Enemy_" + look[0], look)
    for name, actor in BODY_TEMPLATES.items():
        files["Prefabs/Battle/%s.json" % name] = enemy_template(name, looks[actor])
    return files
