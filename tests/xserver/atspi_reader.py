#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program read through AT-SPI, as a screen reader reads it.

Run inside a private X session and a private session bus (tst_atspi.sh sets both up):
listens for the events a reader listens for, starts the program, reads its tree, clicks
switch 1 with the real pointer at the extents AT-SPI reports and sees the check box and
the lamp's notification change. Prints what it read, one line per check, and ends with
"N passed, N failed"; exits non-zero when a check fails.
Usage: atspi_reader.py PATH-TO-schakelingen
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

CAPTION = "Wisselschakeling - Kruisschakeling - Tavrik"
LABELS = [
    "Wisselschakeling en kruisschakeling met NAND  (NIET EN)- blokken",
    "NAND-blok ; de uitgang is gelijk aan 0 enkel als alle ingangen gelijk zijn aan 1",
]
# Gate outputs and lamps with all switches at 0, and after switch 1 goes to 1: the two
# circuits' truth tables (lamp A follows A4, lamp B follows B8).
AT_REST = {"Poort A1": "1", "Poort A2": "1", "Poort A3": "1", "Poort A4": "0", "Lamp A": "uit",
           "Poort B1": "1", "Poort B2": "1", "Poort B3": "1", "Poort B4": "0",
           "Poort B5": "1", "Poort B6": "1", "Poort B7": "1", "Poort B8": "0", "Lamp B": "uit"}
AFTER_SWITCH_1 = dict(AT_REST, **{"Poort A2": "0", "Poort A4": "1", "Lamp A": "brandt"})
LISTENED = ["object:state-changed:checked", "object:state-changed:showing",
            "object:property-change:accessible-name", "object:property-change:accessible-description"]
WAIT = 15  # seconds that anything expected may take to arrive

passed = failed = 0
events = []


def check(ok, what):
    global passed, failed
    if ok:
        passed += 1
    else:
        failed += 1
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    return ok


def on_event(event):
    try:
        source = event.source
        name, role = source.name, source.getRoleName()
    except Exception:  # an object gone meanwhile is nothing this reader reads
        return
    events.append((event.type, name, role, event.detail1, str(event.any_data or "")))


def pump_until(done, seconds=WAIT):
    """Runs the event loop until done() holds or the time is up; returns done()."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while not done() and time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.01)
    return done()


def application_of(pid):
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def read_tree(frame):
    """Every named object below the frame: name -> (role, description, states, extents)."""
    told = {}
    for node in walk(frame):
        if node.name or node.getRoleName() == "notification":
            states = node.getState()
            try:
                box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                extents = (box.x, box.y, box.width, box.height)
            except NotImplementedError:  # nothing on the screen, as the notification
                extents = None
            told[node.name] = (node.getRoleName(), node.description,
                               states.contains(pyatspi.STATE_CHECKED),
                               extents, node)
    return told


def print_tree(told):
    for name, (role, description, checked, extents, _) in told.items():
        print(f"      {role:12} {name!r} description={description!r}"
              f"{' checked' if checked else ''} at {extents}")


def check_tree(told, switch1, indicators):
    for n in range(1, 6):
        role, _, checked, _, _ = told.get(f"Schakelaar {n}", (None, None, None, None, None))
        check(role == "check box" and checked == (n == 1 and switch1),
              f"Schakelaar {n}: {role}, {'checked' if checked else 'not checked'}")
    for name, description in indicators.items():
        role, said, _, _, _ = told.get(name, (None, None, None, None, None))
        check(role == "image" and said == description, f"{name}: {role}, description {said!r}")


def main(program):
    pyatspi.Registry.registerEventListener(on_event, *LISTENED)
    process = subprocess.Popen([program], stdin=subprocess.DEVNULL)
    try:
        return read_and_click(process)
    finally:
        process.terminate()
        process.wait(timeout=WAIT)


def read_and_click(process):
    app = None

    def found():
        nonlocal app
        app = application_of(process.pid)
        return app is not None and app.childCount > 0 and any(
            f.getState().contains(pyatspi.STATE_SHOWING) for f in app)
    if not check(pump_until(found), "the program's application object is on the accessibility bus"):
        return
    frame = next(f for f in app if f.getState().contains(pyatspi.STATE_SHOWING))
    check(frame.getRoleName() == "frame" and frame.name == CAPTION,
          f"window: {frame.getRoleName()} {frame.name!r}")

    told = read_tree(frame)
    print("      the tree at rest:")
    print_tree(told)
    check_tree(told, False, AT_REST)
    for line in LABELS:
        check(told.get(line, ("",))[0] == "label", f"label {line!r}")
    notices = [name for name, entry in told.items() if entry[0] == "notification"]
    check(notices == [""], f"one notification, silent before the first click: {notices}")

    if not check("Schakelaar 1" in told and told["Schakelaar 1"][3], "Schakelaar 1 has extents on the screen"):
        return
    x, y, width, height = told["Schakelaar 1"][3]
    events.clear()
    centre = [str(x + width // 2), str(y + height // 2)]
    subprocess.run(["xdotool", "mousemove", *centre, "click", "1"], check=True)

    def heard(kind, name):
        return lambda: any(e[0].startswith(kind) and e[1] == name and e[3] == 1 for e in events)
    check(pump_until(heard("object:state-changed:checked", "Schakelaar 1")),
          f"click at the centre of ({x}, {y}, {width}, {height}): Schakelaar 1 tells it is checked")
    check(pump_until(heard("object:state-changed:showing", "Lamp A brandt")),
          "the notification 'Lamp A brandt' is shown")
    pump_until(lambda: False, 0.3)  # anything that would follow late
    print("      events of the click, in order:")
    for kind, name, role, detail, data in events:
        print(f"      {kind} {role} {name!r} detail1={detail} {data!r}")

    def first(kind):
        return next((i for i, e in enumerate(events) if e[0].startswith(kind)), -1)
    checked_at = first("object:state-changed:checked")
    shown_at = first("object:state-changed:showing")
    renamed_at = next((i for i, e in enumerate(events) if e[2] == "notification"
                       and e[0].startswith("object:property-change:accessible-name")), -1)
    described = [i for i, e in enumerate(events)
                 if e[0].startswith("object:property-change:accessible-description")]
    check(sorted(events[i][1] for i in described) == ["Lamp A", "Poort A2", "Poort A4"],
          f"new descriptions of exactly {sorted(events[i][1] for i in described)}")
    check(described and max(described) < checked_at < renamed_at < shown_at,
          "the new descriptions, then the check box's state, then the notification's text, then its showing")

    told = read_tree(frame)
    check_tree(told, True, AFTER_SWITCH_1)


if __name__ == "__main__":
    main(sys.argv[1])
    print(f"{passed} passed, {failed} failed")
    sys.exit(1 if failed or not passed else 0)
