"""The pictures of the group "Popup": upgrades, quests, restaurant grades and the shop's gold."""

from objects import groceries, pizzas, plates, symbols
from objects.pen import (GLASS, GOLD, ball, box, cloud, dots, flat, gleam, line, mirrored, oval, pale, put, rounded,
                         scatter, shade, shape, solid, tube)
from objects.symbols import big_star, cat_head, coin, coin_stack, glint, stall
from sketch import BLUE, CREAM, GREEN, INK, ORANGE, PINK, RED, SLATE, TEAL, VIOLET, WHITE, WOOD, YELLOW, write_sprite

GROUP = "Popup"
SIZE = (130, 130)
SCALE = 1.55


def row(drawings, y, scale, pitch):
    return "".join(put(draw(), pitch * (i - (len(drawings) - 1) / 2), y, scale) for i, draw in enumerate(drawings))


def running_shoe():
    shoe = solid("M-22-16Q-12-8-2-18L12-2Q34 2 34 16H-24Z", RED,
                 line("M0-6l5-4M6-1l5-4", WHITE, 2.6) + flat(oval(32, 14, 13, 12), WHITE))
    wing = solid("M-8 4C-22 8-28 0-26-3Q-36-8-32-13Q-40-22-34-27C-22-20-4-14-8 4Z", WHITE, depth=2)
    return put(shoe + solid(box(5, 19, 62, 9, 4.5), CREAM, depth=2) + wing, 2, 2, 0.96, 6) + line(
        "M-34 31h16M-11 33h10", BLUE, 3)


def cheering_cat():
    """The pink cat in her tiara, with a pom-pom in each paw."""
    fluff = line(cloud(0, 1, 5.5, 5.5, 6), shade(YELLOW), 1.3) + gleam("M-6-3q1-3 4-4", 2.2)
    pompom = solid(cloud(0, 0, 11, 11, 9), YELLOW, fluff, 2)
    tiara = solid("M-12-2L-14-15L-6-10L0-20L6-10L14-15L12-2Q0-5-12-2Z", YELLOW, depth=1.5) + put(
        symbols.heart("#F576A0"), 0, -9, 0.16)
    return put(cat_head("#FFC0D0") + put(tiara, 0, -17, 0.9), 0, 0, 0.9) + mirrored(put(pompom, -26, 24))


def dish_washing():
    dish = solid(oval(-6, -3, 29), WHITE, line(oval(-6, -3, 19), pale(BLUE), 2.5))
    return (dish + put(symbols.sponge(), 14, 13, 0.62) + symbols.bubbles([(-26, 23, 8), (-14, 29, 5.5), (28, -24, 6)])
            + glint(-14, -12, 9, YELLOW))


def spray_bottle():
    bottle = solid("M-14-12H-2C0 0 10 4 10 16V30q0 4-4 4H-22q-4 0-4-4V16C-26 4-16 0-14-12Z", TEAL,
                   shape(box(-8, 19, 22, 15), CREAM, 2) + gleam("M-19 7l4-7", 2.5))
    head = tube("M3-22q0 7 5 11", WHITE, 2.5, 2.2) + solid("M-20-20Q-20-33-8-33H12V-23H0L-2-12H-15Z", ORANGE, depth=2)
    return (bottle + head + line("M19-31l9-3M20-26h12M19-21l9 4", BLUE, 2.6) + glint(26, 6, 10)
            + glint(23, 26, 7, YELLOW))


def cooking(lift):
    fire = scatter(symbols.flame(), [(-21, 27), (5, 27)], 0.55 + lift / 120) + put(symbols.flame(), -8, 29, 0.7)
    return fire + put(symbols.pan(lift), 1, -5)


def till():
    keys = dots([(x, y) for x in (-16, -6, 4) for y in (2, 10)], 2.8, CREAM)
    return (tube("M-6-8V-20", SLATE, 5, 2.4) + solid(box(-6, -24, 34, 18), SLATE,
                                                     flat(box(-6, -24, 24, 9, 2), "#BDF0B0"), 2)
            + solid("M-27-7H17L23 18H-33Z", TEAL, keys)
            + solid(box(-4, 25, 62, 15), "#D9A066", dots([(-4, 25)], 2.5, INK), 2)
            + put(coin(), 23, 9, 0.4))


