"""The acting of the large portraits. Every emote starts or ends on the resting pose, so they chain smoothly."""

from dataclasses import replace

from . import props
from .model import Pose
from .moves import BLINK, BREATH, REST, stand
from .pen import at
from .props import DROP, LOVE, SPARKLE, scatter


def _talk(pose, other):
    """Chatter that sways between two poses."""
    opened = replace(pose, mouth="talk")
    return [opened, pose, replace(other, mouth="laugh"), pose, opened, pose]


def _wave(x, y):
    return Pose(eyes="happy", mouth="laugh", paws=(None, (x, y)), tilt=-4)


CROUCH = Pose(eyes="shut", stretch=0.9, ears=(10, 10))
POP_IN = [replace(CROUCH, size=0.25), Pose(size=0.6, stretch=1.12, lift=10, eyes="happy"),
          Pose(size=0.92, stretch=1.05, lift=7, eyes="happy", mouth="laugh", paws=((-33, 18), (33, 18))), CROUCH]
WAVE = [_wave(31, 16), _wave(35, 22)]
EXPLAIN = Pose(paws=(None, (31, 27)), tilt=3, tail=9)

CLASPED = ((-6, 31), (6, 31))
FOND = Pose(eyes="happy", paws=CLASPED, extras=scatter(LOVE, (-42, -8, -15, 0.4), (43, -14, 15, 0.5)))
SMITTEN = Pose(eyes="hearts", paws=CLASPED, tilt=-4, extras=scatter(LOVE, (-46, -18, -15, 0.7), (46, -28, 15, 0.95)))
SWOONING = replace(SMITTEN, tilt=4, tail=10, extras=scatter(LOVE, (-45, -25, -8, 0.95), (47, -21, 8, 0.7)))

UNEASY = Pose(eyes="worried", ears=(10, 10), extras=at(DROP, 29, -18, 0, 0.6))
FLUSTERED = Pose(eyes="worried", mouth="wobbly", ears=(22, 22), paws=CLASPED, nod=1, tail=20, extras=at(DROP, 30, -14))
DRIPPING = replace(FLUSTERED, nod=2, extras=at(DROP, 32, -8) + at(DROP, -43, -16, -35, 0.6))

HOORAY = Pose(eyes="stars", mouth="laugh", paws=((-33, 16), (33, 16)), lift=3,
              extras=scatter(SPARKLE, (-47, -22), (47, -30, 0, 0.8), (50, -6, 0, 0.5)))
CHEERING = replace(HOORAY, eyes="happy", lift=0, paws=((-33, 22), (33, 22)), tail=10,
                   extras=scatter(SPARKLE, (-46, -30, 0, 0.7), (48, -22), (-51, -5, 0, 0.5)))

DROWSY = Pose(eyes="drowsy", ears=(8, 8), nod=1)
YAWN_START = replace(DROWSY, eyes="shut", mouth="oh")
YAWNING = Pose(eyes="squeezed", mouth="yawn", stretch=1.03, ears=(18, 18), paws=((-11, 23), (32, 18)), tilt=-4,
               extras=at(DROP, -24, 5, 20, 0.35))
DOZING = Pose(eyes="shut", ears=(14, 14), nod=3, tilt=6, tail=20)
STARTLED = Pose(eyes="open", mouth="oh", lift=3, ears=(-10, -10), paws=((-30, 26), (30, 26)), tail=-12)

RINGING = [Pose(eyes=eyes, mouth="laugh", paws=((-17, 35), (34, y + 6)), holding=("", at(props.HAND_BELL, angle=angle)),
                tilt=-4, tail=angle / 3, extras=at(SPARKLE, -46, -y - 4, 0, y / 20))
           for eyes, y, angle in (("wink", 15, 20), ("wink", 19, 48))]
RELIEVED = [Pose(eyes=eyes, mouth=mouth, paws=((-27, y), None), tilt=-6, ears=(12, 12), nod=1, tail=y,
                 extras=at(DROP, -46, y - 30, -40, 0.7) + at(props.MOON, 47, -34, y - 16))
            for eyes, mouth, y in (("shut", "oh", 14), ("happy", "talk", 18))]


def _held(poses, frames):
    return [pose for pose in poses for _ in range(frames)]


EMOTES = {
    "Appear": POP_IN + WAVE * 3 + [REST],
    "Disappear": [REST] + WAVE * 2 + POP_IN[::-1],
    "StandBy": stand(24, 6),
    "EyeBlink": [REST, DROWSY, BLINK, DROWSY, REST],
    "EarMovement": [REST, Pose(ears=(24, -4)), REST, Pose(ears=(24, -4)), REST, Pose(ears=(-4, 24)), REST],
    "Talking": _talk(REST, EXPLAIN),
    "Yawn": [REST, DROWSY, DROWSY, YAWN_START] + [YAWNING] * 6 + [YAWN_START, DROWSY, DOZING],
    "WakeUp": [DOZING, DOZING, DROWSY, STARTLED, STARTLED, STARTLED, BREATH, BLINK, REST],
    "HeartAppear": [REST, BLINK, FOND, FOND, SWOONING, SMITTEN],
    "HeartTalking": _talk(SMITTEN, SWOONING),
    "HeartDisappear": [SMITTEN, FOND, FOND, BLINK, REST],
    "SweatAppear": [REST, UNEASY, UNEASY, FLUSTERED],
    "SweatStandBy": _held((FLUSTERED, DRIPPING), 3),
    "SweatTalking": [replace(FLUSTERED, mouth="talk"), FLUSTERED, replace(DRIPPING, mouth="oh"), DRIPPING],
    "SweatDisappear": [FLUSTERED, UNEASY, BLINK, REST],
    "YayAppear": [REST, CROUCH, HOORAY, HOORAY, CHEERING, CHEERING, HOORAY, HOORAY, CHEERING],
    "YayDisappear": [CHEERING, CROUCH, BREATH, REST],
    "OpenRestaurant": _held(RINGING, 2),
    "FinishDayTime": _held(RELIEVED, 3),
}


def _with_paper(pose):
    return replace(pose, paws=(None, (33, 33)), holding=("", props.NEWSPAPER))


NEWS = {
    "Appear": POP_IN + [_with_paper(REST)] * 2,
    "StandBy": [_with_paper(pose) for pose in _held(_talk(REST, BREATH), 2) + stand(12, 3)],
    "Heart": _held((replace(SMITTEN, mouth="talk"), replace(SWOONING, mouth="laugh")), 3),
}

REVIEW = _held([Pose(eyes=eyes, mouth=mouth, tilt=tilt, tail=tilt * 2, paws=((-30, 27), (6, 32)),
                     holding=(at(props.GOLD_STAR, -9, -12, 3 * tilt), ""))
                for eyes, mouth, tilt in (("stars", "talk", -4), ("happy", "smile", 4))], 4)

CHATTING = _held(_talk(REST, EXPLAIN), 2) + stand(12, 3)
