#!/usr/bin/env python3
"""The sanitizer build's judge over real reports: the system's leaks listed and passed, the game's and every other fault failed."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sanitized_run  # noqa: E402

REPORTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "reports")
# The build folder the reports were made in.
OWN_DIR = "/src/zenkle/build-asan"


def report_text(name):
    """A report as the sanitizer wrote it: the fixture without its opening comment."""
    with open(os.path.join(REPORTS, name), encoding="utf-8") as fixture:
        return "".join(line for line in fixture if not line.startswith("# "))


def judged(*texts):
    """The judge's lines and verdict over a folder holding the given reports, one file each, as each program
    of a test writes its own."""
    with tempfile.TemporaryDirectory() as log_dir:
        for number, text in enumerate(texts):
            with open(os.path.join(log_dir, f"asan.{1000 + number}"), "w", encoding="utf-8") as log:
                log.write(text)
        return sanitized_run.judge(log_dir, OWN_DIR)


class LeakRule(unittest.TestCase):
    # Each real report with the library that made its leak, as the listing must name it; None for a leak of
    # the game's own, with the function that the failure must show.
    CASES = [
        # SDL asks libdbus for the session bus; the lost buffer is libdbus's, eleven frames below the game's.
        ("system_dbus.txt", "made in libdbus-1.so.3, through libSDL2-2.0.so.0", None),
        # libpulse's operation is seven frames below the game's, as near as SDL_LoadWAV_RW's samples are in
        # frames, but made through two libraries.
        ("system_pulse.txt", "made in libpulse.so.0, through libSDL2-2.0.so.0", None),
        ("system_wayland.txt", "made in libwayland-client.so.0, through libQt6WaylandClient.so.6", None),
        # Its nearest frames are in a driver unloaded before the end, and no frame of the game's is recorded.
        ("system_mesa.txt", "made in <unknown module>, through libc.so.6 < libLLVM-15.so.1 < <unknown module>", None),
        ("game_unowned_object.txt", None, "TfrmMain::TfrmMain(TfrmMainOptions)"),
        ("game_ball_picture.txt", None, "TBoardRenderer::DrawBall(TCellPos, signed char)"),
        ("game_sound_buffer.txt", None, "TAudioPlayer::Play(QByteArray const&)"),
        # Allocated inside SDL, three frames above the allocator, and the game's to hand back.
        ("game_wave_samples.txt", None, "in ConvertWave"),
        # The same where SDL's frames name no module: an unknown module alone makes no system leak.
        ("game_wave_samples_sdl_unloaded.txt", None, "in ConvertWave"),
    ]

    def test_each_leak_is_told_by_where_it_was_made(self):
        for name, system_library, function in self.CASES:
            with self.subTest(report=name):
                shown, faulty = judged(report_text(name))
                text = "\n".join(shown)
                if system_library is not None:
                    self.assertFalse(faulty, text)
                    self.assertEqual(len(shown), 1 + sanitized_run.LISTED_FRAMES, text)
                    self.assertIn(system_library, shown[0])
                    size = report_text(name).split("leak of ")[1].split(" byte")[0]
                    self.assertIn(f"system leak: {size} bytes", shown[0])
                    # The listing's frames are the report's first frames above the allocator.
                    first = next(line for line in report_text(name).splitlines() if line.startswith("    #1 "))
                    self.assertIn(shown[1].split()[-1], first)
                    self.assertNotIn(sanitized_run.VERDICT, text)
                else:
                    self.assertTrue(faulty, text)
                    self.assertIn(function, text)
                    self.assertEqual(shown[-1], sanitized_run.VERDICT)

    def test_faults_other_than_leaks_fail_in_full(self):
        for name, words in [
            ("fault_use_after_free.txt", "ERROR: AddressSanitizer: heap-use-after-free"),
            ("fault_signed_overflow.txt", "runtime error: signed integer overflow"),
        ]:
            with self.subTest(report=name):
                shown, faulty = judged(report_text(name))
                self.assertTrue(faulty)
                self.assertIn(words, "\n".join(shown))
                self.assertEqual(shown[-1], sanitized_run.VERDICT)

    def test_one_leak_of_the_games_fails_among_the_systems(self):
        # Each program of a test writes its own file; a game leak in any of them fails, and the system leaks
        # of every file are still listed.
        shown, faulty = judged(*map(report_text, ["system_dbus.txt", "game_wave_samples.txt", "system_mesa.txt"]))
        self.assertTrue(faulty)
        self.assertEqual(sum(line.startswith("system leak:") for line in shown), 2)
        self.assertEqual(sum(line.startswith("leak of the game's own") for line in shown), 1)

    def test_a_leak_with_no_stack_is_not_the_systems(self):
        # Nothing tells who made it, so it cannot pass as a system leak.
        lines = [line for line in report_text("system_dbus.txt").splitlines() if not line.startswith("    #")]
        header = next(number for number, line in enumerate(lines) if line.startswith("Direct leak"))
        lines.insert(header + 1, "    <empty stack>")
        shown, faulty = judged("\n".join(lines))
        self.assertTrue(faulty)
        self.assertTrue(any(line.startswith("leak of the game's own") for line in shown), shown)

    def test_a_program_is_the_games_only_inside_the_build_folder(self):
        for module, own in [
            (OWN_DIR + "/zenkle", True),
            (OWN_DIR + "/tests/window_renderer", True),
            # A sibling folder whose name starts alike.
            (OWN_DIR + "-old/zenkle", False),
            ("/lib/x86_64-linux-gnu/libSDL2-2.0.so.0", False),
            (sanitized_run.UNKNOWN_MODULE, False),
        ]:
            with self.subTest(module=module):
                self.assertEqual(sanitized_run.is_own(module, OWN_DIR), own)


if __name__ == "__main__":
    unittest.main()
