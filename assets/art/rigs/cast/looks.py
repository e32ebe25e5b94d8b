"""Every cat in the game."""

from dataclasses import replace

from sketch import BLUE, CREAM, GRASS, GREEN, INK, ORANGE, PINK, RED, SAND, SLATE, TEAL, VIOLET, WHITE, WOOD, YELLOW

from . import clothes, hats
from .model import Look

# Furs
GINGER, RUST = "#F9B262", "#E0853A"
SNOW, IVORY, BUTTER = "#FFFBF4", "#FBE9CB", "#FADC96"
SILVER, ASH, SMOKE = "#CDD1DB", "#9297A8", "#7F8398"
MOCHA, COCOA, FAWN = "#BE9168", "#86593F", "#DDB892"
SOOT, LILAC, PEACH = "#57505F", "#D3C3DA", "#FBCBA8"
ROSE, SKY = "#FFC3D4", "#94C6F2"

# Cloths and eyes
NAVY, DENIM, PLUM, CHERRY, MINT, CANDY = "#44527F", "#5B86C2", "#7A559E", "#C8434B", "#A5E0CB", "#F576A0"
AMBER, LIME, AQUA = "#FFD34E", "#B5DF6C", "#8FD8F2"


def _tabby(fur, stripes, outfit, muzzle=SNOW, **rest):
    return Look(fur, outfit, (("muzzle", muzzle), ("tabby", stripes)), paws=muzzle, tail="ringed", tail_color=stripes,
                **rest)


def _bicolor(fur, outfit, **rest):
    return Look(fur, outfit, (("blaze", SNOW),), paws=SNOW, **{"tail": "tipped", "tail_color": SNOW, **rest})


def _pointed(fur, points, outfit, **rest):
    return Look(fur, outfit, (("mask", points),), ear_colors=(points, points), paws=points, tail_color=points,
                iris=AQUA, **rest)


def _patched(fur, left, right, outfit, **rest):
    return Look(fur, outfit, (("left patch", left), ("right patch", right)), ear_colors=(left, right),
                **{"tail_color": left, **rest})


def _capped(fur, cap, outfit, **rest):
    return Look(fur, outfit, (("parting", cap),), ear_colors=(cap, cap), tail_color=cap, **rest)


CHEF = _tabby(GINGER, RUST, (clothes.apron, RED, WHITE), hat=(hats.toque, RED), neckwear=(clothes.neckerchief, TEAL))

RICH_CAT = Look(BUTTER, (clothes.suit, PLUM, WHITE), (("muzzle", SNOW), ("brows", SNOW)), fluffy=True, paws=WHITE,
                tail="bushy", hat=(hats.top_hat, "#3F3A52", YELLOW), eyewear=(hats.monocle, YELLOW),
                neckwear=(clothes.bow_tie, YELLOW), girth=1.18)

PINK_CAT = Look(ROSE, (clothes.dress, CANDY, WHITE), (("muzzle", SNOW),), lashes=True, paws=SNOW, tail="bushy",
                hat=(hats.tiara, CANDY), neckwear=(clothes.pearls, WHITE))

BLACK_CAT = Look(SOOT, (clothes.cloak, PLUM, SAND), (("muzzle", "#8A8192"), ("brows", "#8A8192")), ears="tall",
                 iris=AMBER, paws="#8A8192", hat=(hats.beret, PLUM), neckwear=(clothes.bell, RED))

BLUE_CAT = _tabby(SKY, DENIM, (clothes.waistcoat, YELLOW, WHITE), hat=(hats.cap, YELLOW, ORANGE), ears="tufted",
                  neckwear=(clothes.bow_tie, RED))

