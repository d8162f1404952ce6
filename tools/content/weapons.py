"""The gun catalogue: 40 guns in merge order, ten of each class.

Two guns of level n merge into one of level n + 1, so gun n is worth 2^(n-1) starting guns. Its
output per second grows faster than that (x2.8 per level up to gun 8, x3.6 after), so merging always
pays. Battle power grows x1.16 per level: enough that the recommended gun of a level is felt, small
enough that enemy health stays a plain integer up to the last gun.
"""

from exact import D, lerp, places, significant, whole

GUN_COUNT = 40
GUNS_PER_CLASS = 10

# WeaponType: 1 handgun, 2 shotgun, 3 submachine gun, 4 rifle; the merge chain walks through them in
# this order, so every tenth merge brings a new kind of gun.
CLASS_NAMES = {
    1: ["Pocket Pup", "Sparrow", "Wasp", "Rattler", "Badger",
        "Kestrel", "Hornet", "Jackal", "Cobra", "Duke"],
    2: ["Barnstormer", "Mule", "Thumper", "Boar", "Bulldog",
        "Crusher", "Rhino", "Grizzly", "Mammoth", "Juggernaut"],
    3: ["Buzz", "Stinger", "Swarm", "Piranha", "Viper",
        "Cyclone", "Tempest", "Razor", "Fury", "Havoc"],
    4: ["Longshot", "Ranger", "Falcon", "Sentinel", "Warden",
        "Harbinger", "Paladin", "Valkyrie", "Titan", "Doomsday"],
}

# How each class fires, from the first to the last gun of the class: seconds between trigger pulls,
# shots per pull, shots per second inside a pull, magazine and stability. A pull's burst always ends
# before the next pull is allowed (combo / fire rate < shoot time).
CLASS_HANDLING = {
    1: {"shoot_time": (0.50, 0.40), "combo": 1, "fire_rate": (10, 10), "magazine": (12, 17), "stability": (0.50, 0.60)},
    2: {"shoot_time": (0.90, 0.75), "combo": 2, "fire_rate": (25, 25), "magazine": (8, 12), "stability": (0.30, 0.40)},
    3: {"shoot_time": (0.45, 0.36), "combo": 3, "fire_rate": (14, 16), "magazine": (30, 40), "stability": (0.40, 0.50)},
    4: {"shoot_time": (0.50, 0.40), "combo": 3, "fire_rate": (11, 13), "magazine": (30, 45), "stability": (0.70, 0.85)},
}

FIRST_OUTPUT = D(2)          # gold per second of the starting gun
EARLY_OUTPUT_RATIO = D("2.8")
LATE_OUTPUT_RATIO = D("3.6")
EARLY_LEVELS = 8
FIRST_PAYBACK = D(50)        # seconds of its own output that the starting gun costs: 100 gold
PAYBACK_GROWTH = D("1.327")  # later guns take longer to pay for themselves
SELL_SHARE = D(5)            # the trash can pays a fifth of the catalogue price
FIRST_BATTLE_DPS = D(50)
BATTLE_GROWTH = D("1.16")


def gun_class(n):
    return (n - 1) // GUNS_PER_CLASS + 1


def _exact_output(n):
    early = min(n, EARLY_LEVELS) - 1
    late = max(0, n - EARLY_LEVELS)
    return FIRST_OUTPUT * EARLY_OUTPUT_RATIO ** early * LATE_OUTPUT_RATIO ** late


def output_per_second(n):
    return significant(_exact_output(n))


def interval_ms(n):
    """Bigger guns pay out less often but more at a time."""
    return 2000 + 100 * (n - 1)


def payout(n):
    return significant(output_per_second(n) * interval_ms(n) / 1000)


def price(n):
    # The starting gun's price is also the board's first purchase price (100).
    return significant(_exact_output(n) * FIRST_PAYBACK * PAYBACK_GROWTH ** (n - 1))


def sell_value(n):
    return significant(price(n) / SELL_SHARE)


def diamond_price(n):
    return 10 + 3 * n


def diamond_step(n):
    return 2 + n // 5


def _handling(n):
    handling = CLASS_HANDLING[gun_class(n)]
    t = D((n - 1) % GUNS_PER_CLASS) / (GUNS_PER_CLASS - 1)
    return handling, t


def battle(n):
    """The player's gun n in battle: the GunData record of weapon ID n."""
    handling, t = _handling(n)
    shoot_time = places(lerp(*handling["shoot_time"], t), 2)
    combo = handling["combo"]
    dps = FIRST_BATTLE_DPS * BATTLE_GROWTH ** (n - 1)
    damage = whole(dps * shoot_time / combo)
    return {
        "shoot_time": shoot_time,
        "combo": combo,
        "damage": damage,
        "magazine": whole(lerp(*handling["magazine"], t)),
        "fire_rate": places(lerp(*handling["fire_rate"], t), 1),
        "stability": places(lerp(*handling["stability"], t), 2),
    }


def battle_dps(n):
    stats = battle(n)
    return D(stats["damage"] * stats["combo"]) / stats["shoot_time"]


def _display_damage(n):
    """The gun views draw Damage / 100 as a bar: 10 for the first gun, 98 for the last."""
    spread = (battle_dps(GUN_COUNT) / battle_dps(1)).ln()
    return 10 + whole(88 * (battle_dps(n) / battle_dps(1)).ln() / spread)


def _display_fire_rate(n):
    stats = battle(n)
    return min(100, whole(D(stats["combo"]) / stats["shoot_time"] * 11))


def name(n):
    return CLASS_NAMES[gun_class(n)][(n - 1) % GUNS_PER_CLASS]


def model(n):
    return "Gun_%02d" % n


def catalogue():
    """One dict per gun, in merge order."""
    guns = []
    for n in range(1, GUN_COUNT + 1):
        stats = battle(n)
        guns.append({
            "id": n,
            "name": name(n),
            "model": model(n),
            "type": gun_class(n),
            "display_damage": _display_damage(n),
            "magazine": stats["magazine"],
            "display_fire_rate": _display_fire_rate(n),
            "accuracy": whole(stats["stability"] * 100),
            "diamond_price": diamond_price(n),
            "diamond_step": diamond_step(n),
            "interval": interval_ms(n),
            "sell": sell_value(n),
            "payout": payout(n),
            "output": output_per_second(n),
            "price": price(n),
            "show_damage": stats["damage"],
        })
    return guns
