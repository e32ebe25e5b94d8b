"""The stretchable pieces that every template is built from: panels, buttons, ribbons and bars."""

from sketch import BLUE, CREAM, INK, ORANGE, PINK, RED, TEAL, VIOLET, WHITE, YELLOW, mix, write_sprite

TONES = {
    "Green": "#7CC35B", "Orange": ORANGE, "Red": RED, "Yellow": YELLOW, "Teal": TEAL, "Blue": BLUE,
    "Violet": VIOLET, "Pink": PINK, "Grey": "#B9AEA2", "Cream": CREAM,
}
BISCUIT = "#F6E7CB"
CRUST = "#D9B27C"
LIP = 10


def box(size, inset, radius, fill, stroke="none", width=4, top=0, bottom=0):
    """A round box `inset` from the sprite's edges, and `top` and `bottom` further from those two."""
    w, h = size
    return (f'<rect x="{inset - w / 2:g}" y="{inset + top - h / 2:g}" width="{w - 2 * inset:g}"'
            f' height="{h - 2 * inset - top - bottom:g}" rx="{radius:g}" fill="{fill}" stroke="{stroke}"'
            f' stroke-width="{width:g}"/>')


def piece(name, size, borders, *layers, outline=0):
    settings = {"outline": f"{outline:g}"} if outline else {}
    write_sprite("Kit", name, size, "".join(layers), slice=" ".join(map(str, borders)), **settings)


def rim(inset, width):
    """How far in from the sprite's edges the stroke of a box drawn `inset` from them reaches."""
    return inset + width / 2


def shade(color):
    return CRUST if color == CREAM else mix(color, INK, 0.27)


def button(name, color, lip_color):
    size = (88, 88)
    shine = f'<rect x="-26" y="-35" width="52" height="9" rx="4.5" fill="{mix(color, WHITE, 0.45)}" stroke="none"/>'
    piece(name, size, (30, 30, 30, 38), box(size, 2, 24, lip_color), box(size, 2, 24, color, bottom=LIP), shine,
          box(size, 2, 24, "none", INK), outline=rim(2, 4))


def ribbon(name, color):
    size = (200, 100)
    tail = (f'<path d="M-56 -16H-97L-84 14L-97 44H-44V20Z" fill="{shade(color)}" stroke-width="4"/>'
            f'<path d="M-62 26L-44 44V26Z" fill="{mix(color, INK, 0.6)}"/>')
    band = '<rect x="-66" y="-47" width="132" height="{0}" rx="18" fill="{1}" stroke="{2}" stroke-width="4"/>'
    shine = f'<rect x="-50" y="-40" width="100" height="8" rx="4" fill="{mix(color, WHITE, 0.35)}" stroke="none"/>'
    piece(name, size, (70, 0, 70, 0), tail, f'<g transform="scale(-1 1)">{tail}</g>',
          band.format(78, mix(color, INK, 0.14), "none"), band.format(70, color, "none"), shine,
          band.format(78, "none", INK))


def bar(name, color):
    size = (40, 24)
    shine = f'<rect x="-13" y="-8" width="26" height="5" rx="2.5" fill="{mix(color, WHITE, 0.5)}" stroke="none"/>'
    piece(name, size, (12, 0, 12, 0), box(size, 0, 11, mix(color, INK, 0.14)), box(size, 0, 10, color, bottom=4), shine)


def surfaces():
    size = (144, 156)
    piece("Panel", size, (52, 52, 52, 64), box(size, 2, 40, CRUST, INK), box(size, 2, 40, CREAM, INK, bottom=12),
          box(size, 13, 30, "none", "#F1DFBF", 3, bottom=12), outline=rim(2, 4))
    size = (72, 72)
    piece("Well", size, (26,) * 4, box(size, 0, 22, "#EBD7B3"), box(size, 0, 22, BISCUIT, top=4))
    piece("Card", size, (26,) * 4, box(size, 1.5, 20, "#E3C99C", "#E3C99C", 3),
          box(size, 1.5, 20, "#FFFDF8", "#E3C99C", 3, bottom=4), outline=rim(1.5, 3))
    piece("Pill", size, (28,) * 4, box(size, 2, 25, BISCUIT), box(size, 2, 25, CREAM, bottom=7),
          box(size, 2, 25, "none", INK, 3.5), outline=rim(2, 3.5))
    piece("Bubble", size, (24,) * 4, box(size, 2, 20, WHITE, INK, 3.5), outline=rim(2, 3.5))
    piece("Shade", size, (28,) * 4, box(size, 0, 26, INK))
    piece("Round", size, (28,) * 4, box(size, 0, 26, WHITE))
    size = (110, 110)
    write_sprite("Kit", "CardDashed", size,
                 f'<g stroke-dasharray="11 9.4">{box(size, 3, 20, CREAM, "#C9A876", 3.5)}</g>')
    piece("Thumb", (8, 20), (0, 6, 0, 6), box((8, 20), 0, 4, "#B98652"))
    size = (40, 14)
    piece("Shelf", size, (10, 0, 10, 0), box(size, 0, 6, "#B98652"), box(size, 0, 5, CRUST, bottom=5))
    size = (48, 34)
    piece("BarTrack", size, (17, 0, 17, 0), box(size, 2, 15, "#EBD7B3", INK, 3))


def top_boxes():
    """The boxes of the menu bar; the day's turns golden on special days."""
    size = (72, 70)
    for name, face, lip in (("UITopBox02", CREAM, "#EBD7B3"), ("UITopBox02_SpecialDay", "#FFE28A", "#F5B942")):
        layers = box(size, 2, 25, lip) + box(size, 2, 25, face, bottom=8) + box(size, 2, 25, "none", INK)
        write_sprite("Common", name, size, layers, slice="28 28 28 36", outline=f"{rim(2, 4):g}", atlas="Kit")


def main():
    surfaces()
    top_boxes()
    for tone, color in TONES.items():
        button(f"Button{tone}", color, shade(color))
        ribbon(f"Ribbon{tone}", color)
        bar(f"Bar{tone}", color)
    size = (88, 88)
    piece("TabIdle", size, (30, 30, 30, 38), box(size, 2, 24, "#E3C99C"), box(size, 2, 24, BISCUIT, bottom=LIP),
          box(size, 2, 24, "none", "#C9A876", 3))
    write_sprite("Kit", "BubbleTail", (32, 24),
                 f'<path d="M-11 -10V-6L0 8L11 -6V-10Z" fill="{WHITE}" stroke="none"/>'
                 '<path d="M-11 -6L0 8L11 -6" fill="none" stroke-width="3.5"/>')
    for name, color in (("FlatWhite", WHITE), ("FlatBlack", "#000000")):
        write_sprite("Kit", name, (20, 20), box((20, 20), 0, 0, color), bleed="true")


if __name__ == "__main__":
    main()
