#!/usr/bin/env python3
"""Runs one test of the sanitizer build and judges what the sanitizers reported in it and in every program it started.

usage: sanitized_run.py OWN_DIR command [arguments...]

Every program below the command writes AddressSanitizer's reports, leaks included, into a folder of this run's
own (log_path), and a leak no longer changes a program's exit status (exitcode=0), so a leak that is not the
game's cannot fail a test that checks a status or an empty output. An AddressSanitizer error still ends the
program at once (abort_on_error). UndefinedBehaviorSanitizer, which beside AddressSanitizer heeds no log_path
in GCC's build, reports on the program's output and ends it with status 1 (halt_on_error), where the test's
exit status or the end-to-end tests' reading of their programs' logs sees it. Once the command has ended,
each report in the folder is read here:

- a leak is the game's when its allocation reaches a frame of the game's own code (any module built under
  OWN_DIR: the program, the tests and their helpers, with the Qt templates inlined into them) through at most
  one library: the game allocated it, or a library function it called allocated it and handed it over, as
  SDL_LoadWAV_RW hands over its samples. Frames of an unknown module (a library unloaded before the end, such
  as a driver loaded at run time) that follow each other count as one library, since nothing tells where one
  such library ends and the next begins;
- a leak made through two libraries or more before any frame of the game's (SDL calling libpulse or libdbus,
  Qt's Wayland plugin calling libwayland, Mesa's driver), or with no frame of the game's at all, is a system
  leak: it is listed in the test's output and fails nothing;
- anything else a sanitizer wrote there (an AddressSanitizer error, a report this script cannot read) is shown
  in full and fails the test, as every leak of the game's does.
"""

import dataclasses
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The default frame with the frame's module at the end, so that a leak's frames can be told apart by the module
# that holds them, also where the symbolizer names a source file (an inlined Qt template names a Qt header).
FRAME_FORMAT = "    #%n %p %F %L {%m}"
FRAME = re.compile(r"^    #(\d+) 0x[0-9a-f]+ (.*?) ?\{([^{}]*)\}$")
LEAK = re.compile(r"^(Direct|Indirect) leak of (\d+) byte\(s\) in (\d+) object\(s\) allocated from:$")
# The lines around a leak report's records.
LEAK_REPORT_FRAME = re.compile(
    r"^(=+|==\d+==ERROR: LeakSanitizer: detected memory leaks|SUMMARY: AddressSanitizer: \d+ byte\(s\) leaked in \d+ allocation\(s\)\.)$"
)
# The module the sanitizers print for an address that no loaded module holds.
UNKNOWN_MODULE = "<null>"
# How many frames above the allocator, and how many of the libraries they pass through, a system leak's
# listing shows.
LISTED_FRAMES = 4
LISTED_LIBRARIES = 8

VERDICT = "The sanitizers reported faults of the game's own"


@dataclasses.dataclass(frozen=True)
class Frame:
    text: str
    module: str


@dataclasses.dataclass
class Leak:
    kind: str
    size: int
    objects: int
    lines: list
    frames: list


@dataclasses.dataclass
class Report:
    leaks: list
    # Lines that belong to no leak report: the whole of any other fault.
    other: list


def read_report(text):
    """Splits a sanitizer's log into its leaks and whatever else it says."""
    report = Report(leaks=[], other=[])
    leak = None
    for line in text.splitlines():
        header = LEAK.match(line)
        frame = FRAME.match(line) if leak is not None else None
        if header:
            leak = Leak(header[1].lower(), int(header[2]), int(header[3]), [line], [])
            report.leaks.append(leak)
        elif frame and int(frame[1]) == len(leak.frames):
            leak.frames.append(Frame(frame[2], frame[3]))
            leak.lines.append(line)
        else:
            leak = None
            if line.strip() and not LEAK_REPORT_FRAME.match(line):
                report.other.append(line)
    return report


def is_own(module, own_dir):
    return module != UNKNOWN_MODULE and os.path.realpath(module).startswith(own_dir + os.sep)


