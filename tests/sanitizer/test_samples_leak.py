#!/usr/bin/env python3
"""The sanitizer build's judge with its own options over a real program that loses the samples SDL decoded for it:
the leak is the program's, told with the function that made it."""

import os
import subprocess
import sys
import unittest

JUDGE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sanitized_run.py")
sys.path.insert(0, os.path.dirname(JUDGE))
import sanitized_run  # noqa: E402

# Set from the command line: the program built in the sanitizer build, and that build's folder.
PROGRAM = ""
OWN_DIR = ""
FUNCTION = "DecodeAndForgetSamples"


class SamplesLeak(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # Run as every test of the sanitizer build is, with the judge's options and its verdict; the verdict's words
        # stay in here, where the suite would otherwise take them for this test's own fault.
        run = subprocess.run(
            [sys.executable, JUDGE, OWN_DIR, PROGRAM], capture_output=True, text=True, timeout=120, check=False
        )
        cls.status = run.returncode
        cls.output = run.stdout + run.stderr
        cls.lines = cls.output.splitlines()

    def test_the_program_decoded_its_samples(self):
        self.assertIn("decoded 4096 bytes of samples", self.output)

    def test_the_lost_samples_are_the_programs_leak(self):
        self.assertEqual(self.status, 1, self.output)
        self.assertIn(sanitized_run.VERDICT, self.lines, self.output)
        system = [line for line in self.lines if line.startswith("system leak:") and "libSDL2" in line]
        self.assertEqual(system, [], self.output)

    def test_the_leak_names_the_function_that_made_it_through_sdl(self):
        start = next((n for n, line in enumerate(self.lines) if line.startswith("leak of the game's own")), None)
        self.assertIsNotNone(start, self.output)
        frames = []
        for line in self.lines[start + 2 :]:
            frame = sanitized_run.FRAME.match(line)
            if not frame:
                break
            frames.append(frame)
        # Allocated inside SDL, as the samples are, and reached from the program's function.
        self.assertIn("libSDL2", frames[1][3] if len(frames) > 1 else "", self.output)
        own = next((frame for frame in frames if sanitized_run.is_own(frame[3], os.path.realpath(OWN_DIR))), None)
        self.assertIsNotNone(own, self.output)
        self.assertIn(FUNCTION, own[2], self.output)
        self.assertEqual(os.path.realpath(own[3]), os.path.realpath(PROGRAM), self.output)


if __name__ == "__main__":
    PROGRAM, OWN_DIR = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
