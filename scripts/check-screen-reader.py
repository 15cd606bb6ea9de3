#!/usr/bin/env python3
"""Plays the game with the keyboard while Orca listens, then reads what Orca said.

Run by check-screen-reader.sh, which starts the X server, the session and accessibility
buses, Orca (with a silent speech server; its debug log holds what it says) and the game. The puzzle is random, so the board is
read over AT-SPI first: the cells name their place, describe their origin and hold their
digit. Each step notes when its keys were sent; once Orca has quit, the speech its log shows
for that time is checked.

Usage: check-screen-reader.py orca ORCA_LOG ORCA_PREFERENCES_FOLDER
       check-screen-reader.py play ORCA_LOG STEPS ORCA_PID GAME_PID PATIENCE_SECONDS
                                                   (with Orca and the game running)
       check-screen-reader.py check ORCA_LOG STEPS (once Orca has quit)
"""

import datetime
import json
import os
import re
import subprocess
import sys
import time
import types

import pyatspi

CELL_NAME = re.compile(r"^Row (\d), column (\d)$")
PAUSE = 1.0
# Orca presents each event well after it, slowed by its own debug log, and on a loaded
# machine pauses for seconds while it waits for the game's answers.
QUIET_SECONDS = 3.0
QUIET_LIMIT = 60
# How long Orca may take to say what a step makes it say.
SPEECH_LIMIT = 90
# How long a menu may take to open once its key is pressed.
MENU_LIMIT = 10


def fail(message):
    print("check-screen-reader: " + message, file=sys.stderr)
    sys.exit(1)


def running(pid):
    try:
        with open("/proc/%d/stat" % pid, encoding="ascii") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


class Patience:
    """Waits for what Orca and the game do, as long as both are still running."""

    def __init__(self, processes, seconds):
        self.processes = processes
        self.seconds = seconds

    def wait_for(self, what, probe):
        deadline = time.monotonic() + self.seconds
        while time.monotonic() < deadline:
            for name, pid in self.processes.items():
                if not running(pid):
                    fail("%s quit while waiting for %s" % (name, what))
            try:
                found = probe()
            except Exception:  # The tree changes while it is read; try again.
                found = None
            if found:
                return found
            time.sleep(0.3)
        fail("%s did not happen within %d s" % (what, self.seconds))


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name:
            return app
    return None


def read_board(app):
    """Maps (row, column) from 0 to the cell's accessible object."""
    cells = {}
    for obj in pyatspi.findAllDescendants(app, lambda o: o.getRole() == pyatspi.ROLE_TEXT):
        match = CELL_NAME.match(obj.name or "")
        if match:
            cells[(int(match.group(1)) - 1, int(match.group(2)) - 1)] = obj
    return cells if len(cells) == 81 else None


def digit_of(cell):
    text = cell.queryText().getText(0, -1)
    return int(text) if text.isdigit() else 0


def peers(row, col):
    for k in range(9):
        if k != col:
            yield row, k
        if k != row:
            yield k, col
    top, left = row - row % 3, col - col % 3
    for r in range(top, top + 3):
        for c in range(left, left + 3):
            if r != row and c != col:
                yield r, c


def allowed(grid, row, col):
    return set(range(1, 10)) - {grid[p] for p in peers(row, col)}


def solve(grid):
    """Fills the grid in place; True when it has a solution."""
    empty = [p for p, v in grid.items() if v == 0]
    if not empty:
        return True
    place = min(empty, key=lambda p: len(allowed(grid, *p)))
    for digit in sorted(allowed(grid, *place)):
        grid[place] = digit
        if solve(grid):
            return True
    grid[place] = 0
    return False


def focused_cell(cells):
    for place, cell in cells.items():
        if cell.getState().contains(pyatspi.STATE_FOCUSED):
            return place
    return None


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(0.15)


def menu_open():
    """True while a window of the game's other than its frame, such as a menu, is on the
    screen: the frame's title starts with the program's name, the others have none of theirs."""
    windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "^ovelin-sudoku$"],
                             capture_output=True, text=True).stdout.split()
    for window in windows:
        title = subprocess.run(["xdotool", "getwindowname", window],
                               capture_output=True, text=True).stdout
        if not title.startswith("Ovelin Sudoku"):
            return True
    return False


