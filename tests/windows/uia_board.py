#!/usr/bin/python3
# Plans moves from the board as the stand-in of UI Automation's core read it (tests/windows/uia/): the names
# that GetItem(row, column) of the board's grid gives, as a screen reader on Windows reads them.
#
# usage: uia_board.py plan TREE LINE_LENGTH | step TREE
#   plan  a move (FROM TO, cell indexes) towards a run of LINE_LENGTH balls of one colour
#   step  a move (FROM TO) of a ball to an empty cell beside it
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import board_plan  # noqa: E402


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def board_colours(tree):
    """The grid's width, and each cell's content ('red ball'), None for an empty one, in board order."""
    n, cells = 0, {}
    with open(tree, encoding="utf-8") as lines:
        for line in lines:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "grid":
                n = int(fields[2])
            elif fields[0] == "item":
                content = fields[4].split(": ", 1)[1]
                cells[int(fields[1]) * n + int(fields[2])] = None if content == "empty" else content
    if not n or len(cells) != n * n:
        fail("the tree in %s holds no whole grid" % tree)
    return n, [cells[cell] for cell in range(n * n)]


def main(args):
    if len(args) == 3 and args[0] == "plan":
        move = board_plan.plan(*board_colours(args[1]), int(args[2]))
    elif len(args) == 2 and args[0] == "step":
        move = board_plan.step(*board_colours(args[1]))
    else:
        fail("usage: uia_board.py plan TREE LINE_LENGTH | step TREE")
    if move is None:
        fail("no move on the board")
    print("%d %d" % move)


if __name__ == "__main__":
    main(sys.argv[1:])
