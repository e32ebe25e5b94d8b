#!/usr/bin/env python3
"""Lets the robot play new games to the grade Legend, and prints how they went as a Markdown table.

Usage: tools/balance.py [--days] [SEED...]    (after scripts/build.sh; --days also prints every day)
"""

import json
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

DRIVER = Path(__file__).resolve().parent.parent / "build/release/solvarra-drive"
GRADES = ["Chick", "Starter", "Normal", "Skilled", "Bronze", "Silver", "Gold", "Platinum", "Diamond", "Legend"]
MOST_DAYS = 150


@dataclass
class Evening:
    """The state of a game after a day's report."""
    gold: int
    best: int
    grade: int
    upgrades: int


def play(seed):
    with subprocess.Popen([DRIVER, "--seed", str(seed)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          text=True) as driver:
        def ask(command):
            print(command, file=driver.stdin, flush=True)
            answer = json.loads(driver.stdout.readline())
            if not answer["ok"] or answer.get("log"):
                sys.exit(f"seed {seed}, day {len(days) + 1}: {answer}")
            return answer

        days = []
        while len(days) < MOST_DAYS and not (days and days[-1].grade == len(GRADES)):
            ask("play 1")
            ask("log")
            save = json.loads(ask("state")["save"])
            report = json.loads(save["reportData"])
            days.append(Evening(int(save["gold"]), int(report["highTotalSales"]),
                                int(json.loads(save["restaurantData"])["restaurantGradeType"]),
                                int(report["upgradeCount"])))
        return days


def summary(days):
    bought = [day for day in range(2, len(days) + 1) if days[day - 1].upgrades > days[day - 2].upgrades]
    early = [1] + [day for day in bought if day <= 30] + [31]
    reached = [next((day for day, evening in enumerate(days, 1) if evening.grade > grade), "-")
               for grade in range(len(GRADES))]
    return [bought[0], max(b - a for a, b in zip(early, early[1:])), *reached]


def main():
    seeds = [int(word) for word in sys.argv[1:] if word != "--days"] or [1, 2, 3, 4, 5, 6]
    with ThreadPoolExecutor() as pool:
        games = list(pool.map(play, seeds))
    rows = [["seed", "first upgrade", "longest wait to day 30", *GRADES], ["---"] * (3 + len(GRADES))]
    rows += [[seed, *summary(days)] for seed, days in zip(seeds, games)]
    for row in rows:
        print("| " + " | ".join(map(str, row)) + " |")
    if "--days" in sys.argv:
        for day, evening in enumerate(games[0], 1):
            print(day, evening)


if __name__ == "__main__":
    main()
