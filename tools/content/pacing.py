#!/usr/bin/env python3
"""How fast the merge board climbs with the generated gun catalogue.

    python3 tools/content/pacing.py            # one long session: when each gun is first reached
    python3 tools/content/pacing.py --week     # a first week of three short sessions a day

The player buys whenever a slot is free and gold allows, merges at once and, when a full board has
nothing left to merge, sells its weakest gun.

It follows the board's rules: the price of purchase N is 100 for the first and then
244 * 1.0629^(N + 1) cut to a whole number; the buy button sells gun 1 until gun 6 is reached, then
gun (best - 4), or, once two guns of (best - 2) or more stand on the board, a shuffled cycle of the
five guns below that; gold per second counts the best gun in full and every other gun at half.
The long session leaves out gifts, offline earnings, boosts and battle rewards. The week adds, per
day, three sessions of twenty minutes, each opened with the offline earnings of the gap before it
(half rate, two hours at most, tripled by a video), five speed boosts (150 s at x6) and up to ten
supply boxes (--boxes) of six guns chosen from the best gun as the gift boxes choose them; battle rewards and the
lucky wheel are still left out.
"""

import argparse
import math
import random

import battle
import weapons

SLOTS = 12
START_GOLD = 1000


def board_price(purchases):
    if purchases == 0:
        return 100
    return math.floor(244 * 1.0629 ** (purchases + 1))


class Board:
    def __init__(self, seed):
        self.slots = [1] + [0] * (SLOTS - 1)
        self.best = 1
        self.offered = 1
        self.cycle = []
        self.index = 0
        self.random = random.Random(seed)
        self.output = [0.0] + [float(weapons.output_per_second(n)) for n in range(1, weapons.GUN_COUNT + 1)]

    def earnings(self):
        guns = sorted((gun for gun in self.slots if gun), reverse=True)
        return self.output[guns[0]] + sum(self.output[gun] for gun in guns[1:]) / 2

    def merge(self, on_new_best):
        merged = True
        while merged:
            merged = False
            for level in range(1, weapons.GUN_COUNT):
                same = [i for i, gun in enumerate(self.slots) if gun == level]
                if len(same) >= 2:
                    self.slots[same[0]], self.slots[same[1]] = level + 1, 0
                    if level + 1 > self.best:
                        self.best = level + 1
                        on_new_best(self.best)
                    merged = True
                    break

    def next_offer(self):
        if self.best <= 2:
            return
        low = 1 if self.best < 6 else self.best - 4
        if sum(1 for gun in self.slots if gun >= self.best - 2) < 2:
            self.offered = low
            return
        removed = False
        for level in range(low, 0, -1):
            if level not in self.cycle:
                self.cycle.append(level)
                if len(self.cycle) > 5:
                    self.cycle.remove(min(self.cycle))
                    removed = True
        if removed:
            shuffled = []
            for level in self.cycle:
                shuffled.insert(self.random.randint(0, len(shuffled)), level)
            self.cycle = shuffled
        self.index = (self.index + 1) % len(self.cycle)
        self.offered = self.cycle[self.index]


    def gift_box(self):
        """The six guns of a reward gift box for the current best gun."""
        a = self.best
        if a in (5, 6):
            return [1, 1, 1, 2, 2, 2]
        if 7 <= a <= 19:
            draws = [a - 6 if self.random.randint(0, 9) < 5 else a - 5 for _ in range(2)]
            return [a - 5] * 3 + [1 if a < 9 else a - 7] + draws
        if 20 <= a <= 29:
            return [a - 5, a - 5, a - 6, a - 7, a - 7, a - 7]
        if 30 <= a <= 37:
            return [a - 5, a - 6, a - 6, a - 7, a - 8, a - 8]
        return [max(a - 5, 1), max(a - 6, 1), max(a - 7, 1)] + [max(a - 8, 1)] * 3


class Player:
    def __init__(self):
        self.board = Board(seed=1)
        self.gold = START_GOLD
        self.purchases = 0
        self.gifts = []
        self.second = 0

    def play(self, seconds, boost_seconds=0, on_new_best=lambda level: None):
        for tick in range(seconds):
            while 0 in self.board.slots and self.gifts:
                self.board.slots[self.board.slots.index(0)] = self.gifts.pop(0)
                self.board.merge(on_new_best)
            while 0 in self.board.slots and self.gold >= board_price(self.purchases):
                self.gold -= board_price(self.purchases)
                self.board.slots[self.board.slots.index(0)] = self.board.offered
                self.purchases += 1
                self.board.next_offer()
                self.board.merge(on_new_best)
            if 0 not in self.board.slots:
                # A full board of unmergeable guns: the weakest goes to the trash can.
                weakest = min(self.board.slots)
                self.gold += float(weapons.sell_value(weakest))
                self.board.slots[self.board.slots.index(weakest)] = 0
            self.gold += self.board.earnings() * (6 if tick < boost_seconds else 1)
            self.second += 1


def long_session(hours):
    player = Player()

    def report(level):
        print("gun %2d after %6.1f min, purchase %4d, board price %.3g" %
              (level, player.second / 60, player.purchases, board_price(player.purchases)))

    player.play(int(hours * 3600), on_new_best=report)


def week(boxes_per_day):
    player = Player()
    session = 20 * 60
    gaps = [4 * 3600, 4 * 3600, 12 * 3600]  # before the second and third session, then overnight
    boxes = [boxes_per_day // 3 + (1 if i < boxes_per_day % 3 else 0) for i in range(3)]
    for day in range(1, 8):
        for index in range(3):
            if day > 1 or index > 0:
                away = gaps[index - 1]
                player.gold += 3 * player.board.earnings() / 2 * min(away, 2 * 3600)
            if player.board.best >= 5:
                for _ in range(boxes[index]):
                    player.gifts += player.board.gift_box()
            player.play(session, boost_seconds=150 * 5 // 3)
        playable = max(level["id"] for level in battle.levels() if level["recommend"] <= player.board.best)
        print("day %d: best gun %2d, board price %.3g, levels up to %d fit the best gun" %
              (day, player.board.best, board_price(player.purchases), playable))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--week", action="store_true", help="simulate a first week instead of one session")
    parser.add_argument("--hours", type=float, default=8, help="length of the single session")
    parser.add_argument("--boxes", type=int, default=10, help="supply boxes opened per day in the week (0-10)")
    args = parser.parse_args()
    if args.week:
        week(args.boxes)
    else:
        long_session(args.hours)


if __name__ == "__main__":
    main()
