#!/usr/bin/python3
# Runs Debian's Orca with its debug log written through at every line: Orca buffers the file, and a test
# that waits for an utterance must read it as soon as it is said.
import runpy
import sys

from orca import debug

buffered_println = debug.println


def println(level, text="", timestamp=False):
    buffered_println(level, text, timestamp)
    if debug.debugFile:
        debug.debugFile.flush()


debug.println = println
sys.argv[0] = "/usr/bin/orca"
runpy.run_path("/usr/bin/orca", run_name="__main__")
