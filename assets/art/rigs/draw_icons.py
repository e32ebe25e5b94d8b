"""The group "Icon": menu and settings icons, marks, coins and what stands in thought bubbles."""

from objects import symbols
from objects.pen import (BROWN, GLASS, GOLD, STEEL, around, ball, box, cloud, dots, flat, gleam, line, mirrored, oval,
                         pale, polar, put, rounded, scatter, shade, shape, solid, star, tube)
from objects.symbols import arrow, badge, big_star, coin, glint, heart, sign
from sketch import (BLUE, CREAM, GRASS, GREEN, INK, ORANGE, PINK, RED, SAND, SLATE, TEAL, VIOLET, WHITE, WOOD, YELLOW,
                    write_sprite)

GROUP = "Icon"
GREY = "#BDB4AA"


def market():
    return symbols.stall(GREEN, ball(-15, 9, 8, RED) + ball(15, 9, 8, GRASS) + ball(0, 8, 8.5, ORANGE))


def restaurant():
    door = solid("M4 34V13a9.5 9.5 0 0 1 19 0V34Z", TEAL, dots([(18, 23)], 1.8, YELLOW), 2, 2.5)
    window = shape(box(-13, 13, 18, 16, 2), GLASS, 2.5) + line("M-13 5v16", INK, 2)
    return (solid(box(0, 10, 60, 48, 2), CREAM) + door + window + solid(box(0, -27, 40, 16), YELLOW, depth=2)
            + put(symbols.paw(BROWN), 0, -28, 0.26) + put(symbols.awning(RED), y=-8))


def backpack():
    return (tube("M-9-25Q0-40 9-25", BROWN, 3.5, 2.4) + mirrored(solid(box(-28, 17, 14, 24, 5), BROWN, depth=2))
            + solid(box(0, 5, 54, 60, 14), "#DB9450") + solid(box(0, 20, 32, 17, 5), "#EDB573", depth=2, width=2.4)
            + solid("M-27-11Q-27-26-13-26H13Q27-26 27-11Q27 4 0 4T-27-11Z", RED, gleam("M-20-13q1-6 8-7"))
            + solid(box(0, 3, 11, 12, 3), GOLD, depth=1.5, width=2.4))


def clipboard():
    rows = "".join(line(f"M-15 {y}l3 4 6-8", GREEN, 3.2) + line(f"M0 {y}h14", GREY, 3.2) for y in (-10, 4, 18))
    return (solid(box(0, 3, 58, 66, 7), "#C98E50") + shape(box(0, 4, 44, 52, 3), WHITE, 2.4) + rows
            + solid("M-13-21v-9h6a7 7 0 0 1 14 0h6v9Z", STEEL, depth=2))


def book():
    cover = flat(box(-25, 0, 13, 80, 0), shade(RED)) + put(symbols.chef_hat(), 5, -6, 0.46)
    return (shape(box(0, 24, 56, 18, 7), CREAM) + line("M-19 27h44", SAND, 2)
            + shape("M8 22v15l5-4 5 4V22Z", YELLOW, 2.2) + solid(box(0, -6, 58, 56, 6), RED, cover))


def chart():
    bars = ((-21, 24, TEAL), (0, 38, YELLOW), (21, 60, RED))
    return "".join(solid(box(x, 30 - h / 2, 17, h, 3), color, gleam(f"M{x - 3} {36 - h}v7", 2.5), 3)
                   for x, h, color in bars) + tube("M-32 31H32", WOOD, 3.5, 2.5)


def shopping_bag():
    return (solid("M-25-15H25L30 29Q30 34 25 34H-25Q-30 34-30 29Z", PINK, gleam("M-21-2l-2 18"), 4)
            + put(symbols.paw(WHITE), 0, 15, 0.68) + tube("M-12-8C-14-41 14-41 12-8", YELLOW, 3.5, 2.5))


def gear():
    tooth = ((26, -21), (26, -14), (36, -10), (36, 10), (26, 14))
    outline = rounded([polar(r, 45 * i + a) for i in range(8) for r, a in tooth], 0.25)
    return solid(outline, "#AEB9CC", gleam("M-19-7A20 20 0 0 1-7-19")) + solid(oval(0, 0, 11), CREAM, depth=-2.5)


def share():
    return (tube("M19-21L-20 0L19 21", CREAM, 5) + ball(-20, 0, 13, ORANGE) + ball(20, -21, 12, TEAL)
            + ball(20, 21, 12, RED))


