"""Shooting levels: the level table, the enemy types and their guns, and every level's waves.

Map conventions (what every battle map provides under its "MapPathPoint" object; see README.md):
- player spots 1..3; path 1 is a single point, spot 1, where the player is placed at the start;
  path s (s = 2, 3) walks from spot s-1 to spot s;
- enemy paths 10*s + j (j = 1..6) start where an enemy enters and end where it stands and fights,
  in view of spot s.
"""

import weapons
from exact import D, whole

FIRST_LEVEL = 10001
LEVEL_COUNT = 60
BOSS_EVERY = 10
SPOTS = 3
ENEMY_PATHS_PER_SPOT = 6
PLAYER = "player"

# Chapters of ten levels on one map each, the boss of a chapter on one of the two scene maps; the
# last chapter tours the five map templates again. "002" is the snow map.
CHAPTER_MAPS = ["001", "002", "003", "004", "005"]
BOSS_MAPS = ["006", "007"]
ALLOWED_MAPS = CHAPTER_MAPS + BOSS_MAPS

# Enemy types. ActorModel 1 is the heavier body (second enemy template), anything else the first.
ACTORS = [
    # id, model, gun, bomb
    ("1001", 0, "E01", 0),  # rookie with a sidearm
    ("1002", 0, "E02", 0),  # rifleman, two-round bursts
    ("1003", 1, "E03", 1),  # breacher with a shotgun
    ("1004", 1, "E04", 0),  # gunner, three-round bursts
    ("1005", 0, "E05", 0),  # marksman, slow and heavy
    ("1006", 1, "E06", 1),  # veteran, fast bursts
    ("1007", 1, "E07", 1),  # commander: the boss of a chapter
]
BOSS_ACTOR = "1007"

# Enemy guns. Only every third enemy shot that hits does damage, so "threat" below is the damage
# per second one enemy in sight deals to the player's 100 health: damage * combo / (3 * shoot time).
ENEMY_GUNS = [
    # id, name, model, type, shoot time, combo, damage, magazine, fire rate, stability
    ("E01", "Sidearm", "EnemyGun_01", 1, "2.00", 1, 3, 8, "5.0", "0.30"),
    ("E02", "Trooper Rifle", "EnemyGun_02", 4, "2.00", 2, 2, 20, "8.0", "0.40"),
    ("E03", "Breacher", "EnemyGun_03", 2, "2.50", 2, 3, 6, "20.0", "0.20"),
    ("E04", "Gunner SMG", "EnemyGun_04", 3, "2.50", 3, 2, 30, "12.0", "0.30"),
    ("E05", "Marksman", "EnemyGun_05", 4, "3.50", 1, 7, 5, "2.0", "0.80"),
    ("E06", "Veteran Carbine", "EnemyGun_06", 4, "3.00", 3, 3, 30, "12.0", "0.50"),
    ("E07", "Commander", "EnemyGun_07", 3, "2.00", 3, 3, 40, "14.0", "0.50"),
]

# Which enemy types a level draws its waves from, by level number (1-based).
ACTOR_POOLS = [
    (3, ["1001"]),
    (8, ["1001", "1002"]),
    (15, ["1001", "1002", "1003"]),
    (25, ["1002", "1003", "1004"]),
    (40, ["1002", "1003", "1004", "1005"]),
    (LEVEL_COUNT, ["1002", "1004", "1005", "1006"]),
]


def level_id(number):
    return FIRST_LEVEL + number - 1


def is_boss(number):
    return number % BOSS_EVERY == 0


def map_id(number):
    chapter = (number - 1) // BOSS_EVERY
    if is_boss(number):
        return BOSS_MAPS[chapter % len(BOSS_MAPS)]
    if chapter < len(CHAPTER_MAPS):
        return CHAPTER_MAPS[chapter]
    return CHAPTER_MAPS[(number - 1) % len(CHAPTER_MAPS)]


def _recommend_exact(number):
    """The recommended gun level before it is cut to a whole gun. The first three levels fall to the
    starting gun; then one gun level every two levels (guns come quickly at first), and from level
    20 one every four (merges slow down): level 60 asks for gun 20, what a player who opens a few
    supply boxes a day has at the end of the first week (see pacing.py)."""
    if number <= 3:
        return D(1)
    if number <= 20:
        return D(1) + D(number - 2) / 2
    return D(10) + D(number - 20) / 4


def recommend(number):
    """The gun level a level is balanced for."""
    return int(_recommend_exact(number))