def open_game_menu():
    """Opens the Game menu with Alt+G. On a loaded machine the key can be lost on its way
    through the screen reader, and the arrows meant for the menu would then move the focus
    from New to the level: so the menu must be seen open, and the key is pressed again if
    it is not."""
    for _ in range(3):
        keys("alt+g")
        deadline = time.monotonic() + MENU_LIMIT
        while time.monotonic() < deadline:
            if menu_open():
                return
            time.sleep(0.3)
        # Leaves the menu bar, in case the key got only as far as Alt.
        keys("Escape")
    fail("Alt+G never opened the Game menu")


def wait_until_quiet(log_path):
    """Waits until Orca has presented everything: its log stops growing."""
    deadline = time.monotonic() + QUIET_LIMIT
    size, since = -1, time.monotonic()
    while time.monotonic() < deadline:
        now_size = os.path.getsize(log_path)
        if now_size != size:
            size, since = now_size, time.monotonic()
        elif time.monotonic() - since >= QUIET_SECONDS:
            return
        time.sleep(0.2)


class Walk:
    """Sends the steps' keys and remembers when each step began."""

    def __init__(self, log_path, cells, patience, expected):
        self.log_path = log_path
        self.cells = cells
        self.patience = patience
        self.expected = expected
        self.at = (0, 0)
        self.steps = []

    def step(self, title):
        if self.steps:
            self.wait_until_said(*self.steps[-1])
        wait_until_quiet(self.log_path)
        self.steps.append((title, datetime.datetime.now()))

    def wait_until_said(self, title, began):
        """Waits until Orca has said what the step should make it say: on a loaded machine
        Orca falls far behind the keys and can be quiet for seconds meanwhile, and what it
        says late would be taken for the next step's. Gives up after a while and leaves the
        verdict to the check."""
        self.wait_for_speech(began, self.expected.get(title, ([], []))[0])

    def wait_for_speech(self, began, texts):
        deadline = time.monotonic() + SPEECH_LIMIT
        while time.monotonic() < deadline:
            lines = speech_by_step(self.log_path, [("since", began)])["since"]
            if all(any(text in line for line in lines) for text in texts):
                return
            time.sleep(1.0)

    def move_to(self, place):
        row, col = self.at
        keys(*(["Down"] * (place[0] - row) + ["Up"] * (row - place[0])))
        keys(*(["Right"] * (place[1] - col) + ["Left"] * (col - place[1])))
        self.at = place
        # The game has handled the keys once the cell has the focus; only then may the
        # quiet of Orca's log mean that Orca has said everything.
        self.patience.wait_for("the focus on " + place_name(place),
                               lambda: self.cells[place].getState().contains(
                                   pyatspi.STATE_FOCUSED))


def speech_by_step(log_path, steps):
    """The lines Orca spoke during each step, in order."""
    spoken = {title: [] for title, _ in steps}
    line_format = re.compile(r"^(\d\d):(\d\d):(\d\d)\.(\d+) - SPEECH OUTPUT: '(.*)' ?\{")
    day = steps[0][1].date()
    with open(log_path, encoding="utf-8", errors="replace") as log:
        for line in log:
            match = line_format.match(line)
            if not match:
                continue
            hours, minutes, seconds, micros = (int(g) for g in match.groups()[:4])
            when = datetime.datetime.combine(
                day, datetime.time(hours, minutes, seconds, micros))
            current = None
            for title, began in steps:
                if when >= began:
                    current = title
            if current:
                spoken[current].append(match.group(5))
    return spoken