def decoration():
    leaves = scatter(solid("M0 0C-14-12-8-28 0-34C8-28 14-12 0 0Z", GREEN, line("M0-4V-24", pale(GREEN), 1.8), 2.5),
                     [(-2, 8, -48), (2, 8, 48), (0, 0)])
    return leaves + solid("M-17 10L-13 35H13L17 10Z", "#DE8455") + solid(box(0, 9, 42, 10, 3), "#E89A6C", depth=2)


def chair():
    return (mirrored(tube("M-18-28V33", WOOD, 4.5)) + solid(box(0, -20, 48, 22, 8), "#D9A066",
                                                             put(symbols.heart(), 0, -20, 0.2))
            + solid(box(0, 14, 54, 8), WOOD, depth=2) + solid(box(0, 6, 52, 13, 6.5), RED, gleam("M-18 3h12", 2.5), 2))


def cabinet(color, upper, lower):
    """A glass case with two shelves of wares."""
    inside = row(upper, -14, 0.25, 23) + row(lower, 13, 0.25, 23) + line("M-27 0H27", INK, 2.2)
    return (mirrored(shape(box(-21, 34, 9, 7, 2), SLATE, 2.4)) + solid(box(0, -1, 66, 68, 8), color, depth=2.5)
            + solid(box(0, -1, 53, 55), GLASS, inside, -2, 2.2))


def megaphone():
    horn = (tube("M-15 8l3 17", SLATE, 6, 2.6) + solid(box(-24, 0, 16, 20, 6), RED, depth=2)
            + solid("M-19-10Q2-12 14-25V25Q2 12-19 10Z", WHITE) + solid(oval(15, 0, 7, 25), RED, depth=2))
    return put(horn + line("M28-13l6-5M30 0h7M28 13l6 5", ORANGE, 3.2), -1, 1, turn=-14)


def upgrades():
    g = groceries
    return {
        "MyCharacter_MoveSpeed": running_shoe(), "MyCharacter_PinkCat": cheering_cat(),
        "MyCharacter_DishWashing": dish_washing(), "MyCharacter_CleanSeat": spray_bottle(),
        "MyCharacter_TakeOutFood": cooking(16), "MyCharacter_Payment": till(),
        "MyCharacter_Serve": put(symbols.cloche(), 2, 4, 0.94, 8) + line("M-35-16h12M-31-25h14", BLUE, 3),
        "Restaurant_Decoration": decoration(), "Restaurant_Seat": chair(),
        "Restaurant_OpeningHours": put(symbols.clock(), -2, -2, 0.95) + put(symbols.plus(GREEN), 23, 23, 0.42),
        "Restaurant_FoodMaterialInventory":
            put(g.flour(), 0, -14, 0.44) + row((g.onion, g.tomato), -3, 0.38, 34) + symbols.crate(),
        "Restaurant_FoodInventory":
            cabinet(ORANGE, (plates.hamburger, plates.french_fries), (pizzas.cheese_pizza, plates.beef_taco)),
        "Restaurant_DrinkInventory": cabinet(BLUE, (g.cola, g.milk_shake), (g.beer, g.cocktail)),
        "Restaurant_DessertInventory": cabinet(PINK, (g.cake, g.ice_cream), (g.donut, g.pudding)),
        "Restaurant_Promote": megaphone(),
        "Market_FoodMaterial": stall(GREEN, row((g.onion, g.tomato), 4, 0.3, 25)),
        "Market_Drink": stall(BLUE, row((g.cola, g.beer), 2, 0.3, 24)),
        "Market_Dessert": stall(PINK, row((g.pudding, g.donut), 4, 0.29, 25)),
        "Market_BlackCat": put(cat_head("#5E596B", YELLOW), -3, -3, 0.95) + put(symbols.gift(), 21, 21, 0.44),
        "Market_Special": stall(VIOLET, put(big_star(), 0, 1, 0.42) + mirrored(glint(-18, 5, 6, YELLOW))),
        "AddButton": symbols.badge(GREEN, "M-16 0H16M0-16V16"),
    }


def medal(metal, ribbon, emblem):
    tails = mirrored(solid("M-20 6L-29 32L-18 29L-11 37L-1 12Z", ribbon, depth=2))
    return (tails + put(solid(cloud(0, 0, 28, 28, 14, 0.7), metal)
                        + solid(oval(0, 0, 21), pale(metal, 0.35), "", -2, 2.2)
                        + emblem + gleam("M-23-10q3-8 10-12", 2.4), y=-6))


