"""Everything that is bought, cooked or served, and the plates it leaves behind."""

from objects import bowls, groceries, pizzas, plates, symbols, tableware
from objects.pen import put, scatter
from sketch import write_sprite

ITEM_SIZE = (100, 100)
TALLEST_STACK = 10

# Each list is in the order of the items' numbers.
DISHES = (
    plates.onion_rings, plates.vegetable_sandwich, bowls.tomato_stew, plates.hamburger, plates.empanada,
    plates.egg_and_onion_sandwich, pizzas.vegetable_pizza, bowls.onion_soup, plates.french_fries,
    bowls.vegetable_curry, plates.potato_beef_tortilla, bowls.chicken_potato_stew, bowls.egg_potato_salad,
    pizzas.potato_pizza, bowls.potato_soup, bowls.tomato_salad, plates.beef_taco, bowls.tomato_chicken_curry,
    bowls.egg_in_hell, pizzas.tomato_pizza, plates.tomato_pasta, plates.fried_egg, pizzas.egg_pizza, plates.pancake,
    plates.cheese_sandwich, pizzas.cheese_pizza, plates.freshly_baked_bread, plates.steak,
    plates.extra_large_meatball, bowls.beef_stew, pizzas.meat_pizza, plates.beef_wellington, plates.grilled_chicken,
    plates.chicken_nuggets, bowls.chicken_soup, plates.fried_chicken)
MATERIALS = (groceries.onion, groceries.potato, groceries.tomato, groceries.egg, groceries.cheese, groceries.flour,
             groceries.chicken, groceries.beef)
DRINKS = (groceries.cola, groceries.beer, groceries.coffee, groceries.tea, groceries.hot_chocolate,
          groceries.milk_shake, groceries.wine, groceries.cocktail)
DESSERTS = (groceries.candy, groceries.snack, groceries.pudding, groceries.chocolate, groceries.donut,
            groceries.chocochip_cookie, groceries.ice_cream, groceries.cake)


def write_plates():
    write_sprite("Common", "Food", (80, 70), put(symbols.cloche(), y=2), atlas="Food")
    write_sprite("Common", "FoodEmpty", ITEM_SIZE, tableware.plate(), atlas="Food")
    for count in range(1, TALLEST_STACK + 1):
        # The game lifts a stack by 5 for each plate, so a frame that grows by 10 keeps its foot on the table.
        height = 24 + 10 * count
        places = [((0, 1.5, -1)[i % 3], height / 2 - 18 - 7 * i) for i in range(count)]
        write_sprite("Common", f"FoodEmpty{count:02}", (70, height), scatter(tableware.plate(y=0), places, 0.64),
                     atlas="Food")


def main():
    for group, first, drawings in (("Food", 1, DISHES), ("FoodMaterial", 101, MATERIALS), ("Drink", 201, DRINKS),
                                   ("Dessert", 301, DESSERTS)):
        for number, draw in enumerate(drawings, first):
            write_sprite(group, f"{group}{number:02}", ITEM_SIZE, draw(), white=f"{group}/{group}White{number:02}",
                         atlas="Food")
    write_plates()


if __name__ == "__main__":
    main()