def play(log_path, steps_path, patience):
    patience.wait_for("Orca listening on the accessibility bus", lambda: orca_listening(log_path))
    app = patience.wait_for("the game appearing on the accessibility bus",
                            lambda: application("ovelin-sudoku"))
    cells = patience.wait_for("the board's 81 cells on the accessibility bus",
                              lambda: read_board(app))

    grid = {place: digit_of(cell) for place, cell in cells.items()}
    givens = sorted(p for p, v in grid.items() if v)
    open_cells = sorted(p for p, v in grid.items() if not v)
    solution = dict(grid)
    if not solve(solution):
        fail("the board read over AT-SPI has no solution")
    given = givens[0]
    typed = next(p for p in open_cells if p > given)
    clashing = next(p for p in open_cells if p > typed)
    clash = min(grid[p] for p in peers(*clashing) if grid[p])
    # Possibilities lists what the givens leave, whatever has been typed since.
    candidates = sorted(allowed(grid, *clashing))

    # The focus starts on the level; the first cell follows the buttons in the tab order.
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Ovelin Sudoku"],
                            check=True, capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    time.sleep(PAUSE)
    facts = {"given": [given, grid[given]], "typed": [typed, solution[typed]],
             "clash": [clashing, clash], "candidates": candidates}
    walk = Walk(log_path, cells, patience, expectations(facts))
    walk.step("Tab onto New")
    keys("Tab")
    walk.step("a switch in the Game menu")
    open_game_menu()
    # The menu opens on its first enabled command; upwards from there it wraps round to its
    # last items, the sixth of which is Notes.
    keys("Up", "Up", "Up", "Up", "Up", "Up")
    walk.wait_for_speech(walk.steps[-1][1], ["Notes check box not checked."])
    walk.step("the extended techniques in the Game menu")
    # Past the explanation panel's switch, the choice of techniques.
    keys("Up", "Up")
    walk.wait_for_speech(walk.steps[-1][1], ["Extended Techniques check box not checked."])
    # The first Escape closes the menu and leaves the menu bar on Game, the second gives the
    # keys back to New.
    keys("Escape", "Escape")
    for _ in range(12):
        if focused_cell(cells) == (0, 0):
            break
        keys("Tab")
        time.sleep(0.3)
    else:
        fail("Tab never reached the first cell")
    if given == (0, 0):
        # Orca names a cell when the focus comes to it, so the walk to this given starts
        # beside it, once Orca has caught up there.
        began = datetime.datetime.now()
        walk.move_to((0, 1))
        walk.wait_for_speech(began, [place_name((0, 1))])
    walk.step("to a given")
    walk.move_to(given)
    walk.step("to an empty cell")
    walk.move_to(typed)
    walk.step("type an allowed digit")
    keys(str(solution[typed]))
    walk.step("to another empty cell")
    walk.move_to(clashing)
    walk.step("type a clashing digit")
    keys(str(clash))
    walk.step("Possibilities")
    walk.move_to((walk.at[0], 0))
    walk.move_to((0, 0))
    keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
    wait_until_quiet(log_path)  # Orca names the button before it is pressed.
    keys("space")
    walk.step("back to the empty cell")
    keys("Tab", "Tab", "Tab", "Tab")
    walk.move_to(clashing)
    walk.step("F1")
    keys("F1")
    walk.step("a note")
    keys("ctrl+%d" % candidates[0])
    walk.step("undo")
    keys("ctrl+z")
    walk.step("a hint")
    keys("ctrl+h")
    walk.step("the clock key")
    keys("ctrl+t")
    walk.step("Check the typed digit")
    keys("F4")
    walk.step("fill the board")
    for place in open_cells:
        if place != typed:
            walk.move_to(place)
            began = datetime.datetime.now()
            keys(str(solution[place]))
            # Orca presents the game's events in order, each after questions to the game;
            # when it echoes the row's last digit it has caught up with the row.
            if place == max(p for p in open_cells if p[0] == place[0] and p != typed):
                walk.wait_for_speech(began, ["%d " % solution[place]])
    walk.step("Check")
    walk.move_to((walk.at[0], 0))
    walk.move_to((0, 0))
    keys("shift+Tab", "shift+Tab", "shift+Tab")
    wait_until_quiet(log_path)
    keys("space")
    time.sleep(6)  # The program holds still for five seconds after a completed board.
    # The finished board hands the focus from Check to its first cell; back from there, past
    # Erase and the play buttons a finished game turns off, lies New.
    walk.step("New")
    keys("shift+Tab", "shift+Tab")
    wait_until_quiet(log_path)
    began = datetime.datetime.now()
    keys("space")
    # A new puzzle takes a moment to deal; its announcement belongs to this step.
    walk.wait_for_speech(began, ["New game, "])
    walk.step("end")

    with open(steps_path, "w", encoding="utf-8") as out:
        facts["steps"] = [[title, began.isoformat()] for title, began in walk.steps]
        json.dump(facts, out)


def place_name(place):
    return "Row %d, column %d" % (place[0] + 1, place[1] + 1)