def libraries_before_own_code(leak, own_dir):
    """The modules, in order, between the allocator and the first frame of the game's code, and whether one was
    reached at all."""
    chain = []
    # Frame 0 is the allocator itself, in the sanitizer's runtime.
    for frame in leak.frames[1:]:
        if is_own(frame.module, own_dir):
            return chain, True
        if not chain or chain[-1] != frame.module:
            chain.append(frame.module)
    return chain, False


def is_the_games(leak, own_dir):
    # A leak with an empty stack tells nothing about its maker: it cannot pass as the system's.
    if not leak.frames:
        return True
    chain, reached = libraries_before_own_code(leak, own_dir)
    return reached and len(chain) <= 1


def module_name(module):
    return "<unknown module>" if module == UNKNOWN_MODULE else os.path.basename(module)


def describe_system_leak(leak, own_dir):
    chain, reached = libraries_before_own_code(leak, own_dir)
    made_in = module_name(chain[0]) if chain else "the allocator"
    through = " < ".join(module_name(module) for module in chain[1:LISTED_LIBRARIES])
    if len(chain) > LISTED_LIBRARIES:
        through += " < ..."
    lines = [
        f"system leak: {leak.size} bytes in {leak.objects} object(s) ({leak.kind}), made in {made_in}"
        + (f", through {through}" if through else "")
        + ("" if reached else ", with no frame of the game's")
    ]
    lines += [f"    #{number} {frame.text.strip()}" for number, frame in enumerate(leak.frames[1 : LISTED_FRAMES + 1], 1)]
    return lines


def judge(log_dir, own_dir):
    """Every report in log_dir judged: the lines to show, and whether any fault is the game's."""
    own_dir = os.path.realpath(own_dir)
    shown, faulty = [], False
    for name in sorted(os.listdir(log_dir)):
        with open(os.path.join(log_dir, name), encoding="utf-8", errors="replace") as log:
            report = read_report(log.read())
        for leak in report.leaks:
            if is_the_games(leak, own_dir):
                shown += [f"leak of the game's own, in {name}:"] + leak.lines
                faulty = True
            else:
                shown += describe_system_leak(leak, own_dir)
        if report.other:
            shown += [f"sanitizer report in {name}:"] + report.other
            faulty = True
    if faulty:
        shown.append(VERDICT)
    return shown, faulty


def sanitizer_environment(log_dir):
    log = os.path.join(log_dir, "")
    # fast_unwind_on_malloc=0: the fast unwinder follows frame pointers, which Debian's libraries do not keep, so it
    # would stop one frame into the first of them, before the game's frame that a leak of the game's would show.
    asan = [
        "detect_leaks=1",
        "detect_stack_use_after_return=1",
        "check_initialization_order=1",
        "strict_init_order=1",
        "fast_unwind_on_malloc=0",
        "exitcode=0",
        "abort_on_error=1",
        f"log_path={log}asan",
        f"stack_trace_format='{FRAME_FORMAT}'",
    ]
    # GCC's UndefinedBehaviorSanitizer beside AddressSanitizer writes to the program's output whatever log_path
    # says; it ends the program with status 1, and the end-to-end tests read their programs' logs for it.
    ubsan = ["print_stacktrace=1", "halt_on_error=1"]
    return {"ASAN_OPTIONS": ":".join(asan), "LSAN_OPTIONS": "", "UBSAN_OPTIONS": ":".join(ubsan)}


def main(arguments):
    if len(arguments) < 2:
        sys.exit(__doc__.split("\n\n")[1])
    own_dir, command = arguments[0], arguments[1:]
    log_dir = tempfile.mkdtemp(prefix="zenkle-sanitizers.")
    try:
        status = subprocess.run(command, env={**os.environ, **sanitizer_environment(log_dir)}).returncode
        sys.stdout.flush()
        shown, faulty = judge(log_dir, own_dir)
    finally:
        shutil.rmtree(log_dir, ignore_errors=True)
    print("\n".join(shown), flush=True)
    if status != 0:
        return status if status > 0 else 128 - status
    return 1 if faulty else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
