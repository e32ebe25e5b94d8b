"""The speech bubbles of the guests and visitors, and the meadow on the farm animals' cards."""

from sketch import BLUE, CREAM, GRASS, GREEN, INK, PINK, SAND, WHITE, YELLOW, mix, write_sprite


def bubble(name, width, height, **settings):
    """A round-cornered box whose tail takes the lowest ten units."""
    side, top, bottom, corner = width / 2 - 2, -height / 2 + 2, height / 2 - 12, 16
    arc = f"a{corner} {corner} 0 0 1"
    outline = (f"M{corner - side} {top}H{side - corner}{arc} {corner} {corner}V{bottom - corner}"
               f"{arc} {-corner} {corner}H9L0 {bottom + 10}L-9 {bottom}H{corner - side}{arc} {-corner} {-corner}"
               f"V{top + corner}{arc} {corner} {-corner}Z")
    face = (f'<rect x="{-side}" y="{top}" width="{2 * side}" height="{bottom - top - 5}" rx="{corner}" fill="{WHITE}"'
            ' stroke="none"/>')
    body = f'<path d="{outline}" fill="{mix(CREAM, SAND, 0.3)}"/>{face}<path d="{outline}" fill="none"/>'
    write_sprite("Common", name, (width, height), body, **settings)


def cloud(x, y, scale):
    return (f'<path transform="translate({x} {y}) scale({scale})" fill="{WHITE}" stroke="none"'
            ' d="M-34 14a14 14 0 0 1 2-28a21 21 0 0 1 39-8a16 16 0 0 1 25 10a13 13 0 0 1 2 26Z"/>')


def flower(x, y, color):
    petals = "".join(f'<circle cx="{dx}" cy="{dy}" r="5" fill="{color}"/>'
                     for dx, dy in ((0, -6), (6, -2), (4, 5), (-4, 5), (-6, -2)))
    return f'<g transform="translate({x} {y})" stroke="none">{petals}<circle r="3.5" fill="{YELLOW}"/></g>'


def meadow():
    frame = 'x="-263" y="-148" width="526" height="296" rx="26"'
    rails = "".join(f'<rect x="-270" y="{y}" width="540" height="10" fill="{CREAM}"/>' for y in (8, 32))
    posts = "".join(f'<path d="M{x - 9} 60V-2l9-11l9 11V60Z" fill="{CREAM}"/>' for x in range(-228, 229, 57))
    tufts = "".join(f'<path d="M{x} {y}v-11m-7 11l-3-8m17 8l3-8" stroke="{GREEN}" fill="none"/>'
                    for x, y in ((-160, 92), (-215, 132), (170, 130), (226, 90)))
    flowers = flower(-224, 90, WHITE) + flower(-164, 122, PINK) + flower(172, 92, PINK) + flower(222, 122, WHITE)
    write_sprite("Popup", "AnimalPopup_Meadow", (530, 300), f"""
        <clipPath id="frame"><rect {frame}/></clipPath>
        <g clip-path="url(#frame)">
          <rect {frame} fill="{mix(BLUE, WHITE, 0.55)}" stroke="none"/>
          <circle cx="200" cy="-92" r="42" fill="{mix(YELLOW, WHITE, 0.65)}" stroke="none"/>
          <circle cx="200" cy="-92" r="29" fill="{YELLOW}" stroke="none"/>
          {cloud(-190, -92, 1.1)}{cloud(165, -58, 0.7)}
          <path d="M-270-5Q-160-70-20 0Q140-55 270-12V150H-270Z" fill="{mix(GRASS, GREEN, 0.45)}" stroke="none"/>
          <rect x="-270" y="52" width="540" height="100" fill="{GRASS}" stroke="none"/>
          <g stroke="{mix(INK, GREEN, 0.35)}" stroke-width="2.5">{rails}{posts}</g>
          {tufts}{flowers}
        </g>
        <rect {frame} fill="none"/>""")


bubble("GuestBubble", 80, 80, slice="19 19 19 34")
bubble("GuestBubbleWide", 156, 84)
meadow()
