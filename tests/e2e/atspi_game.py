#!/usr/bin/python3
# Reads the running game through the desktop's accessibility bus (AT-SPI), as a screen reader does.
#
# usage: atspi_game.py board | score | preview | at X Y | centres | plan LINE_LENGTH [EMPTY] | step [EMPTY] | watch LOG
#   board    the table's size as "ROWSxCOLUMNS", then one line a cell: index, name, 1 if selected else 0
#   score    the score's text; preview the preview's text
#   at       the name of what lies under the screen point X, Y, asked of the game's window
#   centres  one line a cell: index, and the screen point at the middle of its extents, where a screen
#            reader's review click lands
#   plan     a move (FROM TO, cell indexes) towards a run of LINE_LENGTH balls of one colour,
#            planned from the cells' names alone; EMPTY is the word an empty cell is named by
#            in the game's language ("empty" unless given)
#   step     a move (FROM TO) of a ball to an empty cell beside it, as a game filled up quickly
#            plays; EMPTY as for plan
#   watch    writes the game's name, text and selection events to LOG, one a line, until killed;
#            its first line "ready" says the listeners are registered
import os
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import board_plan  # noqa: E402

DEADLINE = 30


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def game_frame():
    """The game's main window, once the game has joined the bus."""
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == "zenkle" and app.childCount > 0:
                frame = app.getChildAtIndex(0)
                if frame is not None and frame.name.startswith("Zenkle!"):
                    return frame
        time.sleep(0.1)
    fail("the game's window is not on the accessibility bus")


def find(root, role):
    found = pyatspi.utils.findDescendant(root, lambda node: node is not None and node.getRole() == role)
    return found


def board_table():
    table = find(game_frame(), pyatspi.ROLE_TABLE)
    if table is None:
        fail("the game shows no table")
    return table


def status_labels():
    """The texts of the status panel: every label under the window."""
    labels = pyatspi.utils.findAllDescendants(game_frame(), lambda node: node is not None and node.getRole() == pyatspi.ROLE_LABEL)
    return [label.queryText().getText(0, -1) for label in labels]


def status_text(prefix):
    texts = [text for text in status_labels() if text.startswith(prefix)]
    if len(texts) != 1:
        fail("no single text starting %r among %r" % (prefix, status_labels()))
    return texts[0]


def read_board():
    table = board_table().queryTable()
    rows, columns = table.nRows, table.nColumns
    cells = []
    for row in range(rows):
        for column in range(columns):
            cell = table.getAccessibleAt(row, column)
            cells.append((cell.name, cell.getState().contains(pyatspi.STATE_SELECTED)))
    return rows, columns, cells


def ball_colour(name, empty):
    """'red ball' for 'row 1, column 2: red ball', None for an empty cell: the same words, the same colour."""
    content = name.split(": ", 1)[1]
    return None if content == empty else content


def board_colours(empty):
    rows, columns, cells = read_board()
    return columns, [ball_colour(name, empty) for name, _ in cells]


def plan(length, empty):
    n, colours = board_colours(empty)
    move = board_plan.plan(n, colours, length)
    if move is None:
        fail("no move builds a run")
    return move


def step(empty):
    n, colours = board_colours(empty)
    move = board_plan.step(n, colours)
    if move is None:
        fail("no ball beside an empty cell")
    return move


def watch(log_path):
    log = open(log_path, "w", buffering=1)

    def on_event(event):
        try:
            source = event.source
            role = source.getRoleName()
            if event.type.startswith("object:text-changed"):
                text = str(event.any_data)
            else:
                text = source.name
            selected = source.getState().contains(pyatspi.STATE_SELECTED)
            log.write("%s\t%s\t%s\t%d\n" % (event.type, role, text, selected))
        except Exception as error:  # a cell of a board that has since changed size
            log.write("%s\tgone\t%s\t0\n" % (event.type, error))

    pyatspi.Registry.registerEventListener(
        on_event, "object:property-change:accessible-name", "object:text-changed", "object:state-changed:selected")
    log.write("ready\n")
    pyatspi.Registry.start()


def main(args):
    command = args[0] if args else ""
    if command == "board":
        rows, columns, cells = read_board()
        print("%dx%d" % (rows, columns))
        for index, (name, selected) in enumerate(cells):
            print("%d\t%s\t%d" % (index, name, selected))
    elif command == "score":
        print(status_text("Score: "))
    elif command == "preview":
        print(status_text("Next balls: "))
    elif command == "at":
        component = game_frame().queryComponent()
        found = component.getAccessibleAtPoint(int(args[1]), int(args[2]), pyatspi.DESKTOP_COORDS)
        print(found.name if found is not None else "")
    elif command == "centres":
        table = board_table().queryTable()
        for row in range(table.nRows):
            for column in range(table.nColumns):
                box = table.getAccessibleAt(row, column).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                print("%d %d %d" % (row * table.nColumns + column, box.x + box.width // 2, box.y + box.height // 2))
    elif command == "plan":
        print("%d %d" % plan(int(args[1]), args[2] if len(args) > 2 else "empty"))
    elif command == "step":
        print("%d %d" % step(args[1] if len(args) > 1 else "empty"))
    elif command == "watch":
        watch(args[1])
    else:
        fail("unknown command %r" % command)


if __name__ == "__main__":
    main(sys.argv[1:])