def camera():
    return (shape(box(-23, -19, 11, 9, 2), RED, 2.5) + solid("M-13-15l4-11h20l4 11Z", STEEL, depth=1.5)
            + solid(box(0, 6, 70, 46, 9), TEAL, flat(box(0, -13, 80, 16, 0), CREAM) + dots([(26, -10)], 3, ORANGE))
            + shape(oval(1, 6, 17), WHITE) + ball(1, 6, 10.5, "#4F6C9E", width=2.4))


def turn_back():
    return solid("M-35-8L-8-32V-18C40-20 46 32 4 32H-14V17H3C19 17 17 1-8 2V16Z", ORANGE, gleam("M-25-9l11-10"))


def note(color):
    outline = "M-16-24L29-34V14A12 10 0 1 1 22 5V-16L-9-9V23A12 10 0 1 1-16 14Z"
    return solid(outline, color, gleam("M-10-20l16-3.5M-28 22q1-3 5-4", 2.5), 2.5)


def speaker(color, waves=True):
    horn = solid(rounded([(-34, -12), (-19, -12), (3, -32), (3, 32), (-19, 12), (-34, 12)], 0.16), color,
                 gleam("M-28-5h10l12-11"))
    return horn + (tube("M14-10Q20 0 14 10M24-22Q38 0 24 22", WHITE, 3.5, 2.4) if waves else "")


def phone(color, is_shaking=True):
    body = solid(box(0, 0, 34, 60, 7), color, shape(box(0, -3, 23, 40, 2), GLASS, 2) + dots([(0, 23)], 2.4, WHITE), 2)
    shake = mirrored(tube("M-28-15l-5 7.5 5 7.5-5 7.5 5 7.5", WHITE, 2.5, 2)) if is_shaking else ""
    return put(body, turn=8) + shake


def bell(color):
    return (ball(0, 27, 8, shade(color)) + ball(0, -30, 5, color)
            + solid("M-30 23Q-33 18-27 14C-16 4-28-28 0-28S16 4 27 14Q33 18 30 23Z", color, gleam("M-13-6q0-12 8-15")))


def muted(body):
    return body + tube("M-26-26L26 26", RED, 6, 2.6)


def globe():
    land = ("M-32-18Q-18-34-4-26Q2-18-8-14T-12-2Q0 0-2 10T-12 26Q-20 18-19 8T-36-4Z"
            "M14-32Q6-18 16-14Q6-6 12 2T20 22Q34 14 38-10Z")
    return ball(0, 0, 34, BLUE, shape(land, GRASS, 2))


def mail():
    folds = line("M-33 23L-8 0M33 23L8 0", SAND, 2.5) + shape("M-35-24L0 7L35-24Z", WHITE, 2.5)
    return solid(box(0, 0, 70, 50, 6), CREAM, folds, 2.5) + put(heart(), 0, 5, 0.3)


def chat():
    bubble = "M-18-28H18Q34-28 34-12V2Q34 18 18 18H-4L-20 32V18Q-34 16-34 2V-12Q-34-28-18-28Z"
    return solid(bubble, WHITE, dots([(-16, -5), (0, -5), (16, -5)], 4.5, TEAL))


def document():
    return (solid("M-26-30q0-4 4-4H10L26-18V30q0 4-4 4H-22q-4 0-4-4Z", WHITE,
                  line("M-16-18H0", RED, 4) + line("M-16-4H15M-16 8H15M-16 20H5", GREY, 3.5))
            + shape("M10-34V-18H26Z", SAND))


def lock():
    keyhole = dots([(0, 9)], 5, INK) + line("M0 10v11", INK, 4.5) + gleam("M-20 2v10")
    return tube("M-15-4V-15a15 15 0 0 1 30 0V-4", STEEL, 7) + solid(box(0, 13, 56, 42, 9), GOLD, keyhole, 4)


def smile(color):
    return mirrored(dots([(-8, -2)], 2.4, INK) + flat(oval(-13, 5, 3.6, 2.4), color)) + line("M-4 5q4 5 8 0", INK, 2.2)


def sun():
    ray = shape(rounded([(-8, -22), (0, -40), (8, -22)], 0.25), ORANGE, 2.5)
    return around(ray, 8) + ball(0, 0, 23, YELLOW, smile("#F7956B"))


def moon():
    face = line("M-22 4q4 4 8 0", INK, 2.2) + flat(oval(-16, 13, 4, 2.6), PINK) + gleam("M-26-6q2-10 9-15")
    return (solid("M0-33A33 33 0 1 0 31 13A26 26 0 0 1 0-33Z", "#FFE28A", face) + glint(20, -14, 11, YELLOW))