def gem(color):
    facets = (flat("M-12-8L0 30L12-8Z", pale(color)) + flat("M0-24L-12-8H12Z", pale(color, 0.75))
              + line("M-32-8H32M-18-24L-12-8L0-24L12-8L18-24M-12-8L0 30L12-8", shade(shade(color)), 1.6))
    return solid(rounded([(-19, -24), (19, -24), (33, -8), (0, 31), (-33, -8)], 0.06), color, facets)


def laurel(color):
    sprig = shape("M0 0Q-7-7 0-15Q7-7 0 0Z", color, 2)
    return mirrored(scatter(sprig, [(-30, 2, -10), (-27, 13, -30), (-20, 23, -48), (-11, 30, -66), (0, 32, -88)]))


def grade_badges():
    """From Chick to Legend: rosettes with stars, then trophies, a diamond and a crown."""
    def stars(count):
        places = {1: [(0, 0)], 2: [(-9, 0), (9, 0)], 3: [(-9, 6), (9, 6), (0, -9)]}[count]
        return scatter(big_star(), places, 0.42 if count == 1 else 0.27)

    chick = (ball(0, 1, 14, "#FFE066", dots([(-5, -1), (5, -1)], 1.8, INK), 2.2)
             + shape("M-3.5 3L0 1L3.5 3L0 7Z", ORANGE, 1.4) + line("M0-13q-1-4 3-5", INK, 2))
    platinum = "#CDEFEA"
    return (medal("#A5D879", YELLOW, chick), medal(TEAL, ORANGE, stars(1)), medal(BLUE, RED, stars(2)),
            medal(VIOLET, PINK, stars(3)), symbols.trophy("#D98E55"), symbols.trophy("#D3D9E4"), symbols.trophy(),
            laurel(TEAL) + put(symbols.trophy(platinum), 0, -6, 0.82),
            laurel("#E3E8F2") + put(gem("#7FD4F5"), 0, -5, 0.85) + glint(24, -28, 8),
            laurel(GOLD) + put(solid(oval(0, 0, 21, 19), RED), y=-8) + put(symbols.crown(), 0, -7, 0.82)
            + mirrored(glint(-27, -30, 6, YELLOW)))


def gold_heaps():
    stacks = put(coin_stack(5), 2, 10) + put(coin_stack(3), -18, 22) + put(coin(), 18, 18, 0.48)
    return (stacks, put(symbols.money_bag(), -4, -1, 0.95) + put(coin_stack(3), 22, 24, 0.75),
            symbols.chest(True) + glint(-22, -20, 8) + glint(24, -14, 6))


def picture(name, body, **settings):
    write_sprite(GROUP, name, SIZE, put(body, scale=SCALE), **settings)


def main():
    for name, body in upgrades().items():
        picture("UpgradePopup_" + name, body)
    for frame, lift in enumerate((0, 12, 20, 9), 1):
        picture(f"UpgradePopup_Food_{frame:02}", cooking(lift), white=f"{GROUP}/QuestPopup_CookFoodRare_{frame:02}")
    for frame, y in enumerate((12, 4, -4, -10), 1):
        write_sprite(GROUP, f"QuestPopup_Upgrade_{frame:02}", (80, 80), put(symbols.arrow(GREEN), 0, y, 0.52))
    for grade, body in enumerate(grade_badges(), 1):
        write_sprite(GROUP, f"QuestPopup_RestaurantGrade_{grade:02}", (140, 140), put(body, scale=1.68))
    for size, body in enumerate(gold_heaps()):
        picture(f"ShopPopupGold{size:02}", body)
    shopping = put(groceries.cheese(), 0, -16, 0.42, -20) + row((groceries.onion, groceries.tomato), -8, 0.36, 32)
    picture("QuestPopup_PurchaseFoodItem", tube("M-28 2C-30-46 30-46 28 2", "#C98E50", 4, 2.4) + shopping
            + symbols.basket())
    picture("QuestPopup_IconQuest", medal(GREEN, RED, put(symbols.tick(WHITE), scale=0.5)))
    picture("QuestPopup_IconRestaurantGrade", medal(GOLD, BLUE, put(symbols.crown(), 0, -1, 0.42)))
    write_sprite(GROUP, "ReportPopup_Food", (72, 72), put(symbols.cloche(), 0, 2, 0.9))


if __name__ == "__main__":
    main()
