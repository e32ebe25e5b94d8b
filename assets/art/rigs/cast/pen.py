"""The few kinds of stroke that every character is drawn with. Coordinates are canvas units, y down."""

import math
import zlib

from sketch import INK, WHITE, mix, write_sprite

LINE = 2.6
FINE = 1.5
SHADE = "#7A3B3B"
SIDES = (-1, 1)


def darker(color, amount=0.22):
    return mix(color, SHADE, amount)


def lighter(color, amount=0.5):
    return mix(color, WHITE, amount)


def oval(x, y, rx, ry=None):
    """Path data of an ellipse."""
    ry = ry or rx
    return f"M{x - rx:g},{y:g}a{rx:g},{ry:g} 0 1 0 {2 * rx:g},0a{rx:g},{ry:g} 0 1 0 {-2 * rx:g},0Z"


def box(x, y, width, height, radius=0):
    """Path data of a rectangle with round corners, from its top left."""
    r, across, down = radius, width - 2 * radius, height - 2 * radius
    return (f"M{x + r:g},{y:g}h{across:g}q{r},0 {r},{r}v{down:g}q0,{r} {-r},{r}"
            f"h{-across:g}q{-r},0 {-r},{-r}v{-down:g}q0,{-r} {r},{-r}Z")


def around(count, radius, start=-90):
    """`count` points spread evenly over a circle."""
    angles = (math.radians(start + 360 * i / count) for i in range(count))
    return [(round(radius * math.cos(angle), 2), round(radius * math.sin(angle), 2)) for angle in angles]


def star(radius, points=5, waist=0.5):
    """Path data of a star around the origin."""
    corners = zip(around(points, radius), around(points, radius * waist, -90 + 180 / points))
    return "M" + "L".join(f"{x},{y}" for pair in corners for x, y in pair) + "Z"


def scallops(count, radius):
    """Path data of a round of petals around the origin."""
    points = around(count, radius)
    bulge = round(radius * math.sin(math.pi / count) * 1.05, 2)
    return "M{},{}".format(*points[-1]) + "".join(f"A{bulge},{bulge} 0 0 1 {x},{y}" for x, y in points) + "Z"


HEART = "M0,8C-14,-1 -9,-11 -3,-8Q-1,-7 0,-4.5Q1,-7 3,-8C9,-11 14,-1 0,8Z"


def flat(path, color, opacity=1):
    """A patch of colour without an outline."""
    return f'<path d="{path}" fill="{color}" stroke="none"' + (f' opacity="{opacity}"/>' if opacity < 1 else "/>")


def line(path, color=INK, width=FINE, opacity=1):
    return (f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width:g}"'
            + (f' opacity="{opacity}"/>' if opacity < 1 else "/>"))


def shape(path, color, width=2):
    """A small outlined piece."""
    return f'<path d="{path}" fill="{color}" stroke-width="{width:g}"/>'


def clipped(path, markup):
    name = f"c{zlib.crc32(path.encode()):x}"
    return f'<clipPath id="{name}"><path d="{path}"/></clipPath><g clip-path="url(#{name})">{markup}</g>'


def form(path, color, inside="", width=LINE, depth=3):
    """A rounded mass: its colour, what is painted on it, a crescent of shade and an outline."""
    shade = (f'<path d="M-150,-150h300v300h-300Z{path}" transform="translate({-depth / 2:g} {-depth:g})"'
             f' fill="{SHADE}" fill-rule="evenodd" stroke="none" opacity="0.14"/>')
    return flat(path, color) + clipped(path, inside + shade) + (line(path, INK, width) if width else "")


def tube(path, color, thickness, edge=LINE - 0.3):
    """An outlined limb, tail or strap."""
    return line(path, INK, thickness + 2 * edge) + line(path, color, thickness)


def gleam(path, width=2.2):
    return line(path, WHITE, width, 0.45)


def ground_shadow(x, y, rx, ry=5):
    return flat(oval(x, y, rx, ry), INK, 0.17)


def at(markup, x=0, y=0, angle=0, scale=1, scale_y=None):
    """`markup` scaled, turned clockwise and then moved."""
    if not markup:
        return ""
    scale_y = abs(scale) if scale_y is None else scale_y
    return f'<g transform="translate({x:g} {y:g}) rotate({angle:g}) scale({scale:g} {scale_y:g})">{markup}</g>'


def mirrored(markup):
    """`markup` and its mirror image."""
    return markup + at(markup, scale=-1)


def write_sequence(group, name, size, frames, atlas, white=None):
    """Writes numbered frames. `white` is the "Group/Name" of the sequence's silhouettes."""
    for number, frame in enumerate(frames, 1):
        silhouette = {"white": f"{white}_{number:02}"} if white else {}
        write_sprite(group, f"{name}_{number:02}", size, frame, atlas=atlas, **silhouette)