def calendar(mark):
    return (solid(box(0, 3, 64, 62, 8), WHITE, shape(box(0, -24, 80, 24, 0), RED, 2.5) + mark)
            + mirrored(tube("M-16-33v10", STEEL, 4, 2.4)))


def blossom():
    petal = solid("M0 0C-22-14-15-34-5-35L0-30L5-35C15-34 22-14 0 0Z", "#FBC0CC", depth=2.5)
    return put(around(petal, 5) + ball(0, 0, 8, YELLOW), y=2)


def watermelon():
    seeds = scatter(flat(oval(0, 0, 1.8, 3), INK), [(-14, -3, 30), (0, 4), (14, -3, -30), (0, -7)])
    return put(solid("M-35-12A35 38 0 0 0 35-12Z", GREEN) + shape("M-29-12A29 31 0 0 0 29-12Z", CREAM, 0.1)
               + flat("M-26-12A26 28 0 0 0 26-12Z", RED) + seeds + line("M-35-12H35"), y=-2, turn=-18)


def maple_leaf():
    half = [(9, -19), (17, -23), (15, -4), (28, -13), (36, -9), (27, 7), (31, 13), (6, 23)]
    outline = rounded([(0, -38), *half, *((-x, y) for x, y in reversed(half))], 0.15)
    return tube("M0 15V33", BROWN, 3, 2.2) + solid(outline, "#F2813B",
                                                 line("M0 22V-22M0 14L-21-3M0 14L21-3", shade(RED), 2.2))


def snowflake():
    arm = "M0 0V-32M-9-26L0-18L9-26"
    return around(line(arm, INK, 10), 6) + around(line(arm, pale(BLUE, 0.6), 5), 6) + dots([(0, 0)], 5, WHITE)


def stamp():
    return put(shape(oval(0, 0, 35), CREAM, 5, RED) + line(oval(0, 0, 28), RED, 1.8) + symbols.paw(RED), turn=-14)


def new_mark():
    # A burst with a fresh glint, which needs no word in any language.
    return solid(star(39, 30, 12), RED) + glint(-2, 1, 19) + glint(14, -13, 7, YELLOW)


def video():
    return solid(box(0, 0, 68, 52, 12), VIOLET, gleam("M-27-8q0-10 10-11")) + shape(
        rounded([(-10, -17), (19, 0), (-10, 17)]), WHITE)


def gamepad():
    outline = "M-17-20H17C33-20 42 23 28 24Q20 24 14 12H-14Q-20 24-28 24C-42 23-33-20-17-20Z"
    return solid(outline, STEEL, line("M-24-4h14M-17-11v14", SLATE, 4.5) + dots([(13, -1)], 4, RED)
                 + dots([(22, -8)], 4, GREEN))


def bulb():
    return (solid(box(0, 26, 20, 18, 6), STEEL, line("M-10 27h20", INK, 2), 2)
            + solid("M-11 19C-11 8-24 4-24-11A24 24 0 0 1 24-11C24 4 11 8 11 19Z", "#FFE07A",
                    line("M-4 18L-8-4L0 0L8-4L4 18", ORANGE, 2.4) + gleam("M-16-13q2-11 11-14", 3.5, 0.9)))


def bin_icon():
    return (solid("M-23-14H23L19 30q-1 4-5 4H-14q-4 0-5-4Z", STEEL, line("M-10-3l1 27M0-3v27M10-3l-1 27", SLATE, 2.5))
            + tube("M-8-23v-7h16v7", STEEL, 3, 2.4) + solid(box(0, -18, 58, 10, 5), STEEL, depth=2))


def sad_face():
    side = line("M-19-7l11-5", INK, 2.6) + flat(oval(-12, 0, 3.4, 4.4), INK)
    ears = mirrored(solid("M-30-8L-33-30L-10-22Z", "#A9C8EC", depth=1))
    return (ears + solid(oval(0, 3, 33, 28), "#A9C8EC", mirrored(side) + line("M-9 18q9-11 18 0", INK, 3))
            + put(symbols.drop(), 21, 16, 0.36))


def chicken():
    face = dots([(-11, 3), (11, 3)], 3.2, INK) + dots([(-19, 12), (19, 12)], 4, PINK)
    return (solid(cloud(0, -22, 12, 9, 5), RED, depth=2) + solid(oval(0, 7, 30, 27), WHITE, face)
            + shape(oval(0, 21, 4, 6), RED, 2.2) + shape(rounded([(-9, 10), (0, 3), (9, 10), (0, 19)]), ORANGE, 2.4))


