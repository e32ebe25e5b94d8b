"""Outlines (SVG path data) and the ways to paint them. Light falls from the upper left; y runs down."""

import math
import zlib

from sketch import INK, OUTLINE_WIDTH, WHITE, mix

BROWN = "#8A5232"
GOLD = "#FFCB3D"
STEEL = "#C9D1DC"
GLASS = "#E4F4FA"


def polar(radius, degrees):
    """The point `radius` from the origin, `degrees` clockwise from straight up."""
    angle = math.radians(degrees)
    return round(radius * math.sin(angle), 2), round(-radius * math.cos(angle), 2)


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx:g} {y:g}a{rx:g} {ry:g} 0 1 0 {2 * rx:g} 0a{rx:g} {ry:g} 0 1 0 {-2 * rx:g} 0Z"


def box(x, y, width, height, radius=4):
    """A rounded rectangle around (x, y)."""
    w, h, r = width - 2 * radius, height - 2 * radius, radius
    arc = f"a{r:g} {r:g} 0 0 0"
    return (f"M{x - width / 2:g} {y - h / 2:g}v{h:g}{arc} {r:g} {r:g}h{w:g}{arc} {r:g} {-r:g}"
            f"v{-h:g}{arc} {-r:g} {-r:g}h{-w:g}{arc} {-r:g} {r:g}Z")


def rounded(points, softness=0.2):
    """A polygon whose corners each take `softness` of their sides; at 0.5 it is a smooth blob."""
    def toward(a, b):
        return f"{a[0] + (b[0] - a[0]) * softness:.2f} {a[1] + (b[1] - a[1]) * softness:.2f}"

    corners = (f"{toward(p, points[i - 1])}Q{p[0]:g} {p[1]:g} {toward(p, points[(i + 1) % len(points)])}"
               for i, p in enumerate(points))
    return "M" + "L".join(corners) + "Z"


def star(outer, inner=None, points=5, softness=0.2):
    radii = (outer, inner or outer * 0.5)
    return rounded([polar(radii[i % 2], 180 * i / points) for i in range(2 * points)], softness)


def twinkle(x, y, r):
    """A four-pointed glint."""
    k = r * 0.16
    return (f"M{x:g} {y - r:g}Q{x + k:g} {y - k:g} {x + r:g} {y:g}Q{x + k:g} {y + k:g} {x:g} {y + r:g}"
            f"Q{x - k:g} {y + k:g} {x - r:g} {y:g}Q{x - k:g} {y - k:g} {x:g} {y - r:g}Z")


def cloud(x, y, rx, ry, lobes=8, puff=0.62):
    """An oval with a scalloped edge; a larger `puff` gives flatter lobes."""
    points = [(x + u * rx / 100, y + v * ry / 100) for u, v in (polar(100, 360 * (i + 0.3) / lobes)
                                                                for i in range(lobes + 1))]
    arcs = "".join(f"A{math.dist(a, b) * puff:.2f} {math.dist(a, b) * puff:.2f} 0 0 1 {b[0]:.2f} {b[1]:.2f}"
                   for a, b in zip(points, points[1:]))
    return f"M{points[0][0]:.2f} {points[0][1]:.2f}{arcs}Z"


def shade(color):
    """A colour in shadow: warm ones turn redder, the others bluer."""
    red, green, blue = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    factors = (0.91, 0.8, 0.7) if red - blue > 15 else (0.84, 0.86, 0.91)
    return "#" + "".join(f"{round(c * f):02X}" for c, f in zip((red, green, blue), factors))


def pale(color, amount=0.45):
    return mix(color, WHITE, amount)


def flat(outline, color, opacity=1):
    return f'<path d="{outline}" fill="{color}" fill-opacity="{opacity:g}" stroke="none"/>'


def shape(outline, color, width=None, edge=None):
    """An outlined shape without shading."""
    stroke = (f' stroke-width="{width:g}"' if width else "") + (f' stroke="{edge}"' if edge else "")
    return f'<path d="{outline}" fill="{color}"{stroke}/>'


def line(path, color=INK, width=None):
    return shape(path, "none", width, color)


def gleam(path, width=3, opacity=0.7):
    return faded(line(path, WHITE, width), opacity)


def tube(path, color, width, edge=2.8):
    """A thick outlined stroke."""
    return line(path, INK, width + 2 * edge) + line(path, color, width)


def dots(points, radius, color):
    return flat("".join(oval(x, y, radius) for x, y in points), color)


def unique_id(text):
    return f"i{zlib.crc32(text.encode()):x}"


def within(outline, body):
    name = unique_id(outline)
    return f'<clipPath id="{name}"><path d="{outline}"/></clipPath><g clip-path="url(#{name})">{body}</g>'


def solid(outline, color, marks="", depth=3.5, width=None):
    """An outlined form with a crescent of shade at its lower right; `marks` are painted on its surface."""
    lit = put(flat(outline, color), -depth * 0.8, -depth * 1.1)
    return flat(outline, shade(color)) + within(outline, lit + marks) + shape(outline, "none", width)


def ball(x, y, r, color, marks="", width=None):
    shine = gleam(f"M{x - r * 0.62:g} {y - r * 0.2:g}q{r * 0.1:g} {-r * 0.34:g} {r * 0.42:g} {-r * 0.44:g}",
                  min(3.5, r * 0.24))
    return solid(oval(x, y, r), color, marks + shine, min(4, r * 0.3), width)


def glow(radius, color, core=0.0):
    """A soft disc, opaque out to `core` of its radius."""
    return radiant(oval(0, 0, radius), radius, color, core)


def radiant(outline, radius, color, core):
    """A shape that fades away from the origin and is gone at `radius`."""
    name = unique_id(f"{radius}{color}{core}")
    stops = "".join(f'<stop offset="{core + (1 - core) * at:g}" stop-color="{color}" stop-opacity="{opacity}"/>'
                    for at, opacity in ((0, 1), (0.35, 0.58), (0.7, 0.18), (1, 0)))
    return (f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{radius}">{stops}'
            f'</radialGradient>{flat(outline, f"url(#{name})")}')


def faded(body, opacity):
    return f'<g opacity="{opacity:g}">{body}</g>'


def put(body, x=0, y=0, scale=1, turn=0, squash=1):
    """Places a drawing. Its outline grows and shrinks less than it does; a negative scale mirrors it."""
    size = abs(scale)
    weight = f' stroke-width="{OUTLINE_WIDTH / size ** 0.6:.2f}"' if size != 1 else ""
    return (f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g} {size * squash:g})"{weight}>'
            f'{body}</g>')


def mirrored(body):
    """A drawing together with its mirror image."""
    return body + put(body, scale=-1)


def scatter(body, places, scale=1):
    """Copies of a drawing at each (x, y) or (x, y, turn)."""
    return "".join(put(body, x, y, scale, *turn) for x, y, *turn in places)


def around(body, count, start=0):
    return "".join(put(body, turn=start + 360 * i / count) for i in range(count))
