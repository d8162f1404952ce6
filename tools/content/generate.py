#!/usr/bin/env python3
"""Writes the game's shipped tables into assets/StreamingAssets/Datas.

    python3 tools/content/generate.py            # write the tables
    python3 tools/content/generate.py --check    # fail if a shipped table differs from what it writes

The output depends on nothing but this folder, so the same tables come out on every machine.
DefaultConfig.txt is edited by hand and left alone.
"""

import argparse
import pathlib
import sys

import battle
import meta
import weapons
from exact import D
from tables import decimal_text, float_text, quoted, render

DATAS = pathlib.Path(__file__).resolve().parents[2] / "assets" / "StreamingAssets" / "Datas"


def weapon_table():
    records = []
    for gun in weapons.catalogue():
        records.append((str(gun["id"]), [
            ("GunID", quoted(str(gun["id"]))),
            ("WeaponName", quoted(gun["name"])),
            ("WeaponLevel", str(gun["id"])),
            ("GunModel", quoted(gun["model"])),
            ("Type", str(gun["type"])),
            ("Damage", str(gun["display_damage"])),
            ("MagazineSize", str(gun["magazine"])),
            ("FiringRate", str(gun["display_fire_rate"])),
            ("Accuracy", str(gun["accuracy"])),
            ("Price_Diamond", str(gun["diamond_price"])),
            ("Add_Diamond", str(gun["diamond_step"])),
            ("Interval", str(gun["interval"])),
            ("SellGold", decimal_text(gun["sell"])),
            ("OutPut_Gold", decimal_text(gun["payout"])),
            ("Output_Gold_Second", decimal_text(gun["output"])),
            ("Price_Gold", decimal_text(gun["price"])),
            ("ShowDamage", str(gun["show_damage"])),
        ]))
    return records


def _gun_record(key, name, model, level, gun_type, shoot_time, combo, damage, magazine, fire_rate, stability):
    return (key, [
        ("GunID", quoted(key)),
        ("WeaponName", quoted(name)),
        ("WeaponLevel", str(level)),
        ("GunModel", quoted(model)),
        ("Type", str(gun_type)),
        ("ShootTime", float_text(shoot_time)),
        ("Combo", str(combo)),
        ("Damage", str(damage)),
        ("Magazine", str(magazine)),
        ("FireRate", float_text(fire_rate, 1)),
        ("Stability", float_text(stability)),
    ])


def gun_table():
    records = []
    for n in range(1, weapons.GUN_COUNT + 1):
        stats = weapons.battle(n)
        records.append(_gun_record(str(n), weapons.name(n), weapons.model(n), n, weapons.gun_class(n),
                                   stats["shoot_time"], stats["combo"], stats["damage"], stats["magazine"],
                                   stats["fire_rate"], stats["stability"]))
    for key, name, model, gun_type, shoot_time, combo, damage, magazine, fire_rate, stability in battle.ENEMY_GUNS:
        # Enemy guns have no merge level; 0 keeps them clear of the player's gun levels.
        records.append(_gun_record(key, name, model, 0, gun_type, D(shoot_time), combo, damage, magazine,
                                   D(fire_rate), D(stability)))
    return records


def actor_table():
    return [(actor, [
        ("ActorID", quoted(actor)),
        ("ActorModel", str(model)),
        ("GunID", quoted(gun)),
        ("Bomb", str(bomb)),
    ]) for actor, model, gun, bomb in battle.ACTORS]


def level_table():
    return [(str(level["id"]), [
        ("LevelID", quoted(str(level["id"]))),
        ("MapID", quoted(level["map"])),
        ("EnemyHP", str(level["hp"])),
        ("Recommend", str(level["recommend"])),
        ("TryGun", str(level["try_gun"])),
        ("IsBoss", str(level["boss"])),
    ]) for level in battle.levels()]


def wave_table():
    records = []
    for number in range(1, battle.LEVEL_COUNT + 1):
        level = str(battle.level_id(number))
        for round_number, order, actor, path in battle.waves(number):
            key = str(len(records) + 1)
            records.append((key, [
                ("ID", quoted(key)),
                ("LevelID", quoted(level)),
                ("Round", str(round_number)),
                ("Order", str(order)),
                ("ActorID", quoted(actor)),
                ("PathID", str(path)),
            ]))
    return records


def task_table():
    return [(str(task_id), [
        ("ID", str(task_id)),
        ("TaskDes", quoted(text)),
        ("TaskAdOrNo", str(advertising)),
        ("TaskType", str(kind)),
        ("CompletedNum", str(target)),
        ("RewardType", str(reward_type)),
        ("RewardNum", reward),
    ]) for task_id, (text, advertising, kind, target, reward_type, reward) in enumerate(meta.TASKS)]


def _product(product_id, repeatable, prices, receive, diamonds, stamina, removes_ads, discount, icon):
    return (str(product_id), [
        ("Id", str(product_id)),
        ("IsRepeat", "0" if repeatable else "1"),
        ("T1_ProductName", quoted(meta.product_name(1, product_id))),
        ("T2_ProductName", quoted(meta.product_name(2, product_id))),
        ("T3_ProductName", quoted(meta.product_name(3, product_id))),
        ("T1_Amount", prices[0]),
        ("T2_Amount", prices[1]),
        ("T3_Amount", prices[2]),
        ("ReceiveType", str(receive)),
        # The bundle's completion never grants gold, so no product carries any.
        ("Gold_ReceiveNum", "0"),
        ("Diamond_ReceiveNum", str(diamonds)),
        ("Stamina_ReceiveNum", str(stamina)),
        ("RemoveAds", "0" if removes_ads else "1"),
        ("Discount", quoted(discount)),
        ("IconName", quoted(icon)),
    ])


def product_table():
    records = []
    for index, (diamonds, tier1, tier2, tier3) in enumerate(meta.DIAMOND_PACKS, start=1):
        records.append(_product(10000 + index, True, (tier1, tier2, tier3), meta.RECEIVE_DIAMOND, diamonds, 0,
                                False, meta.pack_discount(diamonds, tier1), "icon_diamond_%d" % index))
    bundle = meta.GIFT_BUNDLE
    records.append(_product(bundle["id"], False, bundle["prices"], meta.RECEIVE_BUNDLE, bundle["diamonds"],
                            bundle["stamina"], True, bundle["discount"], bundle["icon"]))
    return records


def wheel_table():
    return [(str(slot), [
        ("ID", str(slot)),
        ("ZhaunPanRewardType", str(kind)),
        ("ZhuanPanRewardNum", str(amount)),
        ("ZhuanPanGaiLu", str(chance)),
    ]) for slot, (kind, amount, chance) in enumerate(meta.WHEEL)]


TABLES = {
    "WeaponData.txt": weapon_table,
    "GunData.txt": gun_table,
    "ActorData.txt": actor_table,
    "LevelConfigData.txt": level_table,
    "CSLevelData.txt": wave_table,
    "TaskConfig.txt": task_table,
    "ProductData.txt": product_table,
    "ZhuanPanConfig.txt": wheel_table,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="compare with the shipped tables, write nothing")
    parser.add_argument("--out", type=pathlib.Path, default=DATAS, help="folder to write to")
    args = parser.parse_args()

    stale = []
    for file_name, build in TABLES.items():
        text = render(build())
        path = args.out / file_name
        if args.check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(file_name)
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(text.encode("utf-8"))
    if stale:
        print("out of date, run generate.py: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
