"""What every rig shares: the palette and the way a sprite is written."""

import sys
from pathlib import Path

INK = "#4A3228"
CREAM = "#FFF8EC"
SAND = "#EBC48C"
WOOD = "#A9713F"
RED = "#E8604C"
ORANGE = "#F59A3E"
YELLOW = "#FFC845"
GRASS = "#A5D879"
GREEN = "#6DB85A"
TEAL = "#5FB7B0"
BLUE = "#7FB2E5"
VIOLET = "#B79BE0"
PINK = "#F4A6A0"
SLATE = "#6B6677"
WHITE = "#FFFFFF"

OUTLINE_WIDTH = 3


def mix(color, other, amount):
    """The colour `amount` of the way from `color` to `other`."""
    pairs = ((int(color[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in pairs)


def write_sprite(group, name, size, body, **settings):
    """Writes one sprite into the folder named on the command line.

    `body` is SVG markup around the sprite's centre, y down. Shapes are outlined in ink unless they say otherwise.
    `settings` become the root's data- attributes: slice, outline, white, atlas, bleed, points.
    """
    width, height = size
    attributes = "".join(f' data-{key}="{value}"' for key, value in settings.items())
    path = Path(sys.argv[1], group, f"{name}.svg")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-width / 2:g} {-height / 2:g} {width:g} {height:g}"'
        f'{attributes}><g stroke="{INK}" stroke-width="{OUTLINE_WIDTH}" stroke-linejoin="round"'
        f' stroke-linecap="round">{body}</g></svg>\n')
