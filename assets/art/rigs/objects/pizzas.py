"""The six pizzas. Each is served in its own way, so that even their silhouettes differ."""

from objects.pen import around, box, cloud, dots, flat, gleam, line, oval, put, scatter, shade, shape, solid, tube
from objects.tableware import (BEEF, CHEESE, CRUST, FINE, POTATO, SAUCE, basil, broccoli, chunk, herbs, leaf,
                               onion_ring, plate, sunny_egg, tomato_slice)
from sketch import CREAM, INK, RED, TEAL, WHITE


def pie(toppings, melt=CHEESE):
    cuts = around(line("M0-35V35", shade(melt), 1.5), 3, 30)
    return (shape(oval(0, 5, 44), shade(CRUST)) + shape(oval(0, 0, 44), CRUST) + gleam("M-36-17A40 40 0 0 1-15-37", 2.5)
            + shape(oval(0, 0, 36), SAUCE, FINE) + flat(cloud(0, 0, 31, 31, 11, 0.75), melt) + cuts + toppings)


def vegetable_pizza():
    pepper = tube(cloud(0, 0, 6, 6, 4), "#58B947", 3, 1.2)
    olive = line(oval(0, 0, 3), "#453A44", 3)
    toppings = (around(put(pepper, 0, -21), 3) + around(put(onion_ring(), 0, -22), 3, 60)
                + around(put(olive, 0, -26, 0.8), 3, 30) + put(broccoli(), 0, 0, 1.2))
    return put(pie(toppings, "#FFE9A0"), 0, 3, 1.04, squash=0.8)


def potato_pizza():
    wedge = solid("M-14-4H14Q11 9 0 9T-14-4Z", "#A9662F", flat("M-14-5H14Q9 4.5 0 4.5T-14-5Z", "#FFF0B8"), 0, FINE)
    toppings = (around(put(wedge, 0, -21, turn=62), 6) + put(chunk(POTATO), scale=0.9)
                + around(herbs([(0, -12), (3, -30)]), 6, 30))
    stand = solid("M-7 14V32Q-24 34-24 43H24Q24 34 7 32V14Z", TEAL) + solid(oval(0, 0, 47, 30), TEAL)
    return stand + put(pie(toppings, "#FFC445"), 0, -10, 0.98, squash=0.7)


def tomato_pizza():
    def cut(radius):
        return f"M0 0L{radius * 0.26:g} {radius * 0.97:g}A{radius} {radius} 0 1 1 {radius * 0.94:g} {radius * 0.34:g}Z"

    mozzarella = scatter(flat(cloud(0, 0, 7, 6, 5, 0.8), CREAM), [(-24, -6), (3, -25), (25, -1), (-4, 25), (-3, -3)])
    slices = scatter(tomato_slice(), [(-16, -21), (19, -17), (-20, 14)], 0.95)
    whole = (put(shape(cut(44), shade(CRUST)), y=6) + shape(cut(44), CRUST) + shape(cut(36), "#D63F2C", FINE)
             + gleam("M-36-17A40 40 0 0 1-15-37", 2.5) + mozzarella + slices + put(basil(), -3, -1) + line(cut(44)))
    return put(whole, 0, 3, 1.04, squash=0.82)


def egg_pizza():
    peel = tube("M20-10L39-38", "#CF9558", 9) + dots([(38, -36.5)], 2, INK) + shape(oval(-2, 12, 44, 34), "#B98048")
    toppings = around(put(leaf(), 2, -25, 0.7, 40), 7) + put(sunny_egg(), 0, 1, 1.35, squash=1.25)
    return peel + put(pie(toppings), -2, 6, 0.92, squash=0.78)


def cheese_pizza():
    melt = ("M-33-22Q0-36 33-22L25-3V11a4 4 0 0 1-8 0L13 21V33a4 4 0 0 1-8 1Q0 50-6 35L-15 16V22a4 4 0 0 1-8 0V-1Z")
    blisters = (dots([(-12, -10), (11, -6), (0, 17)], 5, "#F5B23A")
                + dots([(-4, 3), (2, -17), (21, -15)], 2.4, "#F5B23A"))
    marks = blisters + line("M-33-21Q0-34 33-21", SAUCE, 7) + gleam("M-22-11l7 15")
    crust = "M-33-29Q0-44 33-29"
    slice_ = solid(melt, CHEESE, marks) + tube(crust, CRUST, 11) + gleam("M-29-33q10-4 19-5")
    return plate() + put(slice_, -1, -6, 0.88, turn=14)


def meat_pizza():
    salami = shape(oval(0, 0, 9), "#C73C34", FINE) + dots([(-3, -2), (3, -3), (1, 4)], 1.3, "#F7A796")
    toppings = around(put(salami, 0, -22), 5) + around(put(chunk(BEEF), 0, -24, 0.55), 5, 36) + salami
    lid = solid(box(0, -27, 76, 36, 3), WHITE, line("M-29-37H29", RED, 4) + line("M-29-29H29", "#6DB85A", 4))
    tray = shape("M-38-12H38L47 35V44H-47V35Z", "#D8A76A") + shape(box(0, 39.5, 94, 9, 1), WHITE)
    return lid + tray + put(pie(toppings), 0, 5, 0.9, squash=0.68)