def expectations(facts):
    """For each step: what Orca must say, in this order, and the messages it says just once."""
    given, given_digit = facts["given"]
    typed, typed_digit = facts["typed"]
    clashing, clash = facts["clash"]
    candidates = "candidates " + " ".join(str(d) for d in facts["candidates"])
    return {
        "Tab onto New": (["New push button."], []),
        "a switch in the Game menu": (["Notes check box not checked."], []),
        "the extended techniques in the Game menu": (
            ["Extended Techniques check box not checked."], []),
        "to a given": ([place_name(given) + " read only text.", "%d." % given_digit, "given."],
                       []),
        "to an empty cell": ([place_name(typed) + " text.", "empty."], []),
        "type an allowed digit": (["%d " % typed_digit], []),
        "to another empty cell": ([place_name(clashing) + " text.", "empty."], []),
        "type a clashing digit": (["%d " % clash, "Not valid !"], ["Not valid !"]),
        "Possibilities": (["Possibilities push button."], []),
        "back to the empty cell": ([place_name(clashing) + " text.", "empty, " + candidates],
                                   []),
        "F1": (["empty, " + candidates], []),
        "a note": (["Note %d added" % facts["candidates"][0]], []),
        "undo": (["Undo: row %d, column %d has no notes" % (clashing[0] + 1, clashing[1] + 1)],
                 []),
        "a hint": (["Look at "], []),
        "the clock key": (["Time played: "], []),
        "Check the typed digit": (["Check: 1 digit confirmed, 0 of yours not confirmed."],
                                  ["Check: "]),
        "Check": (["Check push button.", "Congratulations !"], ["Congratulations !"]),
        "New": (["New push button.", "New game, Easy: "], ["New game, "]),
    }


def check(log_path, steps_path):
    with open(steps_path, encoding="utf-8") as steps_file:
        facts = json.load(steps_file)
    steps = [(title, datetime.datetime.fromisoformat(began)) for title, began in facts["steps"]]
    spoken = speech_by_step(log_path, steps)
    faults = []
    for title, (said, once) in expectations(facts).items():
        lines = spoken.get(title, [])
        print("%s:" % title)
        for line in lines:
            print("    '%s'" % line)
        position = 0
        for text in said:
            found = next((i for i in range(position, len(lines)) if text in lines[i]), None)
            if found is None:
                faults.append("%s: Orca did not say '%s'" % (title, text))
            else:
                position = found + 1
        for text in once:
            count = sum(text in line for line in lines)
            if count != 1:
                faults.append("%s: Orca said '%s' %d times" % (title, text, count))
        if title == "type an allowed digit" and any("Not valid !" in l for l in lines):
            faults.append("%s: the allowed digit was refused" % title)
    # Orca drops the events that come in a flood, and a message among them with them.
    with open(log_path, encoding="utf-8", errors="replace") as log:
        floods = sum("due to flood" in line for line in log)
    if floods:
        faults.append("Orca dropped events in a flood %d times" % floods)
    for fault in faults:
        print("check-screen-reader: " + fault, file=sys.stderr)
    if faults:
        sys.exit(1)
    print("check-screen-reader: Orca spoke every cell, digit, state and message")


def orca_listening(log_path):
    with open(log_path, encoding="utf-8", errors="replace") as log:
        return any(ORCA_LISTENING in line for line in log)


class SilentSpeech:
    """An Orca speech server that says nothing. Orca logs each utterance before it hands it
    to its speech server, so the log still holds everything, while no speech-dispatcher is
    started: on a machine without a sound device that one can leave Orca waiting forever."""

    @staticmethod
    def getFactoryName():
        return "Silent"

    @staticmethod
    def getSpeechServers():
        return [SILENT_SPEECH]

    @staticmethod
    def getSpeechServer(info=None):
        return SILENT_SPEECH

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["Silent", "silent"]

    def __getattr__(self, name):
        return lambda *args, **kwargs: None


SILENT_SPEECH = SilentSpeech()
ORCA_LISTENING = "ORCA: Starting ATSPI registry."


def run_orca(log_path, preferences):
    """Runs Orca with the silent speech server, no braille, and its debug log written line by
    line: whenever Orca is stopped, its log holds everything it said. Orca is started here
    rather than by its own command, which refuses to start beside another Orca of the same
    user even on other buses."""
    sys.modules["silent_speech"] = types.SimpleNamespace(SpeechServer=SilentSpeech)
    from orca import debug, orca

    # Utterances are logged at this level; the finer tracing would only slow Orca down.
    debug.debugLevel = debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log_path, "w", buffering=1, encoding="utf-8")
    manager = orca.getSettingsManager()
    manager.activate(preferences, {"enableBraille": False,
                                   "speechServerFactory": "silent_speech",
                                   "speechFactoryModules": ["silent_speech"],
                                   "speechServerInfo": None})
    sys.path.insert(0, manager.getPrefsDir())
    sys.exit(orca.main())


if __name__ == "__main__":
    if sys.argv[1] == "orca":
        run_orca(sys.argv[2], sys.argv[3])
    elif sys.argv[1] == "play":
        processes = {"Orca": int(sys.argv[4]), "the game": int(sys.argv[5])}
        play(sys.argv[2], sys.argv[3], Patience(processes, int(sys.argv[6])))
    else:
        check(sys.argv[2], sys.argv[3])