def cow():
    side = shape("M-18-20Q-26-26-20-35Q-17-28-9-26Z", SAND, 2.5) + put(shape(oval(0, 0, 10, 6), SLATE), -27, -11, 1, 20)
    face = flat(oval(18, -17, 15, 14), SLATE) + dots([(-10, -1), (10, -1)], 3.2, INK)
    return (mirrored(side) + solid(box(0, 0, 52, 52, 22), WHITE, face)
            + solid(oval(0, 20, 25, 14), "#F8B9B4", dots([(-9, 19), (9, 19)], 2.6, INK), 2.5))


def price_coin(color, turn):
    """A coin with an arrow that tells which way the price has moved."""
    return put(coin(), -4, -2, 0.9) + put(arrow(color), 20, 17, 0.5, turn)


def app_icon():
    rays = around(flat("M0 0L-16-100H16Z", WHITE, 0.22), 10)
    stripes = line("M-7-20v6M0-21v9M7-20v6", "#DD8633", 3)
    cat = (solid(box(0, 64, 62, 44, 16), RED) + put(symbols.cat_head("#F9B062") + stripes, 0, 17, 1.38)
           + put(symbols.chef_hat(), 0, -32, 0.68))
    return solid(box(0, 0, 122, 122, 28), TEAL, rays + cat, 0)


def full_size_icons():
    days = "".join(flat(box(x, y, 10, 9, 2), ORANGE if (x, y) == (0, 18) else SAND)
                   for x in (-16, 0, 16) for y in (2, 18))
    return {
        "Market": market(), "ChefHat": symbols.chef_hat(), "Open": restaurant(), "Inventory": backpack(),
        "FoodList": symbols.cloche(), "Quest": clipboard(), "RecipeBook": book(), "Ranking": symbols.trophy(),
        "Upgrade": put(arrow(GREEN), -2) + glint(27, -24, 10, YELLOW) + glint(-28, 22, 8, YELLOW),
        "Statistics": chart(), "Shop": shopping_bag(), "Settings": gear(), "Share": share(), "Camera": camera(),
        "Return": turn_back(), "Back": sign("M11-24L-13 0L11 24", WHITE), "Next": sign("M-11-24L13 0L-11 24", WHITE),
        "Close": symbols.cross(WHITE), "Cross": symbols.cross(RED), "Check": symbols.tick(GREEN),
        "Plus": symbols.plus(GREEN), "Minus": sign("M-23 0H23", RED, 15), "Add": badge(GREEN, "M-16 0H16M0-16V16"),
        "Alert": badge(RED, "M0-17V3M0 18v.1"), "Info": badge(BLUE, "M0-18v.1M0-3V18"),
        "Question": badge(TEAL, "M-10-11C-8-24 14-21 10-8Q8-3 0 2M0 18v.1"), "New": new_mark(),
        "More": "".join(ball(x, 0, 9.5, WHITE) for x in (-25, 0, 25)),
        "Music": note(VIOLET), "MusicOff": muted(note(GREY)),
        "SoundOn": speaker(YELLOW), "SoundOff": muted(put(speaker(GREY, False), 12)),
        "VibrationOn": phone(ORANGE), "VibrationOff": muted(phone(GREY, False)),
        "NotificationOn": bell(GOLD), "NotificationOff": muted(bell(GREY)),
        "Language": globe(), "Chat": chat(), "Cloud": symbols.cloud_icon(),
        "CloudSave": put(symbols.cloud_icon(), y=-7) + put(arrow(GREEN), 0, 15, 0.58),
        "CloudLoad": put(symbols.cloud_icon(), y=-7) + put(arrow(ORANGE), 0, 15, 0.58, 180),
        "Mail": mail(), "Document": document(), "Gift": symbols.gift(), "Chest": symbols.chest(),
        "ChestOpen": symbols.chest(True), "MoneyBag": symbols.money_bag(), "Lock": lock(), "Video": video(),
        "Gamepad": gamepad(), "Hint": bulb(), "Bin": bin_icon(), "Crown": symbols.crown(),
        "Sun": sun(), "Moon": moon(), "Clock": symbols.clock(), "Calendar": calendar(days),
        "SpecialDay": calendar(put(big_star(), 0, 10, 0.5)),
        "Spring": blossom(), "Summer": watermelon(), "Autumn": maple_leaf(), "Winter": snowflake(),
        "Star": big_star(), "StarEmpty": big_star("#D9CFC2"), "Heart": heart(), "Arrow": arrow(ORANGE),
        "Paw": symbols.paw(WHITE), "Guest": symbols.cat_head("#C3C7D1"), "Chicken": chicken(), "Cow": cow(),
        "Sleep": sign("M-17-19H17L-17 19H17", pale(BLUE), 10),
        "Double": sign("M-31 0l18 20M-13 0l-18 20", YELLOW, 8) + sign("M4-12C5-30 36-26 27-5L4 21H30", YELLOW, 10),
    }