# Numbers 2, 6, 12, 13 and 16 also keep the market's stalls, and dress for their trade.
GUESTS = {
    1: _tabby(SILVER, ASH, (clothes.hoodie, BLUE)),
    2: _tabby(MOCHA, COCOA, (clothes.apron, CREAM, GREEN), IVORY, hat=(hats.straw_hat, BUTTER, RED), girth=1.1),
    3: _patched(SNOW, GINGER, COCOA, (clothes.robe, VIOLET, YELLOW), hat=(hats.flower, PINK), lashes=True, tail="bob"),
    4: _bicolor(SMOKE, (clothes.suit, NAVY, WHITE), iris=LIME, neckwear=(clothes.necktie, RED)),
    5: _pointed(IVORY, MOCHA, (clothes.stripes, WHITE, NAVY), ears="tall", hat=(hats.beret, RED),
                neckwear=(clothes.neckerchief, RED)),
    6: Look(LILAC, (clothes.robe, PLUM, YELLOW), (("brows", SNOW), ("muzzle", SNOW)), fluffy=True, eyes="happy",
            tail="bushy", paws=SNOW, hat=(hats.fez, CHERRY), eyewear=(hats.moustache, SLATE), girth=1.15),
    7: _capped(SNOW, FAWN, (clothes.dress, BLUE, WHITE), fluffy=True, iris=AQUA, lashes=True, tail="bushy",
               hat=(hats.bow, BLUE)),
    8: _bicolor(GINGER, (clothes.jersey, GREEN, WHITE), hat=(hats.cap, DENIM, RED)),
    9: Look(ASH, (clothes.sweater, CHERRY, CREAM), (("muzzle", SILVER),), ears="folded", iris=AMBER, girth=1.15,
            hat=(hats.beanie, TEAL, CREAM), neckwear=(clothes.scarf, TEAL)),
    10: _capped(SNOW, MOCHA, (clothes.coat, YELLOW, WOOD), hat=(hats.frog_hat, GRASS)),
    11: Look(BUTTER, (clothes.hoodie, PLUM), (("muzzle", SNOW), ("spots", WOOD)), ears="round", tail="ringed",
             tail_color=WOOD, hat=(hats.headphones, RED)),
    12: _bicolor(ASH, (clothes.waistcoat, TEAL, WHITE), hat=(hats.paper_hat, TEAL), neckwear=(clothes.bow_tie, RED)),
    13: Look(IVORY, (clothes.apron, PINK, WHITE), (("freckles", RUST),), ear_colors=(PEACH, PEACH), lashes=True,
             tail="tipped", tail_color=PEACH, hat=(hats.berry_hat, RED)),
    14: _patched(SNOW, SILVER, ASH, (clothes.sailor, DENIM), hat=(hats.sailor_hat, DENIM)),
    15: _tabby(FAWN, COCOA, (clothes.overalls, ORANGE, DENIM), hat=(hats.hard_hat, YELLOW), fluffy=True, girth=1.12),
    16: _pointed(SNOW, "#C3B5C4", (clothes.dress, PLUM, YELLOW), lashes=True, hat=(hats.kerchief, TEAL),
                 neckwear=(clothes.pearls, YELLOW)),
    17: Look(SILVER, (clothes.sweater, VIOLET, WHITE), (("muzzle", SNOW), ("brows", SNOW)), ears="folded", fluffy=True,
             eyes="happy", tail="bushy", paws=SNOW, eyewear=(hats.spectacles, CHERRY),
             neckwear=(clothes.pearls, WHITE)),
    18: Look(COCOA, (clothes.coat, SAND, COCOA), (("muzzle", FAWN),), iris=AMBER, paws=FAWN,
             hat=(hats.fedora, SAND, COCOA)),
    19: Look(SMOKE, (clothes.cloak, NAVY, VIOLET), (("muzzle", SILVER),), ears="tufted", iris=LIME, lashes=True,
             hat=(hats.witch_hat, NAVY, VIOLET)),
    20: _tabby(RUST, COCOA, (clothes.stripes, WHITE, RED), IVORY, fluffy=True, hat=(hats.tricorn, SOOT),
               eyewear=(hats.eye_patch, INK)),
    21: Look(PEACH, (clothes.dress, GRASS, WHITE), (("muzzle", SNOW), ("freckles", RUST)), eyes="happy", paws=SNOW,
             hat=(hats.garland, WHITE, CANDY)),
    22: _capped(IVORY, SMOKE, (clothes.waistcoat, CHERRY, WHITE), hat=(hats.mortarboard, NAVY),
                eyewear=(hats.spectacles, INK)),
    23: Look(FAWN, (clothes.coat, WOOD, YELLOW), (("blaze", IVORY),), ears="tufted", tail="bob", paws=IVORY,
             hat=(hats.goggles, COCOA), neckwear=(clothes.scarf, RED)),
    24: _tabby(BUTTER, GINGER, (clothes.plaid, TEAL, SAND), ears="tall", eyewear=(hats.sunglasses, NAVY),
               neckwear=(clothes.camera, SLATE)),
    25: _patched(IVORY, FAWN, MOCHA, (clothes.overalls, CREAM, GREEN), ears="tall", tail="bob",
                 hat=(hats.mushroom_hat, RED)),
    26: _bicolor(MOCHA, (clothes.coat, NAVY, YELLOW), fluffy=True, tail="bushy", tail_color=MOCHA,
                 hat=(hats.captain_cap, NAVY, WHITE), girth=1.12),
    101: RICH_CAT,
    102: PINK_CAT,
}

# The pink cat's band, each with the colour of its pom-poms.
CHEERERS = tuple(
    (replace(look, outfit=(clothes.cheer_dress, color, WHITE), hat=hat), pom_pom) for look, color, hat, pom_pom in (
        (GUESTS[7], CANDY, (hats.bow, CANDY), YELLOW),
        (GUESTS[1], TEAL, (hats.party_hat, YELLOW, RED), CANDY),
        (GUESTS[3], VIOLET, (hats.sprout, GREEN), MINT),
        (GUESTS[11], RED, (hats.headband, RED), AQUA)))
