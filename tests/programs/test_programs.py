"""Runs the built programs as a user would. Usage: test_programs.py BUILD_FOLDER"""

import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(sys.argv.pop(1)).resolve()
PATIENCE = 240


class ProgramTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = {name: value for name, value in os.environ.items()
                            if "DISPLAY" not in name and not name.startswith(("SDL_", "LANG", "LC_"))}
        self.environment["XDG_DATA_HOME"] = str(self.folder)

    def run_program(self, *command, text=""):
        return subprocess.run(command, input=text, env=self.environment, cwd=self.folder, capture_output=True,
                              text=True, timeout=PATIENCE)

    def assert_refuses(self, result, word):
        self.assertEqual(result.returncode, 1, result.stderr)
        lines = [line for line in result.stderr.splitlines() if line.startswith("solvarra")]
        self.assertEqual(len(lines), 1, result.stderr)
        self.assertIn(word, lines[0])


class BadInput(ProgramTest):
    def test_no_display(self):
        self.assert_refuses(self.run_program(BUILD / "solvarra"), "display")

    def test_missing_assets(self):
        self.assert_refuses(self.run_program(shutil.copy(BUILD / "solvarra", self.folder)), "assets")

    def test_damaged_atlas(self):
        shutil.copytree(BUILD / "assets", self.folder / "assets")
        for page in (self.folder / "assets/Images").rglob("*"):
            if page.is_file() and page.suffix != ".index":
                page.write_bytes(bytes(page.stat().st_size))
        driver = shutil.copy(BUILD / "solvarra-drive", self.folder)
        self.assert_refuses(self.run_program(driver, text="shot a.png\n"), "damaged")

    def test_driver_options(self):
        self.assert_refuses(self.run_program(BUILD / "solvarra-drive", "--size", "7"), "usage")

    def test_driver_answers_every_line(self):
        result = self.run_program(BUILD / "solvarra-drive", "--seed", "7", text="wait 1\ndance\nlog\n")
        self.assertEqual([json.loads(line)["ok"] for line in result.stdout.splitlines()], [True, False, True])


    def test_driver_refuses_a_folder_that_another_game_holds(self):
        data = self.folder / "data"
        first = self.enterContext(subprocess.Popen([BUILD / "solvarra-drive", "--data", data], stdin=subprocess.PIPE,
                                                   stdout=subprocess.PIPE, env=self.environment, text=True))
        first.stdin.write("wait 1\n")
        first.stdin.flush()
        self.assertTrue(json.loads(first.stdout.readline())["ok"])
        before = sorted(data.iterdir())
        self.assert_refuses(self.run_program(BUILD / "solvarra-drive", "--data", data, text="wait 1\n"),
                            "already running")
        self.assertEqual(sorted(data.iterdir()), before)
        first.stdin.close()
        self.assertEqual(first.wait(PATIENCE), 0)
        result = self.run_program(BUILD / "solvarra-drive", "--data", data, text="wait 1\n")
        self.assertEqual(result.returncode, 0, result.stderr)


class Bench(ProgramTest):
    FIGURES = ["first_frame_ms", "reference_frame_ms", "plain_frame_ms", "busy_step_p99_ms", "busy_frame_p99_ms",
               "peak_rss_mib", "popup_open_max_ms", "save_ms", "days_per_minute"]

    def test_a_quick_run_prints_every_figure(self):
        result = self.run_program(BUILD / "solvarra-bench", "--quick")
        self.assertEqual(result.returncode, 0, result.stderr)
        figures = dict(line.split(" ") for line in result.stdout.splitlines())
        self.assertEqual(sorted(figures), sorted(self.FIGURES))
        self.assertTrue(all(float(value) > 0 for value in figures.values()), result.stdout)
        self.assertEqual(list(self.folder.iterdir()), [], "it keeps nothing of its own")

    def test_refuses_what_it_does_not_know(self):
        self.assert_refuses(self.run_program(BUILD / "solvarra-bench", "--slow"), "usage")