# They point along the line of reading, so they turn where it runs from the right.
POINTING = {"Back", "Next", "Return"}


def icon(name, size, body):
    write_sprite(GROUP, "Icon" + name, size, body, **({"points": "true"} if name in POINTING else {}))


def write_coins():
    for name, body in (("Gold", coin()), ("GoldNormal", coin()), ("GoldCheap", price_coin(GREEN, 180)),
                       ("GoldExpensive", price_coin(RED, 0))):
        icon(name, (50, 50), put(body, scale=0.64))
    icon("GoldMedium", (40, 40), put(coin(), scale=0.51))
    icon("GoldLarge", (120, 120), put(coin(), scale=1.6))
    for frame, (width, lean) in enumerate(((1, 0), (0.85, 1), (0.55, 2), (0.2, 3), (0.55, -2), (0.85, -1)), 1):
        rim = scatter(shape(oval(0, 0, 22.4 * width, 22.4), shade(GOLD), 2.5), [(lean, 0), (0, 0)])
        rim += flat(oval(0, 0, 22.4 * width + abs(lean) - 1.2, 21.2), shade(GOLD))
        face = f'<g transform="translate({-lean} 0) scale({width} 1)">{put(coin(), scale=0.64)}</g>'
        icon(f"Gold_{frame:02}", (50, 50), rim + face + line(oval(-lean, 0, 22.4 * width, 22.4), INK, 2.5))


def write_bubble_icons():
    """These are drawn as large as the bubble that holds them, so they keep a wide margin."""
    icon("AlertMark", (80, 80), put(symbols.exclamation(RED), scale=0.64))
    icon("CloseSmall", (80, 80), put(symbols.cross(RED), scale=0.66))
    icon("StandBy01", (80, 80), dots([(-15, 0), (0, 0), (15, 0)], 5, INK))
    icon("Clean", (80, 80), put(symbols.sponge(), scale=0.68))
    icon("Cook", (80, 70), put(scatter(symbols.flame(), [(-20, 28), (4, 28)], 0.7) + symbols.pan(12), 0, -5, 0.78))
    icon("Sad", (50, 60), put(sad_face(), scale=0.66))
    icon("Heart01", (60, 48), put(heart(), 0, -1, 0.66))
    for frame, scale in enumerate((0.58, 0.66, 0.7, 0.63), 1):
        icon(f"Heart01_{frame:02}", (60, 48), put(heart(), 0, -1, scale))
    icon("Heart04", (80, 80), put(heart(), scale=0.5))
    for frame, (y, scale, turn) in enumerate(((10, 0.3, 0), (5, 0.44, -8), (0, 0.52, 0), (-4, 0.46, 8),
                                              (-8, 0.52, 0), (-13, 0.36, -6)), 1):
        icon(f"Heart04_{frame:02}", (80, 80), put(heart(), 0, y, scale, turn))
    icon("SweatEffect01", (50, 20), mirrored(put(symbols.drop(), -16, 0, 0.25, 55)))


def main():
    for name, body in full_size_icons().items():
        icon(name, (80, 80), body)
    write_coins()
    write_bubble_icons()
    icon("Finger", (120, 120), put(symbols.pointing_hand(), scale=1.5))
    for frame in (1, 2):
        icon(f"Finger_{frame:02}", (120, 120), put(symbols.pointing_hand(frame == 2), scale=1.5))
    icon("Stamp", (160, 160), put(stamp(), scale=2))
    icon("Spinner", (80, 80), "".join(dots([polar(28, 45 * i)], 3.5 + 0.7 * i, pale(ORANGE, 0.84 - 0.12 * i))
                                     for i in range(8)))
    for name, color, count in (("Normal", "#D9CFC2", 1), ("Rare", BLUE, 2), ("SuperRare", YELLOW, 3)):
        stars = scatter(big_star(color), [(27 * (i - (count - 1) / 2), 0) for i in range(count)], 0.42)
        icon("Grade" + name, (90, 36), stars)
        tile = solid(box(0, 0, 94, 94, 20), color, flat(box(0, -1, 80, 79, 14), pale(color, 0.72)), 2)
        write_sprite(GROUP, "GradeBox" + name, (100, 100), tile, slice="30 30 30 30")
    write_sprite(GROUP, "AppIcon", (128, 128), app_icon())


if __name__ == "__main__":
    main()
