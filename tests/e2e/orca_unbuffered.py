#!/usr/bin/python3
# Runs Debian's Orca for one test alone: its debug log written through at every line, and blind to every other Orca
# on the machine, which it neither replaces nor gives way to.
#
# Orca's launcher (/usr/bin/orca) takes every process of the user named "orca" (pgrep -u UID -x orca) for another
# Orca of the same desktop, whatever display and buses it serves: it will not start beside one, and with --replace
# it kills them all, another suite's included. A test's Orca serves only the test's own X display, session bus and
# accessibility bus, so no other Orca is its business: the launcher here finds none, and the process takes a name
# of its own, which another launcher's search passes over.
import sys

from orca import debug

LAUNCHER = "/usr/bin/orca"
# At most 15 bytes, the kernel's limit for a process name.
PROCESS_NAME = "zenkle-orca"

buffered_println = debug.println


def println(level, text="", timestamp=False):
    # Orca buffers the file, and a test that waits for an utterance must read it as soon as it is said.
    buffered_println(level, text, timestamp)
    if debug.debugFile:
        debug.debugFile.flush()


debug.println = println

# The launcher's own code, run as it runs from the command line but for the two functions that look beyond the test.
launcher = {"__name__": "zenkle_orca", "__file__": LAUNCHER}
with open(LAUNCHER, encoding="utf-8") as source:
    exec(compile(source.read(), LAUNCHER, "exec"), launcher)
name_process = launcher["setProcessName"]
launcher["setProcessName"] = lambda name: name_process(PROCESS_NAME)
launcher["otherOrcas"] = lambda: []
sys.argv[0] = LAUNCHER
sys.exit(launcher["main"]())
