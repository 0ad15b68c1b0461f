# Moves planned from a board read as a screen reader reads it: each cell's content, None for an empty cell.
# Shared by the tests that play through the game's accessibility (atspi_game.py, tests/windows/uia_board.py).


def reachable(colours, n, start):
    seen, queue = {start}, [start]
    while queue:
        cell = queue.pop(0)
        row, column = divmod(cell, n)
        for r, c in ((row - 1, column), (row + 1, column), (row, column - 1), (row, column + 1)):
            nxt = r * n + c
            if 0 <= r < n and 0 <= c < n and nxt not in seen and colours[nxt] is None:
                seen.add(nxt)
                queue.append(nxt)
    return seen - {start}


def plan(n, colours, length):
    """A move (FROM, TO) towards a run of LENGTH balls of one colour, or None."""
    windows = []
    for row in range(n):
        for column in range(n):
            for dr, dc in ((0, 1), (1, 0), (1, 1), (1, -1)):
                last_r, last_c = row + dr * (length - 1), column + dc * (length - 1)
                if 0 <= last_r < n and 0 <= last_c < n:
                    windows.append([(row + dr * k) * n + column + dc * k for k in range(length)])
    candidates = []
    for window in windows:
        present = {colours[cell] for cell in window} - {None}
        if len(present) == 1:
            colour = present.pop()
            count = sum(colours[cell] == colour for cell in window)
            candidates.append((-count, window, colour))
    candidates.sort(key=lambda candidate: candidate[0])
    for _, window, colour in candidates:
        for ball in range(n * n):
            if colours[ball] != colour or ball in window:
                continue
            targets = [cell for cell in window if colours[cell] is None and cell in reachable(colours, n, ball)]
            if targets:
                return ball, targets[0]
    return None


def step(n, colours):
    """A move (FROM, TO) of a ball to an empty cell beside it, as a game filled up quickly plays, or None."""
    for cell in range(n * n):
        if colours[cell] is not None:
            continue
        row, column = divmod(cell, n)
        for r, c in ((row - 1, column), (row + 1, column), (row, column - 1), (row, column + 1)):
            if 0 <= r < n and 0 <= c < n and colours[r * n + c] is not None:
                return r * n + c, cell
    return None