class RealWindow(ProgramTest):
    """The window is half the size of the canvas, so that it is quick to draw."""

    def start(self, *command, environment=None, **options):
        process = self.enterContext(subprocess.Popen(command, env=environment or self.environment, cwd=self.folder,
                                                     **options))
        self.addCleanup(process.terminate)
        return process

    def start_display(self):
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24", stdout=subprocess.PIPE, text=True)
        self.environment.update(DISPLAY=":" + server.stdout.readline().strip(), SDL_AUDIODRIVER="none")

    def find_window(self, game):
        def found():
            self.assertIsNone(game.poll(), "the game ended before its window showed")
            return self.run_program("xdotool", "search", "--onlyvisible", "--name", "Solvarra").stdout.strip()

        return self.wait_for("the window", found)

    def wait_for(self, what, attempt):
        deadline = time.monotonic() + PATIENCE
        while not (result := attempt()):
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {what}")
            time.sleep(0.3)
        return result

    def click(self, window, x, y):
        self.run_program("xdotool", "mousemove", "--window", window, str(180 + x // 2), str(370 - y // 2), "click", "1")

    def colour(self, window, x, y):
        dump = subprocess.run(["xwd", "-silent", "-id", window], env=self.environment, capture_output=True).stdout
        header = struct.unpack(">25I", dump[:100])
        pixels, row_bytes, pixel_bytes = header[0] + 12 * header[19], header[12], header[11] // 8
        blue, green, red = dump[pixels + (370 - y // 2) * row_bytes + (180 + x // 2) * pixel_bytes:][:3]
        return red, green, blue

    def test_from_the_title_to_the_market_without_sound(self):
        self.start_display()
        game = self.start(BUILD / "solvarra")
        window = self.find_window(game)
        self.run_program("xdotool", "windowsize", "--sync", window, "360", "740")

        def step_towards_the_market():
            # Start and "Go to market" lie at the first place, the guide's lines at the second.
            self.click(window, 0, -480)
            self.click(window, 150, -250)
            red, green, blue = self.colour(window, -330, -380)
            # Here the title and the restaurant have a lawn, and the market has paving.
            return 200 < red < 250 and red > green + 4 > blue + 16

        self.wait_for("the market", lambda: all(step_towards_the_market() for _ in range(4)))

        # A second start on the same folder says that the game is running, and ends when told so.
        second = self.start(BUILD / "solvarra")
        windows = lambda: self.run_program("xdotool", "search", "--onlyvisible", "--name", "Solvarra").stdout.split()
        other = self.wait_for("a second window", lambda: [found for found in windows() if found != window])[0]
        self.run_program("xdotool", "windowsize", "--sync", other, "360", "740")

        def close_the_message():
            # The message's button lies below the middle.
            self.click(other, 0, -140)
            return second.poll() is not None

        self.wait_for("the second game to end", close_the_message)
        self.assertEqual(second.returncode, 0)
        self.assertIsNone(game.poll(), "the first plays on")
        # To SDL this is the same as the window's close button.
        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)

    def test_a_minimised_game_goes_on_naming_itself_in_the_lock_file(self):
        fake_time = next(Path("/usr/lib").glob("*/faketime/libfaketime.so.1"), None)
        if fake_time is None:
            self.skipTest("libfaketime is not installed")
        self.start_display()
        # The game's clocks run fifty times faster: a second is nearly a minute to it.
        # The sanitizers' runtime would refuse to come after a library loaded first.
        sanitizers = ":".join(filter(None, [self.environment.get("ASAN_OPTIONS"), "verify_asan_link_order=0"]))
        game = self.start(BUILD / "solvarra", environment=dict(
            self.environment, LD_PRELOAD=str(fake_time), FAKETIME="+0 x50", NO_FAKE_STAT="1", ASAN_OPTIONS=sanitizers))
        window = self.find_window(game)
        lock = self.folder / "solvarra" / "game.lock"
        written = lambda: int(re.search(r"^written (\d+)$", lock.read_text(), re.MULTILINE).group(1))
        first = written()
        self.wait_for("the record written again while the window shows", lambda: written() > first)
        # Without a window manager, a window taken off the screen is what the game sees as minimised.
        self.run_program("xdotool", "windowunmap", "--sync", window)
        time.sleep(0.5)
        before = written()
        time.sleep(3)
        self.assertGreaterEqual(written() - before, 60, "written again while minimised")
        self.assertIsNone(game.poll())
        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)


if __name__ == "__main__":
    unittest.main()
