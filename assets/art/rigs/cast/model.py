"""What the cat rig is given: who the cat is, which way it faces and what it is doing."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Look:
    """A cat's fur and wardrobe. A garment is a drawing function followed by its colours."""

    fur: str
    outfit: tuple
    marks: tuple = ()  # Pairs of a name in head.MARKINGS and a colour.
    ears: str = "pointed"
    ear_colors: tuple = None  # On the picture's left and right, seen from the front.
    fluffy: bool = False
    eyes: str = "open"
    iris: str = None
    lashes: bool = False
    paws: str = None
    tail: str = "plain"  # Or "ringed", "tipped", "bushy", "bob".
    tail_color: str = None
    hat: tuple = None
    eyewear: tuple = None
    neckwear: tuple = None
    girth: float = 1


@dataclass(frozen=True)
class View:
    """A facing. `turn` is -1 towards the left and 1 towards the right."""

    turn: int = 0
    back: bool = False


VIEWS = {"Front": View(), "Back": View(back=True), "Left": View(-1), "Right": View(1)}


@dataclass(frozen=True)
class Pose:
    """One frame of acting. Pairs read left and right in the picture."""

    eyes: str = None  # None keeps the look's own.
    mouth: str = "smile"
    lift: float = 0  # Of the whole cat above the ground.
    stretch: float = 1
    lean: float = 0
    nod: float = 0
    tilt: float = 0
    ears: tuple = (0, 0)  # Degrees outwards.
    tail: float = 0
    stride: float = 0  # From -1 to 1: which foot leads.
    paws: tuple = (None, None)  # Where a paw reaches to; None lets the arm hang.
    holding: tuple = ("", "")
    extras: str = ""  # Markup over everything.
    lying: bool = False
    size: float = 1
