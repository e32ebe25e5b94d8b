"""Shapes in stage coordinates. Each function returns SVG markup, outlined in ink unless `edge` says otherwise."""

import math
import zlib

from sketch import INK, WHITE, mix, write_sprite

SCREEN = (840, 1720)
LEFT, RIGHT, BOTTOM, TOP = -430, 430, -870, 870


def dark(color, amount=0.18):
    return mix(color, "#6B3326", amount)


def light(color, amount=0.35):
    return mix(color, WHITE, amount)


def _paint(fill, edge, alpha):
    stroke = f'stroke-width="{edge:g}"' if edge else 'stroke="none"'
    return f'fill="{fill}" {stroke}' + (f' opacity="{alpha:g}"' if alpha < 1 else "")


def box(left, bottom, right, top, fill, radius=0, edge=3, alpha=1):
    return (f'<rect x="{left:g}" y="{bottom:g}" width="{right - left:g}" height="{top - bottom:g}" rx="{radius:g}" '
            f'{_paint(fill, edge, alpha)}/>')


def oval(x, y, rx, ry, fill, edge=3, alpha=1):
    return f'<ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}" {_paint(fill, edge, alpha)}/>'


def dot(x, y, radius, fill, edge=0, alpha=1):
    return oval(x, y, radius, radius, fill, edge, alpha)


def shape(path, fill, edge=3, alpha=1):
    return f'<path d="{path}" {_paint(fill, edge, alpha)}/>'


def line(path, color=INK, width=3, alpha=1, dash=None):
    dashes = f' stroke-dasharray="{dash}"' if dash else ""
    stroke = f'stroke="{color}" stroke-width="{width:g}" stroke-opacity="{alpha:g}"'
    return f'<path d="{path}" fill="none" {stroke}{dashes}/>'


def tube(path, color, width, edge=2.5):
    """A thick outlined line: rope, pipe or handle."""
    return line(path, INK, width + 2 * edge) + line(path, color, width)


def at(x, y, body, scale=1, turn=0, mirror=False):
    across = -scale if mirror else scale
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({across:g} {scale:g})">{body}</g>'


def faded(body, alpha):
    return f'<g opacity="{alpha:g}">{body}</g>'


def inside(outline, body):
    """`body`, cut to the shapes of `outline`."""
    name = f"c{zlib.crc32((outline + body).encode()):x}"
    return f'<clipPath id="{name}">{outline}</clipPath><g clip-path="url(#{name})">{body}</g>'


def block(left, bottom, right, top, color, radius=4, pattern=""):
    """A box with a shaded foot and a lit top, optionally patterned."""
    band = min(8, (top - bottom) / 4)
    face = (pattern + box(left, bottom, right, bottom + band, "#6B3326", edge=0, alpha=0.18)
            + box(left, top - band * 0.7, right, top, WHITE, edge=0, alpha=0.3))
    outline = box(left, bottom, right, top, color, radius, 0)
    return outline + inside(outline, face) + box(left, bottom, right, top, "none", radius)


def form(path, color, pattern="", depth=5):
    """A free shape with a crescent of shade at its lower right."""
    outline = shape(path, dark(color), 0)
    return outline + inside(outline, at(-depth, depth, shape(path, color, 0)) + pattern) + shape(path, "none")


def puff(circles, color, edge=3):
    """Circles (x, y, radius) merged under one outline: foliage, foam or cloud."""
    rim = "".join(dot(x, y, r + edge, INK) for x, y, r in circles) if edge else ""
    shade = "".join(dot(x, y, r, mix(color, "#2F6B5A", 0.22)) for x, y, r in circles)
    return rim + shade + "".join(dot(x - r * 0.06, y + r * 0.15, r * 0.83, color) for x, y, r in circles)


def shadow(x, y, rx, ry=None):
    return oval(x, y, rx, ry or rx * 0.26, INK, 0, 0.15)


def glow(x, y, radius, color="#FFE9A0"):
    return "".join(dot(x, y, radius * step, color, alpha=0.2) for step in (1, 0.75, 0.5))


def star_path(radius, inner=0.52, points=5):
    corners = ((radius * (inner if i % 2 else 1), math.pi * i / points) for i in range(2 * points))
    return "M" + "L".join(f"{r * math.sin(a):.1f} {r * math.cos(a):.1f}" for r, a in corners) + "Z"


def paw(color, edge=0):
    """A paw print about 24 wide."""
    toes = ((-10, 2, 25), (-4, 8.5, 8), (4, 8.5, -8), (10, 2, -25))
    return (shape("M0 2C5 2 10 -6 7 -9C5 -11 2 -9 0 -9S-5 -11 -7 -9C-10 -6 -5 2 0 2Z", color, edge)
            + "".join(at(x, y, oval(0, 0, 3, 4, color, edge), turn=turn) for x, y, turn in toes))


def gradient(name, low, high):
    """Defines the vertical fill `url(#name)`."""
    return (f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{low}"/>'
            f'<stop offset="1" stop-color="{high}"/></linearGradient>')


def sprite(group, name, size, body, centre=(0, 0), **settings):
    """Writes the part of `body` that lies around `centre`."""
    placed = f'<g transform="scale(1 -1) translate({-centre[0]:g} {-centre[1]:g})">{body}</g>'
    write_sprite(group, name, size, placed, **settings)


def sequence(group, name, size, frames, **settings):
    for number, body in enumerate(frames, 1):
        sprite(group, f"{name}_{number:02}", size, body, **settings)


def backdrop(name, body):
    """Writes an opaque full-screen picture, which gets an atlas to itself."""
    sprite("Background", name, SCREEN, body, atlas=name, bleed="true")
