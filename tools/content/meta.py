"""Daily tasks, store products and the lucky wheel.

Diamonds are the scarce currency: a speed boost costs 10, tripled offline earnings 5, guns in the
shop 22 and up, a store video pays 3. Task and wheel rewards are sized against those prices so a
day of tasks buys a couple of boosts, and gold rewards are multiples of the board's current gun
price, so they stay worth the same however far the player has come.
"""

from exact import D, whole

# Task kinds: 0 kills, 1 wins, 2 videos watched, 3 headshots, 4 reach a gun (target = weapon ID),
# 5 merges, 6 diamonds gained, 7 wheel spins. Rewards: 0 gold (x board price), 1 diamonds, 2 stamina.
KILL, WIN, VIDEO, HEADSHOT, UNLOCK, MERGE, DIAMONDS, WHEEL = range(8)
GOLD, DIAMOND, STAMINA = range(3)
ORDINARY, ADVERTISING = 0, 1

TASKS = [
    # Day one (IDs 0-2): what a new player does anyway.
    ("Merge guns 10 times", ORDINARY, MERGE, 10, GOLD, "3.0"),
    ("Win 3 levels", ORDINARY, WIN, 3, DIAMOND, "20"),
    ("Defeat 20 enemies", ORDINARY, KILL, 20, STAMINA, "15"),
    # Day two (IDs 3-5): a gun a day-two player is close to, headshots, and the first videos.
    ("Unlock the Mule (gun 12)", ORDINARY, UNLOCK, 12, DIAMOND, "30"),
    ("Land 10 headshots", ORDINARY, HEADSHOT, 10, GOLD, "4.0"),
    ("Watch 3 videos", ADVERTISING, VIDEO, 3, DIAMOND, "25"),
    # Drawn from day three on: ordinary tasks...
    ("Defeat 50 enemies", ORDINARY, KILL, 50, GOLD, "4.0"),
    ("Win 5 levels", ORDINARY, WIN, 5, DIAMOND, "25"),
    ("Land 20 headshots", ORDINARY, HEADSHOT, 20, STAMINA, "20"),
    ("Merge guns 30 times", ORDINARY, MERGE, 30, GOLD, "6.0"),
    ("Unlock the Crusher (gun 16)", ORDINARY, UNLOCK, 16, DIAMOND, "40"),
    # ...and advertising tasks, three of which are needed for any day.
    ("Watch 3 videos", ADVERTISING, VIDEO, 3, DIAMOND, "20"),
    ("Spin the lucky wheel twice", ADVERTISING, WHEEL, 2, GOLD, "5.0"),
    ("Collect 50 diamonds", ADVERTISING, DIAMONDS, 50, STAMINA, "20"),
    ("Watch 5 videos", ADVERTISING, VIDEO, 5, DIAMOND, "35"),
    ("Spin the lucky wheel 3 times", ADVERTISING, WHEEL, 3, DIAMOND, "25"),
    ("Collect 100 diamonds", ADVERTISING, DIAMONDS, 100, GOLD, "8.0"),
]

# Store. Group 1 (IDs 10001...) lists the diamond packs, product 20001 is the one-time gift bundle,
# which also removes ads. Three price tiers per product; tier 1 is the one in use.
DIAMOND_PACKS = [
    # diamonds, tier 1, tier 2, tier 3 prices in dollars
    (60, "0.99", "1.99", "0.49"),
    (330, "4.99", "5.99", "2.99"),
    (700, "9.99", "11.99", "5.99"),
    (1500, "19.99", "22.99", "11.99"),
    (4000, "49.99", "54.99", "29.99"),
    (8500, "99.99", "109.99", "59.99"),
]
GIFT_BUNDLE = {"id": 20001, "diamonds": 500, "stamina": 100, "prices": ("4.99", "5.99", "2.99"),
               "discount": "Best value", "icon": "icon_gift_bundle"}

# ReceiveType: 0 gold, 1 diamonds, 2 stamina, 3 bundle.
RECEIVE_DIAMOND, RECEIVE_BUNDLE = 1, 3

# Lucky wheel, in ring order: prize kind (0 gold in minutes of board earnings, 1 diamonds,
# 2 gift box, 3 stamina), amount, chance in percent. Small prizes often, a rare 50 diamonds; the
# slots alternate kinds so the ring looks varied.
WHEEL = [
    (0, 10, 22),
    (1, 5, 22),
    (2, 1, 10),
    (3, 10, 18),
    (0, 30, 12),
    (1, 20, 8),
    (0, 60, 5),
    (1, 50, 3),
]


def pack_discount(diamonds, price):
    """The label of a pack: how many more diamonds per dollar than the smallest pack, if any."""
    base_diamonds, base_price = DIAMOND_PACKS[0][0], DIAMOND_PACKS[0][1]
    extra = D(diamonds) / D(price) / (D(base_diamonds) / D(base_price)) - 1
    percent = whole(extra * 100)
    return "+%d%%" % percent if percent > 0 else ""


def product_name(tier, product_id):
    return "com.armory.idlegun.t%d.p%d" % (tier, product_id)