def enemy_hp(number):
    """Health of every enemy: the seconds of steady fire the recommended gun needs per enemy grow
    from 1.2 s to 1.8 s over the sixty levels; a boss level's enemies take a fifth longer. Between two
    steps of the recommendation health still rises with the exact curve."""
    seconds = D("1.2") + D("0.6") * (number - 1) / (LEVEL_COUNT - 1)
    if is_boss(number):
        seconds *= D("1.2")
    dps = weapons.FIRST_BATTLE_DPS * weapons.BATTLE_GROWTH ** (_recommend_exact(number) - 1)
    return whole(dps * seconds)


def try_gun(number):
    """A stronger gun offered for a video after a loss: on every third level from level 6 and on
    every boss level, two levels above the recommended gun (three for a boss)."""
    if is_boss(number):
        return min(weapons.GUN_COUNT, recommend(number) + 3)
    if number >= 6 and number % 3 == 0:
        return min(weapons.GUN_COUNT, recommend(number) + 2)
    return 0


def levels():
    result = []
    ordinary_hp = 0  # health of the last ordinary level: the next one is always a little tougher
    for number in range(1, LEVEL_COUNT + 1):
        hp = max(enemy_hp(number), ordinary_hp + 1)
        if not is_boss(number):
            ordinary_hp = hp
        result.append({
            "id": level_id(number),
            "map": map_id(number),
            "hp": hp,
            "recommend": recommend(number),
            "try_gun": try_gun(number),
            "boss": 1 if is_boss(number) else 0,
        })
    return result


def _pool(number):
    for last, pool in ACTOR_POOLS:
        if number <= last:
            return pool
    raise ValueError("no enemy pool for level %d" % number)


def spot_count(number):
    return 2 if number <= 8 else SPOTS


def enemy_count(number):
    """Three enemies on the first level, one more every fourth level, at most fifteen."""
    return min(3 + number // 4, 15)


def wave_size(number):
    """Most enemies at once: two while the player learns to aim, three from level 20."""
    return min(2 + number // 20, 3)


def _split(total, parts):
    base, extra = divmod(total, parts)
    return [base + (1 if i < extra else 0) for i in range(parts)]


def commander_count(number):
    """A boss level's commanders come with its last wave: one, two from level 40 on."""
    if not is_boss(number):
        return 0
    return 1 if number < 40 else 2


def waves(number):
    """The level's timeline as (round, order, actor, path), sorted by round and order.

    Round s is fought at spot s. Round 1 order 1 places the player on spot 1 together with the first
    enemies; every later round opens with a wave of its own in which the player walks to the next
    spot, and its enemy waves follow as orders 2, 3, ... The enemies of one wave take distinct paths.
    """
    pool = _pool(number)
    spots = spot_count(number)
    size = wave_size(number)
    drawn = 0
    rows = []
    for spot, enemies in enumerate(_split(enemy_count(number), spots), start=1):
        groups = []
        for group in _split(enemies, -(-enemies // size)):
            groups.append([pool[(number * 7 + drawn + k) % len(pool)] for k in range(group)])
            drawn += group
        commanders = commander_count(number) if spot == spots else 0
        if commanders:
            # The commanders take the place of all but one of the last wave's other enemies.
            keep = max(1, len(groups[-1]) - commanders + 1)
            groups[-1] = groups[-1][:keep] + [BOSS_ACTOR] * commanders
        rows.append((spot, 1, PLAYER, spot))
        first_order = 1 if spot == 1 else 2
        for index, group in enumerate(groups):
            order = first_order + index
            if len(group) > ENEMY_PATHS_PER_SPOT:
                raise ValueError("level %d: a wave of %d enemies has too few paths" % (number, len(group)))
            for k, actor in enumerate(group):
                path = 10 * spot + (number + index + k) % ENEMY_PATHS_PER_SPOT + 1
                rows.append((spot, order, actor, path))
    return rows


AIM_SECONDS = D(1)  # time to find and aim at the next enemy, on top of the shooting itself


def threat(actor):
    """Damage per second one enemy in sight deals to the player."""
    gun = next(g for g in ENEMY_GUNS if g[0] == next(a for a in ACTORS if a[0] == actor)[2])
    return D(gun[6] * gun[5]) / (3 * D(gun[4]))


def expected_damage(number):
    """A rough price of a level in player health, with the recommended gun: enemies are killed one
    after another, each in its kill time plus the aiming time, and all of a wave shoot until they
    fall. The tables aim at about 15 on the first level and about 60 late on (the player has 100)."""
    hp = next(level["hp"] for level in levels() if level["id"] == level_id(number))
    kill = D(hp) / weapons.battle_dps(recommend(number)) + AIM_SECONDS
    total = D(0)
    for wave in sorted({(r, o) for r, o, actor, _ in waves(number) if actor != PLAYER}):
        actors = [actor for r, o, actor, _ in waves(number) if (r, o) == wave and actor != PLAYER]
        total += sum(threat(actor) * kill * (i + 1) for i, actor in enumerate(actors))
    return total
