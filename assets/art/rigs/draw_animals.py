"""Draws the yard's cow, the pet chicken, their cards and the animals that walk in the ranking's rows."""

from dataclasses import replace

from cast.farm import Coat, Stance, draw_chicken, draw_cow
from cast.pen import at, write_sequence

COW = Coat("#FFFBF4", "#77625C")
PINK_COW = Coat("#FFE3E8", "#F28FAA")
HEN = Coat("#FFFBF4", "#F6E2C0")
BLUE_HEN = Coat("#BFE0F8", "#7FB2E5")

STILL = Stance()
SITTING = Stance(sit=1)
SITTING_DOWN = [STILL, Stance(sit=0.35), Stance(sit=0.7), SITTING]
WALK = [Stance(stride=stride, bob=bob, tail=8 * stride, wing=10 * bob)
        for stride, bob in ((1, 0), (0.5, 1), (-0.5, 1.5), (-1, 0), (-0.5, 1.5), (0.5, 1))]


def blinking(stance, length):
    return [stance] * (length - 2) + [replace(stance, eyes="shut"), stance]


def wagging(stance):
    return [replace(stance, tail=angle) for angle in (0, 14, 28, 14)]


def breathing(stance):
    return [stance] * 3 + [replace(stance, bob=-1, tail=6)] * 3


GRAZING = [Stance(stoop=1, eyes="happy", chew=chew) for chew in (1, -1)]
COW_MOVES = {
    "Blink": blinking(STILL, 8),
    "TailWagging": wagging(STILL),
    "Walk": WALK,
    "Eat": [STILL] + [Stance(stoop=stoop) for stoop in (0.25, 0.5, 0.75, 1)] + GRAZING * 2,
    "Eatting": GRAZING,
    "SitDown": SITTING_DOWN,
    "Sitting_Blink": blinking(SITTING, 8),
    "Sitting_Sleep": breathing(replace(SITTING, eyes="asleep")),
    "Sitting_TailWagging": wagging(SITTING),
    "StandUp": SITTING_DOWN[::-1],
}

PECK = [Stance(stoop=0.6), Stance(stoop=1, eyes="shut")]
SETTLING = [STILL, Stance(wing=35), Stance(sit=0.35, wing=20), Stance(sit=0.7, wing=35), SITTING, SITTING]
CHICKEN_MOVES = {
    "StandBy": breathing(STILL),
    "LookAround": [STILL] + [Stance(looking_back=True)] * 3 + [STILL] * 2 + [Stance(looking_back=True)] * 2 + [STILL],
    "Eat": [STILL, Stance(stoop=0.3)] + PECK * 3 + [PECK[0], Stance(stoop=0.3), STILL],
    "SitDown": SETTLING,
    "Sitting": breathing(SITTING) + breathing(replace(SITTING, eyes="shut")),
    "StandUp": SETTLING[::-1],
    "Blink": blinking(STILL, 4) * 2,
    "Walk": WALK,
}


def write_animal(group, name, draw, coat, stances, side, ground, scale=1, atlas=None):
    """Writes square frames of `side` in which the feet stand `ground` below the centre."""
    frames = [at(draw(coat, stance), y=ground, scale=scale) for stance in stances]
    write_sequence(group, name, (side, side), frames, atlas or group)


def main():
    for move, stances in COW_MOVES.items():
        write_animal("Animals_Cow", f"Cow_{move}", draw_cow, COW, stances, 160, 50)
    for move, stances in CHICKEN_MOVES.items():
        write_animal("Animals_Chicken", f"Chicken_{move}", draw_chicken, HEN, stances, 80, 32)

    happy = Stance(eyes="happy")
    write_animal("Portrait", "Cow_Portrait", draw_cow, COW, wagging(STILL) * 2 + wagging(happy), 300, 95, 1.9,
                 "CowCard")
    flapping = [replace(happy, wing=wing, bob=wing / 20) for wing in (40, 0) * 2]
    write_animal("Portrait", "Chicken_Portrait", draw_chicken, HEN, breathing(STILL) + flapping, 300, 105, 3.3,
                 "ChickenCard")

    # The rows place each of these frames differently; the grounds put all feet on one line.
    for group, name, draw, coat, side, ground, scale in (
            ("Animals_Chick", "Chick_Blue", draw_chicken, replace(BLUE_HEN, young=True), 176, 80, 1.35),
            ("Animals_Chicken", "Chicken_Blue", draw_chicken, BLUE_HEN, 144, 65, 1.65),
            ("Animals_Calf", "Calf_Pink", draw_cow, replace(PINK_COW, young=True), 224, 100, 0.85),
            ("Animals_Cow", "Cow_Pink", draw_cow, PINK_COW, 192, 88, 1.05)):
        write_animal(group, f"{name}_Walk", draw, coat, WALK, side, ground, scale, "RankingAnimals")


if __name__ == "__main__":
    main()
