"""How cats move about the world, as lists of poses. Repeating a pose is free: equal frames are baked once."""

from dataclasses import replace

from . import props
from .model import Pose
from .pen import at

REST = Pose()
BREATH = Pose(nod=1, tail=9, stretch=0.99, ears=(2, 2))
BLINK = replace(BREATH, eyes="shut")


def stand(length, hold):
    """Breathing, each pose held for `hold` frames, with one blink near the end."""
    poses = [BREATH if frame // hold % 2 else REST for frame in range(length)]
    poses[-2] = BLINK
    return poses


def _step(stride, lift, tail):
    return Pose(stride=stride, lift=lift, tail=tail, lean=stride * 2, tilt=stride * -1, ears=(lift * 2, lift * 2))


STROLL = [_step(1, 0, 10), _step(0, 2.5, 0), _step(-1, 0, -8), _step(0, 2.5, 0)]
TROT = [_step(1, 0, 12), _step(0.4, 2, 6), _step(-0.5, 1.5, -4),
        _step(-1, 0, -10), _step(-0.4, 2, -4), _step(0.5, 1.5, 6)]

COOK = [Pose(paws=((-27, 24 + y), (36 + x, 20 - y)), holding=("", at(props.SPOON, angle=25 + 3 * x)), tail=3 * x,
             lean=x / 2, nod=abs(y) / 2) for x, y in ((-3, 0), (0, 3), (3, 0), (0, -3))]


def _bubbles(x, y, frame):
    return props.scatter(props.BUBBLE, (-x, y - 4 * frame, 0, 0.7 + frame / 8), (x, y - 4 * ((frame + 2) % 4), 0, 0.8))


WIPE_FRONT = [Pose(eyes="happy", paws=((-18, 38), (x, 40)), holding=("", props.SPONGE), lean=x / 6 - 1, nod=2, tail=x,
                   extras=_bubbles(44, 40, frame)) for frame, x in enumerate((-3, 7, 17, 7))]
WIPE_BACK = [Pose(paws=((-26, 25), (x, 17)), holding=("", props.SPONGE), lean=x / 2 - 18, nod=1, tail=x - 36,
                  extras=_bubbles(47, 2, frame)) for frame, x in enumerate((31, 36, 41, 36))]

ASLEEP = Pose(lying=True, eyes="shut", tilt=-9, ears=(8, 8))
SLEEP = [replace(ASLEEP, stretch=1 + depth / 50, tail=depth * 8, mouth="oh" if depth == 2 else "smile")
         for depth in (0, 0, 0, 0, 1, 1, 2, 2, 2, 2, 1, 1)]
_STRETCH = Pose(eyes="squeezed", mouth="yawn", paws=((-33, 17), (33, 17)), stretch=1.02, tail=-10, ears=(12, 12))
WAKE_UP = [ASLEEP, replace(ASLEEP, ears=(-8, 20)), replace(ASLEEP, eyes="drowsy", tilt=-5, nod=-3),
           Pose(lying=True, eyes="drowsy", nod=-8), Pose(eyes="shut", stretch=0.82, nod=3),
           replace(_STRETCH, mouth="oh", stretch=0.96, paws=((-30, 24), (30, 24))), _STRETCH, _STRETCH, _STRETCH,
           BLINK, REST]


def cheer(color):
    """A pom-pom dance: left, down, right, down, and a jump with both up."""
    dancer = Pose(eyes="happy", mouth="laugh", holding=(props.pom_pom(color),) * 2)
    crouch = replace(dancer, paws=((-25, 33), (25, 33)), stretch=0.94, mouth="smile", eyes="open")
    left = replace(dancer, paws=((-34, 15), (22, 35)), lean=-5, stride=-1, tail=12)
    right = replace(dancer, paws=((-22, 35), (34, 15)), lean=5, stride=1, tail=-8)
    jump = replace(dancer, paws=((-36, 14), (36, 14)), lift=3, eyes="wink")
    return [left, left, crouch, right, right, crouch, jump, jump, crouch]
