"""Draws every cat: guests, the player's cat and its portraits, visitors and the cheering band."""

from dataclasses import replace

from cast import emotes, looks, moves, props
from cast.cat import FRAME, draw_cat
from cast.model import VIEWS
from cast.pen import at, write_sequence

PORTRAIT = 300
PLAYER_FRAMES = 24


def frames(look, facing, poses):
    view = VIEWS[facing]
    # From behind a blink shows nothing, and without it the frame is one that is baked anyway.
    return [draw_cat(look, view, replace(pose, eyes=None) if view.back else pose) for pose in poses]


def write_cat(group, name, look, facing, poses, atlas, white=None):
    write_sequence(group, name, (FRAME, FRAME), frames(look, facing, poses), atlas, white)


def write_portrait(group, name, look, poses, atlas):
    enlarged = [at(frame, scale=PORTRAIT / FRAME) for frame in frames(look, "Front", poses)]
    write_sequence(group, name, (PORTRAIT, PORTRAIT), enlarged, atlas)


def draw_guests():
    for number, look in looks.GUESTS.items():
        name = f"Character{number:02}"
        for facing in VIEWS:
            for move, poses in (("StandBy", moves.stand(12, 3)), ("Walk", moves.STROLL)):
                write_cat("Character", f"{name}_{move}_{facing}", look, facing, poses, name,
                          f"Character/{name}_White_{move}_{facing}")


def draw_player():
    standing = moves.stand(PLAYER_FRAMES, 4)
    cycles = [("StandBy", "Front", standing), ("StandBy", "Back", standing), ("Work", "Back", moves.COOK),
              ("CleanSeat", "Front", moves.WIPE_FRONT), ("CleanSeat", "Back", moves.WIPE_BACK)]
    # The game swaps these mid-run and keeps the frame number, so all are filled to one length.
    for move, facing, cycle in cycles + [("Walk", facing, moves.TROT) for facing in VIEWS]:
        write_cat("MyCharacter", f"MyCharacter_{move}_{facing}", looks.CHEF, facing,
                  cycle * (PLAYER_FRAMES // len(cycle)), "MyCharacter",
                  f"MyCharacter_White/MyCharacter_White_{move}_{facing}")
    for move, poses in (("Sleep", moves.SLEEP), ("WakeUp", moves.WAKE_UP)):
        write_cat("MyCharacter", f"MyCharacter_{move}_Front", looks.CHEF, "Front", poses, "MyCharacter")


def draw_portraits():
    for emote, poses in emotes.EMOTES.items():
        mood = next((mood for mood in ("Heart", "Sweat", "Yay", "Open", "Finish") if emote.startswith(mood)), "")
        write_portrait("MyCharacter_Emote", f"MyCharacter_Emote_{emote}", looks.CHEF, poses, f"Emote{mood}")
    for move, poses in emotes.NEWS.items():
        write_portrait("Portrait", f"NewsCat_{move}", looks.CHEF, poses, "NewsCat")
    write_portrait("Portrait", "ReviewCat", looks.CHEF, emotes.REVIEW, "ReviewCat")
    for name, look in (("BlackCat", looks.BLACK_CAT), ("PinkCat", looks.PINK_CAT), ("RichCat", looks.RICH_CAT)):
        write_portrait("Portrait", f"{name}_Portrait", look, emotes.CHATTING, f"{name}Portrait")


def draw_visitors():
    standing = moves.stand(PLAYER_FRAMES, 4)
    for group, look in (("MyCharacter_Black", looks.BLACK_CAT), ("MyCharacter_Pink", looks.PINK_CAT)):
        write_cat(group, f"{group}_StandBy_Front", look, "Front", standing, group)

    group = "MyCharacter_Blue"
    offering = [replace(pose, paws=((-30, 29), None), holding=(props.PURSE, "")) for pose in standing]
    write_cat(group, f"{group}_StandBy_Front", looks.BLUE_CAT, "Front", offering, group)
    for facing in ("Left", "Right"):
        write_cat(group, f"{group}_Walk_{facing}", looks.BLUE_CAT, facing, moves.TROT, group)

    for number, (look, color) in enumerate(looks.CHEERERS, 1):
        write_cat("CheerCat", f"CheerCat{number:02}", look, "Front", moves.cheer(color), "CheerCat")
    write_cat("CheerCat", "PinkCat_Cheer", looks.PINK_CAT, "Front", moves.cheer(looks.AMBER), "CheerCat")


if __name__ == "__main__":
    draw_guests()
    draw_player()
    draw_portraits()
    draw_visitors()
